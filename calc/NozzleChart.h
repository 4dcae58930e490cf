#pragma once

// A nozzle calculation's chart: the states its run went through, and what the window that owns
// the calculation asks for when the chart is first shown.

#include "ChartData.h"
#include "NozzleSteps.h"
#include "ToolResult.h"

// The states of a run in the units chosen, named after the model; exit is the
// convergent-divergent nozzle's.
ChartData NozzleChartStates(UnitSystem system, SteamModel model, const NozzleInlet &in,
                            const TSearchPath &path, const ThroatState &t, const TExitPath *exit);

// The chart with what request asks for added: the other steam model's throat and exits for the
// same inputs, computed without a message (none when that model stops or finds no flow), and the
// diagram's lines. The core's errors leave out what was not yet added, as a point that cannot be
// computed is left out; it never raises them.
ChartData CompleteChart(ChartData chart, const NozzleChartRequest &request);
