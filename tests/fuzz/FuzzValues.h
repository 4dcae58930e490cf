#pragma once

// The values of the core's result structs, read member by member: walking a struct through a
// pointer to its first member is undefined behaviour, however the members lie.

#include "nozzle/Exit.h"
#include "steam/StmData.h"

#include <array>

// A member added to either struct must join its list here.
static_assert(sizeof(TExitState) == 8 * sizeof(double));
static_assert(sizeof(TSatState) == 8 * sizeof(double));

inline std::array<double, 8> Values(const TExitState &e)
{
    return {e.ExitDryness,       e.ExitVolume, e.ExitVelocity, e.ExitMassVelocity,
            e.ExitKineticEnergy, e.ExitMach,   e.AreaRatio,    e.ExitDiameter};
}

inline std::array<double, 8> Values(const TSatState &s)
{
    return {s.LiqVol, s.VapVol, s.LiqEnh, s.VapEnh, s.LiqEnt, s.VapEnt, s.Pressure, s.Temp};
}
