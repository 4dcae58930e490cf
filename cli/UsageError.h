#pragma once

// What ends calderix-calc with its usage: the error, and the checks of single values that give
// its reasons. Below both the options and the sweep, which raise it.

#include <string>

struct UsageError
{
    std::string reason;
};

// A whole number written with digits alone, from min to max; otherwise the reason it is not.
std::string WholeNumberProblem(const std::string &text, long long min, long long max,
                               long long &value);

// Why the text cannot be the decimal separator ("must be one character, ..."); "" when it can.
std::string SeparatorProblem(const std::string &text);
