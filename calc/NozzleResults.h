#pragma once

// What the nozzle calculations write, a row each: the id the windows and the command line both
// key on, the caption of a copy and of the command line's report, and the quantity.

#include "units/Quantities.h"

#include <vector>

enum class NozzleResult {
    ThroatPressure,
    ThroatVolume,
    ThroatDryness,
    ThroatMassVelocity,
    ThroatVelocity,
    ThroatMach,
    MassFlow,
    ThroatKineticEnergy, // the convergent-divergent nozzle from here on
    ExitVolume,
    ExitDryness,
    ExitMassVelocity,
    ExitVelocity,
    ExitKineticEnergy,
    ExitMach,
    AreaRatio,
    ExitDiameter,
};

struct NozzleResultRow
{
    NozzleResult result;
    const char *id;
    const char *caption;
    Quantity quantity;
};

const NozzleResultRow &Describe(NozzleResult result);

// The ids of what each nozzle tool writes, in its order.
const std::vector<const char *> &ConvergentResultIds();
const std::vector<const char *> &ConvergentDivergentResultIds();
