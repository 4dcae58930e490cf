// The public pairs of the IF97 room: round trips, phases, the saturation line and range errors.

#include "if97/If97.h"
#include "if97/Regions.h"

#include "If97TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A failing row is shown by its name rather than its bytes.
// More constrained than GoogleTest's own PrintTo, so it is the one chosen for rows.
template<typename Row>
requires requires(const Row &row)
{
    // Any struct with a member called name meets the constraint: PointRow, PhaseRow, CriticalRow
    // and ErrorRow all do. A parameter without one, such as the double of SaturatedRegion3, keeps
    // GoogleTest's own printer.
    row.name;
}
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

using If97::Phase;
using If97::Region;

// The seven values every state carries must be finite. Each optional property is checked only when
// present, so an absent cp, cv, w, kappaT or viscosity passes.
void ExpectFinite(const If97::State &s)
{
    for (double value : {s.p, s.T, s.v, s.rho, s.u, s.h, s.s})
        EXPECT_TRUE(std::isfinite(value));
    for (const auto &value : {s.cp, s.cv, s.w, s.kappaT, s.viscosity})
        if (value) {
            // A present optional must also be positive, so a zero or negative cp, cv, sound speed,
            // compressibility or viscosity fails even though it is finite.
            EXPECT_TRUE(std::isfinite(*value) && *value > 0);
        }
}

// A state from (p, T), solved back from its h and from its s.
void ExpectRoundTrips(double p, double T)
{
    // The trace adds p and T to every failure raised inside, including those in ExpectFinite,
    // because the sweep calls this for hundreds of points and a bare failure would not say which
    // one.
    SCOPED_TRACE(testing::Message() << "p = " << p << " MPa, T = " << T << " K");
    const If97::State pt = If97::StatePT(p, T);
    ExpectFinite(pt);
    // StatePH gets the h that StatePT produced at the same pressure. The phase must come back too,
    // so a solve that lands on the wrong side of the saturation line fails even when h agrees.
    const If97::State ph = If97::StatePH(p, pt.h);
    EXPECT_LE(RelativeTo(ph.h, pt.h), RelRoundTrip);
    EXPECT_EQ(ph.phase, pt.phase);
    ExpectFinite(ph);
    // The entropy inverse gets the same two checks: s back to RelRoundTrip, and the same phase.
    const If97::State ps = If97::StatePS(p, pt.s);
    EXPECT_LE(RelativeTo(ps.s, pt.s), RelRoundTrip);
    EXPECT_EQ(ps.phase, pt.phase);
    ExpectFinite(ps);
    // IF97 gives region 3 in density and temperature, so a (p, T) state there has had its density
    // solved. Feeding that rho back into Region3Pressure checks the solve to RelDensitySolve.
    if (pt.region == Region::R3) {
        EXPECT_NEAR(If97::Detail::Region3Pressure(pt.rho, T) / p, 1, RelDensitySolve);
    }
}

// One (p, T) point together with the region IF97 must assign to it.
struct PointRow
{
    const char *name;
    double p, T;
    Region region;
};

class RoundTrip : public testing::TestWithParam<PointRow>
{};

TEST_P(RoundTrip, HAndSGiveTheStateBack)
{
    const PointRow &row = GetParam();
    // The region check is an EXPECT, not an ASSERT, so the round trips still run on a point that
    // was placed in the wrong region.
    EXPECT_EQ(If97::RegionPT(row.p, row.T), row.region);
    ExpectRoundTrips(row.p, row.T);
    // Inside a region the temperature comes back as well.
    EXPECT_NEAR(If97::StatePH(row.p, If97::StatePT(row.p, row.T).h).T, row.T, 1e-9 * row.T);
}

