/*
 * The table of the five tool windows, in Options-menu order, with a lookup by menu name. Each row
 * ties a window class to its global pointer through three function templates. Start-up, the
 * launcher and shut-down can therefore make, find and delete every window through plain function
 * pointers, without naming its class.
 */
#include "ToolWindows.h"

#include "Forms.h"
#include "PropUnit.h"
#include "StTabUnit.h"
#include "ui/kit/Pictures.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "ui/pipe/PipeUnit.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A window's global, made and read through one pointer to it.
template<typename Form, Form *&global>
void Make()
{
    global = new Form;
}

template<typename Form, Form *&global>
QWidget *Window()
{
    return global;
}

template<typename Form, Form *&global>
void Destroy()
{
    // Resets the global to null, so Window reports null afterwards and a second Destroy deletes
    // nothing.
    delete std::exchange(global, nullptr);
}

// Rows follow the menu order, while .button gives the place on the launcher: Steam Properties is
// second in the menu but sits at place 4.
const ToolWindow Rows[] = {
    {.title = "Steam Tables",
     .buttonName = "StmTabBtn",
     .button = 0,
     .picture = Pictures::SteamTables,
     .menuName = "smnStTab",
     .menuText = "&Steam Tables",
     .submenu = nullptr,
     .make = Make<TStTabForm, StTabForm>,
     .window = Window<TStTabForm, StTabForm>,
     .destroy = Destroy<TStTabForm, StTabForm>},
    {.title = "Steam Properties",
     .buttonName = "SpeedButton4",
     .button = 4,
     .picture = Pictures::SteamPropertiesButton,
     .menuName = "smnProp",
     .menuText = "Steam P&roperties",
     .submenu = nullptr,
     .make = Make<TPropForm, PropForm>,
     .window = Window<TPropForm, PropForm>,
     .destroy = Destroy<TPropForm, PropForm>},
    {.title = "Convergent Nozzle",
     .buttonName = "SpeedButton1",
     .button = 1,
     .picture = Pictures::ConvergentNozzleButton,
     .menuName = "ssmnCon",
     .menuText = "&Convergent",
     .submenu = &NozzleFlowMenu,
     .make = Make<TNozConForm, NozConForm>,
     .window = Window<TNozConForm, NozConForm>,
     .destroy = Destroy<TNozConForm, NozConForm>},
    {.title = "Convergent-Divergent Nozzle",
     .buttonName = "SpeedButton2",
     .button = 2,
     .picture = Pictures::DivergentNozzleButton,
     .menuName = "ssmnDiv",
     .menuText = "Convergent-&Divergent",
     .submenu = &NozzleFlowMenu,
     .make = Make<TNozDivForm, NozDivForm>,
     .window = Window<TNozDivForm, NozDivForm>,
     .destroy = Destroy<TNozDivForm, NozDivForm>},
    {.title = "Pipe Flow",
     .buttonName = "SpeedButton3",
     .button = 3,
     .picture = Pictures::PipeButton,
     .menuName = "smnPipe",
     .menuText = "&Pipe Flow",
     .submenu = nullptr,
     .make = Make<TPipeForm, PipeForm>,
     .window = Window<TPipeForm, PipeForm>,
     .destroy = Destroy<TPipeForm, PipeForm>},
};

} // namespace

std::span<const ToolWindow> ToolWindows()
{
    return Rows;
}

// A linear search comparing the names by content. An unknown name throws std::logic_error and
// never returns a default row.
const ToolWindow &ToolOf(std::string_view menuName)
{
    for (const ToolWindow &tool : Rows)
        if (menuName == tool.menuName)
            return tool;
    throw std::logic_error("no tool for the menu item " + std::string(menuName));
}
