#pragma once

// A chart's legend below its plot, in as many columns as the chart's width holds, so that every
// entry stays whole at any scale (Qt's own legend cuts entries off when they outnumber its
// room). Each entry is drawn as its series is: a stretch of its line, or its marker. Placed again
// whenever the chart changes size.

#include <QList>
#include <QMargins>
#include <QObject>

class QChart;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QXYSeries;

class ChartLegend : public QObject
{
    Q_OBJECT

public:
    explicit ChartLegend(QChart *chart); // hides the chart's own legend
    void Add(QXYSeries *series);         // one entry, named as the series is
    void Place();

    struct Entry
    {
        QXYSeries *series;
        QGraphicsItem *sample;
        QGraphicsSimpleTextItem *text;
    };
    const QList<Entry> &Entries() const { return m_entries; }

private:
    QChart *m_chart;
    QMargins m_margins; // the chart's own, which the legend's rows are added to
    QList<Entry> m_entries;
};
