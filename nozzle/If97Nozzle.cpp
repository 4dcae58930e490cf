#include "If97Nozzle.h"

#include "Flow.h"
#include "arith/CheckedMath.h"
#include "if97/If97.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>
#include <optional>

using Checked::Div;
using Checked::Sqrt;
using Checked::Store;

namespace {

using LD = long double;

// The engine gives a state back to a relative 1e-13 of its entropy, so an expansion to the inlet
// pressure itself leaves a drop of some 1e-13 of the enthalpy: below this it is no flow.
constexpr LD If97RoundingDrop = 1e-12;

// The first look for the throat steps down by a fifth of the inlet pressure, as the table model's
// first stage does; it brackets the greatest mass velocity between two of its points.
constexpr double CoarseStep = 0.2;

// The wet mixture's (dv/dp)s by five-point differences along the isentrope: a step of 1e-3 of the
// pressure leaves a truncation error near 1e-12 and a rounding error near 1e-12 of the result.
constexpr double DerivativeStep = 1e-3;

// False position on the saturated vapour's entropy gains digits superlinearly; far more than it
// needs to reach the last bit of the temperature.
constexpr int CornerIterations = 100;

double DrynessOf(const If97::State &state)
{
    if (state.x)
        return *state.x;
    return state.phase == If97::Phase::CompressedLiquid ? 0.0 : 1.0;
}

struct Point
{
    double pressure = 0;
    double velocity = 0;
    double massVelocity = 0;
    If97::State state;
};

Point ExpandTo(double p, double H0, double S0)
{
    Point point;
    point.pressure = p;
    point.state = If97::StatePS(p, S0);
    const LD drop = static_cast<LD>(H0) - point.state.h;
    point.velocity = drop > If97RoundingDrop * std::max(std::fabs(static_cast<LD>(H0)), 1.0L)
                         ? Store(Sqrt(2 * JoulesPerKilojoule * drop))
                         : 0.0;
    point.massVelocity = Store(Div(point.velocity, point.state.v));
    return point;
}

// The specific volume of the equilibrium mixture of entropy s at p, carried on linearly beyond
// the saturated phases where a difference step leaves the dome.
double MixtureVolume(double p, double s)
{
    const double T = If97::SaturationTemperature(p);
    const If97::Properties liquid = If97::SaturatedLiquid(T);
    const If97::Properties vapour = If97::SaturatedVapour(T);
    const LD x = Div(static_cast<LD>(s) - liquid.s, static_cast<LD>(vapour.s) - liquid.s);
    return Store(liquid.v + x * (static_cast<LD>(vapour.v) - liquid.v));
}

// (dv/dp)s of wet steam, m3/kg per MPa: central differences, or one-sided ones next to the triple
// point and the critical point, where the dome ends.
LD WetVolumeSlope(double p, double s)
{
    struct Stencil
    {
        int first;
        double weight[5];
    };
    static constexpr Stencil Central{-2, {1, -8, 0, 8, -1}};
    static constexpr Stencil Upward{0, {-25, 48, -36, 16, -3}};
    static constexpr Stencil Downward{-4, {3, -16, 36, -48, 25}};
    const double h = DerivativeStep * p;
    const Stencil &stencil = p - 2 * h < If97::pTriple ? Upward
                             : p + 2 * h >= If97::pc   ? Downward
                                                       : Central;
    LD sum = 0;
    for (int i = 0; i < 5; ++i)
        if (stencil.weight[i] != 0)
            sum += stencil.weight[i]
                   * static_cast<LD>(MixtureVolume(p + (stencil.first + i) * h, s));
    return Div(sum, 12 * static_cast<LD>(h));
}

// A non-zero superheat is a temperature above (or below) saturation, as in the table model. A
// superheat too small to move Tsat + dT off the line would land on its liquid side: still steam.
If97::State InletState(double p, double dryness, double superheat)
{
    if (superheat == 0)
        return If97::StatePX(p, dryness);
    const If97::State state = If97::StatePT(p, If97::SaturationTemperature(p) + superheat);
    if (superheat > 0 && state.phase == If97::Phase::CompressedLiquid)
        return If97::StatePX(p, 1);
    return state;
}

// Brent's search for the greatest mass velocity between lo and hi, from best, which holds more
// than both ends; every point it visits goes to visit.
template<typename Expand>
Point GreatestMassVelocity(double lo, double hi, Point best, Expand expand)
{
    constexpr double GoldenSection = 0.3819660112501051; // (3 - sqrt 5) / 2
    Point second = best, third = best;                   // the next best points, for the parabola
    double step = 0, lastStep = 0;
    for (;;) {
        const double x = best.pressure;
        const double middle = 0.5 * (lo + hi);
        const double tol = If97ThroatTolerance * x;
        if (std::fabs(x - middle) <= 2 * tol - 0.5 * (hi - lo))
            return best;
        bool golden = true;
        if (std::fabs(lastStep) > tol) {
            // A parabola through the three best points; its vertex when it lies well inside.
            const double fx = -best.massVelocity, fw = -second.massVelocity,
                         fv = -third.massVelocity;
            const double r = (x - second.pressure) * (fx - fv);
            double q = (x - third.pressure) * (fx - fw);
            double p = (x - third.pressure) * q - (x - second.pressure) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            const double previous = lastStep;
            lastStep = step;
            if (std::fabs(p) < std::fabs(0.5 * q * previous) && p > q * (lo - x)
                && p < q * (hi - x)) {
                step = p / q;
                const double u = x + step;
                if (u - lo < 2 * tol || hi - u < 2 * tol)
                    step = x < middle ? tol : -tol;
                golden = false;
            }
        }
        if (golden) {
            lastStep = (x < middle ? hi : lo) - x;
            step = GoldenSection * lastStep;
        }
        const double u = x + (std::fabs(step) >= tol ? step : std::copysign(tol, step));
        const Point at = expand(u);
        if (at.massVelocity >= best.massVelocity) {
            (u < x ? hi : lo) = x;
            third = second;
            second = best;
            best = at;
        } else {
            (u < x ? lo : hi) = u;
            if (at.massVelocity >= second.massVelocity || second.pressure == x) {
                third = second;
                second = at;
            } else if (at.massVelocity >= third.massVelocity || third.pressure == x
                       || third.pressure == second.pressure) {
                third = at;
            }
        }
    }
}

// v sqrt(-(dp/dv)s) of the equilibrium mixture at the state's pressure and entropy.
double MixtureSoundSpeed(const If97::State &state)
{
    const LD slope = WetVolumeSlope(state.p, state.s);
    return Store(state.v * Sqrt(Div(-static_cast<LD>(PascalsPerMPa), slope)));
}

// The temperature where saturated vapour has the entropy S0, between Tlow and Thigh on either side
// of it (s_g falls as T rises): false position, the stale end's value halved (Illinois).
double SaturatedVapourTemperature(double S0, double Tlow, double Thigh)
{
    double fLow = If97::SaturatedVapour(Tlow).s - S0, fHigh = If97::SaturatedVapour(Thigh).s - S0;
    if (!(fHigh < 0))
        return Thigh;
    if (!(fLow > 0))
        return Tlow;
    int stale = 0; // -1: the low end stayed last time, +1: the high end did
    double T = Tlow;
    for (int i = 0; i < CornerIterations; ++i) {
        const double next = Tlow + (Thigh - Tlow) * fLow / (fLow - fHigh);
        if (!(next > Tlow && next < Thigh) || next == T)
            return next > Tlow && next < Thigh ? next : T;
        T = next;
        const double f = If97::SaturatedVapour(T).s - S0;
        if (f == 0)
            return T;
        if (f > 0) {
            Tlow = T;
            fLow = f;
            if (stale == 1)
                fHigh /= 2;
            stale = 1;
        } else {
            Thigh = T;
            fHigh = f;
            if (stale == -1)
                fLow /= 2;
            stale = -1;
        }
    }
    return T;
}

// Where the isentrope from superheated steam meets the saturation line, G(p) has a corner: the
// equilibrium sound speed drops from the vapour's w to the mixture's. When the velocity there lies
// between the two, G rises down to the corner and falls below it, so the corner is the throat,
// which no search for a smooth greatest lands on. upper is superheated, lower is wet.
std::optional<Point> SaturationCorner(const Point &upper, const Point &lower, double H0, double S0)
{
    if (upper.state.x || !lower.state.x || !upper.state.Tsat)
        return std::nullopt;
    const double T = SaturatedVapourTemperature(S0, lower.state.T, *upper.state.Tsat);
    Point corner;
    corner.state = If97::StateTX(T, 1);
    corner.pressure = corner.state.p;
    const LD drop = static_cast<LD>(H0) - corner.state.h;
    if (!(drop > 0))
        return std::nullopt;
    corner.velocity = Store(Sqrt(2 * JoulesPerKilojoule * drop));
    corner.massVelocity = Store(Div(corner.velocity, corner.state.v));
    // The saturated state carries the vapour's w; the mixture's is the one just below.
    const double vapourSound = If97::SaturatedVapour(T).w;
    if (corner.velocity > vapourSound || corner.velocity < MixtureSoundSpeed(corner.state))
        return std::nullopt;
    return corner;
}

} // namespace

