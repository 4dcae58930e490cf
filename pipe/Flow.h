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

// The most a pipe carries: the largest G below phi(p) = 1/sqrt(v kappa_T), where the steam moves
// at the isothermal sound speed, at every pressure between the outlet and the inlet. It chokes at
// the outlet, or next to the critical point, where phi is least at the inlet, at the inlet.
struct Choke
{
    double pressure = 0;     // p*, Pa: where G v reaches the isothermal sound speed
    double massVelocity = 0; // G*, kg/(s m2)
    bool atInlet = false;
};

// What a pipe passes to a downstream pressure.
struct Discharge
{
    double massVelocity = 0; // kg/(s m2)
    double outlet = 0;       // Pa
    bool choked = false;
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
    // G and the outlet for a downstream pressure: below the outlet of G* the flow is choked.
    Discharge ToDownstream(double downstream) const;

    // The distance from the inlet where the pressure has fallen to p, for a flow of G.
    double Distance(double p, double massVelocity, double integral) const;

    const Isotherm &Steam() const { return m_steam; }
    const Bore &Pipe() const { return m_bore; }

private:
    Choke FindChoke(const Choke &outlet) const;
    Choke OutletChoke() const;
    double ChokeResidual(double p, IntegralWalk &walk) const;
    double SubsonicOutlet(double massVelocity, double low) const;

    const Isotherm &m_steam;
    Bore m_bore;
    Choke m_choke;
    // Pa: the outlet's choke, where G = phi there; a subsonic outlet of any G below G* lies above.
    double m_subsonicFloor = 0;
};

} // namespace Pipe