// The points sit next to region boundaries and the ends of the range: 273.15 and 273.16 K, 584 and
// 585 K on either side of saturation at 10 MPa, 623.15 K, 1073.15 K and 2273.15 K.
// Region3_WhereCpHasNoBound keeps p and T at full double precision, so that exact point is
// reproduced.
const std::vector<PointRow> Points{
    {.name = "Region1_NextTo0C_AtLowPressure", .p = 0.001, .T = 273.15, .region = Region::R1},
    {.name = "Region1_ColdAt100MPa", .p = 100, .T = 273.16, .region = Region::R1},
    {.name = "Region1_HotNextToSaturation", .p = 10, .T = 584, .region = Region::R1},
    {.name = "Region1_At623_15K", .p = 40, .T = 623.15, .region = Region::R1},
    {.name = "Region2_ColdLowPressure", .p = 0.0005, .T = 273.15, .region = Region::R2},
    {.name = "Region2_NextToSaturation", .p = 10, .T = 585, .region = Region::R2},
    {.name = "Region2_AboveTcBelowB23", .p = 19, .T = 650, .region = Region::R2},
    {.name = "Region2_1073K_100MPa", .p = 100, .T = 1073.15, .region = Region::R2},
    {.name = "Region3_Liquid", .p = 25, .T = 640, .region = Region::R3},
    {.name = "Region3_LiquidAboveSaturation", .p = 20.5, .T = 640, .region = Region::R3},
    {.name = "Region3_VapourBelowSaturation", .p = 19, .T = 640, .region = Region::R3},
    {.name = "Region3_NextToCriticalPoint", .p = 22.1, .T = 647.2, .region = Region::R3},
    {.name = "Region3_WhereCpHasNoBound",
     .p = 22.064197589235658,
     .T = 647.09674386154222,
     .region = Region::R3},
    {.name = "Region3_Supercritical", .p = 50, .T = 700, .region = Region::R3},
    {.name = "Region3_NextToB23End", .p = 99, .T = 860, .region = Region::R3},
    {.name = "Region5_LowPressure", .p = 0.001, .T = 1100, .region = Region::R5},
    {.name = "Region5_Hottest", .p = 50, .T = 2273.15, .region = Region::R5},
};
INSTANTIATE_TEST_SUITE_P(If97, RoundTrip, testing::ValuesIn(Points), RowName<PointRow>);

// Every region, its boundaries and the solvers' brackets, on a grid of the whole range.
TEST(If97Sweep, EveryStateOfTheRangeIsFiniteAndRoundTrips)
{
    // logP runs from -4 to 2 in steps of 0.125, giving 49 pressures from 1e-4 to 100 MPa. The step
    // is a power of two, so the sum reaches 2 exactly, and min guards against pow rounding past
    // 100.
    for (double logP = -4; logP <= 2; logP += 0.125) {
        const double p = std::min(std::pow(10.0, logP), 100.0);
        // The step is chosen at each T: it is 7.5 K while T is below 900 K, then 50 K from the
        // first value at or past 900. The finer step crosses the region 1, 3 and 2 boundaries many
        // times.
        for (double T = If97::Tt; T <= 2273.15; T += T < 900 ? 7.5 : 50) {
            // Above 1073.15 K, IF97 covers only pressures up to 50 MPa, so these points would
            // throw RangeError instead of testing anything.
            if (T > 1073.15 && p > 50)
                continue;
            ExpectRoundTrips(p, T);
        }
    }
}

// Phase names, regions, and which optional values a state carries.
struct PhaseRow
{
    const char *name;
    // A std::function defers the call into the test body, where a thrown RangeError fails one test
    // instead of escaping while the global table is built.
    std::function<If97::State()> state;
    Phase phase;
    const char *text;
    Region region;
    // The rows show the pattern: Tsat is set below pc and at the critical point, and absent above
    // pc and at pc away from Tc. x is set only for states reached through a dryness or a wet (p,
    // h) or (p, s).
    bool hasTsat;
    bool hasX;
};

class Phases : public testing::TestWithParam<PhaseRow>
{};

TEST_P(Phases, StateIsNamedAndFilled)
{
    const PhaseRow &row = GetParam();
    const If97::State s = row.state();
    EXPECT_EQ(s.phase, row.phase);
    EXPECT_STREQ(If97::PhaseText(s.phase), row.text);
    EXPECT_EQ(s.region, row.region);
    EXPECT_EQ(s.Tsat.has_value(), row.hasTsat);
    EXPECT_EQ(s.x.has_value(), row.hasX);
    // A mixture has none of these; the critical point has a viscosity alone.
    const bool wet = row.phase == Phase::WetSteam;
    for (const auto &value : {s.cp, s.cv, s.w, s.kappaT})
        EXPECT_EQ(value.has_value(), !wet && row.phase != Phase::CriticalPoint);
    EXPECT_EQ(s.viscosity.has_value(), !wet);
    ExpectFinite(s);
}

