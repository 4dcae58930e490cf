#pragma once

// One call per tool: the whole calculation of a window from its field texts, with the unit
// system and the decimal separator of the user. Messages go through the message service as the
// calculation makes them; errors end up in the result, never as exceptions.

#include "KnownPairs.h"
#include "NozzleFields.h"
#include "PipeFields.h"
#include "PropertyFields.h"
#include "SteamModel.h"
#include "SteamTableFields.h"
#include "ToolResult.h"
#include "steam/StmData.h"

#include <string_view>

ToolResult SteamTableQuery(UnitSystem system, TableKey ByPressure, std::string_view separator,
                           std::string_view text);

// The windows draw the chart; a caller that only writes the results is spared collecting it.
// A chart holds the states of the calculation, and the request beside it what CompleteChart
// (NozzleChart.h) adds when the window first shows it.
enum class ChartWanted { Yes, No };

ToolResult ConvergentNozzle(UnitSystem system, std::string_view separator,
                            const NozzleFields &fields, ChartWanted chart = ChartWanted::Yes,
                            SteamModel model = SteamModel::Table);

ToolResult ConvergentDivergentNozzle(UnitSystem system, std::string_view separator,
                                     const NozzleFields &fields,
                                     ChartWanted chart = ChartWanted::Yes,
                                     SteamModel model = SteamModel::Table);

// A state of water or steam from IAPWS-IF97, fixed by two known values.
ToolResult SteamProperties(UnitSystem system, KnownPair pair, std::string_view separator,
                           std::string_view first, std::string_view second);

// Isothermal flow of steam through a pipe: the mass flow for a downstream pressure, or the
// outlet pressure for a mass flow, with the pipe's choke.
ToolResult PipeFlow(UnitSystem system, PipeAsk ask, std::string_view separator,
                    const PipeFields &fields, ChartWanted chart = ChartWanted::Yes);
