#pragma once

// The regions the charts of a nozzle calculation are drawn in, Qt-free: every state the chart
// marks lies inside with a margin, and the axes end on ticks, so the lines drawn up to an axis
// meet it.

#include "ChartData.h"
#include "PipeChartData.h"

#include <vector>

// Whether a value can be drawn: finite and far enough inside the double range that spans,
// margins and ticks stay finite. What cannot be drawn is left out, and the chart says so.
bool Drawable(double value);
bool Drawable(const ChartState &state);

struct ChartAxis
{
    double low = 0, high = 1;
    double step = 1; // between ticks, which fall on its multiples
};

struct ChartBox
{
    ChartAxis x, y;
};

// The states of the enthalpy-entropy diagram, the other model's after the calculation's own.
enum class StateKind { Inlet, Throat, IdealExit, ActualExit };
struct MarkedState
{
    StateKind kind;
    ChartState state;
    double pressure = 0;
    bool other = false; // the other steam model's
};
std::vector<MarkedState> MarkedStates(const ChartData &chart);

// Entropy across, enthalpy up: every marked state with a margin, wide enough to read the lines
// around a short expansion.
ChartBox MollierBox(const ChartData &chart);

// Pressure across, from no lower than zero absolute; mass velocity up, from zero.
ChartBox MassVelocityBox(const ChartData &chart);

// The pipe's charts: distance across, from the inlet to exactly the pipe's length; pressure up,
// from no lower than zero absolute, holding the choke pressure; velocity and Mach number up, from
// zero.
struct PipeBoxes
{
    ChartBox pressure, velocity, mach;
};
PipeBoxes PipeChartBoxes(const PipeChartData &chart);
