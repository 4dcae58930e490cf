#pragma once

// What the pipe-flow chart draws: the pressure, velocity and Mach number along the pipe, and
// the choke pressure as a line, all in the units of the calculation.

#include "units/Quantities.h"

#include <string>
#include <vector>

struct PipeChartPoint
{
    double distance = 0; // from the inlet
    double pressure = 0;
    double velocity = 0;
    double mach = 0;
};

struct PipeChartData
{
    std::vector<PipeChartPoint> points; // from the inlet (distance 0) to the outlet (the length)
    double length = 0;
    double chokePressure = 0;
    bool choked = false;
    UnitSystem system = UnitSystem::SI;
    std::string distanceUnit; // "(m)" or "(ft)"
    std::string pressureUnit;
    std::string velocityUnit;
};
