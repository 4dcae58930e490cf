#pragma once

// What the windows and the command line both write about a calculation: the unit system's name,
// the choke verdict, and the rows of a copy (the title line, the inputs as typed, the flow and
// every result).

#include "ToolResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

const char *SystemName(UnitSystem system); // "S.I." or "Imperial"
const char *FlowText(bool choked);         // "CHOKED FLOW" or "UNCHOKED FLOW"

struct CopyRow
{
    std::string caption;
    std::string text;
    std::string unit;
    std::optional<double> value; // full precision, in the chosen units; none for an input
};

// An input as typed, and the quantity whose unit it is given in.
struct CopyInput
{
    const char *caption;
    std::string text;
    Quantity quantity;
    UnitForm form = UnitForm::Bracketed; // as the tool's window labels it
};

struct CopyTable
{
    std::string title; // "Convergent nozzle, S.I., Table"
    std::vector<CopyRow> rows;
};

// model: the steam model's name, "" for a tool with none.
CopyTable CopyOf(std::string_view tool, UnitSystem system, std::string_view model,
                 const std::vector<CopyInput> &inputs, const ToolResult &result);
