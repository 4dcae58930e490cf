// The entries for callers that walk along one isotherm through hundreds of states: region 3's
// density from a guessed start against the solve from its own bracket, walking with the last
// state's density and from starts that belong elsewhere; the integral of dp/v in closed form
// against a quadrature; the volume alone against the whole state's.

#include "if97/If97.h"
#include "if97/Regions.h"

#include "If97TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

double Plain(double p, double T)
{
    return If97::Detail::Region3Density(p, T, If97::Detail::Region3Branch(p, T));
}

double FromGuess(double p, double T, double guess)
{
    return If97::Detail::Region3DensityFrom(p, T, If97::Detail::Region3Branch(p, T), guess);
}

TEST_P(IsothermWalk, LastDensityGivesTheRootOfTheBracketedSolve)
{
    const double T = GetParam().T;
    for (bool down : {true, false}) {
        double guess = 0;
        for (double p : Pressures(down)) {
            const double rho = FromGuess(p, T, guess);
            EXPECT_NEAR(rho / Plain(p, T), 1, RelGuessedDensity)
                << "p " << p << (down ? " walking down" : " walking up");
            guess = rho;
        }
    }
}

// The other branch's density, the critical one, the ends of the brackets and starts outside
// every bracket: each falls back on the bracketed solve or finds the same root.
TEST_P(IsothermWalk, AnyStartGivesTheSameRoot)
{
    const double T = GetParam().T;
    const double starts[] = {-1, 1e-3, 50, 200, 300, If97::rhoc, 340, 400, 500, 799, 800, 1e4};
    for (double p : Pressures(true))
        for (double start : starts)
            EXPECT_NEAR(FromGuess(p, T, start) / Plain(p, T), 1, RelGuessedDensity)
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
    {.name = "AtTcAcrossPc", .T = 647.096, .start = Start::Given, .from = 19.6, .to = 25},
    {.name = "AboveTcAcrossPc", .T = 647.2, .start = Start::Given, .from = 19.6, .to = 25},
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

// --- dp/v in closed form ------------------------------------------------------------------------

struct IntegralRow
{
    const char *name;
    double T;    // K
    Start start; // the upper end; the lower one is the 2-3 boundary
    double from; // MPa, where the start is Given
    friend void PrintTo(const IntegralRow &row, std::ostream *os) { *os << row.name; }
};

class ClosedForm : public testing::TestWithParam<IntegralRow>
{};

// 8-point Gauss-Legendre on 400 panels, crowded towards the upper end by p = top - (top - low) u^2:
// next to the critical point the density climbs steeply there.
double Quadrature(double low, double top, double T)
{
    constexpr double x[]
        = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    constexpr double w[]
        = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    constexpr int Panels = 400;
    const double span = top - low;
    double sum = 0;
    for (int k = 0; k < Panels; ++k) {
        const double centre = (k + 0.5) / Panels, half = 0.5 / Panels;
        for (int i = 0; i < 4; ++i)
            for (double u : {centre - half * x[i], centre + half * x[i]})
                sum += w[i] * half * 2 * span * u / If97::PropertiesPT(top - span * u * u, T).v;
    }
    return sum;
}

TEST_P(ClosedForm, AgreesWithAFineQuadrature)
{
    const IntegralRow &row = GetParam();
    const double low = If97::B23Pressure(row.T);
    const double top = row.start == Start::Given ? row.from : If97::SaturationPressure(row.T);
    EXPECT_NEAR(If97::Region3VapourIntegral(low, top, row.T) / Quadrature(low, top, row.T), 1,
                RelIsothermIntegral);
}

// Below Tc up to the saturated vapour; above it up to the critical pressure or 100 MPa.
const IntegralRow IntegralRows[] = {
    {.name = "NextToT13", .T = 623.2, .start = Start::VapourAtSaturation, .from = 0},
    {.name = "At640K", .T = 640, .start = Start::VapourAtSaturation, .from = 0},
    {.name = "NextToTheCriticalPoint", .T = 647.09, .start = Start::VapourAtSaturation, .from = 0},
    {.name = "JustAboveTcUpToPc", .T = 647.1, .start = Start::Given, .from = 22.06},
    {.name = "Supercritical700K", .T = 700, .start = Start::Given, .from = 100},
    {.name = "NextToTheHottestBoundary", .T = 860, .start = Start::Given, .from = 100},
};

INSTANTIATE_TEST_SUITE_P(If97, ClosedForm, testing::ValuesIn(IntegralRows), RowName<IntegralRow>);

struct IntegralErrorRow
{
    const char *name;
    double pLow, pHigh, T;
    const char *message;
    friend void PrintTo(const IntegralErrorRow &row, std::ostream *os) { *os << row.name; }
};

class ClosedFormErrors : public testing::TestWithParam<IntegralErrorRow>
{};

TEST_P(ClosedFormErrors, MessageNamesTheLimit)
{
    const IntegralErrorRow &row = GetParam();
    try {
        If97::Region3VapourIntegral(row.pLow, row.pHigh, row.T);
        FAIL() << "no error";
    } catch (const If97::RangeError &e) {
        EXPECT_STREQ(e.what(), row.message);
    }
}

constexpr const char *OffTheVapourSide
    = "Pressure outside the vapour side of region 3 of IAPWS-IF97";
const IntegralErrorRow IntegralErrorRows[] = {
    {"BelowTheB23Boundary", 17, 20, 640, OffTheVapourSide},
    {"AboveTheSaturationLine", 19, 21, 640, OffTheVapourSide},
    {"ColderThanRegion3", 17, 18, 620,
     "Temperature below 623.15 K, where regions 2 and 3 begin to meet"},
    {"HotterThanRegion3", 99, 100, 870,
     "Temperature above 863.15 K, where regions 2 and 3 stop meeting"},
    {"AboveTheRange", 99, 101, 860, "Pressure above 100 MPa, the upper limit of IAPWS-IF97"},
};

INSTANTIATE_TEST_SUITE_P(If97, ClosedFormErrors, testing::ValuesIn(IntegralErrorRows),
                         RowName<IntegralErrorRow>);

// --- The volume alone ----------------------------------------------------------------------------

// Every region, both sides of the saturation line and of the 2-3 boundary: the same bits as the
// whole state's volume.
TEST(If97VolumeAlone, IsTheWholeStatesVolume)
{
    for (double T = If97::Tt; T <= 2273.15; T += 7.3)
        for (double p = 1e-3; p <= 100; p *= 1.17) {
            if (T > 1073.15 && p > 50)
                break;
            EXPECT_EQ(If97::VolumePT(p, T), If97::PropertiesPT(p, T).v)
                << p << " MPa, " << T << " K";
        }
}

TEST(If97VolumeAlone, RefusesWhatTheWholeStateRefuses)
{
    for (const auto &[p, T] :
         {std::pair{0.0, 300.0}, {101.0, 300.0}, {1.0, 2300.0}, {60.0, 1200.0}}) {
        std::string whole, alone;
        try {
            If97::PropertiesPT(p, T);
        } catch (const If97::RangeError &e) {
            whole = e.what();
        }
        try {
            If97::VolumePT(p, T);
        } catch (const If97::RangeError &e) {
            alone = e.what();
        }
        EXPECT_FALSE(whole.empty()) << p << " MPa, " << T << " K";
        EXPECT_EQ(alone, whole) << p << " MPa, " << T << " K";
    }
}

} // namespace
