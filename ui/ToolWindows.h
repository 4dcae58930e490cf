#pragma once

// The tools the launcher opens: one row each drives its picture button, its Options menu item
// and the making of its window. Start-up makes the windows; the launcher reads the rows.

#include <QIcon>

#include <span>
#include <string_view>

class QWidget;

// An Options submenu that groups tools.
struct ToolMenu
{
    const char *name; // "smnNoz"
    const char *text; // "&Nozzle Flow"
};
inline constexpr ToolMenu NozzleFlowMenu{"smnNoz", "&Nozzle Flow"};

struct ToolWindow
{
    const char *title;      // the button's accessible name and tooltip, "Steam Tables"
    const char *buttonName; // "StmTabBtn"
    int button;             // the button's place: left to right, then the next row
    QIcon (*picture)();
    const char *menuName;    // "smnStTab"
    const char *menuText;    // "&Steam Tables"
    const ToolMenu *submenu; // the Options submenu it sits in, or null
    void (*make)();          // makes the window once, at start-up
    QWidget *(*window)();    // the window made, null before
    void (*destroy)();       // deletes it at the end, and forgets it
};

// In the order of the Options menu.
std::span<const ToolWindow> ToolWindows();

// The tool of that menu item's name; std::logic_error when there is none.
const ToolWindow &ToolOf(std::string_view menuName);
