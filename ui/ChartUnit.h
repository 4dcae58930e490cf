#pragma once

// The chart of a nozzle calculation: the expansion on an enthalpy-entropy (Mollier) diagram with
// the saturation line of the table in use, and the mass velocity at every point the throat
// search visited. The same points are listed in a table, for reading without seeing the charts.

#include "calc/ChartData.h"

#include <QWidget>

class QChart;
class QChartView;
class QStandardItemModel;
class QTableView;

class TChartForm : public QWidget
{
public:
    explicit TChartForm(const QString &tool, QWidget *parent);

    void ShowData(const ChartData &data, const SaturationLine &line);
    bool SaveImage(const QString &path); // PNG, or SVG by the suffix; says why when it fails
    void SaveImageClick();

    QChartView *Mollier() const { return m_mollier; }
    QChartView *MassVelocity() const { return m_massVelocity; }
    QTableView *Points() const { return m_table; }

private:
    void fillMollier(const ChartData &data, const SaturationLine &line);
    void fillMassVelocity(const ChartData &data);
    void fillTable(const ChartData &data);
    void copySelection();
    QByteArray imageBytes(bool svg) const; // empty when it cannot be drawn

    QWidget *m_charts;
    QChartView *m_mollier;
    QChartView *m_massVelocity;
    QTableView *m_table;
    QStandardItemModel *m_model;
};
