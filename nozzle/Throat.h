#pragma once

#include "steam/StmData.h"

#include <vector>

inline constexpr double StepDivisorStart = 5;  // then x StepDivisorFactor each stage
inline constexpr double StepDivisorFactor = 5; // 5, 25, 125, ...
inline constexpr double SearchTolerance = 0.000001;
// A stage of a proper table walks a handful of points past its start; one that walks further has
// found a mass velocity still rising at zero pressure (a damaged table) and no throat.
inline constexpr int MaxStagePoints = 1000;

// What a chart of the search shows: every point it visited, in order, and the inlet state.
struct TSearchPoint
{
    double Pressure;     // MPa absolute
    double MassVelocity; // kg/s per m2
    double Dryness;
};
struct TSearchPath
{
    std::vector<TSearchPoint> Points;
    double H0 = 0, S0 = 0; // the inlet's enthalpy and entropy
};

inline constexpr int ThroatFound = 1;
inline constexpr int ThroatFailed = 0;
// A downstream pressure below any throat: the search's result is the choked throat.
inline constexpr double ChokedDownPressure = 0;

// Finds the throat by a downward stepped search for the greatest isentropic mass velocity;
// an unchoked flow (DownPressure above the throat) takes the downstream pressure instead.
// Returns ThroatFound, or ThroatFailed with nothing meaningful in the outputs when there is no
// upstream state (UpPressure not above 0 or outside the table), no flow at all, or no throat.
int NozzleThroat(TStmData &store, TSatState &state, double UpPressure, double UpDryness,
                 double UpSuperheat, double DownPressure, double &ThroatPressure,
                 double &ThroatDryness, double &ThroatVolume, double &MassVelocity,
                 TSearchPath *path = nullptr);
