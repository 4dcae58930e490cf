#include "Tools.h"

#include "ToolSupport.h"
#include "arith/CheckedMath.h"
#include "if97/If97.h"
#include "messages/MessageService.h"
#include "pipe/Profile.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <numbers>
#include <string>

using namespace ToolSupport;

namespace {

constexpr int PipeDigits = 4;
constexpr int ChartPoints = 41;
constexpr long double QuarterPi = std::numbers::pi_v<long double> / 4;
// Region 2, the steam's, ends here; above it IF97 has steam only up to 50 MPa, in region 5.
constexpr double HottestSteam = 1073.15; // K

// The inputs in S.I.: MPa absolute, K, mm, m, kg/s.
struct Inputs
{
    double up = 0, superheat = 0, diameter = 0, length = 0, roughness = 0;
    double down = 0, massFlow = 0;
};

// The first input that cannot be: its message, or none.
const char *Refusal(PipeAsk ask, const Inputs &in)
{
    if (!(in.up > 0))
        return "Upstream pressure must be above zero";
    if (!(in.diameter > 0))
        return "Pipe diameter must be above zero";
    if (!(in.length > 0))
        return "Pipe length must be above zero";
    if (ask == PipeAsk::MassFlow && in.down < 0)
        return "Downstream pressure must not be below zero";
    if (ask == PipeAsk::DownPressure && in.massFlow < 0)
        return "Mass flow must not be below zero";
    if (in.superheat < 0)
        return "Isothermal flow needs dry or superheated steam";
    if (in.roughness < 0 || !(in.roughness < in.diameter / 2))
        return "Roughness must be at least zero and below half the bore";
    return nullptr;
}

// What the calculation found, in S.I. base units.
struct Found
{
    double massVelocity = 0, outlet = 0;
    bool choked = false;
};

PipeChartData Chart(UnitSystem system, const Pipe::Flow &flow, const Found &found)
{
    auto shown = [system](Quantity q, double si) {
        return ToShown(q, system, si);
    };
    PipeChartData c;
    for (const Pipe::ProfilePoint &p : Pipe::Profile(flow, found.massVelocity, found.outlet,
                                                     ChartPoints))
        c.points.push_back({shown(Quantity::Length, p.distance),
                            shown(Quantity::Pressure, p.pressure / PascalsPerMPa),
                            shown(Quantity::Velocity, p.velocity), p.mach});
    c.length = shown(Quantity::Length, flow.Pipe().length);
    c.chokePressure = shown(Quantity::Pressure, flow.Choked().pressure / PascalsPerMPa);
    c.choked = found.choked;
    c.distanceUnit = UnitText(Quantity::Length, system, UnitForm::Bracketed);
    c.pressureUnit = UnitText(Quantity::Pressure, system, UnitForm::Bracketed);
    c.velocityUnit = UnitText(Quantity::Velocity, system, UnitForm::Bracketed);
    return c;
}

} // namespace

