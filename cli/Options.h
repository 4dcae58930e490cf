#pragma once

// The command line of calderix-calc, read with CLI11: the tool, its inputs, and how to run and
// write the cases.

#include "Sweep.h"
#include "ToolRows.h"

#include <optional>
#include <string>

struct UsageError
{
    std::string reason;
};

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

// A whole number written with digits alone, from min to max; otherwise the reason it is not.
std::string WholeNumberProblem(const std::string &text, long long min, long long max,
                               long long &value);

// Why the text cannot be the decimal separator ("must be one character, ..."); "" when it can.
std::string SeparatorProblem(const std::string &text);
