#pragma once

#include "steam/StmData.h"

inline constexpr double CpSuperheat = 2.2;       // kJ/kg K, superheat allowance at the inlet
inline constexpr double AbsoluteOffset = 273;    // Tsat + 273 in the superheat entropy
inline constexpr double IsentropicIndex = 1.035; // sonic velocity, for every state

struct TExpansion
{
    double Dryness = 0; // may leave 0..1: the saturation mixture is extrapolated
    double Volume = 0;
    double Velocity = 0;
};

// Wet steam as a linear mix of saturated liquid and vapour; a dryness outside 0..1
// extrapolates. SaturationDryness is the inverse: the dryness at which the mix gives value.
double SaturationMix(double liquid, double vapour, double x);
double SaturationDryness(double value, double liquid, double vapour);

// Looks up UpPressure and sets H0 and S0 from the store's LastRow; returns the lookup's status.
int InletState(TStmData &store, TSatState &state, double UpPressure, double UpDryness,
               double UpSuperheat, double &H0, double &S0);

// Isentropic expansion from (H0, S0) to the pressure of the store's latest lookup. A negative
// enthalpy drop (expanding back to the upstream pressure) means no flow.
TExpansion ExpandIsentropic(const TStmData &store, double H0, double S0);
// The same in extended precision, for a step whose intermediates leave the double range (a
// superheat near 1e308 makes a drop whose 2000 x drop does); it raises only where the results
// themselves do not fit a double.
TExpansion ExpandIsentropicExtended(const TStmData &store, double H0, double S0);

// velocity / sqrt(IsentropicIndex x P[Pa] x v), uncapped.
double MachNumber(double velocity, double pressure, double volume);
