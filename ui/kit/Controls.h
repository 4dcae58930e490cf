#pragma once

// A tool window's controls, described as data: a row per control says where it sits, how it
// looks and what it does (the unit it labels, the result it shows, the input it reads). Windows
// build from rows; a row of a wrong kind fails when the window is built.

#include "units/Quantities.h"

#include <QColor>

#include <optional>
#include <stdexcept>
#include <string>

class QLineEdit;
class QWidget;

namespace Controls {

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
    std::optional<Quantity> quantity = std::nullopt; // Unit: the quantity whose unit it shows
    const char *result = nullptr;                    // Value: the id of the result it shows
    const char *input = nullptr;                     // Edit: the option name of the input it reads
    bool enabledBeforeUnits = false;                 // Edit: usable before units are chosen
    int digits = 3; // Value: the significant digits it has room for
};

QWidget *CreateControl(QWidget *parent, const Control &control);

// The control of the row, of the type the caller needs: a row of another kind throws
// std::logic_error, so that a window with a wrong row is never shown.
template<typename T>
T *Create(QWidget *parent, const Control &row)
{
    if (auto *made = qobject_cast<T *>(CreateControl(parent, row)))
        return made;
    throw std::logic_error(std::string(row.name) + " is of another kind");
}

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

} // namespace Controls
