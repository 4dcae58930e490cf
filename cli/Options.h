#pragma once

// The command line of calderix-calc, read with CLI11: the tool, its inputs, and how to run and
// write the cases.

#include "Sweep.h"
#include "ToolRows.h"
#include "UsageError.h"

#include <optional>
#include <string>

enum class Format { Text, Csv, Json };

struct Options
{
    const ToolRow *tool = nullptr;
    std::string units; // si, imperial; "" when a batch column gives it
    Format format = Format::Text;
    int digits = 0; // 0 keeps each window's own
    std::string separator = ".";
    std::string table;
    std::string batch;
    std::optional<Sweep> sweep;
    CaseInputs inputs; // the command line's, under every batch line and sweep value
};

// Raises UsageError.
Options ParseOptions(int argc, char *argv[]);

std::string HelpText();