double If97SoundSpeed(const If97::State &state)
{
    return state.w ? *state.w : MixtureSoundSpeed(state);
}

int If97NozzleThroat(double UpPressure, double UpDryness, double UpSuperheat, double DownPressure,
                     TIf97Throat &throat, TSearchPath *path)
{
    throat = {};
    if (!(UpPressure > 0))
        return ThroatFailed;
    const If97::State inlet = InletState(UpPressure, UpDryness, UpSuperheat);
    const double H0 = inlet.h;
    const double S0 = inlet.s;
    if (path) {
        path->H0 = H0;
        path->S0 = S0;
        path->Points.reserve(32);
    }
    auto expand = [&](double p) {
        Point point = ExpandTo(p, H0, S0);
        if (path)
            path->Points.push_back({p, point.massVelocity, DrynessOf(point.state)});
        return point;
    };

    // Down from the inlet (no flow there) until the mass velocity falls: the greatest lies
    // between the points either side of the best.
    Point upper;
    upper.pressure = UpPressure;
    upper.state = inlet;
    Point best = upper, below;
    for (int k = 1;; ++k) {
        const double p = std::max(UpPressure * (1 - k * CoarseStep), If97::pTriple);
        below = expand(p);
        if (below.massVelocity <= best.massVelocity)
            break;
        if (p == If97::pTriple)
            throw If97::RangeError("The throat lies below the triple-point pressure, the lower "
                                   "limit of IAPWS-IF97");
        upper = best;
        best = below;
    }
    if (best.massVelocity > 0) {
        if (const std::optional<Point> corner = SaturationCorner(upper, below, H0, S0)) {
            best = *corner;
            if (path)
                path->Points.push_back({best.pressure, best.massVelocity, 1});
        } else {
            best = GreatestMassVelocity(below.pressure, upper.pressure, best, expand);
        }
    }

    Point at = best;
    if (DownPressure > best.pressure)
        at = expand(DownPressure);
    throat.Pressure = at.pressure;
    throat.Dryness = DrynessOf(at.state);
    throat.Volume = at.state.v;
    throat.MassVelocity = at.massVelocity;
    throat.Velocity = at.velocity;
    throat.Enthalpy = at.state.h;
    throat.H0 = H0;
    throat.S0 = S0;
    // The greatest G is where the flow is sonic; at a corner, between its one-sided values.
    throat.Mach = at.velocity == 0 ? 0.0
                  : at.pressure == best.pressure
                      ? 1.0
                      : Store(Div(at.velocity, If97SoundSpeed(at.state)));
    return ThroatFound;
}

