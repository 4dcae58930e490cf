#pragma once

// The controls of the nozzle windows, described as data: a row per control says where it sits,
// how it looks and what it does (the unit it labels, the result it shows, the input it reads).
// Both windows build from rows, and the convergent-divergent window re-places, by name, the
// controls it inherits.

#include "calc/NozzleResults.h"
#include "calc/ToolResult.h"

#include <QColor>

#include <optional>

class QLineEdit;
class QWidget;

namespace NozzleControls {

// The legend's colours: what the user gives is green, what the window works out is red.
inline const QColor InputColor(0, 128, 0);
inline const QColor ResultColor(255, 0, 0);

enum class Kind {
    Caption, // fixed text
    Unit,    // a unit label, empty until a unit system is chosen
    Value,   // a result, empty until a calculation
    Status,  // a word the calculation writes, such as the choke state
    Edit,    // an input field
};

// What an input takes, in each unit system: its tooltip.
struct Tip
{
    const char *what = nullptr; // also its caption in a copy
    const char *si = nullptr;
    const char *imperial = nullptr;
};

struct Control
{
    Kind kind;
    const char *name;
    const char *text; // caption text; for the others what they show (accessibility)
    int x, y;
    int w = 0, h = 0; // 0: sized to the text (captions) or the defaults of the kind
    QColor color = QColor(0, 0, 0);
    int pixels = 13;
    bool bold = true;
    bool underline = false;
    // Unit: the quantity whose unit it shows; Edit: the quantity it is typed as.
    std::optional<Quantity> quantity = std::nullopt;
    std::optional<NozzleResult> result = std::nullopt; // Value: what it shows
    std::string NozzleFields::*field = nullptr;        // Edit: where the calculation reads it
    Tip tip = {};                                      // Edit
    bool enabledBeforeUnits = false;                   // Edit: usable before units are chosen
};

QWidget *Create(QWidget *parent, const Control &control);

// The panel at the top left of a tool window that says what the two colours mean.
void CreateLegend(QWidget *parent);

// Enter in the field moves the focus on as Tab does; the field receives no character.
void AdvanceOnEnter(QLineEdit *field);

// Moves an existing control to a design place; a width or height of 0 keeps that of the control.
struct Move
{
    const char *name;
    int x, y;
    int w = 0, h = 0;
};
void Place(QWidget *control, const Move &move);

} // namespace NozzleControls
