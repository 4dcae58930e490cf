#pragma once

// The results of a tool window: a value label, and a unit label where it has one, for each
// result id its calculation publishes, filled from a calculation by id. A window whose labels and
// its calculation's results differ fails when it is built.

#include "calc/ResultField.h"
#include "calc/ToolResult.h"

#include <QColor>
#include <QString>

#include <span>
#include <vector>

class QLabel;
class QWidget;

class ResultRows
{
public:
    // Rows of a caption, a value and a unit, top to bottom, in design pixels.
    struct Layout
    {
        int captionX, valueX, unitX, y, pitch;
        int valueW, unitW;
        int wordW = 0; // a result that is a word (the phase) takes the unit's place too
        int digits;    // significant digits a value has room for
        QColor captionColor, unitColor;
    };
    // The labels' object names, where the window keeps older names than Caption_id, Res_id and
    // Units_id.
    struct Names
    {
        const char *caption, *value, *unit;
    };

    void Lay(QWidget *window, ResultTable table, const Layout &layout,
             std::span<const Names> names = {});
    // A value label the window placed itself.
    void Add(const char *id, QLabel *value);
    // Throws std::logic_error unless every result of the table has a label and every label a
    // result of the table.
    void Expect(ResultTable table) const;

    // Writes each result into its label; an id without one throws std::logic_error.
    void Show(const ToolResult &result) const;
    void ClearValues() const;
    void ClearUnits() const;
    // Each unit label shows the unit of its result in the system.
    void SetUnits(UnitSystem system) const;

    QLabel *Value(const char *id) const;

private:
    struct Row
    {
        const char *id;
        Quantity quantity;
        QLabel *value;
        QLabel *unit; // null for a result without a unit label
    };
    const Row &row(const char *id) const;

    std::vector<Row> m_rows;
};
