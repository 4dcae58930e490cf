/*
 * Lay makes a caption, a value label and, except for the phase, a unit label for each field of a
 * result table, keeping a row per id; Add keeps a label the window placed. Every lookup goes
 * through row, which throws std::logic_error for an unknown id, so Expect, Show and Value fail on
 * any mismatch.
 */
#include "ui/kit/ResultRows.h"

#include "ui/kit/Design.h"

#include <QLabel>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace Design;

namespace {

constexpr int RowHeight = 20;

QLabel *ValueLabel(QWidget *window, const QByteArray &name, int x, int y, int w, int digits,
                   const QString &caption)
{
    QLabel *value
        = Label(window, name.constData(), QString(), x, y, Font(13, true), Black, w, RowHeight);
    FitValue(value, digits);
    DescribeValue(value, caption);
    // Selected with the mouse, not reached with the keyboard: the tab order stays the inputs'.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

} // namespace

void ResultRows::Lay(QWidget *window, ResultTable table, const Layout &layout,
                     std::span<const Names> names)
{
    // names is all or nothing: empty takes the default names, otherwise one entry per row.
    if (!names.empty() && names.size() != table.size())
        throw std::logic_error("result rows: a name for each row, or none");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ResultField &field = table[i];
        // Each row sits pitch below the last: y 100 and pitch 24 put row 2 at 148.
        const int y = layout.y + layout.pitch * static_cast<int>(i);
        const QByteArray id(field.id);
        const Names name = names.empty() ? Names{nullptr, nullptr, nullptr} : names[i];
        const QString caption = QString::fromUtf8(field.caption);
        // Without a name the default is Caption_, Res_ or Units_ followed by the id.
        Label(window, name.caption ? QByteArray(name.caption) : "Caption_" + id, caption,
              layout.captionX, y, Font(13, true), layout.captionColor);
        // The phase is a word: its value takes wordW and it gets no unit label.
        const bool word = field.quantity == Quantity::Phase;
        QLabel *value
            = ValueLabel(window, name.value ? QByteArray(name.value) : "Res_" + id, layout.valueX,
                         y, word ? layout.wordW : layout.valueW, layout.digits, caption);
        QLabel *unit = nullptr;
        if (!word) {
            unit = Label(window, (name.unit ? QByteArray(name.unit) : "Units_" + id).constData(),
                         QString(), layout.unitX, y, Font(13, true), layout.unitColor, layout.unitW,
                         RowHeight);
            DescribeValue(unit, caption + QStringLiteral(" units"));
        }
        // The id pointer is kept, not its text, so the string must outlive these rows.
        m_rows.push_back({field.id, field.quantity, value, unit});
    }
}

// A second label for an id throws; the added row has no unit label, so SetUnits never reads its
// Ratio quantity.
void ResultRows::Add(const char *id, QLabel *value)
{
    for (const Row &r : m_rows)
        if (std::string_view(r.id) == id)
            throw std::logic_error(std::string("a second label shows ") + id);
    m_rows.push_back({id, Quantity::Ratio, value, nullptr});
}

void ResultRows::Expect(ResultTable table) const
{
    // A table id without a label throws inside row; then a label whose id is in no field of the
    // table throws.
    for (const ResultField &field : table)
        row(field.id);
    for (const Row &r : m_rows)
        if (std::none_of(table.begin(), table.end(),
                         [&r](const ResultField &f) { return std::string_view(f.id) == r.id; }))
            throw std::logic_error(std::string("no result ") + r.id + " to show");
}

const ResultRows::Row &ResultRows::row(const char *id) const
{
    // Ids are compared by text; the first match wins.
    for (const Row &r : m_rows)
        if (std::string_view(r.id) == id)
            return r;
    throw std::logic_error(std::string("no label shows ") + id);
}

QLabel *ResultRows::Value(const char *id) const
{
    return row(id).value;
}

void ResultRows::Show(const ToolResult &result) const
{
    for (const ShownQuantity &q : result.shown) {
        const Row &r = row(q.id);
        // The unit is set whenever the row has a label for it, even when the value is left.
        if (r.unit)
            r.unit->setText(QString::fromStdString(q.unit));
        // A result not written leaves its value as it was, unless it says why (a dash).
        if (q.written || !q.text.empty())
            r.value->setText(QString::fromStdString(q.text));
    }
}

void ResultRows::ClearValues() const
{
    for (const Row &r : m_rows)
        r.value->clear();
}

void ResultRows::ClearUnits() const
{
    for (const Row &r : m_rows)
        if (r.unit)
            r.unit->clear();
}

void ResultRows::SetUnits(UnitSystem system) const
{
    for (const Row &r : m_rows)
        if (r.unit)
            r.unit->setText(
                QString::fromStdString(UnitText(r.quantity, system, UnitForm::Bracketed)));
}
