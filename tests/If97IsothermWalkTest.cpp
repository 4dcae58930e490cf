// VolumePT from a guessed density against PropertiesPT's solve from its own bracket: walks along
// region-3 isotherms with the last state's density, and starts that belong elsewhere.

#include "if97/If97.h"

#include "If97TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where a walk starts: a given pressure, or a rounding from the saturation line on one side.
enum class Start { Given, VapourAtSaturation, LiquidAtSaturation };

struct WalkRow
{
    const char *name;
    double T; // K
    Start start;
    double from, to; // MPa, walked in both directions; from where the start is Given
    friend void PrintTo(const WalkRow &row, std::ostream *os) { *os << row.name; }
};

// The highest pressure of the vapour and the saturation pressure itself, the liquid's.
double StartOf(const WalkRow &row)
{
    switch (row.start) {
    case Start::VapourAtSaturation:
        return If97::SaturationPressure(row.T) * (1 - 1e-12);
    case Start::LiquidAtSaturation:
        return If97::SaturationPressure(row.T);
    default:
        return row.from;
    }
}

constexpr int Steps = 400;

class IsothermWalk : public testing::TestWithParam<WalkRow>
{
protected:
    std::vector<double> Pressures(bool down) const
    {
        const WalkRow &row = GetParam();
        const double start = down ? StartOf(row) : row.to, end = down ? row.to : StartOf(row);
        std::vector<double> p;
        for (int i = 0; i <= Steps; ++i)
            p.push_back(start + (end - start) * i / Steps);
        return p;
    }
};

TEST_P(IsothermWalk, LastDensityGivesTheStateOfTheBracketedSolve)
{
    const double T = GetParam().T;
    for (bool down : {true, false}) {
        double guess = 0;
        for (double p : Pressures(down)) {
            const double v = If97::VolumePT(p, T, guess);
            EXPECT_NEAR(v / If97::PropertiesPT(p, T).v, 1, RelGuessedDensity)
                << "p " << p << (down ? " walking down" : " walking up");
            guess = 1 / v;
        }
    }
}

// The other branch's density, the critical one, the ends of the brackets and starts outside
// every bracket: each falls back on the bracketed solve or finds the same root.
TEST_P(IsothermWalk, AnyStartGivesTheSameState)
{
    const double T = GetParam().T;
    const double starts[] = {-1, 1e-3, 50, 200, 300, If97::rhoc, 340, 400, 500, 799, 800, 1e4};
    for (double p : Pressures(true))
        for (double start : starts)
            EXPECT_NEAR(If97::VolumePT(p, T, start) / If97::PropertiesPT(p, T).v, 1,
                        RelGuessedDensity)
                << "p " << p << " from " << start;
}

// Below Tc the saturation line is where the liquid-like and vapour-like roots are closest;
// region 3's other ends are the 2-3 boundary and 100 MPa.
const WalkRow WalkRows[] = {
    {.name = "VapourAt640KFromSaturation",
     .T = 640,
     .start = Start::VapourAtSaturation,
     .from = 0,
     .to = 18.6},
    {.name = "LiquidAt640KFromSaturation",
     .T = 640,
     .start = Start::LiquidAtSaturation,
     .from = 0,
     .to = 100},
    {.name = "AcrossTheSaturationLineAt640K",
     .T = 640,
     .start = Start::Given,
     .from = 30,
     .to = 18.6},
    {.name = "VapourNextToTheCriticalPoint",
     .T = 647.0,
     .start = Start::VapourAtSaturation,
     .from = 0,
     .to = 19.6},
    {.name = "LiquidNextToTheCriticalPoint",
     .T = 647.0,
     .start = Start::LiquidAtSaturation,
     .from = 0,
     .to = 30},
    {.name = "JustAboveTcAcrossPc", .T = 647.1, .start = Start::Given, .from = 19.6, .to = 25},
    {.name = "Supercritical700K", .T = 700, .start = Start::Given, .from = 30.5, .to = 100},
    {.name = "VapourSliverNextToT13",
     .T = 623.2,
     .start = Start::VapourAtSaturation,
     .from = 0,
     .to = 16.535},
    {.name = "LiquidNextToT13",
     .T = 623.2,
     .start = Start::LiquidAtSaturation,
     .from = 0,
     .to = 100},
};

INSTANTIATE_TEST_SUITE_P(If97, IsothermWalk, testing::ValuesIn(WalkRows), RowName<WalkRow>);

} // namespace
