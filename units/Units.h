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

double PsigToMPa(double p);
double MPaToPsig(double p);
double FToC(double t);
double CToF(double t);

// Superheat is a temperature difference: no offset.
double FDiffToK(double dt);

// Products with the named factors, evaluated as the windows write them.
double ToImperialVolume(double v);
double ToImperialEnergy(double h);
double ToImperialEntropy(double s);
double ToImperialVelocity(double q);
double ToImperialMassFlow(double m);
// Shown under "(lb/hr sq.in)", so the per-second factor is carried to hours.
double ToImperialMassVelocity(double g);
double InchesToMm(double d);
double MmToInches(double d);
