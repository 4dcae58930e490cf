#pragma once

// The lines of a nozzle chart's enthalpy-entropy diagram, Qt-free and in the units of the
// calculation: the saturation line of the steam model in use, and from IAPWS-IF97 the isobars of
// the expansion and lines of constant dryness. A point that cannot be computed is left out.

#include "ChartData.h"
#include "SteamModel.h"
#include "steam/StmData.h"

#include <string_view>

// Every row of the table a calculation loaded.
SaturationLine TableSaturationLine(const double (&rows)[TableRows][TableCols], UnitSystem system);
// From the triple point to the critical point.
SaturationLine If97SaturationLine(UnitSystem system);
// The model's own: the rows of table for the table model (none without a table), IF97's else.
SaturationLine SaturationLineOf(SteamModel model, const LoadedTable *table, UnitSystem system);

// Fills the diagram's lines of a chart whose states (the other model's too) are in place: the
// model's saturation line, the isobars and dryness lines across its MollierBox, and IF97's mass
// velocity against the pressure.
void AddChartLines(ChartData &chart, SteamModel model, const LoadedTable *table,
                   const ChartPressures &pressures, std::string_view separator);