// With x at 0 or 1 this returns hf or hg exactly as StatePX computes them, so StatePH on that
// value tests the exact line with no round-off in between.
double SaturatedH(double p, double x)
{
    return If97::StatePX(p, x).h;
}

// At pc the phase turns on T alone. One ulp below Tc is liquid, one ulp above is supercritical,
// exactly Tc is the critical point, and 700 K at pc lands in region 2, while at 35 MPa it lands in
// region 3.
const std::vector<PhaseRow> PhaseRows{
    {"CompressedLiquid", [] { return If97::StatePT(1, 300); }, Phase::CompressedLiquid,
     "Compressed liquid", Region::R1, true, false},
    {"LiquidOnTheSaturationLine", [] { return If97::StatePT(If97::SaturationPressure(400), 400); },
     Phase::CompressedLiquid, "Compressed liquid", Region::R1, true, false},
    {"LiquidAboveCriticalPressure", [] { return If97::StatePT(25, 640); }, Phase::CompressedLiquid,
     "Compressed liquid", Region::R3, false, false},
    {"SuperheatedSteam", [] { return If97::StatePT(1, 500); }, Phase::SuperheatedSteam,
     "Superheated steam", Region::R2, true, false},
    {"SteamAboveTcBelowPc", [] { return If97::StatePT(20, 700); }, Phase::SuperheatedSteam,
     "Superheated steam", Region::R2, true, false},
    {"SupercriticalAtCriticalPressure", [] { return If97::StatePT(If97::pc, 700); },
     Phase::SupercriticalFluid, "Supercritical fluid", Region::R2, false, false},
    {"SupercriticalFluid", [] { return If97::StatePT(35, 700); }, Phase::SupercriticalFluid,
     "Supercritical fluid", Region::R3, false, false},
    {"SupercriticalRegion5", [] { return If97::StatePT(30, 1500); }, Phase::SupercriticalFluid,
     "Supercritical fluid", Region::R5, false, false},
    {"WetSteamFromPH", [] { return If97::StatePH(1, 2000); }, Phase::WetSteam, "Wet steam",
     Region::R4, true, true},
    {"WetSteamInRegion3FromPS", [] { return If97::StatePS(20, 4.5); }, Phase::WetSteam, "Wet steam",
     Region::R4, true, true},
    {"SaturatedLiquidFromPX", [] { return If97::StatePX(1, 0); }, Phase::SaturatedLiquid,
     "Saturated liquid", Region::R4, true, true},
    {"SaturatedSteamFromTX", [] { return If97::StateTX(400, 1); }, Phase::SaturatedSteam,
     "Saturated steam", Region::R4, true, true},
    {"SaturatedLiquidFromExactHf", [] { return If97::StatePH(1, SaturatedH(1, 0)); },
     Phase::SaturatedLiquid, "Saturated liquid", Region::R4, true, true},
    {"SaturatedSteamFromExactHg", [] { return If97::StatePH(20, SaturatedH(20, 1)); },
     Phase::SaturatedSteam, "Saturated steam", Region::R4, true, true},
    {"CriticalPointFromPX", [] { return If97::StatePX(If97::pc, 0); }, Phase::CriticalPoint,
     "Critical point", Region::R3, true, true},
    {"CriticalPointFromPT", [] { return If97::StatePT(If97::pc, If97::Tc); }, Phase::CriticalPoint,
     "Critical point", Region::R3, true, false},
    {"JustBelowTcAtPcIsLiquid",
     [] { return If97::StatePT(If97::pc, std::nextafter(If97::Tc, 0.0)); }, Phase::CompressedLiquid,
     "Compressed liquid", Region::R3, false, false},
    {"JustAboveTcAtPcIsSupercritical",
     [] { return If97::StatePT(If97::pc, std::nextafter(If97::Tc, 1e3)); },
     Phase::SupercriticalFluid, "Supercritical fluid", Region::R3, false, false},
    {"LowestSaturationPressure", [] { return If97::StatePX(If97::pTriple, 0.5); }, Phase::WetSteam,
     "Wet steam", Region::R4, true, true},
};
INSTANTIATE_TEST_SUITE_P(If97, Phases, testing::ValuesIn(PhaseRows), RowName<PhaseRow>);

// Exactly at the critical point every pair names one state: the critical point's, with the
// dryness of the pairs that give one.
struct CriticalRow
{
    const char *name;
    std::function<If97::State()> state;
    // The dryness the state must report. The pairs given a dryness keep it, even 0.25 where both
    // phases coincide; the other pairs report none.
    std::optional<double> x;
};

