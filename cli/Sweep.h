#pragma once

// --sweep NAME=FROM:TO:COUNT: COUNT evenly spaced values of one input, from FROM to TO.

#include "ToolRows.h"

#include <string>

struct Sweep
{
    int input = -1;       // the index of the swept input in the tool's row
    std::string fromText; // the ends as typed, written as typed
    std::string toText;
    double from = 0, to = 0;
    long long count = 1;
};

inline constexpr long long SweepCountLimit = 1'000'000'000;

// Raises UsageError.
Sweep ParseSweep(const std::string &text, const ToolRow &tool, const std::string &separator);

// The text of value i (0 to count - 1). Every value lies between the ends, and none overflows:
// the ends are written as typed, and a point between them is (1 - t) FROM + t TO, which stays
// in range whatever the ends.
std::string SweepText(const Sweep &sweep, long long i, const std::string &separator);
