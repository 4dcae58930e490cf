#pragma once

// What one calculation of a tool gives its window (or the command line): every quantity the
// window writes, in its order, as text and as a full-precision value, and how it ended.

#include "ChartData.h"
#include "NozzleFields.h"
#include "PipeChartData.h"
#include "SteamModel.h"
#include "messages/MessageService.h"
#include "units/Quantities.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct LoadedTable;

// The tools behind a nozzle chart.
enum class NozzleTool { Convergent, ConvergentDivergent };

// What a nozzle chart needs beyond its calculation, kept beside it for the window that owns the
// calculation to ask for when the chart is first shown (CompleteChart, NozzleChart.h): the other
// steam model's run and the diagram's lines cost many times the calculation, and most
// calculations are never charted.
struct NozzleChartRequest
{
    NozzleTool tool = NozzleTool::Convergent;
    UnitSystem system = UnitSystem::SI;
    std::string separator;
    NozzleFields fields;
    SteamModel model = SteamModel::Table;
    std::shared_ptr<const LoadedTable> table; // the one the calculation read, for its saturation
    ChartPressures pressures;
};

struct ShownQuantity
{
    const char *id;      // stable name, e.g. "throat_pressure"
    const char *caption; // as the window labels it
    Quantity quantity;
    std::string unit;            // the unit text the window shows beside it; "" for none
    std::string text;            // the shown text; "" when the window empties the value
    std::optional<double> value; // in the chosen units; none when emptied or not written
    bool written = true;         // false: only the unit label is written (a key not read)
};

enum class Outcome {
    Done,    // every result written
    Message, // stopped by one of the program's messages
    Error,   // stopped by an error (a text that is no number, an arithmetic fault)
    Failed,  // no steam flow was found
};

struct ToolResult
{
    Outcome outcome = Outcome::Done;
    std::string error; // the error display's text, for Outcome::Error
    std::vector<ShownQuantity> shown;
    std::optional<bool> choked;     // the convergent nozzle's verdict
    std::string tablePath;          // the steam table file read, as found (AbsoluteTablePath)
    std::optional<ChartData> chart; // a nozzle calculation that found its throat
    std::optional<NozzleChartRequest> chartRequest; // with chart: what completes it
    std::optional<PipeChartData> pipeChart;         // a pipe flow with steam flowing
    // Corrections the window applies to its inputs.
    std::optional<std::string> dryness; // UpDf rewritten (superheated steam is dry)
    bool entryReset = false;            // the steam table returns to the choice of units
    std::vector<ShownMessage> messages; // every message the calculation showed, in order
};

// How the calculation ended for a caller that shows no window: a message that was no note makes
// it Outcome::Message even where the window goes on writing (the steam table's zeros after "Out
// of range of Steam Tables"), since what follows such a message is no result.
inline Outcome Verdict(const ToolResult &result)
{
    if (result.outcome != Outcome::Done)
        return result.outcome;
    for (const ShownMessage &m : result.messages)
        if (!m.note)
            return Outcome::Message;
    return Outcome::Done;
}
