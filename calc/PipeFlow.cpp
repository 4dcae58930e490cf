/*
 * Turns the typed pipe fields into S.I. inputs, refuses the first impossible one, then models
 * isothermal steam in a straight bore at the upstream saturation temperature plus the superheat.
 * From the choke of that flow it finds the largest mass flow the pipe carries. Asked for the mass
 * flow, it solves from the downstream pressure; asked for the downstream pressure, it refuses a
 * flow above that largest one and otherwise solves the outlet pressure. The results are then
 * written in PipeResult order, and a chart profile is added when one is wanted and there is flow.
 */
#include "Tools.h"

#include "ToolSupport.h"
#include "arith/CheckedMath.h"
#include "if97/If97.h"
#include "pipe/Profile.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

using namespace ToolSupport;

namespace {

// Significant digits of every shown pipe result and of the largest flow named in the refusal
// message.
constexpr int PipeDigits = 4;
// The number of profile points the chart asks Pipe::Profile for.
constexpr int ChartPoints = 41;
// Kept in long double so that the area and the products made from it narrow to double only in
// Checked::Store.
constexpr long double QuarterPi = std::numbers::pi_v<long double> / 4;
// Region 2, the steam's, ends here; above it IF97 has steam only up to 50 MPa, in region 5.
constexpr double HottestSteam = 1073.15; // K

// The inputs in S.I.: MPa absolute, K, mm, m, kg/s.
struct Inputs
{
    // Defaults of zero matter: the given value of the other way to ask is never read and stays 0.
    double up = 0, superheat = 0, diameter = 0, length = 0, roughness = 0;
    double down = 0, massFlow = 0;
};

// The first input that cannot be: its message, or none.
const char *Refusal(PipeAsk ask, const Inputs &in)
{
    // Written as !(x > 0) so that a NaN is refused as well, which x <= 0 would let through.
    if (!(in.up > 0))
        return "Upstream pressure must be above zero";
    if (!(in.diameter > 0))
        return "Pipe diameter must be above zero";
    if (!(in.length > 0))
        return "Pipe length must be above zero";
    // Only checked when the downstream pressure was read; otherwise it is the unread 0.
    if (ask == PipeAsk::MassFlow && in.down < 0)
        return "Downstream pressure must not be below zero";
    // Equal pressures are no drop and no flow; a higher outlet is a reversed pipe, not a result.
    if (ask == PipeAsk::MassFlow && in.down > in.up)
        return "Downstream pressure must be less than upstream pressure";
    if (ask == PipeAsk::DownPressure && in.massFlow < 0)
        return "Mass flow must not be below zero";
    // A superheat of 0 is dry saturated steam; a negative one would be wet steam, which an
    // isothermal model does not take.
    if (in.superheat < 0)
        return "Isothermal flow needs dry or superheated steam";
    // With a 50 mm bore the roughness must be at least 0 and below 25 mm.
    if (in.roughness < 0 || !(in.roughness < in.diameter / 2))
        return "Roughness must be at least zero and below half the bore";
    return nullptr;
}

// The most the pipe carries as a person may type it back: rounded down, so that the number the
// message names is one the pipe takes.
std::string MostText(UnitSystem system, double maxFlow, std::string_view separator)
{
    const double shown = ToShown(Quantity::MassFlow, system, maxFlow);
    std::string text = FormatGeneral(shown, PipeDigits, separator);
    // Zero, a negative or a NaN has no logarithm to round by, so it is given back as formatted.
    if (!(shown > 0))
        return text;
    // The step is one unit in the last of PipeDigits places: for 123.456789, log10 gives 2 and the
    // step is 0.1. The text starts as "123.5", which reads back above the limit, so the loop
    // writes "123.4" and stops, because that reads back at or below it.
    const double step = std::pow(10.0, std::floor(std::log10(shown)) - (PipeDigits - 1));
    for (double down = std::floor(shown / step) * step;
         FromTyped(Quantity::MassFlow, system, ParseNumber(text, separator)) > maxFlow;
         down -= step)
        text = FormatGeneral(down, PipeDigits, separator);
    return text;
}

// Profile pressures come in pascals, and ToShown takes a pressure in MPa, as the results do, hence
// the division before converting.
PipeChartData Chart(UnitSystem system, const Pipe::Flow &flow, const Pipe::Discharge &found)
{
    auto shown = [system](Quantity q, double si) {
        return ToShown(q, system, si);
    };
    PipeChartData c;
    for (const Pipe::ProfilePoint &p :
         Pipe::Profile(flow, found.massVelocity, found.outlet, ChartPoints))
        c.points.push_back({shown(Quantity::Length, p.distance),
                            shown(Quantity::Pressure, p.pressure / PascalsPerMPa),
                            shown(Quantity::Velocity, p.velocity), p.mach});
    c.length = shown(Quantity::Length, flow.Pipe().length);
    c.chokePressure = shown(Quantity::Pressure, flow.Choked().pressure / PascalsPerMPa);
    c.choked = found.choked;
    c.system = system;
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
        // Each field's text paired with the Inputs member it fills; the static_assert below makes
        // sure every input has a slot.
        const std::pair<std::string PipeFields::*, double *> into[] = {
            {&PipeFields::upPressure, &in.up},       {&PipeFields::superheat, &in.superheat},
            {&PipeFields::diameter, &in.diameter},   {&PipeFields::length, &in.length},
            {&PipeFields::roughness, &in.roughness}, {&PipeFields::downPressure, &in.down},
            {&PipeFields::massFlow, &in.massFlow},
        };
        static_assert(std::size(into) == std::size(PipeInputs));
        // IsRead skips the other way's given value, so its text is never parsed and cannot make
        // the run fail.
        for (const auto &[field, value] : into)
            if (const PipeInput &input = InputOf(field); IsRead(input, ask))
                *value = read(fields.*field, input.quantity);
        if (const char *refusal = Refusal(ask, in))
            return Stop(result, refusal, "Message");

        // The whole pipe is taken to be at this temperature.
        const double T = If97::SaturationTemperature(in.up) + in.superheat;
        if (T > HottestSteam)
            throw If97::RangeError("Steam temperature above 1073.15 K (800 deg C), the upper "
                                   "limit of isothermal pipe flow");
        const double p1 = in.up * PascalsPerMPa;
        const Pipe::Isotherm steam(p1, T, in.superheat == 0);
        // The bore and the roughness are typed in mm and stored in metres; the length is already
        // in metres.
        const Pipe::Bore bore{.diameter = Checked::Store(in.diameter * MetresPerMm),
                              .length = in.length,
                              .roughness = Checked::Store(in.roughness * MetresPerMm)};
        const Pipe::Flow flow(steam, bore);
        const Pipe::Choke &choke = flow.Choked();
        const long double area = QuarterPi * bore.diameter * bore.diameter;
        // The flow at which the pipe chokes, area times the choke mass velocity; no larger flow
        // has a solution.
        const double maxFlow = Checked::Store(area * choke.massVelocity);

        Pipe::Discharge found; // in S.I. base units
        if (ask == PipeAsk::MassFlow) {
            found = flow.ToDownstream(in.down * PascalsPerMPa);
        } else {
            // Refused with the largest flow rounded down, so that a user who types the named
            // figure back is not refused again.
            if (in.massFlow > maxFlow) {
                const std::string most = MostText(system, maxFlow, separator) + " "
                                         + UnitText(Quantity::MassFlow, system, UnitForm::Bare);
                const std::string text
                    = "The pipe cannot carry this mass flow: the most it carries is " + most;
                return Stop(result, text.c_str(), "Message");
            }
            found.massVelocity = Checked::Store(Checked::Div(in.massFlow, area));
            // Choked only when the flow, once converted, equals the largest one exactly; anything
            // below it is not.
            found.choked = in.massFlow == maxFlow;
            found.outlet = flow.OutletPressure(found.massVelocity);
        }
        result.choked = found.choked;

        const double G = found.massVelocity;
        const Pipe::Vapour &inlet = steam.Inlet();
        // An outlet at or above the inlet pressure, as when there is no drop, reuses the inlet's
        // state rather than evaluating the steam there.
        const Pipe::Vapour outlet = found.outlet >= p1 ? inlet : steam.At(found.outlet);
        // Velocity is mass velocity times specific volume, taken in long double before it is
        // stored.
        auto velocity = [G](const Pipe::Vapour &at) {
            return Checked::Store(static_cast<long double>(G) * at.volume);
        };
        using enum PipeResult;
        // No flow has no friction factor.
        const std::pair<PipeResult, std::optional<double>> values[] = {
            {Temperature, T - ZeroCelsius},
            {MassFlow, Checked::Store(area * G)},
            {MassVelocity, G},
            {InletVolume, inlet.volume},
            {InletVelocity, velocity(inlet)},
            {InletMach, velocity(inlet) / inlet.sound},
            {OutletPressure, found.outlet / PascalsPerMPa},
            {OutletVolume, outlet.volume},
            {OutletVelocity, velocity(outlet)},
            {OutletMach, velocity(outlet) / outlet.sound},
            {PressureDrop, (p1 - found.outlet) / PascalsPerMPa},
            {Reynolds, flow.Reynolds(G)},
            {FrictionFactor, G > 0 ? std::optional(flow.FrictionAt(G).factor) : std::nullopt},
            {ChokePressure, choke.pressure / PascalsPerMPa},
            {MaxMassFlow, maxFlow},
        };
        static_assert(std::size(values) == PipeResults.size());
        // A row with no value, here only the friction factor of no flow, is written as undefined
        // rather than as a number.
        for (const auto &[r, si] : values)
            result.shown.push_back(
                si ? Shown(Describe(r), system, UnitForm::Bracketed, *si, PipeDigits, separator)
                   : Undefined(Describe(r), system, UnitForm::Bracketed));
        // A zero flow gets no chart, even when one is wanted.
        if (chart == ChartWanted::Yes && G > 0)
            result.pipeChart = Chart(system, flow, found);
    });
}
