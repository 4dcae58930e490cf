#include "Flow.h"

#include "Roots.h"
#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"

#include <algorithm>
#include <cmath>

namespace Pipe {
namespace {

constexpr double MassVelocityTolerance = 1e-13; // relative: G to 1e-12 with room
constexpr double PressureTolerance = 1e-14;     // relative, for p* and the subsonic outlet
constexpr int MostIterations = 200;
constexpr double FirstFriction = 0.02; // a turbulent pipe's, to start from

// The ideal-gas choke: r = p*/p1 with 1/r^2 - 1 + 2 ln r = f L / D, falling in r on (0, 1).
double IdealChokeRatio(double fLD)
{
    double low = 0, high = 1;
    for (int i = 0; i < 60; ++i) {
        const double r = (low + high) / 2;
        (1 / (r * r) - 1 + 2 * std::log(r) > fLD ? low : high) = r;
    }
    return (low + high) / 2;
}

// The ideal gas's subsonic outlet: r = p2/p1 with 1 - r^2 = c (f L/D - 2 ln r), c = G^2 v1/p1;
// the right side's match lies between its choke, r = sqrt(c), and 1. None when G chokes it.
double IdealOutletRatio(double c, double fLD)
{
    auto excess = [&](double r) {
        return 1 - r * r - c * (fLD - 2 * std::log(r));
    };
    double low = std::sqrt(c), high = 1;
    if (!(low < 1) || excess(low) <= 0)
        return 0;
    for (int i = 0; i < 60; ++i) {
        const double r = (low + high) / 2;
        (excess(r) > 0 ? low : high) = r;
    }
    return (low + high) / 2;
}

// phi = 1/sqrt(v kappa_T) = a_T / v: the pressure falls along the pipe only while G is below it.
double MostMassVelocity(const Vapour &at)
{
    return Checked::Store(
        Checked::Sqrt(Checked::Div(1, static_cast<long double>(at.volume) * at.compressibility)));
}

} // namespace

Flow::Flow(const Isotherm &steam, const Bore &bore)
    : m_steam(steam)
    , m_bore(bore)
{
    const Choke outlet = OutletChoke();
    m_subsonicFloor = outlet.pressure;
    m_choke = FindChoke(outlet);
}

double Flow::Reynolds(double massVelocity) const
{
    return Checked::Store(Checked::Div(static_cast<long double>(massVelocity) * m_bore.diameter,
                                       m_steam.InletViscosity()));
}

Friction Flow::FrictionAt(double massVelocity) const
{
    return DarcyFactor(Reynolds(massVelocity), m_bore.roughness / m_bore.diameter);
}

double Flow::Distance(double p, double massVelocity, double integral) const
{
    const double f = FrictionAt(massVelocity).factor;
    const long double g2 = static_cast<long double>(massVelocity) * massVelocity;
    const double stretch = std::log(m_steam.Volume(p) / m_steam.Inlet().volume);
    return Checked::Store(2 * m_bore.diameter / f * (Checked::Div(integral, g2) - stretch));
}

// G^2 (f(G) L/(2D) + ln(v2/v1)) rises with G, from 0: Newton inside a bracket that shrinks.
double Flow::MassVelocity(double outlet) const
{
    const double p1 = m_steam.InletPressure();
    if (outlet >= p1)
        return 0;
    const double integral = m_steam.Integral(outlet);
    const double stretch = std::log(m_steam.Volume(outlet) / m_steam.Inlet().volume);
    const double k = m_bore.length / (2 * m_bore.diameter);
    const double reynoldsPerG = Reynolds(1);
    auto residual = [&](double g, double &slope) {
        const Friction f = FrictionAt(g);
        slope = 2 * g * (f.factor * k + stretch) + g * g * k * f.slope * reynoldsPerG;
        return g * g * (f.factor * k + stretch) - integral;
    };
    double g = std::sqrt(integral / (FirstFriction * k + stretch));
    double low = 0, high = 0, slope = 0;
    for (int i = 0; i < MostIterations; ++i) {
        const double r = residual(g, slope);
        (r < 0 ? low : high) = g;
        double next = g - r / slope;
        // A step this small ends the search even where it lands on the bracket's end: g itself
        // when r is 0.
        const bool done = std::abs(next - g) <= MassVelocityTolerance * g;
        if (!done && high > 0 && !(next > low && next < high))
            next = (low + high) / 2;
        else if (!done && high == 0 && !(next > low))
            next = 2 * g;
        g = next;
        if (done)
            break;
    }
    return Checked::Store(g);
}

double Flow::OutletPressure(double massVelocity) const
{
    if (!(massVelocity > 0))
        return m_steam.InletPressure();
    // An inlet's choke leaves the outlet of G* to a search of its own, made only when asked.
    if (massVelocity >= m_choke.massVelocity && !m_choke.atInlet)
        return m_choke.pressure;
    return SubsonicOutlet(std::min(massVelocity, m_choke.massVelocity), m_subsonicFloor);
}

Discharge Flow::ToDownstream(double downstream) const
{
    const double p1 = m_steam.InletPressure();
    if (downstream >= p1)
        return {.massVelocity = 0, .outlet = p1, .choked = false};
    // Between the outlet's choke and the inlet's choked outlet the balance gives G above G*.
    if (downstream > m_subsonicFloor) {
        const double g = MassVelocity(downstream);
        if (g < m_choke.massVelocity)
            return {.massVelocity = g, .outlet = downstream, .choked = false};
    }
    return {.massVelocity = m_choke.massVelocity,
            .outlet = OutletPressure(m_choke.massVelocity),
            .choked = true};
}

// H(p) = I(p) - G^2 (f L/(2D) + ln(v/v1)) falls from H(low) >= 0 to H(p1) < 0 on the subsonic
// branch, with dH/dp = -1/v + G^2 kappa_T: Newton inside the bracket [low, p1].
double Flow::SubsonicOutlet(double massVelocity, double low) const
{
    const double p1 = m_steam.InletPressure();
    const double g2 = massVelocity * massVelocity;
    const double friction = FrictionAt(massVelocity).factor * m_bore.length / (2 * m_bore.diameter);
    const double v1 = m_steam.Inlet().volume;
    double high = p1;
    const double ideal = IdealOutletRatio(g2 * v1 / p1, 2 * friction) * p1;
    double p = ideal > low && ideal < high ? ideal : p1;
    IntegralWalk walk(m_steam);
    for (int i = 0; i < MostIterations; ++i) {
        const Vapour at = p >= p1 ? m_steam.Inlet() : m_steam.At(p);
        const double h = walk.To(p) - g2 * (friction + std::log(at.volume / v1));
        // Zero at an inlet that chokes: the step leaves the bracket and is halved instead.
        const double slope = -1 / at.volume + g2 * at.compressibility;
        (h > 0 ? low : high) = p;
        double next = p - h / slope;
        // As for G: a step this small ends the search, p itself when h is 0.
        const bool done = std::abs(next - p) <= PressureTolerance * p;
        if (!done && !(next > low && next < high))
            next = (low + high) / 2;
        p = next;
        if (done || high - low <= PressureTolerance * high)
            break;
    }
    return Checked::Store(p);
}

// At p* the mass velocity is G* = phi(p*); the choke point is where that G meets the momentum
// balance. Positive below p*, negative above it.
double Flow::ChokeResidual(double p, IntegralWalk &walk) const
{
    const Vapour at = m_steam.At(p);
    const double g2
        = Checked::Store(Checked::Div(1, static_cast<long double>(at.volume) * at.compressibility));
    const double f = FrictionAt(std::sqrt(g2)).factor;
    return walk.To(p)
           - g2
                 * (f * m_bore.length / (2 * m_bore.diameter)
                    + std::log(at.volume / m_steam.Inlet().volume));
}

// Along a vapour isotherm phi^2 = rho^2 (dp/drho)_T rises with the pressure as an ideal gas's
// does, then falls towards the critical point, where dp/drho vanishes: over a stretch of pipe it
// is least at one end. The outlet's end is the choke's own G; within a few K of saturation from
// about 19 MPa the inlet's is lower, and the outlet choke's G would be a flow whose pressure, by
// the model, rises from the inlet. The most then is the inlet's phi, the choke sits at the inlet,
// and the outlet is where that flow's pressure has fallen at the pipe's end.
Choke Flow::FindChoke(const Choke &outlet) const
{
    const double inletMost = MostMassVelocity(m_steam.Inlet());
    if (outlet.massVelocity <= inletMost)
        return outlet;
    return {.pressure = m_steam.InletPressure(), .massVelocity = inletMost, .atInlet = true};
}

// From the ideal gas's choke, the nearest bracket of the real one, then Brent.
Choke Flow::OutletChoke() const
{
    const double p1 = m_steam.InletPressure();
    const double v1 = m_steam.Inlet().volume;
    const double fLD = m_bore.length / m_bore.diameter;
    double ratio = IdealChokeRatio(FirstFriction * fLD);
    for (int i = 0; i < 3; ++i) // the friction at the ideal choke's flow
        ratio = IdealChokeRatio(FrictionAt(ratio * std::sqrt(p1 / v1)).factor * fLD);

    IntegralWalk walk(m_steam);
    auto residual = [&](double p) {
        return ChokeResidual(p, walk);
    };
    double guess = ratio * p1;
    double fGuess = residual(guess);
    double other = guess, fOther = fGuess;
    // Steam departs from the ideal gas by a few per cent where pipes are used.
    double step = 0.02 * std::min(guess, p1 - guess);
    for (int i = 0; i < MostIterations && (fOther > 0) == (fGuess > 0) && fGuess != 0; ++i) {
        // Positive: p* lies above; step towards p1, never onto it.
        other = fGuess > 0 ? std::min(other + step, other + (p1 - other) / 2)
                           : std::max(other - step, other / 2);
        fOther = residual(other);
        if ((fOther > 0) == (fGuess > 0)) {
            guess = other;
            fGuess = fOther;
        }
        step *= 8;
    }
    // Brent's method on two points of one sign gives a number, not the root.
    if ((fOther > 0) == (fGuess > 0) && fGuess != 0)
        throw CalcError("The pipe's choke could not be found: the pipe is too long for its bore");
    const double p = BrentRoot(residual, guess, other, fGuess, fOther, PressureTolerance);
    return {.pressure = p, .massVelocity = MostMassVelocity(m_steam.At(p))};
}

} // namespace Pipe
