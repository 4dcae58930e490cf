#pragma once

// IAPWS-IF97 (the 2007 revised release) for water and steam, with the IAPWS 2008 viscosity in
// its industrial form. Units are the formulation's own: MPa, K, m3/kg, kg/m3, kJ/kg, kJ/kg K,
// m/s, 1/MPa, Pa s. Every entry point either returns a state inside IF97's range or throws
// If97::RangeError naming the limit it crossed; no NaN or infinity leaves this room.

#include "arith/CalcErrors.h"

#include <optional>

namespace If97 {

class RangeError : public CalcError
{
public:
    using CalcError::CalcError;
};

enum class Region { R1 = 1, R2 = 2, R3 = 3, R4 = 4, R5 = 5 };

// Single-phase states: "Supercritical fluid" above both pc and Tc; "Compressed liquid" on the
// liquid side of the saturation line (a (p, T) on the line itself included, as its properties are
// the liquid's) and at p >= pc, T <= Tc; "Superheated steam" otherwise. The critical point itself
// is none of these: the saturation line ends there and both phases are one.
enum class Phase {
    CompressedLiquid,
    SuperheatedSteam,
    WetSteam,
    SaturatedLiquid,
    SaturatedSteam,
    SupercriticalFluid,
    CriticalPoint,
};

// The phase as the Steam Properties tool names it ("Compressed liquid", ...).
const char *PhaseText(Phase phase);

// A single-phase state (or one saturated phase) with every property the tools show.
struct Properties
{
    double p = 0;      // MPa
    double T = 0;      // K
    double v = 0;      // m3/kg
    double rho = 0;    // kg/m3
    double u = 0;      // kJ/kg
    double h = 0;      // kJ/kg
    double s = 0;      // kJ/kg K
    double cp = 0;     // kJ/kg K
    double cv = 0;     // kJ/kg K
    double w = 0;      // m/s
    double kappaT = 0; // isothermal compressibility -(1/v)(dv/dp)_T, 1/MPa
};

// A state of any phase. For a wet state the two-phase mixture's v, u, h, s are linear in the
// dryness; cp, cv, w, kappaT and the viscosity are not defined and stay empty. Every state on the
// saturation line (wet, saturated liquid, saturated steam) has region R4; saturated phases carry
// the properties of their own phase.
struct State
{
    Phase phase = Phase::CompressedLiquid;
    Region region = Region::R1;
    double p = 0;                    // MPa
    double T = 0;                    // K
    double v = 0;                    // m3/kg
    double rho = 0;                  // kg/m3
    double u = 0;                    // kJ/kg
    double h = 0;                    // kJ/kg
    double s = 0;                    // kJ/kg K
    std::optional<double> Tsat;      // K, for pTriple <= p < pc
    std::optional<double> x;         // dryness, for states on the saturation line
    std::optional<double> cp;        // kJ/kg K
    std::optional<double> cv;        // kJ/kg K
    std::optional<double> w;         // m/s
    std::optional<double> kappaT;    // 1/MPa
    std::optional<double> viscosity; // Pa s
};

// Constants of the formulation.
inline constexpr double R = 0.461526;            // kJ/kg K
inline constexpr double Tc = 647.096;            // K
inline constexpr double pc = 22.064;             // MPa
inline constexpr double rhoc = 322.0;            // kg/m3
inline constexpr double Tt = 273.15;             // K, the lower limit of the range (0 deg C)
inline constexpr double pTriple = 611.212677e-6; // MPa

// Region 4: the saturation line, from 273.15 K (pTriple) to the critical point, where both are
// held to end exactly at (pc, Tc).
double SaturationPressure(double T);    // MPa
double SaturationTemperature(double p); // K

// The boundary between regions 2 and 3, from 623.15 K (16.529 MPa) to 863.15 K (100 MPa).
double B23Pressure(double T);    // MPa
double B23Temperature(double p); // K

// Saturated liquid and saturated vapour at T (273.15 K to Tc), solved on the forward equation of
// their region (region 3 above 623.15 K) at the saturation pressure; at Tc both are the critical
// state.
Properties SaturatedLiquid(double T);
Properties SaturatedVapour(double T);

// Single-phase properties at (p, T) in the region that holds it; on the saturation line itself,
// the liquid's (region 1, or region 3's liquid above 623.15 K).
Properties PropertiesPT(double p, double T);

// PropertiesPT(p, T).v alone, for callers that evaluate hundreds of states along one isotherm and
// need nothing else (the pipe's integral of dp/v): in region 2 a sixth of the sums, in region 3
// the density solve alone. densityGuess (kg/m3) is a state's close by on the isotherm, the last
// one's, from which region 3's density is solved in a few steps; a guess that leads off the
// state's branch falls back on the bracketed solve, so any guess gives the same v to the solve's
// accuracy. 0 for none, which gives PropertiesPT's bits.
double VolumePT(double p, double T, double densityGuess = 0);

// The integral of dp/v along the isotherm T on region 3's vapour side (all of region 3 above Tc),
// from pLow up to pHigh (MPa), MPa kg/m3: from the 2-3 boundary at the lowest up to the
// saturation line below Tc, 100 MPa above it. In closed form, as region 3's p(rho) makes rho dp a
// polynomial in rho: two density solves however close the critical point, where a quadrature in p
// needs hundreds. Being a difference of two values of its antiderivative, it loses up to about
// 1e-15 pHigh / (pHigh - pLow) to rounding.
double Region3VapourIntegral(double pLow, double pHigh, double T);

// The region whose equation PropertiesPT uses at (p, T).
Region RegionPT(double p, double T);

// The critical point, (pc, Tc) at rhoc, as every pair below names it: region 3's properties
// there, with Tsat = Tc (where the saturation line ends) and without cp, cv, w and kappaT. Real
// water's cp, cv and compressibility grow without bound there and its speed of sound falls to 0;
// region 3's equation, an analytic fit, cannot follow (its cp there is -7.7e11) and its finite cv
// and w are not water's. No dryness: both phases are the same state.
State CriticalState();

// The states of the Steam Properties tool. StatePH and StatePS give back h and s to 1e-10
// (relative, or absolute next to 0); inside the dome they give wet steam, and exactly the
// saturated phase's h or s gives that saturated phase. StatePX takes pTriple <= p <= pc,
// StateTX 273.15 K <= T <= Tc, both 0 <= x <= 1. Exactly at the critical point each gives
// CriticalState(): StatePT at (pc, Tc); StatePX at pc and StateTX at Tc, keeping the x given;
// StatePH and StatePS at pc and the critical h or s to the 1e-10 they give back.
State StatePT(double p, double T);
State StatePH(double p, double h);
State StatePS(double p, double s);
State StatePX(double p, double x);
State StateTX(double T, double x);

// IAPWS 2008, industrial form (no critical enhancement), Pa s; rho and T must be positive.
double Viscosity(double rho, double T);

} // namespace If97
