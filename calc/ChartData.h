#pragma once

// What a chart of a nozzle calculation draws, in the units of the calculation: the points the
// throat search visited, and the states of the expansion on an enthalpy-entropy diagram.

#include <optional>
#include <string>
#include <vector>

struct ChartState
{
    double entropy = 0;
    double enthalpy = 0;
};

struct ChartSearchPoint
{
    double pressure;
    double massVelocity;
    double dryness;
};

struct ChartData
{
    std::vector<ChartSearchPoint> search; // in the order visited
    ChartState inlet, throat;
    std::optional<ChartState> idealExit, actualExit; // the convergent-divergent nozzle only
    double efficiency = 0;                           // %, with the actual exit
    double throatPressure = 0, throatMassVelocity = 0;
    double downPressure = 0;
    bool choked = true;
    std::string pressureUnit, massVelocityUnit, enthalpyUnit, entropyUnit;
};

// The saturation line of a table file, liquid and vapour branches as (entropy, enthalpy) in the
// units of the system, from every row the file holds (a damaged or short file gives what is
// there); empty when the file cannot be read.
struct SaturationLine
{
    std::vector<ChartState> liquid, vapour;
};
