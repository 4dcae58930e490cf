// The IAPWS-IF97 nozzle model against reference values that tools/if97_nozzle_reference.py
// computes with python3-iapws alone (its own expansion, a golden-section search for the throat to
// 1e-11 of the pressure, and its own differences for the speed of sound of wet steam).

#include "nozzle/If97Nozzle.h"
#include "if97/If97.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The throat pressure sits on a flat maximum: the two searches agree to about 1e-5 of it.
constexpr double ThroatPressureTol = 1e-4;
// Everything else follows from the states of two implementations of one formulation.
constexpr double StateTol = 1e-8;
// The exit depends on the throat's state at first order (the efficiency acts on the diverging
// section alone), so it carries the throat pressure's small difference.
constexpr double ExitTol = 1e-7;
// The Mach number of a choked throat: the velocity at the greatest mass velocity is the speed of
// sound, within the search's tolerance and the differences for wet steam.
constexpr double ChokedMachTol = 1e-5;
constexpr double DownFraction = 0.1; // the reference's exit pressure, p0 / 10
constexpr double Efficiency = 0.9;

struct ReferenceCase
{
    const char *name;
    double p0, dryness, superheat;
    double throatPressure, massVelocity, throatDryness, throatMach;
    double exitVelocity, exitVolume, exitDryness, areaRatio, exitMach;
    friend void PrintTo(const ReferenceCase &c, std::ostream *os) { *os << c.name; }
};

const ReferenceCase References[] = {
    {"dry_1MPa", 1.0, 1.0, 0.0, 0.576651661548, 1443.95548286, 0.961378717894, 0.99999941257,
     850.768536255, 1.49924017191, 0.884947002984, 2.54456526553, 2.06883545648},
    {"dry_0_2MPa", 0.2, 1.0, 0.0, 0.115494664168, 302.299046548, 0.969204299758, 1.00000179234,
     813.632576181, 6.89008647997, 0.900869408766, 2.55995966054, 2.07226972883},
    {"wet_0_9_at_4MPa", 4.0, 0.9, 0.0, 2.33544567494, 5921.72061068, 0.856602796487, 0.999999110506,
     829.790295014, 0.364482910482, 0.787758232857, 2.60109810419, 2.05446365874},
    {"wet_0_8_at_0_5MPa", 0.5, 0.8, 0.0, 0.290374664934, 816.315638393, 0.780270938378,
     1.00000055759, 753.624267346, 2.39315312826, 0.738510384051, 2.5922311798, 2.0666548159},
    {"superheat_20K_at_0_2MPa", 0.2, 1.0, 20.0, 0.116107321424, 301.249114797, 0.987178185647,
     1.00000179867, 821.985876655, 7.00582075162, 0.916003741111, 2.56755907832, 2.07536635916},
    {"superheat_50K_at_1MPa", 1.0, 1.0, 50.0, 0.545104252383, 1416.47163536, 1, 0.999999969202,
     880.834172376, 1.57051049175, 0.927044574215, 2.52554184927, 2.08965372345},
    {"superheat_200K_at_4MPa", 4.0, 1.0, 200.0, 2.1892074378, 4698.34451596, 1, 0.999999974105,
     1035.16131464, 0.496142922185, 1, 2.25187161132, 2.03189278906},
    {"superheat_100K_at_12MPa", 12.0, 1.0, 100.0, 6.59268646728, 15269.9201701, 1, 0.999999964094,
     964.715698748, 0.15376943932, 0.941518946112, 2.43392645737, 2.11166344546},
};

