/*
 * Tests the isothermal steam pipe model: the Darcy friction factor in its laminar, transition and
 * Colebrook ranges, the momentum integral of Pipe::Isotherm, and the PipeFlow tool end to end.
 * Most cases drive PipeFlow with text fields, read the shown quantities through ValuesOf, and
 * check them in one of four ways: against closed forms (ideal gas, Darcy-Weisbach, 64/Re), against
 * each other by asking for mass flow and then for downstream pressure, against IF97 at the choke,
 * or against fixed reference numbers. Refused inputs must leave exactly one recorded message and
 * show nothing, while out-of-range inputs must end in an error. The last checks cover the chart's
 * shape and whether the largest flow quoted in a refusal is accepted when typed back.
 */
#include "PipeTestSupport.h"
#include "TestSupport.h"
#include "calc/Tools.h"
#include "if97/If97.h"
#include "pipe/Flow.h"
#include "pipe/Profile.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Relative tolerance on the outlet pressure after a round trip from a mass-flow ask to a
// downstream-pressure ask.
constexpr double RoundTripTol = 1e-9;  // the two ways to ask give each other back
// Relative tolerance the whole-range integral must meet against the sum of its 64 sub-intervals.
constexpr double IntegralTol = 1e-10;  // the momentum integral against a finer one
// Relative tolerance against the fixed reference values for flow, choke pressure, largest flow and
// friction factor.
constexpr double ReferenceTol = 1e-8;  // against SciPy's quad and python3-iapws
// Relative tolerance on 1/sqrt(f) against the right-hand side of Colebrook, close to machine
// precision.
constexpr double ColebrookTol = 1e-14; // the friction factor meets its equation
// Tool fields and If97 properties are in MPa, while Pipe::Isotherm and its integral take Pa, so
// conversions go through this factor.
constexpr double PaPerMPa = 1e6;

// Fills PipeFields positionally, in this order: upstream pressure (MPa), superheat (K), bore (mm),
// length (m), roughness (mm), downstream pressure (MPa) and mass flow. The mass flow defaults to
// empty, which is what a mass-flow ask leaves blank.
PipeFields Fields(const char *up, const char *superheat, const char *diameter, const char *length,
                  const char *roughness, const char *down, const char *massFlow = "")
{
    return {up, superheat, diameter, length, roughness, down, massFlow};
}

// --- Friction ----------------------------------------------------------------------------------

struct FrictionCase
{
    const char *name;
    double reynolds, relativeRoughness;
    // Lets gtest print a failing case by its name rather than as raw bytes. Every case struct
    // below does the same.
    friend void PrintTo(const FrictionCase &c, std::ostream *os) { *os << c.name; }
};

class ColebrookCases : public testing::TestWithParam<FrictionCase>
{};

TEST_P(ColebrookCases, MeetsTheEquation)
{
    const FrictionCase &c = GetParam();
    // DarcyFactor returns the factor and its slope with respect to Re. Only the factor is checked
    // here.
    const double f = Pipe::DarcyFactor(c.reynolds, c.relativeRoughness).factor;
    // Colebrook's right-hand side is evaluated with the returned f itself, so the check passes
    // only if f solves the implicit equation, not just approximates it.
    const double right
        = -2 * std::log10(c.relativeRoughness / 3.7 + 2.51 / (c.reynolds * std::sqrt(f)));
    EXPECT_NEAR(1 / std::sqrt(f), right, ColebrookTol * right);
}

