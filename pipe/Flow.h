#pragma once

// Isothermal flow of steam through a straight, horizontal pipe of constant bore: the momentum
// balance integrated along the pipe, I(p2) = G^2 (f L / (2 D) + ln(v2 / v1)), with I(p2) the
// integral of dp/v from p2 to p1 and f the Darcy factor at the inlet's Reynolds number. All in
// S.I. base units: Pa, m, kg/(s m2).

#include "Friction.h"
#include "Isotherm.h"

namespace Pipe {

struct Bore
{
    double diameter = 0;  // D, m
    double length = 0;    // L, m
    double roughness = 0; // e, m
};

// The most a pipe carries: where G v2 equals the isothermal sound speed sqrt(v / kappa_T).
struct Choke
{
    double pressure = 0;     // p*, Pa
    double massVelocity = 0; // G*, kg/(s m2)
};

class Flow
{
public:
    Flow(const Isotherm &steam, const Bore &bore);

    double Reynolds(double massVelocity) const;
    Friction FrictionAt(double massVelocity) const;

    const Choke &Choked() const { return m_choke; }

    // G through the pipe with the outlet at p2, for p* <= p2 <= p1, to a relative 1e-12.
    double MassVelocity(double outlet) const;
    // The outlet pressure on the subsonic branch that passes G, for 0 <= G <= G*.
    double OutletPressure(double massVelocity) const;

    // The distance from the inlet where the pressure has fallen to p, for a flow of G.
    double Distance(double p, double massVelocity, double integral) const;

    const Isotherm &Steam() const { return m_steam; }
    const Bore &Pipe() const { return m_bore; }

private:
    Choke FindChoke() const;
    double ChokeResidual(double p, IntegralWalk &walk) const;

    const Isotherm &m_steam;
    Bore m_bore;
    Choke m_choke;
};

} // namespace Pipe
