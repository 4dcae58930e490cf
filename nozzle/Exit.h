#pragma once

#include "steam/StmData.h"

struct TExitState
{
    double ExitDryness = 0;
    double ExitVolume = 0;
    double ExitVelocity = 0;
    double ExitMassVelocity = 0;
    double ExitKineticEnergy = 0;
    double ExitMach = 0;
    double AreaRatio = 0;
    double ExitDiameter = 0;
};

// The states a chart of the expansion shows (kJ/kg, kJ/kg K).
struct TExitPath
{
    double ThroatEnthalpy = 0, ThroatEntropy = 0;
    double IdealEnthalpy = 0;                 // isentropic to the exit: entropy ThroatEntropy
    double ExitEnthalpy = 0, ExitEntropy = 0; // with the nozzle efficiency
};

// The exit of the diverging section: isentropic from the throat to DownPressure, with the
// enthalpy drop scaled by Efficiency (a fraction). Raises the floating-point errors, e.g.
// division by zero when DownPressure lies below the table.
TExitState NozzleExit(TStmData &store, double ThroatPressure, double ThroatDryness,
                      double ThroatVelocity, double MassVelocity, double DownPressure,
                      double Efficiency, double ThroatDiameter, TExitPath *path = nullptr);