// Re runs from 4000, the start of the turbulent range, to 1e8. Relative roughness runs from 0 to
// just under 0.5, the bound beyond which the tool refuses roughness as half the bore.
INSTANTIATE_TEST_SUITE_P(Turbulent, ColebrookCases,
                         testing::Values(FrictionCase{"smoothAtTurbulentLimit", 4000, 0},
                                         FrictionCase{"smoothHighRe", 1e8, 0},
                                         FrictionCase{"commercialSteel", 5e5, 0.0009},
                                         FrictionCase{"roughestBore", 1e7, 0.4999}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Friction, LaminarIs64OverRe)
{
    // 64/1000 = 0.064. The relative roughness plays no part in laminar flow.
    EXPECT_DOUBLE_EQ(Pipe::DarcyFactor(1000, 0.01).factor, 0.064);
    // 64/2000 = 0.032, so LaminarLimit is 2000 and still takes the laminar branch.
    EXPECT_DOUBLE_EQ(Pipe::DarcyFactor(Pipe::LaminarLimit, 0.01).factor, 0.032);
}

TEST(Friction, TransitionIsLinearInRe)
{
    // The factors at both ends of the transition, with Re 2000 and 4000.
    const double low = Pipe::DarcyFactor(Pipe::LaminarLimit, 0.001).factor;
    const double high = Pipe::DarcyFactor(Pipe::TurbulentLimit, 0.001).factor;
    // Re 3000 lies halfway between 2000 and 4000, so a straight line between the ends gives their
    // mean.
    EXPECT_NEAR(Pipe::DarcyFactor(3000, 0.001).factor, (low + high) / 2, 1e-15);
    // The slope is df/dRe over the transition: (high - low) / (4000 - 2000).
    EXPECT_NEAR(Pipe::DarcyFactor(3000, 0.001).slope, (high - low) / 2000, 1e-18);
}

// --- The momentum integral -----------------------------------------------------------------------

struct IntegralCase
{
    const char *name;
    // The upper limit of the integral and the temperature of the isotherm.
    double p1, T; // Pa, K
    // Whether the isotherm starts as saturated vapour at p1.
    bool saturated;
    // The lower limit. Across the cases it sits 1 % to 5 % of p1 below it, or 0.45 % below next to
    // the critical point.
    double low; // Pa
    friend void PrintTo(const IntegralCase &c, std::ostream *os) { *os << c.name; }
};

class IntegralCases : public testing::TestWithParam<IntegralCase>
{};

// Sixty-four pieces, each integrated alone, against the whole at once.
TEST_P(IntegralCases, AgreesWithAFinerSum)
{
    const IntegralCase &c = GetParam();
    // The isotherm is built from the upper pressure, the temperature and the saturation flag, as
    // the pipe flow builds it from its inlet.
    const Pipe::Isotherm steam(c.p1, c.T, c.saturated);
    double pieces = 0;
    constexpr int Pieces = 64;
    // Splits [low, p1] into 64 equal intervals and integrates each with the two-limit form of
    // Integral.
    for (int i = 0; i < Pieces; ++i)
        pieces += steam.Integral(c.low + (c.p1 - c.low) * i / Pieces,
                                 c.low + (c.p1 - c.low) * (i + 1) / Pieces);
    // The one-limit form must equal the integral from low all the way up to p1.
    EXPECT_NEAR(steam.Integral(c.low), pieces, IntegralTol * pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Isotherms, IntegralCases,
    testing::Values(IntegralCase{"lowPressureSuperheated", 1e4, 700, false, 100},
                    IntegralCase{"saturatedAt50Bar", 5e6, 537.0911, true, 1e5},
                    // 20 MPa saturated: region 3 down to the 2-3 boundary near 16.6 MPa.
                    IntegralCase{"acrossTheB23Boundary", 20e6, 638.8959, true, 1e6},
                    IntegralCase{"supercriticalTemperature", 20e6, 700, false, 1e6},
                    // Region 3 next to the critical point: the whole in closed form, each
                    // piece too short for it and integrated node by node.
                    IntegralCase{"shortDropNextToTheCriticalPoint", 22e6, 646.8566, true, 21.9e6}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Limits with known answers
// ---------------------------------------------------------------------

TEST(PipeLimits, IdealGasClosedFormAtLowPressure)
{
    // 0.1 bar, 400 K of superheat: z - 1 is of the order of 1e-4.
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".",
                                  Fields("0.01", "400", "25", "20", "0.045", "0.006"));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    Values v = ValuesOf(r);
    // SI inputs: 0.01 MPa is 1e4 Pa, 0.006 MPa is 6e3 Pa, the 25 mm bore is 0.025 m and the length
    // is 20 m.
    const double p1 = 0.01 * PaPerMPa, p2 = 0.006 * PaPerMPa, D = 0.025, L = 20;
    const double G = v["mass_velocity"], v1 = v["inlet_volume"], f = v["friction_factor"];
    // Isothermal ideal gas keeps p v = p1 v1, so the momentum balance integrates to p1^2 - p2^2 =
    // G^2 p1 v1 (f L/D + 2 ln(p1/p2)). Here the left side is 1e8 - 3.6e7 = 6.4e7 Pa^2.
    const double left = p1 * p1 - p2 * p2;
    // The 2 ln(p1/p2) = 2 ln(5/3), about 1.02, is the acceleration term. It stands next to f L/D
    // with L/D = 800.
    const double right = G * G * p1 * v1 * (f * L / D + 2 * std::log(p1 / p2));
    // The 1e-4 tolerance leaves room for the real gas's z - 1.
    EXPECT_NEAR(left, right, 1e-4 * left);
}

TEST(PipeLimits, ShortPipeIsDarcyWeisbach)
{
    // A drop of 0.1 %: the steam's expansion (0.05 % on the mean volume) and its acceleration
    // (G^2 ln(v2/v1) against f L/(2D) G^2, 1e-3 against 2) are what Darcy-Weisbach leaves out.
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".",
                                  Fields("1", "50", "50", "10", "0.045", "0.999"));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    Values v = ValuesOf(r);
    const double G = v["mass_velocity"], v1 = v["inlet_volume"], f = v["friction_factor"];
    // Darcy-Weisbach drop f (L/D) G^2 v1 / 2, with L/D = 10/0.05 = 200. The result is divided by
    // 1e6 because pressure_drop is in MPa.
    const double darcyWeisbach = f * (10 / 0.05) * G * G * v1 / 2 / PaPerMPa;
    EXPECT_NEAR(v["pressure_drop"], darcyWeisbach, 1.5e-3 * darcyWeisbach);
}

TEST(PipeLimits, LaminarFrictionIs64OverRe)
{
    // A 5 mm bore at 0.1 MPa with a 0.0001 MPa drop keeps the flow small enough to stay laminar.
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".",
                                  Fields("0.1", "100", "5", "100", "0.045", "0.0999"));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    Values v = ValuesOf(r);
    // Asserted so that the friction check below cannot pass on a flow that is not laminar.
    ASSERT_LT(v["reynolds"], Pipe::LaminarLimit);
    EXPECT_NEAR(v["friction_factor"], 64 / v["reynolds"], 1e-12 * v["friction_factor"]);
}

// --- The two ways to ask, and the choke -------------------------------------------------------

struct FlowCase
{
    const char *name;
    PipeFields fields;
    friend void PrintTo(const FlowCase &c, std::ostream *os) { *os << c.name; }
};

class FlowCases : public testing::TestWithParam<FlowCase>
{
protected:
    // Records messages raised during each test, so a run that should say nothing can be checked.
    MessageRecorder recorder;
};

TEST_P(FlowCases, MassFlowGivesItsDownstreamPressureBack)
{
    PipeFields fields = GetParam().fields;
    const ToolResult forward = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", fields);
    ASSERT_EQ(forward.outcome, Outcome::Done) << forward.error;
    // The round trip needs an unchoked flow, because only then is the given downstream pressure
    // the outlet pressure.
    ASSERT_EQ(forward.choked, std::optional(false));
    Values v = ValuesOf(forward);
    // Seventeen significant digits let the double survive the trip through text unchanged.
    fields.massFlow = FormatGeneral(v["mass_flow"], 17);
    const ToolResult back = PipeFlow(UnitSystem::SI, PipeAsk::DownPressure, ".", fields);
    ASSERT_EQ(back.outcome, Outcome::Done) << back.error;
    Values b = ValuesOf(back);
    EXPECT_NEAR(b["outlet_pressure"], v["outlet_pressure"], RoundTripTol * v["outlet_pressure"]);
    // The choke pressure comes from the inlet and the pipe alone, so both asks must give it almost
    // exactly.
    EXPECT_NEAR(b["choke_pressure"], v["choke_pressure"], 1e-13 * v["choke_pressure"]);
    EXPECT_TRUE(recorder.messages.empty());
}

// Below the choke pressure the outlet is at p*, where G v2 is the isothermal sound speed.
TEST_P(FlowCases, ChokedOutletMovesAtTheIsothermalSoundSpeed)
{
    PipeFields fields = GetParam().fields;
    // A downstream pressure of zero is allowed (only below zero is refused) and lies below any
    // choke, which forces the flow to choke.
    fields.downPressure = "0";
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", fields);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    ASSERT_EQ(r.choked, std::optional(true));
    Values v = ValuesOf(r);
    // When choked, the outlet sits exactly at the choke pressure, not at the downstream pressure.
    EXPECT_EQ(v["outlet_pressure"], v["choke_pressure"]);
    EXPECT_EQ(v["mass_flow"], v["max_mass_flow"]);
    const If97::Properties at = If97::PropertiesPT(v["outlet_pressure"], v["temperature"] + 273.15);
    // sqrt(v / kappa_T), with kappa_T turned from 1/MPa into 1/Pa, which gives m/s.
    const double isothermalSound = std::sqrt(at.v / (at.kappaT / PaPerMPa));
    EXPECT_NEAR(v["outlet_velocity"], isothermalSound, 1e-12 * isothermalSound);
    EXPECT_NEAR(v["outlet_volume"], at.v, 1e-14 * at.v);
}

// No other outlet pressure passes more than the choke's flow.
TEST_P(FlowCases, NoOutletPassesMoreThanTheChoke)
{
    PipeFields fields = GetParam().fields;
    Values v = ValuesOf(PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", fields));
    // Read from an unchoked run: the choke pressure is reported even when the outlet does not
    // reach it.
    const double pStar = v["choke_pressure"];
    // Outlets 0.1 %, 1 % and 10 % above p* must each pass strictly less than the largest flow.
    for (double factor : {1.001, 1.01, 1.1}) {
        fields.downPressure = FormatGeneral(pStar * factor, 17);
        Values near = ValuesOf(PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", fields));
        EXPECT_LT(near["mass_flow"], v["max_mass_flow"]) << factor;
    }
}

// Each downstream pressure lies above its pipe's choke, as the round-trip test asserts. The
// laminar case matches the pipe that LaminarFrictionIs64OverRe checks.
INSTANTIATE_TEST_SUITE_P(
    Pipes, FlowCases,
    testing::Values(FlowCase{"superheated10Bar", Fields("1", "50", "50", "100", "0.045", "0.8")},
                    FlowCase{"laminar", Fields("0.1", "100", "5", "100", "0.045", "0.0999")},
                    FlowCase{"transition", Fields("0.1", "100", "5", "10", "0.045", "0.0995")},
                    FlowCase{"saturated50Bar", Fields("5", "0", "100", "500", "0.045", "4")},
                    FlowCase{"smoothBore", Fields("2", "20", "80", "1000", "0", "1.5")},
                    FlowCase{"acrossTheB23Boundary",
                             Fields("20", "0", "100", "200", "0.045", "12")}),
    [](const auto &info) { return std::string(info.param.name); });

// --- python3-iapws and SciPy (tools/pipe_reference.py) ---------------------------------------

struct ReferenceCase
{
    const char *name;
    PipeFields fields;
    // In kg/s, MPa, kg/s and dimensionless, in that order.
    double massFlow, chokePressure, maxMassFlow, friction;
    friend void PrintTo(const ReferenceCase &c, std::ostream *os) { *os << c.name; }
};

class ReferenceCases : public testing::TestWithParam<ReferenceCase>
{};

TEST_P(ReferenceCases, AgreeWithAnIndependentIntegration)
{
    const ReferenceCase &c = GetParam();
    // Only the mass-flow ask is compared against the references.
    Values v = ValuesOf(PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", c.fields));
    EXPECT_NEAR(v["mass_flow"], c.massFlow, ReferenceTol * c.massFlow);
    EXPECT_NEAR(v["choke_pressure"], c.chokePressure, ReferenceTol * c.chokePressure);
    EXPECT_NEAR(v["max_mass_flow"], c.maxMassFlow, ReferenceTol * c.maxMassFlow);
    EXPECT_NEAR(v["friction_factor"], c.friction, ReferenceTol * c.friction);
}

// The two 10 bar cases share their choke pressure and largest flow because only the downstream
// pressure differs. The choked case's flow equals its largest flow, and its friction factor is
// slightly lower because the larger flow raises Re.
INSTANTIATE_TEST_SUITE_P(
    Region2, ReferenceCases,
    testing::Values(ReferenceCase{"unchoked10Bar", Fields("1", "50", "50", "100", "0.045", "0.8"),
                                  0.3949223884, 0.1532194911, 0.6243554188, 0.01969772608},
                    ReferenceCase{"choked10Bar", Fields("1", "50", "50", "100", "0.045", "0.1"),
                                  0.6243554188, 0.1532194911, 0.6243554188, 0.01949987887},
                    ReferenceCase{"oneBarHot", Fields("0.1", "300", "25", "50", "0.045", "0.09"),
                                  0.004672426925, 0.01264161189, 0.01113641732, 0.03370591538},
                    ReferenceCase{"saturated50Bar", Fields("5", "0", "100", "500", "0.045", "4"),
                                  5.737405436, 0.5717499742, 9.017125668, 0.01645227076}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Both unit systems -----------------------------------------------------------------------

TEST(PipeUnits, ImperialIsTheSameFlow)
{
    // 1 MPa is 130.3 psig, 50 K are 90 deg.F, 50 mm and 0.045 mm in inches, 100 m in feet.
    const ToolResult si = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".",
                                   Fields("1", "50", "50", "100", "0.045", "0.8"));
    // Gauge pressures in psig, converted at full precision.
    const std::string up = FormatGeneral(MPaToPsig(1), 17),
                      down = FormatGeneral(MPaToPsig(0.8), 17);
    // VelocityFactor turns metres into feet here and m/s into ft/s below, so it serves as a plain
    // length ratio.
    const std::string length = FormatGeneral(100 * VelocityFactor, 17);
    const ToolResult imperial = PipeFlow(
        UnitSystem::Imperial, PipeAsk::MassFlow, ".",
        Fields(up.c_str(), "90", FormatGeneral(MmToInches(50), 17).c_str(), length.c_str(),
               FormatGeneral(MmToInches(0.045), 17).c_str(), down.c_str()));
    ASSERT_EQ(imperial.outcome, Outcome::Done) << imperial.error;
    Values s = ValuesOf(si), i = ValuesOf(imperial);
    // SI flow is in kg/s and imperial flow in lb/hr, hence the pounds-per-kg and seconds-per-hour
    // factors.
    EXPECT_NEAR(i["mass_flow"], s["mass_flow"] * PoundsPerKg * SecondsPerHour,
                1e-12 * i["mass_flow"]);
    // The drop is 1 - 0.8 = 0.2 MPa. Gauge offsets cancel in a difference, so it converts with
    // PsiPerMPa alone.
    EXPECT_NEAR(i["pressure_drop"], 0.2 * PsiPerMPa, 1e-9);
    // A superheat of 90 deg F equals 50 K, so both runs share a temperature once it is converted
    // through CToF.
    EXPECT_NEAR(i["temperature"], CToF(s["temperature"]), 1e-9);
    EXPECT_NEAR(i["outlet_velocity"], s["outlet_velocity"] * VelocityFactor, 1e-9);
    std::map<std::string, std::string> units;
    // Maps each shown quantity's id to its unit label, so the labels can be checked by name.
    for (const ShownQuantity &q : imperial.shown)
        units[q.id] = q.unit;
    EXPECT_EQ(units["mass_flow"], "(lb/hr)");
    EXPECT_EQ(units["mass_velocity"], "(lb/hr sq.in)");
    EXPECT_EQ(units["outlet_pressure"], "(psig)");
    EXPECT_EQ(units["pressure_drop"], "(psi)");
    EXPECT_EQ(units["inlet_volume"], "(cu.ft/lb)");
}

// --- No pressure drop, and errors
// -----------------------------------------------------------------

TEST(PipeNoFlow, DownstreamAtTheUpstreamPressureIsUnchokedWithNoFlow)
{
    MessageRecorder recorder;
    // A downstream pressure equal to the upstream one is allowed and gives no drop.
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".",
                                  Fields("1", "50", "50", "100", "0.045", "1"));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    EXPECT_EQ(r.choked, std::optional(false));
    Values v = ValuesOf(r);
    EXPECT_EQ(v["mass_flow"], 0);
    EXPECT_EQ(v["pressure_drop"], 0);
    EXPECT_EQ(v["outlet_pressure"], 1);
    EXPECT_EQ(v.count("friction_factor"), 0u); // no flow, no friction: a dash
    // The largest flow depends only on the inlet and the pipe, so it is still reported when
    // nothing flows.
    EXPECT_GT(v["max_mass_flow"], 0);
    // No chart is built for a flow of zero.
    EXPECT_FALSE(r.pipeChart);
    EXPECT_TRUE(recorder.messages.empty());
}

struct RefusedCase
{
    const char *name;
    PipeAsk ask;
    PipeFields fields;
    const char *message;
    friend void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }
};

class RefusedCases : public testing::TestWithParam<RefusedCase>
{};

TEST_P(RefusedCases, SayWhyAndWriteNothing)
{
    const RefusedCase &c = GetParam();
    MessageRecorder recorder;
    const ToolResult r = PipeFlow(UnitSystem::SI, c.ask, ".", c.fields);
    // A refusal ends as a Message, not an Error, with nothing shown and no choke state.
    EXPECT_EQ(r.outcome, Outcome::Message);
    EXPECT_TRUE(r.shown.empty());
    EXPECT_FALSE(r.choked);
    // Exactly one message, of kind "Message", with the expected text.
    EXPECT_EQ(recorder.messages, (std::vector<RecordedMessage>{{c.message, "Message"}}));
}

// Refusals that quote the largest flow give it to four significant figures: 0.6243 kg/s against
// the 0.6243554188 reference.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedCases,
    testing::Values(
        RefusedCase{"upstreamPressureZero", PipeAsk::MassFlow,
                    Fields("0", "50", "50", "100", "0.045", "0"),
                    "Upstream pressure must be above zero"},
        RefusedCase{"diameterZero", PipeAsk::MassFlow,
                    Fields("1", "50", "0", "100", "0.045", "0.5"),
                    "Pipe diameter must be above zero"},
        RefusedCase{"lengthNegative", PipeAsk::MassFlow,
                    Fields("1", "50", "50", "-1", "0.045", "0.5"),
                    "Pipe length must be above zero"},
        RefusedCase{"downstreamBelowVacuum", PipeAsk::MassFlow,
                    Fields("1", "50", "50", "100", "0.045", "-0.001"),
                    "Downstream pressure must not be below zero"},
        RefusedCase{"downstreamAboveUpstream", PipeAsk::MassFlow,
                    Fields("1", "50", "50", "100", "0.045", "1.2"),
                    "Downstream pressure must be less than upstream pressure"},
        RefusedCase{"massFlowNegative", PipeAsk::DownPressure,
                    Fields("1", "50", "50", "100", "0.045", "", "-1"),
                    "Mass flow must not be below zero"},
        RefusedCase{"superheatNegative", PipeAsk::MassFlow,
                    Fields("1", "-1", "50", "100", "0.045", "0.5"),
                    "Isothermal flow needs dry or superheated steam"},
        RefusedCase{"roughnessNegative", PipeAsk::MassFlow,
                    Fields("1", "50", "50", "100", "-0.01", "0.5"),
                    "Roughness must be at least zero and below half the bore"},
        RefusedCase{"roughnessHalfTheBore", PipeAsk::MassFlow,
                    Fields("1", "50", "50", "100", "25", "0.5"),
                    "Roughness must be at least zero and below half the bore"},
        RefusedCase{"massFlowAboveTheMost", PipeAsk::DownPressure,
                    Fields("1", "50", "50", "100", "0.045", "", "1"),
                    "The pipe cannot carry this mass flow: the most it carries is 0.6243 kg/s"},
        // 22.06 MPa saturated: the inlet's isothermal sound speed bounds the flow.
        RefusedCase{"massFlowAboveWhatTheInletPasses", PipeAsk::DownPressure,
                    Fields("22.06", "0", "50", "100", "0.045", "", "2.5"),
                    "The pipe cannot carry this mass flow: the most it carries is 2.447 kg/s"}),
    [](const auto &info) { return std::string(info.param.name); });

struct ErrorCase
{
    const char *name;
    PipeFields fields;
    const char *error;
    friend void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }
};

class ErrorCases : public testing::TestWithParam<ErrorCase>
{};

TEST_P(ErrorCases, EndInTheErrorDisplay)
{
    const ErrorCase &c = GetParam();
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", c.fields);
    // A range error is carried in r.error rather than recorded as a message.
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(r.shown.empty());
}

// The cases are 23 MPa (above critical), 50 + 700 K of superheat (past the 800 deg C limit), a
// length of 1e100 m, and a bore that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Range, ErrorCases,
    testing::Values(
        ErrorCase{"aboveTheCriticalPressure", Fields("23", "0", "50", "100", "0.045", "1"),
                  "Pressure above 22.064 MPa, the critical pressure"},
        ErrorCase{"hotterThan800C", Fields("1", "700", "50", "100", "0.045", "0.5"),
                  "Steam temperature above 1073.15 K (800 deg C), the upper limit of isothermal "
                  "pipe flow"},
        // The choke would lie below 1e-60 Pa: no result stands on a search that found no bracket.
        ErrorCase{"tooLongForAnyChoke", Fields("1", "50", "50", "1e100", "0.045", "0.5"),
                  "The pipe's choke could not be found: the pipe is too long for its bore"},
        ErrorCase{"notANumber", Fields("1", "50", "fifty", "100", "0.045", "0.5"),
                  "'fifty' is not a valid floating point value"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The chart --------------------------------------------------------------------------------

TEST(PipeChart, RunsFromTheInletToTheOutlet)
{
    // Imperial inputs: 130 psig, 90 deg F superheat, a 2 in bore, 300 ft, 0.0018 in roughness, and
    // a downstream pressure of 0 to force a choke.
    const ToolResult r = PipeFlow(UnitSystem::Imperial, PipeAsk::MassFlow, ".",
                                  Fields("130", "90", "2", "300", "0.0018", "0"));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    ASSERT_TRUE(r.pipeChart);
    const PipeChartData &c = *r.pipeChart;
    Values v = ValuesOf(r);
    ASSERT_GE(c.points.size(), 2u);
    // The chart must start exactly at the inlet and end exactly at the pipe's length.
    EXPECT_EQ(c.points.front().distance, 0);
    EXPECT_EQ(c.points.back().distance, c.length);
    EXPECT_NEAR(c.length, 300, 1e-12);
    EXPECT_NEAR(c.points.front().pressure, 130, 1e-9);
    EXPECT_NEAR(c.points.back().pressure, v["outlet_pressure"], 1e-9);
    EXPECT_EQ(c.chokePressure, v["choke_pressure"]);
    EXPECT_TRUE(c.choked);
    EXPECT_NEAR(c.points.back().mach, v["outlet_mach"], 1e-12);
    // Along the pipe, distance must rise, pressure must fall and velocity must rise at every step.
    for (std::size_t i = 1; i < c.points.size(); ++i) {
        EXPECT_GT(c.points[i].distance, c.points[i - 1].distance) << i;
        EXPECT_LT(c.points[i].pressure, c.points[i - 1].pressure) << i;
        EXPECT_GT(c.points[i].velocity, c.points[i - 1].velocity) << i;
    }
    EXPECT_EQ(c.distanceUnit, "(ft)");
    // The distance of the last point before the outlet, from the balance, lies inside the pipe.
    EXPECT_LT(c.points[c.points.size() - 2].distance, c.length);
}

} // namespace

namespace {

// The most the message names, typed back, is a flow the pipe carries, in either system.
TEST(PipeMost, TheNamedMostIsAccepted)
{
    // Each system runs with its own recorder, so the message count below starts from zero each
    // time.
    for (const UnitSystem system : {UnitSystem::SI, UnitSystem::Imperial}) {
        MessageRecorder recorder;
        // A flow of 1e9 is far above what this pipe carries, so it is refused with the largest
        // flow named.
        PipeFields f = Fields("1", "50", "50", "100", "0.045", "", "1e9");
        // Roughly the same pipe in imperial units.
        if (system == UnitSystem::Imperial)
            f = Fields("130", "90", "2", "300", "0.0018", "", "1e9");
        ASSERT_EQ(PipeFlow(system, PipeAsk::DownPressure, ".", f).outcome, Outcome::Message);
        ASSERT_EQ(recorder.messages.size(), 1u);
        const std::string &text = recorder.messages[0].text;
        // The number starts after the last " is " and ends at the next space, before its unit.
        const std::size_t at = text.rfind(" is ") + 4;
        f.massFlow = text.substr(at, text.find(' ', at) - at);
        const ToolResult r = PipeFlow(system, PipeAsk::DownPressure, ".", f);
        EXPECT_EQ(r.outcome, Outcome::Done) << f.massFlow << ' ' << r.error;
        // The recorder must still hold only the refusal: the typed-back flow adds no message.
        EXPECT_EQ(recorder.messages.size(), 1u) << f.massFlow;
    }
}

} // namespace