void ExpectRelative(double actual, double expected, double tolerance, const char *what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

class If97NozzleReference : public testing::TestWithParam<ReferenceCase>
{};

TEST_P(If97NozzleReference, ThroatAndExitAgree)
{
    const ReferenceCase &c = GetParam();
    TIf97Throat t;
    ASSERT_EQ(If97NozzleThroat(c.p0, c.dryness, c.superheat, 0, t), ThroatFound);
    ExpectRelative(t.Pressure, c.throatPressure, ThroatPressureTol, "throat pressure");
    ExpectRelative(t.MassVelocity, c.massVelocity, StateTol, "mass velocity");
    ExpectRelative(t.Dryness, c.throatDryness, StateTol, "throat dryness");
    EXPECT_EQ(t.Mach, 1);
    // The greatest mass velocity is where the flow is sonic, as the reference's own is.
    const double sound = If97SoundSpeed(If97::StatePS(t.Pressure, t.S0));
    EXPECT_NEAR(t.Velocity / sound, 1, ChokedMachTol);
    EXPECT_NEAR(c.throatMach, 1, ChokedMachTol);

    const TExitState e = If97NozzleExit(t, c.p0 * DownFraction, Efficiency, 10);
    ExpectRelative(e.ExitVelocity, c.exitVelocity, ExitTol, "exit velocity");
    ExpectRelative(e.ExitVolume, c.exitVolume, ExitTol, "exit volume");
    ExpectRelative(e.ExitDryness, c.exitDryness, ExitTol, "exit dryness");
    ExpectRelative(e.AreaRatio, c.areaRatio, ExitTol, "area ratio");
    ExpectRelative(e.ExitMach, c.exitMach, ChokedMachTol / 10, "exit Mach number");
    EXPECT_NEAR(e.ExitDiameter, 10 * std::sqrt(e.AreaRatio), 1e-12);
}

// The throat is the greatest mass velocity: to a relative 1e-9 above its neighbours.
TEST_P(If97NozzleReference, ThroatHoldsTheGreatestMassVelocity)
{
    const ReferenceCase &c = GetParam();
    TIf97Throat t;
    TSearchPath path;
    ASSERT_EQ(If97NozzleThroat(c.p0, c.dryness, c.superheat, 0, t, &path), ThroatFound);
    for (const TSearchPoint &p : path.Points)
        EXPECT_LE(p.MassVelocity, t.MassVelocity) << p.Pressure;
    for (double offset : {-1e-3, -1e-4, 1e-4, 1e-3}) {
        TIf97Throat near;
        If97NozzleThroat(c.p0, c.dryness, c.superheat, t.Pressure * (1 + offset), near);
        EXPECT_GE(t.MassVelocity, near.MassVelocity * (1 - 1e-9)) << offset;
    }
    EXPECT_LT(path.Points.size(), 20u); // Brent's search, not a scan
}

INSTANTIATE_TEST_SUITE_P(Inlets, If97NozzleReference, testing::ValuesIn(References),
                         [](const auto &info) { return info.param.name; });

// An unchoked flow takes the downstream pressure as its throat and stays below sound; at the
// upstream pressure there is no flow at all.
TEST(If97NozzleThroat, DownstreamAboveTheThroat)
{
    TIf97Throat choked, unchoked, none;
    If97NozzleThroat(1, 1, 0, 0, choked);
    ASSERT_EQ(If97NozzleThroat(1, 1, 0, 0.8, unchoked), ThroatFound);
    EXPECT_EQ(unchoked.Pressure, 0.8);
    EXPECT_LT(unchoked.MassVelocity, choked.MassVelocity);
    EXPECT_GT(unchoked.Mach, 0.5);
    EXPECT_LT(unchoked.Mach, 1);
    ASSERT_EQ(If97NozzleThroat(1, 1, 20, 1, none), ThroatFound);
    EXPECT_EQ(none.MassVelocity, 0);
    EXPECT_EQ(none.Mach, 0);
}

// A superheat too small to move the temperature off Tsat(p0) is still steam: the inlet is the
// saturated vapour, never the liquid on the other side of the line.
struct TinySuperheatCase
{
    const char *name;
    double p0, superheat;
    friend void PrintTo(const TinySuperheatCase &c, std::ostream *os) { *os << c.name; }
};

const TinySuperheatCase TinySuperheats[] = {
    {"denormal_at_1MPa", 1.0, 1e-320},    {"belowAnUlp_at_1MPa", 1.0, 1e-14},
    {"aboutAnUlp_at_1MPa", 1.0, 1e-13},   {"belowAnUlp_at_0_01MPa", 0.01, 1e-14},
    {"belowAnUlp_at_20MPa", 20.0, 1e-14},
};

class If97TinySuperheat : public testing::TestWithParam<TinySuperheatCase>
{};

TEST_P(If97TinySuperheat, IsTheSaturatedVapour)
{
    const TinySuperheatCase &c = GetParam();
    TIf97Throat dry, tiny;
    ASSERT_EQ(If97NozzleThroat(c.p0, 1, 0, 0, dry), ThroatFound);
    ASSERT_EQ(If97NozzleThroat(c.p0, 1, c.superheat, 0, tiny), ThroatFound);
    ExpectRelative(tiny.H0, dry.H0, StateTol, "inlet enthalpy");
    ExpectRelative(tiny.MassVelocity, dry.MassVelocity, StateTol, "mass velocity");
}

INSTANTIATE_TEST_SUITE_P(Inlets, If97TinySuperheat, testing::ValuesIn(TinySuperheats),
                         [](const auto &info) { return info.param.name; });

TEST(If97NozzleThroat, NoUpstreamStateNoFlow)
{
    TIf97Throat t;
    EXPECT_EQ(If97NozzleThroat(0, 1, 0, 0, t), ThroatFailed);
    EXPECT_EQ(If97NozzleThroat(-1, 1, 0, 0, t), ThroatFailed);
}

// States outside IF97 raise its range error, which the tools show as out of range.
TEST(If97NozzleThroat, OutsideIf97)
{
    TIf97Throat t;
    EXPECT_THROW(If97NozzleThroat(25, 1, 0, 0, t), If97::RangeError);     // above pc
    EXPECT_THROW(If97NozzleThroat(0.0009, 1, 0, 0, t), If97::RangeError); // throat below pTriple
    EXPECT_THROW(If97NozzleThroat(1, 1, 2000, 0, t), If97::RangeError);   // above 2273.15 K
}

// The wet speed of sound against the single-phase w at the ends of the dome: it drops there, as
// the equilibrium mixture's does, and stays positive and finite.
TEST(If97SoundSpeed, WetSteamBelowItsVapour)
{
    const If97::State wet = If97::StatePX(1, 0.999);
    const If97::State vapour = If97::StatePX(1, 1);
    const double a = If97SoundSpeed(wet);
    EXPECT_GT(a, 0.8 * *vapour.w);
    EXPECT_LT(a, *vapour.w);
    EXPECT_TRUE(std::isfinite(If97SoundSpeed(If97::StatePX(0.000612, 0.5)))); // next to pTriple
    EXPECT_TRUE(std::isfinite(If97SoundSpeed(If97::StatePX(22.0, 0.5))));     // next to pc
}

} // namespace
