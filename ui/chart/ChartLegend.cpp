/*
 * Draws a chart's legend by hand, as sample and text items owned by the chart, in a grid below the
 * plot. Add makes an entry's two items, and Place works out how many columns fit. Place then
 * widens the chart's bottom margin by the height of the rows and positions every entry. Place runs
 * again on each geometry change of the chart. The margins taken at construction stay the base, so
 * placing the legend again never makes the margin grow.
 */
#include "ChartLegend.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal SampleWidth = 24; // a line's stretch, and the room of a marker
constexpr qreal SampleGap = 6;
constexpr qreal ColumnGap = 18;
constexpr qreal RowGap = 2;
constexpr qreal AbovePlot = 6; // between the axis' title and the first row

// A scatter series gets a dot of its marker size, and any other series a stretch of its pen. Both
// are centred on their origin, so setPos places their middle.
QGraphicsItem *SampleOf(QXYSeries *series, QChart *chart)
{
    if (auto *marks = qobject_cast<QScatterSeries *>(series)) {
        const qreal size = marks->markerSize();
        auto *mark = new QGraphicsEllipseItem(-size / 2, -size / 2, size, size, chart);
        mark->setPen(marks->pen());
        mark->setBrush(marks->brush());
        return mark;
    }
    auto *line = new QGraphicsLineItem(-SampleWidth / 2, 0, SampleWidth / 2, 0, chart);
    line->setPen(series->pen());
    return line;
}

} // namespace

// The margins are taken before any rows are added, and Place always adds to these.
ChartLegend::ChartLegend(QChart *chart)
    : QObject(chart)
    , m_chart(chart)
    , m_margins(chart->margins())
{
    chart->legend()->hide();
    connect(chart, &QChart::geometryChanged, this, [this] { Place(); });
}

void ChartLegend::Add(QXYSeries *series)
{
    auto *text = new QGraphicsSimpleTextItem(series->name(), m_chart);
    text->setFont(m_chart->legend()->font());
    text->setBrush(m_chart->legend()->labelColor());
    m_entries.append({series, SampleOf(series, m_chart), text});
}

void ChartLegend::Place()
{
    if (m_entries.isEmpty())
        return;
    const QFontMetricsF metrics(m_chart->legend()->font());
    qreal widest = 0;
    for (const Entry &e : m_entries)
        widest = std::max(widest, metrics.horizontalAdvance(e.text->text()));
    const qreal column = SampleWidth + SampleGap + widest + ColumnGap;
    // One ColumnGap is added back because the last column needs none after it. For example, width
    // 600 with margins of 10 and 10 gives room 598. A widest text of 60 gives columns of 24 + 6 +
    // 60 + 18 = 108, and 598 / 108 gives 5 columns.
    const qreal room = m_chart->size().width() - m_margins.left() - m_margins.right() + ColumnGap;
    const qsizetype count = m_entries.size();
    // Always at least one column, even when a single column does not fit, and never more columns
    // than entries.
    const qsizetype columns = std::clamp<qsizetype>(qsizetype(room / column), 1, count);
    // Rounds up: 7 entries in 3 columns need 3 rows.
    const qsizetype rows = (count + columns - 1) / columns;
    // Never lower than 12, half a sample's width, however small the font.
    const qreal row = std::max(metrics.height(), SampleWidth / 2) + RowGap;
    const qreal height = AbovePlot + rows * row;

    const QMargins wanted = m_margins + QMargins(0, 0, 0, int(std::ceil(height)));
    // Set only when the margins differ, so the placing that follows the new layout finds them
    // equal and does not set them again.
    if (m_chart->margins() != wanted)
        m_chart->setMargins(wanted); // lays the chart out again, which places the entries anew

    const qreal used = columns * column - ColumnGap;
    // Centred under the chart, but never left of the base left margin.
    const qreal left = std::max<qreal>(m_margins.left(), (m_chart->size().width() - used) / 2);
    const qreal top = m_chart->size().height() - m_margins.bottom() - rows * row;
    for (qsizetype k = 0; k < count; ++k) {
        const Entry &e = m_entries[k];
        // Down each column first, so that entries made together stay together.
        const QPointF at(left + (k / rows) * column, top + (k % rows) * row);
        // The sample is centred in its slot, and the text sits after the gap, centred vertically
        // in the row.
        e.sample->setPos(at + QPointF(SampleWidth / 2, row / 2));
        e.text->setPos(at + QPointF(SampleWidth + SampleGap, (row - metrics.height()) / 2));
    }
}
