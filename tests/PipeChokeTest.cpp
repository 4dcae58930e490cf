// The pipe's most flow where the isothermal sound speed is least at the inlet: within a few K of
// saturation from about 19 MPa, where kappa_T grows without bound towards the critical point.
#include "PipeTestSupport.h"
#include "TestSupport.h"
#include "calc/Tools.h"
#include "if97/If97.h"
#include "pipe/Flow.h"
#include "units/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

constexpr double PaPerMPa = 1e6;
constexpr double Bore = 0.05;          // m
constexpr double Roughness = 4.5e-5;   // m, commercial steel
constexpr double LeastTol = 1e-9;      // G* against phi sampled along the pipe
constexpr int Samples = 200;           // pressures between the outlet and the inlet
constexpr double ChokedFlowTol = 1e-9; // the tool's flows against the core's

// phi = 1/sqrt(v kappa_T), the most G for which the model's pressure falls, straight from IF97.
double Phi(const If97::Properties &at)
{
    return 1 / std::sqrt(at.v * at.kappaT / PaPerMPa);
}

struct InletCase
{
    const char *name;
    double pressure, superheat; // MPa, K
    friend void PrintTo(const InletCase &c, std::ostream *os) { *os << c.name; }
};

class ChokeScan : public testing::TestWithParam<InletCase>
{};

// The most flow passes every pressure of its pipe, from the outlet to the inlet, and is the most
// that does: phi's least over the pipe, reached at the choke.
TEST_P(ChokeScan, MostFlowPassesEveryPointOfThePipe)
{
    const InletCase &c = GetParam();
    const double p1 = c.pressure * PaPerMPa;
    const double T = If97::SaturationTemperature(c.pressure) + c.superheat;
    const Pipe::Isotherm steam(p1, T, c.superheat == 0);
    const double inletPhi
        = Phi(c.superheat == 0 ? If97::SaturatedVapour(T) : If97::PropertiesPT(c.pressure, T));
    for (double lengthOverBore : {20.0, 200.0, 2000.0, 20000.0}) {
        const Pipe::Flow flow(
            steam, {.diameter = Bore, .length = Bore * lengthOverBore, .roughness = Roughness});
        const Pipe::Choke &choke = flow.Choked();
        const double outlet = flow.OutletPressure(choke.massVelocity);
        double least = inletPhi;
        for (int i = 0; i < Samples; ++i) {
            const double p = outlet + (p1 - outlet) * i / Samples;
            least = std::min(least, Phi(If97::PropertiesPT(p / PaPerMPa, T)));
        }
        EXPECT_LE(choke.massVelocity, least * (1 + LeastTol)) << "L/D " << lengthOverBore;
        EXPECT_NEAR(choke.massVelocity, least, LeastTol * least) << "L/D " << lengthOverBore;
        EXPECT_EQ(choke.pressure, choke.atInlet ? p1 : outlet) << "L/D " << lengthOverBore;
        // The momentum balance puts every pressure of the flow inside the pipe, none upstream.
        for (int i = 1; i <= Samples; ++i) {
            const double p = p1 - (p1 - outlet) * i / Samples;
            const double x = flow.Distance(p, choke.massVelocity, steam.Integral(p));
            EXPECT_GE(x, 0) << "L/D " << lengthOverBore << ", p " << p;
            EXPECT_LE(x, flow.Pipe().length * (1 + LeastTol)) << "L/D " << lengthOverBore;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    NextToTheCriticalPoint, ChokeScan,
    testing::Values(
        InletCase{"saturatedAt19MPa", 19, 0}, InletCase{"saturatedAt21MPa", 21, 0},
        InletCase{"saturatedAt22MPa", 22, 0}, InletCase{"saturatedAt22_06MPa", 22.06, 0},
        InletCase{"twoKelvinAt20_5MPa", 20.5, 2}, InletCase{"twoKelvinAt22_06MPa", 22.06, 2},
        // Where the outlet's choke is the most, as for any near-ideal gas.
        InletCase{"outletChokesAt18MPa", 18, 0}, InletCase{"outletChokesFiveKelvinOut", 22, 5}),
    [](const auto &info) { return std::string(info.param.name); });

// 22.06 MPa dry saturated steam, 100 m of 50 mm bore: the inlet's isothermal sound speed is
// 4 m/s, and the outlet's choke would take six times that through it.
const PipeFields NearCritical{.upPressure = "22.06",
                              .superheat = "0",
                              .diameter = "50",
                              .length = "100",
                              .roughness = "0.045",
                              .downPressure = "0"};

TEST(InletChoke, InletMovesAtItsIsothermalSoundSpeed)
{
    const ToolResult r = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", NearCritical);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    ASSERT_EQ(r.choked, std::optional(true));
    Values v = ValuesOf(r);
    const If97::Properties inlet = If97::SaturatedVapour(v["temperature"] + 273.15);
    const double isothermalSound = Phi(inlet) * inlet.v;
    EXPECT_NEAR(v["inlet_velocity"], isothermalSound, 1e-12 * isothermalSound);
    EXPECT_EQ(v["choke_pressure"], 22.06);
    EXPECT_EQ(v["mass_flow"], v["max_mass_flow"]);
    // The outlet is where that flow's pressure has fallen at the pipe's end, not a choke.
    EXPECT_LT(v["outlet_pressure"], 22.06);
    EXPECT_LT(v["outlet_velocity"],
              v["outlet_volume"]
                  * Phi(If97::PropertiesPT(v["outlet_pressure"], v["temperature"] + 273.15)));
}

// The outlet at the most flow parts choked from unchoked downstream pressures, and asking for the
// most flow gives it back.
TEST(InletChoke, OutletAtTheMostPartsChokedFromUnchoked)
{
    MessageRecorder recorder;
    const Values choked = ValuesOf(PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", NearCritical));
    PipeFields fields = NearCritical;
    fields.downPressure = FormatGeneral(choked.at("outlet_pressure") * (1 + 1e-4), 17);
    const ToolResult above = PipeFlow(UnitSystem::SI, PipeAsk::MassFlow, ".", fields);
    ASSERT_EQ(above.outcome, Outcome::Done) << above.error;
    EXPECT_EQ(above.choked, std::optional(false));
    EXPECT_LT(ValuesOf(above)["mass_flow"], choked.at("max_mass_flow"));

    fields.massFlow = FormatGeneral(choked.at("max_mass_flow"), 17);
    const ToolResult most = PipeFlow(UnitSystem::SI, PipeAsk::DownPressure, ".", fields);
    ASSERT_EQ(most.outcome, Outcome::Done) << most.error;
    EXPECT_EQ(most.choked, std::optional(true));
    EXPECT_NEAR(ValuesOf(most)["outlet_pressure"], choked.at("outlet_pressure"),
                ChokedFlowTol * choked.at("outlet_pressure"));
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
