// States on the saturation line: saturated phases and wet steam.

#include "if97/Range.h"
#include "if97/States.h"

namespace If97::Detail {
namespace {

// Region 3's phases meet p at their densities; the state keeps the pressure it was given.
Properties Region3At(double p, double T, Branch branch)
{
    Properties props = Region3(Region3Density(p, T, branch), T);
    props.p = p;
    return props;
}

double Mix(double liquid, double vapour, double x)
{
    return liquid + x * (vapour - liquid);
}

} // namespace

SaturatedPair SaturatedPhases(double p, double T)
{
    if (T <= T13)
        return {.liquid = Region1(p, T), .vapour = Region2(p, T)};
    if (T < Tc)
        return {.liquid = Region3At(p, T, Branch::Liquid),
                .vapour = Region3At(p, T, Branch::Vapour)};
    const Properties critical = Region3At(p, T, Branch::AboveCritical);
    return {.liquid = critical, .vapour = critical};
}

State OnSaturationLine(const SaturatedPair &phases, double p, double T, double x)
{
    const std::optional<double> Tsat = p < pc ? std::optional<double>(T) : std::nullopt;
    if (x == 0 || x == 1) {
        // A saturated phase is that phase's own state, named for the line it lies on.
        State state = SingleState(x == 0 ? phases.liquid : phases.vapour, Region::R4, x == 0);
        state.phase = x == 0 ? Phase::SaturatedLiquid : Phase::SaturatedSteam;
        state.p = p;
        state.T = T;
        state.Tsat = Tsat;
        state.x = x;
        return state;
    }
    const Properties &f = phases.liquid;
    const Properties &g = phases.vapour;
    const double v = Mix(f.v, g.v, x);
    return {.phase = Phase::WetSteam,
            .region = Region::R4,
            .p = p,
            .T = T,
            .v = v,
            .rho = 1 / v,
            .u = Mix(f.u, g.u, x),
            .h = Mix(f.h, g.h, x),
            .s = Mix(f.s, g.s, x),
            .Tsat = Tsat,
            .x = x,
            // A mixture has no single heat capacity, sound speed or viscosity.
            .cp = std::nullopt,
            .cv = std::nullopt,
            .w = std::nullopt,
            .kappaT = std::nullopt,
            .viscosity = std::nullopt};
}

} // namespace If97::Detail

namespace If97 {
namespace {

// The saturation line ends at the critical point: any dryness there is that one state.
State CriticalWithDryness(double x)
{
    State state = CriticalState();
    state.x = x;
    return state;
}

} // namespace

Properties SaturatedLiquid(double T)
{
    Detail::CheckSaturationTemperature(T);
    return Detail::SaturatedPhases(Detail::SaturationPressureOf(T), T).liquid;
}

Properties SaturatedVapour(double T)
{
    Detail::CheckSaturationTemperature(T);
    return Detail::SaturatedPhases(Detail::SaturationPressureOf(T), T).vapour;
}

State StatePX(double p, double x)
{
    Detail::CheckSaturationPressure(p);
    Detail::CheckDryness(x);
    if (p == pc)
        return CriticalWithDryness(x);
    const double T = Detail::SaturationTemperatureOf(p);
    return Detail::OnSaturationLine(Detail::SaturatedPhases(p, T), p, T, x);
}

State StateTX(double T, double x)
{
    Detail::CheckSaturationTemperature(T);
    Detail::CheckDryness(x);
    if (T == Tc)
        return CriticalWithDryness(x);
    const double p = Detail::SaturationPressureOf(T);
    return Detail::OnSaturationLine(Detail::SaturatedPhases(p, T), p, T, x);
}

} // namespace If97
