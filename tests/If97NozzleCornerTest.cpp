// A superheated inlet whose isentrope meets the saturation line next to its greatest mass
// velocity: there G(p) has a corner, where the equilibrium sound speed drops from the vapour's w to
// the mixture's, and the throat is the corner itself whenever the velocity there lies between the
// two.
#include "TestSupport.h"
#include "calc/Tools.h"
#include "if97/If97.h"
#include "nozzle/If97Nozzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr double CornerTol = 1e-13;    // G at the corner, by two root-finders for its T
constexpr double NeighbourTol = 1e-11; // a smooth greatest found to 2e-6 of its pressure
constexpr double FirstSuperheat = 25, SuperheatStep = 0.25; // K
constexpr int Superheats = 81;                              // 25 to 45 K

struct Corner
{
    double pressure, massVelocity;
};

// The saturated vapour of entropy s0, by bisection in T (s_g falls as T rises), and the mass
// velocity of an isentropic expansion from h0 to it.
Corner CornerOf(double h0, double s0)
{
    double low = If97::Tt, high = If97::Tc;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (If97::SaturatedVapour(middle).s > s0 ? low : high) = middle;
    }
    const If97::Properties g = If97::SaturatedVapour(low);
    return {If97::SaturationPressure(low), std::sqrt(2000 * (h0 - g.h)) / g.v};
}

struct BandCase
{
    const char *name;
    double p0; // MPa
    friend void PrintTo(const BandCase &c, std::ostream *os) { *os << c.name; }
};

class SaturationCorner : public testing::TestWithParam<BandCase>
{};

// Across 25 to 45 K of superheat the throat is sonic, never below the corner's mass velocity, and
// above its neighbours; some of the inlets have it at the corner.
TEST_P(SaturationCorner, ThroatHoldsTheGreatestMassVelocity)
{
    const double p0 = GetParam().p0;
    int corners = 0;
    for (int k = 0; k < Superheats; ++k) {
        const double superheat = FirstSuperheat + k * SuperheatStep;
        TIf97Throat t;
        ASSERT_EQ(If97NozzleThroat(p0, 1, superheat, 0, t), ThroatFound);
        EXPECT_EQ(t.Mach, 1) << superheat;
        const Corner corner = CornerOf(t.H0, t.S0);
        EXPECT_GE(t.MassVelocity, corner.massVelocity * (1 - CornerTol)) << superheat;
        for (double offset : {-1e-4, -1e-7, 1e-7, 1e-4}) {
            TIf97Throat near;
            If97NozzleThroat(p0, 1, superheat, t.Pressure * (1 + offset), near);
            EXPECT_GE(t.MassVelocity, near.MassVelocity * (1 - NeighbourTol))
                << superheat << ", " << offset;
        }
        if (std::abs(t.Pressure / corner.pressure - 1) < CornerTol) {
            ++corners;
            EXPECT_EQ(t.Dryness, 1) << superheat;
        }
    }
    EXPECT_GT(corners, 0);
}

INSTANTIATE_TEST_SUITE_P(Inlets, SaturationCorner,
                         testing::Values(BandCase{"at0_05MPa", 0.05}, BandCase{"at0_1MPa", 0.1},
                                         BandCase{"at1MPa", 1}, BandCase{"at5MPa", 5},
                                         BandCase{"at20MPa", 20}),
                         [](const auto &info) { return std::string(info.param.name); });

// The choked convergent nozzle shows a sonic throat, from either side of the corner.
TEST(SaturationCorner, ChokedThroatShowsMachOne)
{
    for (const char *up : {"0.1", "1"}) {
        const NozzleFields fields{.upPressure = up,
                                  .dryness = "1",
                                  .superheat = "35",
                                  .throatDiameter = "10",
                                  .downPressure = "0.0007"};
        const ToolResult r
            = ConvergentNozzle(UnitSystem::SI, ".", fields, ChartWanted::No, SteamModel::If97);
        ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
        EXPECT_EQ(r.choked, std::optional(true));
        for (const ShownQuantity &q : r.shown) {
            if (std::string_view(q.id) == "throat_mach") {
                EXPECT_EQ(q.value, std::optional(1.0)) << up;
                EXPECT_EQ(q.text, "1") << up;
            }
        }
    }
}

} // namespace
