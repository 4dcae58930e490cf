/*
 * Reads --sweep NAME=FROM:TO:COUNT into a Sweep and gives the text of each point. ParseSweep
 * checks the shape, looks up the input, reads both ends with the run's decimal separator and
 * checks the count, turning every problem into a UsageError. SweepText then gives point i.
 */
#include "Sweep.h"

#include "UsageError.h"
#include "arith/CalcErrors.h"
#include "units/NumberText.h"

#include <cmath>

namespace {
constexpr int SweepDigits = 15; // all a double holds for certain: the points read back as shown
}

Sweep ParseSweep(const std::string &text, const ToolRow &tool, const std::string &separator)
{
    const auto eq = text.find('=');
    // The colon search starts at '=', and a third colon is rejected. For "p=1:5:3", eq is 1, c1 is
    // 3 and c2 is 5.
    const auto c1 = text.find(':', eq == std::string::npos ? 0 : eq);
    const auto c2 = c1 == std::string::npos ? c1 : text.find(':', c1 + 1);
    if (eq == std::string::npos || c1 == std::string::npos || c2 == std::string::npos
        || text.find(':', c2 + 1) != std::string::npos)
        throw UsageError{"--sweep takes NAME=FROM:TO:COUNT, not '" + text + "'"};
    Sweep s;
    const std::string name = text.substr(0, eq);
    s.input = InputIndex(tool, name);
    if (s.input < 0)
        throw UsageError{"--sweep: " + std::string(tool.name) + " has no input '" + name + "'"};
    s.fromText = text.substr(eq + 1, c1 - eq - 1);
    s.toText = text.substr(c1 + 1, c2 - c1 - 1);
    // A number the parser rejects becomes a usage error with the parser's message.
    try {
        s.from = ParseNumber(s.fromText, separator);
        s.to = ParseNumber(s.toText, separator);
    } catch (const CalcError &e) {
        throw UsageError{"--sweep: " + e.message()};
    }
    if (const std::string problem
        = WholeNumberProblem(text.substr(c2 + 1), 1, SweepCountLimit, s.count);
        !problem.empty())
        throw UsageError{"--sweep: COUNT " + problem};
    return s;
}

std::string SweepText(const Sweep &sweep, long long i, const std::string &separator)
{
    if (i == 0)
        return sweep.fromText;
    // With a count of 1, i is 0 and returns above, so the division below never divides by zero.
    if (i == sweep.count - 1)
        return sweep.toText;
    // For FROM 1, TO 5 and COUNT 3, point 1 has t = 0.5 and lerp gives 3.
    const double t = static_cast<double>(i) / static_cast<double>(sweep.count - 1);
    return FormatGeneral(std::lerp(sweep.from, sweep.to, t), SweepDigits, separator);
}