ToolResult PipeFlow(UnitSystem system, PipeAsk ask, std::string_view separator,
                    const PipeFields &fields, ChartWanted chart)
{
    return Run([&](ToolResult &result) {
        auto read = [&](const std::string &text, Quantity quantity) {
            return Read(text, separator, quantity, system);
        };
        Inputs in;
        in.up = read(fields.upPressure, Quantity::Pressure);
        in.superheat = read(fields.superheat, Quantity::Superheat);
        in.diameter = read(fields.diameter, Quantity::Diameter);
        in.length = read(fields.length, Quantity::Length);
        in.roughness = read(fields.roughness, Quantity::Diameter);
        if (ask == PipeAsk::MassFlow)
            in.down = read(fields.downPressure, Quantity::Pressure);
        else
            in.massFlow = read(fields.massFlow, Quantity::MassFlow);
        if (const char *refusal = Refusal(ask, in))
            return Stop(result, refusal, "Message");

        const double T = If97::SaturationTemperature(in.up) + in.superheat;
        if (T > HottestSteam)
            throw If97::RangeError("Steam temperature above 1073.15 K (800 deg C), the upper "
                                   "limit of isothermal pipe flow");
        const double p1 = in.up * PascalsPerMPa;
        const Pipe::Isotherm steam(p1, T, in.superheat == 0);
        const Pipe::Bore bore{.diameter = Checked::Store(in.diameter * MetresPerMm),
                              .length = in.length,
                              .roughness = Checked::Store(in.roughness * MetresPerMm)};
        const Pipe::Flow flow(steam, bore);
        const Pipe::Choke &choke = flow.Choked();
        const long double area = QuarterPi * bore.diameter * bore.diameter;
        const double maxFlow = Checked::Store(area * choke.massVelocity);

        Found found;
        if (ask == PipeAsk::MassFlow) {
            const double p2 = in.down * PascalsPerMPa;
            found.choked = p2 < choke.pressure;
            found.outlet = found.choked ? choke.pressure : std::min(p2, p1);
            found.massVelocity = found.choked ? choke.massVelocity : flow.MassVelocity(p2);
        } else {
            if (in.massFlow > maxFlow) {
                const std::string most
                    = FormatGeneral(ToShown(Quantity::MassFlow, system, maxFlow), PipeDigits,
                                    separator)
                      + " " + UnitText(Quantity::MassFlow, system, UnitForm::Bare);
                ShowMessage("The pipe cannot carry this mass flow: the most it carries is " + most,
                            "Message");
                result.outcome = Outcome::Message;
                return;
            }
            found.massVelocity = Checked::Store(Checked::Div(in.massFlow, area));
            found.choked = in.massFlow == maxFlow;
            found.outlet = flow.OutletPressure(found.massVelocity);
        }
        result.choked = found.choked;

        const double G = found.massVelocity;
        const Pipe::Vapour &inlet = steam.Inlet();
        const Pipe::Vapour outlet = found.outlet >= p1 ? inlet : steam.At(found.outlet);
        auto value = [&](const char *id, const char *caption, Quantity quantity, double si) {
            result.shown.push_back(Shown(id, caption, quantity, system, UnitForm::Bracketed, si,
                                         PipeDigits, separator));
        };
        auto velocity = [G](const Pipe::Vapour &at) {
            return Checked::Store(static_cast<long double>(G) * at.volume);
        };
        value("temperature", "Steam temperature", Quantity::Temperature, T - ZeroCelsius);
        value("mass_flow", "Mass flow rate", Quantity::MassFlow, Checked::Store(area * G));
        value("mass_velocity", "Mass velocity", Quantity::MassVelocity, G);
        value("inlet_volume", "Inlet specific volume", Quantity::SpecificVolume, inlet.volume);
        value("inlet_velocity", "Inlet velocity", Quantity::Velocity, velocity(inlet));
        value("inlet_mach", "Inlet Mach number", Quantity::Ratio, velocity(inlet) / inlet.sound);
        value("outlet_pressure", "Outlet pressure", Quantity::Pressure,
              found.outlet / PascalsPerMPa);
        value("outlet_volume", "Outlet specific volume", Quantity::SpecificVolume, outlet.volume);
        value("outlet_velocity", "Outlet velocity", Quantity::Velocity, velocity(outlet));
        value("outlet_mach", "Outlet Mach number", Quantity::Ratio,
              velocity(outlet) / outlet.sound);
        value("pressure_drop", "Pressure drop", Quantity::PressureDrop,
              (p1 - found.outlet) / PascalsPerMPa);
        value("reynolds", "Reynolds number", Quantity::Ratio, flow.Reynolds(G));
        if (G > 0)
            value("friction_factor", "Friction factor", Quantity::Ratio,
                  flow.FrictionAt(G).factor);
        else // no flow, no friction: the window shows a dash, files leave it out
            result.shown.push_back(
                {"friction_factor", "Friction factor", Quantity::Ratio, "", "-", std::nullopt, false});
        value("choke_pressure", "Choke pressure", Quantity::Pressure, choke.pressure / PascalsPerMPa);
        value("max_mass_flow", "Maximum mass flow", Quantity::MassFlow, maxFlow);
        if (chart == ChartWanted::Yes && G > 0)
            result.pipeChart = Chart(system, flow, found);
    });
}
