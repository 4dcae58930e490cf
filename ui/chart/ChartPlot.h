#pragma once

// One chart of a tool's chart window, built in a box of values the core chose: lines cut at the
// box's edges, marks, the values of a point under the mouse, and value axes that end on the box.

#include "ChartPalette.h"
#include "calc/ChartBox.h"

#include <QList>
#include <QPointF>
#include <QString>

class ChartLegend;
class QChart;
class QScatterSeries;
class QXYSeries;

class ChartPlot
{
public:
    ChartPlot(const QString &title, const QString &x, const QString &y, const ChartBox &box);

    // One series per part inside the box, named once in the legend (below the plot).
    void Line(const QString &name, const QList<QPointF> &points, Ink ink, int order = 0);
    QScatterSeries *Marks(const QString &name, const QList<QPointF> &points, Ink ink,
                          bool hollow = false);
    // Adds the axes; the chart is the caller's from here on.
    QChart *Finish();

    QChart *chart() const { return m_chart; }

private:
    void add(QXYSeries *series);

    QChart *m_chart;
    ChartLegend *m_legend; // the chart's
    QString m_x, m_y;
    ChartBox m_box;
};
