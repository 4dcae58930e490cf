#pragma once

// The two unit systems. Everything inside the calculations is S.I.: MPa absolute, degC, K,
// kJ/kg, kJ/kg K, m3/kg, m/s, kg/s per m2, mm, kg/s. Imperial pressures are gauge.

inline constexpr double AtmosphericPsi = 14.7;
inline constexpr double PsiPerMPa = 145;
inline constexpr double MmPerInch = 25.4;
inline constexpr double VolumeFactor = 16.02;
inline constexpr double EnergyFactor = 0.4299;
inline constexpr double EntropyFactor = 0.23883333333333334;
inline constexpr double VelocityFactor = 3.281;
inline constexpr double PoundsPerKg = 2.204;
inline constexpr double SecondsPerHour = 3600;
inline constexpr double MassVelocityFactor = 0.001422; // lb/s sq.in per kg/s sq.m

// Within S.I.
inline constexpr double JoulesPerKilojoule = 1000;
inline constexpr double PascalsPerMPa = 1000000;
inline constexpr long double MetresPerMm = 0.001L;
inline constexpr double ZeroCelsius = 273.15; // K
inline constexpr long double MicroPerUnit = 1e6L;

double PsigToMPa(double p);
double MPaToPsig(double p);
double FToC(double t);
double CToF(double t);

// Superheat is a temperature difference: no offset.
double FDiffToK(double dt);
double KToFDiff(double dt);

double InchesToMm(double d);
double MmToInches(double d);
