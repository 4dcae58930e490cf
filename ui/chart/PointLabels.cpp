/*
 * Places names beside chart points, taking the names in the order they were added. For each name
 * it tries five gaps, nearest first, and eight directions in a fixed order, and takes the first
 * box that lies inside the plot, touches no marker, line or earlier name, and is nearer its own
 * point than any other. The obstacles come from the visible series mapped to pixels, and each
 * placed box joins them. Names keep their data values, so placing can run again whenever the plot
 * area changes.
 */
#include "PointLabels.h"

#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>

#include <cmath>
#include <iterator>

namespace {

// Gaps between a point's marker and its name, nearest first, in pixels.
constexpr qreal Gaps[] = {3, 10, 20, 34, 52};
// Around a line, the width its pen and antialiasing take.
constexpr qreal LineClearance = 2;

// Directions from the point, the first preferred: right, then left, above, below, the corners.
const QPointF Directions[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

bool Crosses(const QLineF &segment, const QRectF &box)
{
    // An end inside the box counts, which also catches a segment lying wholly inside it; otherwise
    // the segment must cross one of the four edges.
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF &edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// What a name may not cover, in the chart's coordinates.
struct Obstacles
{
    QList<QLineF> segments;
    QList<QRectF> boxes;

    bool covers(const QRectF &box) const
    {
        for (const QRectF &b : boxes)
            if (b.intersects(box))
                return true;
        // Lines are tested against the box widened by 2 pixels on every side, so a name keeps
        // clear of a line's drawn width.
        const QRectF wide
            = box.adjusted(-LineClearance, -LineClearance, LineClearance, LineClearance);
        for (const QLineF &segment : segments)
            if (Crosses(segment, wide))
                return true;
        return false;
    }
};

Obstacles ObstaclesOf(QChart *chart)
{
    Obstacles o;
    for (QAbstractSeries *series : chart->series()) {
        if (!series->isVisible())
            continue;
        // Every series of the chart is taken to be an XY series.
        const QList<QPointF> points = static_cast<QXYSeries *>(series)->points();
        if (auto *scatter = qobject_cast<QScatterSeries *>(series)) {
            // A marker blocks a square of its size plus a pixel each side: a marker size of 10
            // gives a half of 6 and a 12 by 12 box.
            const qreal half = scatter->markerSize() / 2 + 1;
            for (const QPointF &p : points) {
                const QPointF at = chart->mapToPosition(p, series);
                o.boxes.append(QRectF(at - QPointF(half, half), at + QPointF(half, half)));
            }
        } else {
            // Other series block the segments between consecutive points, so a one-point line
            // blocks nothing.
            for (qsizetype k = 1; k < points.size(); ++k)
                o.segments.append(QLineF(chart->mapToPosition(points[k - 1], series),
                                         chart->mapToPosition(points[k], series)));
        }
    }
    return o;
}

} // namespace

PointLabels::PointLabels(QChart *chart)
    : QObject(chart)
    , m_chart(chart)
{
    // Parented to the chart, this object is deleted with it; every change of the plot area places
    // the names again.
    connect(chart, &QChart::plotAreaChanged, this, [this] { Place(); });
}

void PointLabels::Add(const QString &text, QPointF value, const QColor &colour)
{
    auto *item = new QGraphicsSimpleTextItem(text, m_chart);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setBrush(colour.darker(125));
    item->setZValue(10); // above the series
    m_items.append(item);
    // The value stays in data coordinates so Place can map it anew after a resize; Add itself
    // places nothing.
    m_values.append(value);
}

void PointLabels::Place()
{
    if (m_chart->series().isEmpty())
        return;
    // Every name is mapped through the first series, so its value is read on that series' axes.
    QAbstractSeries *anySeries = m_chart->series().first();
    Obstacles o = ObstaclesOf(m_chart);
    QList<QPointF> points;
    for (const QPointF &value : std::as_const(m_values))
        points.append(m_chart->mapToPosition(value, anySeries));
    // A name nearer another named point than its own would be read as that point's.
    auto nearerAnother = [&points](qsizetype own, QPointF centre) {
        const qreal mine = QLineF(centre, points[own]).length();
        for (qsizetype j = 0; j < points.size(); ++j)
            if (j != own && QLineF(centre, points[j]).length() < mine)
                return true;
        return false;
    };
    const QRectF plot = m_chart->plotArea();
    for (qsizetype k = 0; k < m_items.size(); ++k) {
        QGraphicsSimpleTextItem *item = m_items[k];
        const QSizeF size = item->boundingRect().size();
        const QPointF at = points[k];
        const qreal reach = 7; // half the widest marker
        bool placed = false;
        for (qreal gap : Gaps) {
            for (const QPointF &d : Directions) {
                // The name's centre, so that its nearest side keeps the gap from the marker.
                const QPointF centre(at.x() + d.x() * (reach + gap + size.width() / 2),
                                     at.y() + d.y() * (reach + gap + size.height() / 2));
                const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
                if (!plot.contains(box) || o.covers(box) || nearerAnother(k, box.center()))
                    continue;
                item->setPos(box.topLeft());
                o.boxes.append(box);
                placed = true;
                break;
            }
            if (placed)
                break;
        }
        // A name that no gap and direction fit is hidden rather than drawn over something.
        item->setVisible(placed);
    }
}
