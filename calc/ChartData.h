#pragma once

// What a chart of a nozzle calculation draws, in the units of the calculation: the points the
// throat search visited, and the states of the expansion on an enthalpy-entropy diagram.

#include "units/Quantities.h"

#include <optional>
#include <string>
#include <vector>

struct ChartState
{
    double entropy = 0;
    double enthalpy = 0;
    bool operator==(const ChartState &) const = default;
};

struct ChartSearchPoint
{
    double pressure;
    double massVelocity;
    double dryness;
    bool operator==(const ChartSearchPoint &) const = default;
};

// A point of the mass velocity against the pressure.
struct MassVelocityPoint
{
    double pressure = 0, massVelocity = 0;
    bool operator==(const MassVelocityPoint &) const = default;
};

// The saturation line, liquid and vapour branches as (entropy, enthalpy) in the units of the
// system.
struct SaturationLine
{
    std::vector<ChartState> liquid, vapour;
    bool operator==(const SaturationLine &) const = default;
};

// A named line of the diagram (an isobar, a line of constant dryness), in drawing order.
struct ChartLine
{
    std::string name;
    std::vector<ChartState> points;
    bool operator==(const ChartLine &) const = default;
};

// The other steam model's throat and exits for the same inputs, so the departure shows.
struct ChartComparison
{
    std::string model;
    ChartState throat;
    double throatPressure = 0;
    std::optional<ChartState> idealExit, actualExit;
    bool operator==(const ChartComparison &) const = default;
};

struct ChartData
{
    std::vector<ChartSearchPoint> search; // in the order visited
    ChartState inlet, throat;
    std::optional<ChartState> idealExit, actualExit; // the convergent-divergent nozzle only
    double efficiency = 0;                           // %, with the actual exit
    double inletPressure = 0, throatPressure = 0, throatMassVelocity = 0;
    double downPressure = 0; // the exits' too
    bool choked = true;
    UnitSystem system = UnitSystem::SI; // of every value above and below
    std::string pressureUnit, massVelocityUnit, enthalpyUnit, entropyUnit;
    std::string model; // the steam model of the calculation
    // Filled when the chart is first shown (CompleteChart, NozzleChart.h), at the window's asking.
    std::optional<ChartComparison> other; // none when the other model has no result
    SaturationLine saturation;            // of the model in use
    std::vector<ChartLine> isobars, drynessLines;
    // IF97's isentropic expansion from the inlet, by rising pressure: its search visits too few
    // points to show the curve, where the table model's stepped search draws it.
    std::vector<MassVelocityPoint> massVelocityLine;
    bool operator==(const ChartData &) const = default;
};

// The pressures whose isobars the diagram draws, MPa absolute; none for an exit the nozzle lacks.
struct ChartPressures
{
    double inlet = 0, throat = 0;
    std::optional<double> exit;
};
