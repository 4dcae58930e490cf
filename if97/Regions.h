#pragma once

// The room's own parts: the basic equation of each region and the limits between them.

#include "if97/If97.h"

namespace If97::Detail {

inline constexpr double T13 = 623.15;       // K, regions 1 and 3 meet here
inline constexpr double T23Max = 863.15;    // K, the boundary of regions 2 and 3 ends here
inline constexpr double T25 = 1073.15;      // K, regions 2 and 5 meet here
inline constexpr double TMax = 2273.15;     // K
inline constexpr double pMax = 100;         // MPa
inline constexpr double p5Max = 50;         // MPa, the ceiling of region 5
inline constexpr double KiloPerUnit = 1000; // kJ -> J, kPa -> MPa

// A Gibbs region's dimensionless derivatives, each multiplied by its variables:
// pg = pi * dg/dpi, ppg = pi^2 * d2g/dpi2, tg = tau * dg/dtau, ttg, ptg = pi * tau * d2g/dpidtau.
struct GibbsDerivatives
{
    double g = 0;
    double pg = 0;
    double ppg = 0;
    double tg = 0;
    double ttg = 0;
    double ptg = 0;
};

Properties FromGibbs(double p, double T, const GibbsDerivatives &d);

Properties Region1(double p, double T);
Properties Region2(double p, double T);
double Region2Volume(double p, double T); // Region2(p, T).v without the rest
Properties Region5(double p, double T);

// Region 3 holds liquid-like and vapour-like states below the critical temperature; their
// densities are different roots of the same p(rho, T).
enum class Branch { Liquid, Vapour, AboveCritical };

Branch Region3Branch(double p, double T);
Properties Region3(double rho, double T);
double Region3Pressure(double rho, double T);
// The density on the branch, to a relative 1e-14; guess, when positive, is a nearby density of
// the same branch and saves iterations.
double Region3Density(double p, double T, Branch branch, double guess = 0);
// The same root from any start: Newton from guess while it stays on the branch, else the
// bracketed solve above, which is also the one for guess 0. For walks along an isotherm, where
// the last state's density is close.
double Region3DensityFrom(double p, double T, Branch branch, double guess);
// The integral of rho dp along the isotherm from the state of density rhoLow to that of rhoHigh,
// MPa kg/m3.
double Region3DensityIntegral(double T, double rhoLow, double rhoHigh);

// The property of a single-phase state that the inverse pairs solve for.
enum class Target { Enthalpy, Entropy };

// Region 3's state at p whose h or s is value, by Newton in (rho, T) from a state next to it.
// Next to the critical point cp grows without bound and T alone no longer resolves h or s; rho
// and T together still do.
Properties Region3Meeting(double p, double value, Target target, double rho, double T);

// Saturation and the 2-3 boundary without range checks, for callers that stay inside.
double SaturationPressureOf(double T);
double SaturationTemperatureOf(double p);
double B23TemperatureOf(double p);

} // namespace If97::Detail