class CriticalPoint : public testing::TestWithParam<CriticalRow>
{};

// Every field is compared exactly, not within a tolerance, so each pair must return the
// CriticalState values themselves and not a nearby solve.
TEST_P(CriticalPoint, EveryPairGivesTheOneState)
{
    const If97::State c = If97::CriticalState();
    const If97::State s = GetParam().state();
    EXPECT_EQ(s.phase, Phase::CriticalPoint);
    EXPECT_EQ(s.region, c.region);
    for (auto [got, want] : {std::pair{s.p, c.p},
                             {s.T, c.T},
                             {s.v, c.v},
                             {s.rho, c.rho},
                             {s.u, c.u},
                             {s.h, c.h},
                             {s.s, c.s}})
        EXPECT_EQ(got, want);
    // These are optionals, so both must be set alike and, when set, be equal.
    EXPECT_EQ(s.Tsat, c.Tsat);
    EXPECT_EQ(s.viscosity, c.viscosity);
    EXPECT_EQ(s.x, GetParam().x);
}

// (p, h) and (p, s) receive the critical state's own h and s, so their solvers must recognise
// those exact values.
const std::vector<CriticalRow> CriticalRows{
    {"PressureTemperature", [] { return If97::StatePT(If97::pc, If97::Tc); }, std::nullopt},
    {"PressureDrynessKeepsItsDryness", [] { return If97::StatePX(If97::pc, 0.25); }, 0.25},
    {"TemperatureDrynessKeepsItsDryness", [] { return If97::StateTX(If97::Tc, 1); }, 1.0},
    {"PressureEnthalpy", [] { return If97::StatePH(If97::pc, If97::CriticalState().h); },
     std::nullopt},
    {"PressureEntropy", [] { return If97::StatePS(If97::pc, If97::CriticalState().s); },
     std::nullopt},
    // Closer than the 1e-10 that (p, s) gives s back to, no other state can be told apart.
    {"EntropyWithinTheInverseAccuracy",
     [] { return If97::StatePS(If97::pc, If97::CriticalState().s * (1 + 5e-11)); }, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(If97, CriticalPoint, testing::ValuesIn(CriticalRows),
                         RowName<CriticalRow>);

// Region 3's equation at (rhoc, Tc), as IAPWS-IF97 defines the critical point; real water's cp,
// cv, w and compressibility have no finite value there, so the state carries none.
TEST(If97CriticalState, IsRegion3AtTheCriticalDensity)
{
    const If97::State c = If97::CriticalState();
    EXPECT_EQ(c.p, If97::pc);
    EXPECT_EQ(c.T, If97::Tc);
    EXPECT_EQ(c.rho, If97::rhoc);
    EXPECT_EQ(c.Tsat, If97::Tc);
    EXPECT_TRUE(MatchesPrinted(c.h, 2087.54685));
    EXPECT_TRUE(MatchesPrinted(c.s, 4.41202148));
    // Nor does the state carry x: CriticalState is not reached through a dryness, unlike the (pc,
    // x) pairs.
    EXPECT_FALSE(c.cp || c.cv || c.w || c.kappaT || c.x);
    // One step off on the isobar is another state, whichever side.
    EXPECT_NE(If97::StatePH(If97::pc, c.h * (1 + 1e-9)).phase, Phase::CriticalPoint);
    EXPECT_NE(If97::StatePS(If97::pc, c.s * (1 - 1e-9)).phase, Phase::CriticalPoint);
    // One ulp below pc the saturation line still exists, so (p, x) gives wet steam and not the
    // critical point.
    EXPECT_EQ(If97::StatePX(std::nextafter(If97::pc, 0.0), 0.5).phase, Phase::WetSteam);
}

// A value typed back from a shown end of the range may cross it by a conversion's round-off: it
// still gives that end; a real step past it is an error.
TEST(If97RangeEnds, RoundOffAtAnEndGivesThatEnd)
{
    // Both pressures are at or below 50 MPa, so 2273.15 K is in range for each, and both ends of
    // the temperature range are tested.
    for (const double p : {0.5, 30.0}) {
        const If97::State cold = If97::StatePT(p, If97::Tt);
        // h is lowered by a relative 1e-13, with a floor of 1 on the scale for an h near zero.
        // This must clamp to Tt exactly, while 1e-6 below must throw.
        EXPECT_EQ(If97::StatePH(p, cold.h - 1e-13 * std::max(std::abs(cold.h), 1.0)).T, If97::Tt);
        EXPECT_THROW(If97::StatePH(p, cold.h - 1e-6), If97::RangeError);
        const If97::State hot = If97::StatePT(p, 2273.15);
        // At the hot end, 1e-13 relative in s still gives 2273.15 K exactly, while 1e-9 is a real
        // step past the limit.
        EXPECT_EQ(If97::StatePS(p, hot.s * (1 + 1e-13)).T, 2273.15);
        EXPECT_THROW(If97::StatePS(p, hot.s * (1 + 1e-9)), If97::RangeError);
    }
}

// Wet properties must follow the lever rule between the saturated ends at the same pressure, to
// the four ulps of EXPECT_DOUBLE_EQ. At 20 MPa both ends lie in region 3.
TEST(If97WetSteam, MixesThePhasesLinearlyInDryness)
{
    const If97::State f = If97::StatePX(20, 0);
    const If97::State g = If97::StatePX(20, 1);
    const If97::State wet = If97::StatePX(20, 0.25);
    EXPECT_DOUBLE_EQ(wet.v, f.v + 0.25 * (g.v - f.v));
    EXPECT_DOUBLE_EQ(wet.h, f.h + 0.25 * (g.h - f.h));
    EXPECT_DOUBLE_EQ(wet.s, f.s + 0.25 * (g.s - f.s));
    EXPECT_DOUBLE_EQ(wet.u, f.u + 0.25 * (g.u - f.u));
    // Inverting through h must recover the dryness to 1e-12, and (T, x) at that state's saturation
    // temperature must stay wet.
    const If97::State back = If97::StatePH(20, wet.h);
    EXPECT_NEAR(*back.x, 0.25, 1e-12);
    EXPECT_EQ(If97::StateTX(wet.T, 0.25).phase, Phase::WetSteam);
}

// Saturated phases in region 3 are roots of one p(rho, T) on either side of the dome.
class SaturatedRegion3 : public testing::TestWithParam<double>
{};

TEST_P(SaturatedRegion3, BothPhasesMeetTheSaturationPressure)
{
    const double T = GetParam();
    const double psat = If97::SaturationPressure(T);
    const If97::Properties liquid = If97::SaturatedLiquid(T);
    const If97::Properties vapour = If97::SaturatedVapour(T);
    // Both saturated densities must give psat through p(rho, T). The liquid root lying above rhoc
    // and the vapour root below it tells the two roots apart.
    EXPECT_NEAR(If97::Detail::Region3Pressure(liquid.rho, T) / psat, 1, RelDensitySolve);
    EXPECT_NEAR(If97::Detail::Region3Pressure(vapour.rho, T) / psat, 1, RelDensitySolve);
    EXPECT_GT(liquid.rho, If97::rhoc);
    EXPECT_LT(vapour.rho, If97::rhoc);
    EXPECT_LT(liquid.h, vapour.h);
}

// The temperatures run from just above 623.15 K to 647.09 K, short of Tc, where the two roots
// close in on rhoc.
INSTANTIATE_TEST_SUITE_P(If97, SaturatedRegion3,
                         testing::Values(623.16, 630.0, 640.0, 645.0, 647.0, 647.09),
                         [](const testing::TestParamInfo<double> &info) {
                             // to_string prints six decimals, so 623.16 becomes T623.160000.
                             std::string name = "T" + std::to_string(info.param);
                             // The dot becomes an underscore, giving T623_160000, because test
                             // names take only letters, digits and underscores.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Range errors name the limit that was crossed.
struct ErrorRow
{
    const char *name;
    // The throwing IF97 call runs inside the test's try block, not while the global table is
    // built.
    std::function<void()> call;
    const char *message;
};

class RangeErrors : public testing::TestWithParam<ErrorRow>
{};

TEST_P(RangeErrors, MessageNamesTheLimit)
{
    const ErrorRow &row = GetParam();
    try {
        // A call that returns reaches FAIL. An exception of another type is not caught here, and
        // GoogleTest reports it as thrown from the test.
        row.call();
        FAIL() << "no RangeError";
    } catch (const If97::RangeError &e) {
        // The message is compared whole, so any change in the engine's wording or in a printed
        // limit needs the matching row changed.
        EXPECT_EQ(e.message(), row.message);
    }
}

// NaN compares false with every limit, so the rows using it expect the "not a finite number"
// message rather than a message about a crossed range.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// PressureNextTo0 at 1e-320 expects its own message, distinct from the at-or-below-0 case.
// Saturation rows name the critical or 273.15 K limit, and Viscosity is checked on a zero density.
const std::vector<ErrorRow> ErrorRows{
    {"PressureAbove100MPa", [] { If97::StatePT(100.01, 500); },
     "Pressure above 100 MPa, the upper limit of IAPWS-IF97"},
    {"PressureAt0", [] { If97::StatePH(0, 100); },
     "Pressure at or below 0 MPa, the lower limit of IAPWS-IF97"},
    {"PressureNextTo0", [] { If97::StatePT(1e-320, 300); },
     "Pressure too close to 0 MPa for IAPWS-IF97"},
    {"TemperatureBelow0C", [] { If97::StatePT(1, 273.1); },
     "Temperature below 273.15 K (0 deg C), the lower limit of IAPWS-IF97"},
    {"TemperatureAbove2273K", [] { If97::StatePT(1, 2273.2); },
     "Temperature above 2273.15 K (2000 deg C), the upper limit of IAPWS-IF97"},
    {"PressureAbove50MPaInRegion5", [] { If97::StatePT(50.1, 1100); },
     "Pressure above 50 MPa, the upper limit of IAPWS-IF97 above 1073.15 K (800 deg C)"},
    {"PressureNaN", [] { If97::StatePT(NaN, 300); }, "Pressure is not a finite number"},
    {"TemperatureInfinite", [] { If97::StatePT(1, Inf); }, "Temperature is not a finite number"},
    {"EnthalpyNaN", [] { If97::StatePH(1, NaN); }, "Enthalpy is not a finite number"},
    {"EnthalpyAbove2273K", [] { If97::StatePH(1, 7400); },
     "Enthalpy above its value at 2273.15 K (2000 deg C), the upper limit of IAPWS-IF97"},
    {"EnthalpyAbove1073KAt60MPa", [] { If97::StatePH(60, 4000); },
     "Enthalpy above its value at 1073.15 K (800 deg C), the upper limit of IAPWS-IF97 above 50 "
     "MPa"},
    {"EnthalpyBelow0C", [] { If97::StatePH(50, 40); },
     "Enthalpy below its value at 273.15 K (0 deg C), the lower limit of IAPWS-IF97"},
    {"EntropyBelow0CInSteam", [] { If97::StatePS(0.0001, 9); },
     "Entropy below its value at 273.15 K (0 deg C), the lower limit of IAPWS-IF97"},
    {"EntropyAbove2273K", [] { If97::StatePS(10, 10); },
     "Entropy above its value at 2273.15 K (2000 deg C), the upper limit of IAPWS-IF97"},
    {"DrynessAbove1", [] { If97::StatePX(1, 1.0001); }, "Dryness above 1"},
    {"DrynessBelow0", [] { If97::StateTX(400, -1e-9); }, "Dryness below 0"},
    {"DrynessInfinite", [] { If97::StateTX(400, -Inf); }, "Dryness is not a finite number"},
    {"SaturationAboveCriticalPressure", [] { If97::StatePX(22.1, 0.5); },
     "Pressure above 22.064 MPa, the critical pressure"},
    {"SaturationBelow0C", [] { If97::StatePX(0.0006, 0.5); },
     "Pressure below 0.000611213 MPa, the saturation pressure at 273.15 K"},
    {"SaturationAboveCriticalTemperature", [] { If97::StateTX(647.1, 1); },
     "Temperature above 647.096 K (373.946 deg C), the critical temperature"},
    {"SaturationTemperatureBelow0C", [] { If97::SaturationPressure(273); },
     "Temperature below 273.15 K (0 deg C), the lower limit of IAPWS-IF97"},
    {"SaturatedVapourAboveTc", [] { If97::SaturatedVapour(700); },
     "Temperature above 647.096 K (373.946 deg C), the critical temperature"},
    {"ViscosityOfNoDensity", [] { If97::Viscosity(0, 300); }, "Density at or below 0 kg/m3"},
};
INSTANTIATE_TEST_SUITE_P(If97, RangeErrors, testing::ValuesIn(ErrorRows), RowName<ErrorRow>);

} // namespace