TExitState If97NozzleExit(const TIf97Throat &throat, double DownPressure, double Efficiency,
                          double ThroatDiameter, TExitPath *path)
{
    const double ideal = If97::StatePS(DownPressure, throat.S0).h;
    const double drop = Store((static_cast<LD>(throat.Enthalpy) - ideal) * Efficiency);
    TExitState out;
    out.ExitVelocity = Store(Sqrt(2 * static_cast<LD>(drop) * JoulesPerKilojoule
                                  + static_cast<LD>(throat.Velocity) * throat.Velocity));
    const double he = Store(static_cast<LD>(throat.Enthalpy) - drop);
    const If97::State exit = If97::StatePH(DownPressure, he);
    out.ExitDryness = DrynessOf(exit);
    out.ExitVolume = exit.v;
    out.ExitMassVelocity = Store(Div(out.ExitVelocity, out.ExitVolume));
    out.AreaRatio = Store(Div(throat.MassVelocity, out.ExitMassVelocity));
    out.ExitKineticEnergy = KineticEnergy(out.ExitVelocity);
    out.ExitMach = Store(Div(out.ExitVelocity, If97SoundSpeed(exit)));
    out.ExitDiameter = Store(Sqrt(out.AreaRatio) * ThroatDiameter);
    if (path)
        *path = {throat.Enthalpy, throat.S0, ideal, he, exit.s};
    return out;
}
