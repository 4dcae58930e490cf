#pragma once

// The two charts of a nozzle calculation: the expansion on an enthalpy-entropy (Mollier)
// diagram, and the mass velocity at every point the throat search visited. Each is a new chart;
// what cannot be drawn is left out and named in leftOut.

#include "calc/ChartBox.h"

#include <QString>
#include <QStringList>

class QChart;

QChart *MollierChart(const ChartData &data, QStringList &leftOut);
QChart *MassVelocityChart(const ChartData &data, QStringList &leftOut);

// As the legend and the points' table name a state.
QString StateName(const MarkedState &state, const ChartData &data);
