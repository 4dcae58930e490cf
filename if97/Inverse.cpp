// The pairs (p, h) and (p, s): wet inside the dome, else solved on the forward equations.

#include "if97/Range.h"
#include "if97/States.h"

#include <cmath>

namespace If97::Detail {
namespace {

// StatePH and StatePS give h and s back to this: on the critical isobar a value so close to the
// critical point's names no other state.
constexpr double CriticalMatch = 1e-10;

double ValueOf(const Properties &props, Target target)
{
    return target == Target::Enthalpy ? props.h : props.s;
}

State StateOnIsobar(double p, double value, Target target)
{
    CheckPressure(p);
    CheckFinite(value, target == Target::Enthalpy ? "Enthalpy" : "Entropy");
    if (p == pc) {
        const State critical = CriticalState();
        const double c = target == Target::Enthalpy ? critical.h : critical.s;
        if (std::fabs(value - c) <= CriticalMatch * c)
            return critical;
    }
    if (p >= pTriple && p < pc) {
        const double T = SaturationTemperatureOf(p);
        const SaturatedPair phases = SaturatedPhases(p, T);
        const double f = ValueOf(phases.liquid, target);
        const double g = ValueOf(phases.vapour, target);
        if (value >= f && value <= g) {
            const double x = value == f ? 0 : value == g ? 1 : (value - f) / (g - f);
            return OnSaturationLine(phases, p, T, x);
        }
        const Located at = SolveOnIsobar(p, value, target, &phases);
        return SingleState(at.props, at.region, at.liquidSide);
    }
    const Located at = SolveOnIsobar(p, value, target, nullptr);
    return SingleState(at.props, at.region, at.liquidSide);
}

} // namespace
} // namespace If97::Detail

namespace If97 {

State StatePH(double p, double h)
{
    return Detail::StateOnIsobar(p, h, Detail::Target::Enthalpy);
}

State StatePS(double p, double s)
{
    return Detail::StateOnIsobar(p, s, Detail::Target::Entropy);
}

} // namespace If97
