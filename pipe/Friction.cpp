#include "Friction.h"

#include "arith/CheckedMath.h"

#include <cmath>

namespace Pipe {
namespace {

constexpr double LaminarConstant = 64;
// Colebrook-White: 1/sqrt(f) = -2 log10(e/(3.7 D) + 2.51/(Re sqrt(f))).
constexpr double RoughnessDivisor = 3.7;
constexpr double ViscousTerm = 2.51;
constexpr int MostIterations = 100;
constexpr double Tolerance = 1e-15; // on 1/sqrt(f): f is then good to 1e-14

const double Ln10 = std::log(10.0);

Friction Laminar(double reynolds)
{
    const double f = Checked::Store(Checked::Div(LaminarConstant, reynolds));
    return {f, -f / reynolds};
}

// Newton on x = 1/sqrt(f): g(x) = x + 2 log10(a + b x) rises in x and is concave, so from a start
// below the root every step stays below it and the iteration cannot overshoot.
Friction Turbulent(double reynolds, double relativeRoughness)
{
    const double a = relativeRoughness / RoughnessDivisor;
    const double b = ViscousTerm / reynolds;
    double x = 1; // f = 1 lies above every turbulent factor
    for (int i = 0; i < MostIterations; ++i) {
        const double inner = a + b * x;
        const double g = x + 2 * std::log(inner) / Ln10;
        const double dg = 1 + 2 * b / (inner * Ln10);
        const double step = g / dg;
        x -= step;
        if (std::abs(step) <= Tolerance * x)
            break;
    }
    const double inner = a + b * x;
    // f = x^-2; x depends on Re through b: dx/dRe = -(dg/dRe)/(dg/dx), dg/dRe = -2 x b/(Re ln10
    // inner).
    const double dgdx = 1 + 2 * b / (inner * Ln10);
    const double dgdRe = -2 * x * b / (reynolds * inner * Ln10);
    const double dxdRe = -dgdRe / dgdx;
    const double f = Checked::Store(1 / (static_cast<long double>(x) * x));
    return {f, -2 * f / x * dxdRe};
}

} // namespace

Friction DarcyFactor(double reynolds, double relativeRoughness)
{
    if (reynolds <= LaminarLimit)
        return Laminar(reynolds);
    if (reynolds >= TurbulentLimit)
        return Turbulent(reynolds, relativeRoughness);
    const double low = Laminar(LaminarLimit).factor;
    const double high = Turbulent(TurbulentLimit, relativeRoughness).factor;
    const double slope = (high - low) / (TurbulentLimit - LaminarLimit);
    return {low + slope * (reynolds - LaminarLimit), slope};
}

} // namespace Pipe
