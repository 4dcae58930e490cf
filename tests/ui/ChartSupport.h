#pragma once

// What the chart window tests read off a chart: a series by its legend name, an axis, and that
// nothing drawn is other than a number.

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>

inline QXYSeries *SeriesNamed(QChartView *view, const QString &name)
{
    for (QAbstractSeries *series : view->chart()->series())
        if (series->name() == name)
            return static_cast<QXYSeries *>(series);
    return nullptr;
}

inline QValueAxis *Axis(QChartView *view, Qt::Orientation orientation)
{
    return static_cast<QValueAxis *>(view->chart()->axes(orientation).first());
}

// Every value an axis or a point of the chart holds is a number that can be drawn.
inline void VerifyAllFinite(QChartView *view)
{
    for (QAbstractAxis *axis : view->chart()->axes()) {
        auto *a = static_cast<QValueAxis *>(axis);
        QVERIFY(std::isfinite(a->min()) && std::isfinite(a->max()) && a->min() < a->max());
    }
    for (QAbstractSeries *series : view->chart()->series())
        for (const QPointF &p : static_cast<QXYSeries *>(series)->points())
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
}
