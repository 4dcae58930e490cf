// Single-phase states on an isobar from h or s: the isobar is cut into stretches, one region
// (and one branch of region 3) each, and T is solved on the stretch whose values hold the target.

#include "if97/States.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace If97::Detail {
namespace {

constexpr double ValueTolerance = 1e-13; // relative to the target, or to 1 kJ/kg (K) near 0
constexpr double StepTolerance = 4 * std::numeric_limits<double>::epsilon();
constexpr int MaxIterations = 100;
// A value typed back from a shown end of the range (0 or 2000 deg C) may have crossed it by the
// round-off of a unit conversion; it still means that end.
constexpr double EndSlack = 1e-12;
constexpr int MaxStretches = 5;

struct Stretch
{
    Region region;
    Branch branch; // region 3's branch below Tc
    double Tlo;
    double Thi;
};

struct Isobar
{
    std::array<Stretch, MaxStretches> stretches{};
    int count = 0;
    int firstVapour = 0; // the first stretch above the saturation line, where there is one
    void Add(Region region, Branch branch, double Tlo, double Thi)
    {
        stretches[count++] = {.region = region, .branch = branch, .Tlo = Tlo, .Thi = Thi};
    }
};

Isobar Stretches(double p)
{
    Isobar line;
    if (p < pTriple) {
        line.Add(Region::R2, Branch::Vapour, Tt, T25);
    } else if (p < pc) {
        const double Ts = SaturationTemperatureOf(p);
        if (Ts <= T13) {
            line.Add(Region::R1, Branch::Liquid, Tt, Ts);
            line.firstVapour = line.count;
            line.Add(Region::R2, Branch::Vapour, Ts, T25);
        } else {
            const double TB23 = std::max(B23TemperatureOf(p), Ts);
            line.Add(Region::R1, Branch::Liquid, Tt, T13);
            line.Add(Region::R3, Branch::Liquid, T13, Ts);
            line.firstVapour = line.count;
            line.Add(Region::R3, Branch::Vapour, Ts, TB23);
            line.Add(Region::R2, Branch::Vapour, TB23, T25);
        }
    } else {
        const double TB23 = B23TemperatureOf(p);
        line.Add(Region::R1, Branch::Liquid, Tt, T13);
        line.Add(Region::R3, Branch::Liquid, T13, TB23);
        line.Add(Region::R2, Branch::Vapour, TB23, T25);
    }
    if (p <= p5Max)
        line.Add(Region::R5, Branch::Vapour, T25, TMax);
    return line;
}

Branch BranchAt(const Stretch &stretch, double T)
{
    return T >= Tc ? Branch::AboveCritical : stretch.branch;
}

// rhoGuess carries region 3's last density from one temperature to the next.
Properties At(const Stretch &stretch, double p, double T, double &rhoGuess)
{
    switch (stretch.region) {
    case Region::R1:
        return Region1(p, T);
    case Region::R3: {
        rhoGuess = Region3Density(p, T, BranchAt(stretch, T), rhoGuess);
        Properties props = Region3(rhoGuess, T);
        props.p = p;
        return props;
    }
    case Region::R5:
        return Region5(p, T);
    default:
        return Region2(p, T);
    }
}

double Value(const Properties &props, Target target)
{
    return target == Target::Enthalpy ? props.h : props.s;
}

double Slope(const Properties &props, Target target)
{
    return target == Target::Enthalpy ? props.cp : props.cp / props.T;
}

Located Found(const Properties &props, const Stretch &stretch)
{
    const bool liquid
        = stretch.region == Region::R1
          || (stretch.region == Region::R3 && BranchAt(stretch, props.T) == Branch::Liquid);
    return {.props = props, .region = stretch.region, .liquidSide = liquid};
}

// Bracketed Newton in T: value rises with T along an isobar (cp > 0).
Located SolveInStretch(const Stretch &stretch, double p, double value, Target target,
                       const Properties &low, const Properties &high)
{
    double rhoGuess = 0;
    double lo = stretch.Tlo;
    double hi = stretch.Thi;
    const double tolerance = ValueTolerance * std::max(std::abs(value), 1.0);
    double T
        = lo
          + (value - Value(low, target)) / (Value(high, target) - Value(low, target)) * (hi - lo);
    Properties props = low;
    for (int k = 0; k < MaxIterations; ++k) {
        props = At(stretch, p, T, rhoGuess);
        const double f = Value(props, target) - value;
        if (std::abs(f) <= tolerance)
            break;
        (f > 0 ? hi : lo) = T;
        const double slope = Slope(props, target);
        double next = T - f / slope;
        if (!(slope > 0) || !(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (hi - lo <= StepTolerance * T)
            break;
        T = next;
    }
    // Short of the value only next to the critical point, or in a sliver at a boundary, where
    // no state of this stretch has it.
    if (stretch.region == Region::R3 && std::abs(Value(props, target) - value) > tolerance) {
        const Properties met = Region3Meeting(p, value, target, props.rho, props.T);
        if (met.T >= stretch.Tlo && met.T <= stretch.Thi)
            props = met;
    }
    return Found(props, stretch);
}

[[noreturn]] void Unreachable(double p, Target target, bool above)
{
    const char *name = target == Target::Enthalpy ? "Enthalpy" : "Entropy";
    if (!above)
        throw RangeError(std::string(name)
                         + " below its value at 273.15 K (0 deg C), the lower limit of IAPWS-IF97");
    if (p <= p5Max)
        throw RangeError(
            std::string(name)
            + " above its value at 2273.15 K (2000 deg C), the upper limit of IAPWS-IF97");
    throw RangeError(
        std::string(name)
        + " above its value at 1073.15 K (800 deg C), the upper limit of IAPWS-IF97 above 50 MPa");
}

} // namespace

Located SolveOnIsobar(double p, double value, Target target, const SaturatedPair *saturated)
{
    const Isobar line = Stretches(p);
    // Region 3's ends lie on region 1, region 2 or the saturation line, whose values meet region
    // 3's to the formulation's consistency; they stand in for them and cost no density solve.
    // A value in the sliver between two regions' ends comes out at the boundary.
    const auto end = [&](int k, bool high) -> Properties {
        const Stretch &stretch = line.stretches[k];
        const double T = high ? stretch.Thi : stretch.Tlo;
        if (saturated && k + 1 == line.firstVapour && high)
            return saturated->liquid;
        if (saturated && k == line.firstVapour && !high)
            return saturated->vapour;
        const int neighbour = high ? k + 1 : k - 1;
        double rhoGuess = 0;
        if (stretch.region == Region::R3 && neighbour >= 0 && neighbour < line.count)
            return At(line.stretches[neighbour], p, T, rhoGuess);
        return At(stretch, p, T, rhoGuess);
    };
    // Above the dome the liquid stretches need no look.
    const bool vapourSide = saturated && value > Value(saturated->vapour, target);
    const int first = vapourSide ? line.firstVapour : 0;
    for (int k = first; k < line.count; ++k) {
        const Properties high = end(k, true);
        if (value > Value(high, target))
            continue;
        const Properties low = end(k, false);
        if (value < Value(low, target)) {
            if (k == 0 && Value(low, target) - value > EndSlack * std::max(std::abs(value), 1.0))
                Unreachable(p, target, false);
            double rhoGuess = 0;
            return Found(At(line.stretches[k], p, line.stretches[k].Tlo, rhoGuess),
                         line.stretches[k]);
        }
        return SolveInStretch(line.stretches[k], p, value, target, low, high);
    }
    const Stretch &top = line.stretches[line.count - 1];
    double rhoGuess = 0;
    const Properties highest = At(top, p, top.Thi, rhoGuess);
    if (value - Value(highest, target) > EndSlack * std::max(std::abs(value), 1.0))
        Unreachable(p, target, true);
    return Found(highest, top);
}

} // namespace If97::Detail
