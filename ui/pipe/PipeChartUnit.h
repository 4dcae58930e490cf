#pragma once

// The chart of a pipe flow: the pressure (with the choke pressure), the velocity and the Mach
// number along the pipe, from the inlet to the outlet, with the same points in a table for
// reading without seeing the charts.

#include "calc/PipeChartData.h"
#include "ui/chart/PlotWindow.h"

class TPipeChartForm : public TPlotWindow
{
public:
    explicit TPipeChartForm(QWidget *parent);

    void ShowData(const PipeChartData &data);

    QChartView *Pressure() const { return m_pressure; }
    QChartView *Velocity() const { return m_velocity; }
    QChartView *Mach() const { return m_mach; }

private:
    void fillTable(const PipeChartData &data);

    QChartView *m_pressure;
    QChartView *m_velocity;
    QChartView *m_mach;
};
