#pragma once

// The chart of a nozzle calculation: the expansion on an enthalpy-entropy (Mollier) diagram,
// and the mass velocity at every point the throat search visited, with the same points in a
// table for reading without seeing the charts.

#include "calc/ChartData.h"
#include "ui/chart/PlotWindow.h"

class TChartForm : public TPlotWindow
{
public:
    explicit TChartForm(const QString &tool, QWidget *parent);

    // Draws what data holds; the window that owns the calculation completes it first
    // (CompleteChart, NozzleChart.h).
    void ShowData(const ChartData &data);

    QChartView *Mollier() const { return m_mollier; }
    QChartView *MassVelocity() const { return m_massVelocity; }

private:
    void fillTable(const ChartData &data);

    QChartView *m_mollier;
    QChartView *m_massVelocity;
};
