#pragma once

// How the public pairs assemble a State from the regions' properties.

#include "if97/Regions.h"

namespace If97::Detail {

// Both phases at (p, T) on the saturation line; one and the same state at the critical point.
struct SaturatedPair
{
    Properties liquid;
    Properties vapour;
};

SaturatedPair SaturatedPhases(double p, double T);

// A state on the saturation line from its phases, x from 0 to 1.
State OnSaturationLine(const SaturatedPair &phases, double p, double T, double x);

// A single-phase state; liquidSide says which side of the saturation line its equation holds.
State SingleState(const Properties &props, Region region, bool liquidSide);

// The single-phase state on the isobar p whose h or s is value. Wet values are the caller's:
// when the isobar crosses the saturation line, saturated holds its phases and value lies
// outside them. Throws RangeError when the isobar does not reach value.
struct Located
{
    Properties props;
    Region region;
    bool liquidSide;
};
Located SolveOnIsobar(double p, double value, Target target, const SaturatedPair *saturated);

Region RegionOf(double p, double T);
Located LocatePT(double p, double T);

// value or props itself; throws RangeError when a value or a property is not finite.
double Finite(double value);
const Properties &Finite(const Properties &props);

} // namespace If97::Detail
