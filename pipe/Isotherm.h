#pragma once

// The steam of an isothermal pipe: vapour at one temperature, at every pressure from the inlet's
// down, by IAPWS-IF97. Pressures here are in Pa, so that G^2 (kg^2/s^2 m^4) and the momentum
// integral (Pa kg/m3) share their unit.

namespace Pipe {

struct Vapour
{
    double volume = 0;          // v, m3/kg
    double compressibility = 0; // kappa_T, 1/Pa
    double sound = 0;           // w, m/s
};

class Isotherm
{
public:
    // The inlet is at inletPressure (Pa) and temperature (K); saturated: it is dry saturated
    // steam, whose pressure is the saturation pressure at the temperature.
    Isotherm(double inletPressure, double temperature, bool saturated);

    double InletPressure() const { return m_p1; }
    double Temperature() const { return m_T; }
    const Vapour &Inlet() const { return m_inlet; }
    double InletViscosity() const { return m_viscosity; } // Pa s

    double Volume(double p) const;
    Vapour At(double p) const;

    // The integral of dp/v from p up to the inlet pressure, to a relative 1e-10: by adaptive
    // Gauss-Legendre, and in closed form where a piece of region 3 is long enough for it.
    double Integral(double p) const;
    // The same from low to high, both at most the inlet pressure.
    double Integral(double low, double high) const;

private:
    // density carries one node's density to the next, where region 3's solve starts from it.
    double VolumeNear(double p, double &density) const;
    double Region3Piece(double low, double high) const;
    double Adaptive(double low, double high, double whole, double tolerance, int depth, int &panels,
                    double &density) const;
    double Panel(double low, double high, double &density) const;

    double m_p1, m_T;
    double m_saturation; // Pa: at and above it the vapour is the saturated vapour; 0 above Tc
    double m_boundary;   // Pa: the 2-3 boundary on this isotherm; 0 where it has none
    Vapour m_inlet;
    Vapour m_saturated;
    double m_viscosity;
};

// I(p) for a search that tries one pressure after another: each from the nearer of the inlet and
// the last pressure tried, so that a search closing on its root integrates short pieces. Each
// piece meets the integral's tolerance on its own length, and a search's pieces add up to a few
// times the whole at most.
class IntegralWalk
{
public:
    explicit IntegralWalk(const Isotherm &steam);
    double To(double p);

private:
    const Isotherm &m_steam;
    double m_last;     // Pa
    double m_integral; // I(m_last)
};

} // namespace Pipe
