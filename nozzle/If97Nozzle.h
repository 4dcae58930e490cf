#pragma once

// The nozzles with IAPWS-IF97 steam: the same throat and exit as the table model (Throat.h,
// Exit.h), with every state from the engine. Wet steam is the equilibrium mixture, the throat the
// pressure of the greatest isentropic mass velocity, and the Mach number the velocity over the
// equilibrium speed of sound. A state the engine cannot give raises If97::RangeError; arithmetic
// faults raise the calculator's floating-point errors.

#include "Exit.h"
#include "Throat.h"

namespace If97 {
struct State;
}

// The throat as the IF97 search finds it, with the inlet it started from.
struct TIf97Throat
{
    double Pressure = 0;     // MPa absolute
    double Dryness = 0;      // 1 for steam still superheated there, 0 for liquid
    double Volume = 0;       // m3/kg
    double MassVelocity = 0; // kg/s per m2
    double Velocity = 0;     // m/s
    double Mach = 0;         // 1 at a choked throat; V over the sound speed at any other
    double Enthalpy = 0;     // kJ/kg, isentropic from the inlet
    double H0 = 0, S0 = 0;   // the inlet's enthalpy and entropy
};

// The search ends when the pressure is known to this fraction: the mass velocity is flat at its
// greatest, so the pressure's error enters it squared, far below a relative 1e-9.
inline constexpr double If97ThroatTolerance = 2e-6;

// The inlet: a non-zero superheat gives the state at (UpPressure, Tsat + UpSuperheat), otherwise
// the mixture of dryness UpDryness at UpPressure. Returns ThroatFailed (Throat.h) when there is
// no upstream state (UpPressure not above 0). An unchoked flow (DownPressure above the throat
// found) takes the downstream pressure as its throat, with no flow at all when that is the
// upstream pressure.
int If97NozzleThroat(double UpPressure, double UpDryness, double UpSuperheat, double DownPressure,
                     TIf97Throat &throat, TSearchPath *path = nullptr);

// The exit of the diverging section from a choked throat, as NozzleExit computes it: the
// isentropic drop to DownPressure scaled by Efficiency (a fraction).
TExitState If97NozzleExit(const TIf97Throat &throat, double DownPressure, double Efficiency,
                          double ThroatDiameter, TExitPath *path = nullptr);

// The equilibrium speed of sound (m/s): IF97's w for a single phase; for wet steam the
// homogeneous mixture's v sqrt(-(dp/dv) at constant s).
double If97SoundSpeed(const If97::State &state);
