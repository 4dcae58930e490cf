#pragma once

// Names written beside points of a chart, each where it covers no line, no marker and no other
// name, inside the plot (so never on the title or the legend). A name that finds no free place
// is left to the legend, which names every point. Placed again whenever the plot moves.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

class QChart;
class QGraphicsSimpleTextItem;

class PointLabels : public QObject
{
public:
    explicit PointLabels(QChart *chart);

    void Add(const QString &text, QPointF value, const QColor &colour);
    void Place();
    // Those placed now (hidden ones found no free place).
    const QList<QGraphicsSimpleTextItem *> &Items() const { return m_items; }

private:
    QChart *m_chart;
    QList<QGraphicsSimpleTextItem *> m_items;
    QList<QPointF> m_values;
};
