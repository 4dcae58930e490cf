// Where two IF97 regions meet, their equations agree only to the formulation's own consistency:
// a (p, T) on the border has two states, and the tool takes one region's. The largest enthalpy
// gap along each border, and the region chosen there, are what the README states.
#include "if97/If97.h"
#include "if97/Regions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace If97;
using namespace If97::Detail;

constexpr int Steps = 4000;       // pressures along each border
constexpr double GapTol = 0.0005; // kJ/kg: the README gives the gaps to three decimals

struct BorderCase
{
    const char *name;
    double pLow, pHigh;              // MPa
    double (*temperature)(double p); // K, the border at p
    Properties (*first)(double p, double T);
    Properties (*second)(double p, double T);
    Region chosen;
    double largestGap; // kJ/kg
    friend void PrintTo(const BorderCase &c, std::ostream *os) { *os << c.name; }
};

Properties Region3Liquid(double p, double T)
{
    return Region3(Region3Density(p, T, Branch::Liquid), T);
}

Properties Region3OnB23(double p, double T)
{
    return Region3(Region3Density(p, T, Region3Branch(p, T)), T);
}

class RegionBorders : public testing::TestWithParam<BorderCase>
{};

TEST_P(RegionBorders, LargestEnthalpyGapAndTheRegionChosen)
{
    const BorderCase &c = GetParam();
    double largest = 0;
    for (int i = 0; i <= Steps; ++i) {
        const double p = c.pLow + (c.pHigh - c.pLow) * i / Steps;
        const double T = c.temperature(p);
        largest = std::max(largest, std::abs(c.first(p, T).h - c.second(p, T).h));
        ASSERT_EQ(RegionPT(p, T), c.chosen) << p;
    }
    EXPECT_NEAR(largest, c.largestGap, GapTol);
}

INSTANTIATE_TEST_SUITE_P(
    If97, RegionBorders,
    testing::Values(BorderCase{"B23_Region2OverRegion3", B23Pressure(T13), pMax, B23Temperature,
                               Region2, Region3OnB23, Region::R2, 0.134},
                    BorderCase{"T623_Region1OverRegion3", SaturationPressure(T13), pMax,
                               [](double) { return T13; }, Region1, Region3Liquid, Region::R1,
                               0.031},
                    BorderCase{"T1073_Region2OverRegion5", 0.001, p5Max, [](double) { return T25; },
                               Region2, Region5, Region::R2, 0.096}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
