#pragma once

// Throat quantities the nozzle windows show besides NozzleThroat's outputs.

// pi/4 to seven figures, as the flow-rate formula has always used it: not a misprint of
// 0.7853982, and changing it would change every mass flow shown.
inline constexpr double QuarterPiAsPublished = 0.7853975;

double ThroatVelocity(double MassVelocity, double ThroatVolume);   // m/s
double MassFlowRate(double ThroatDiameterMm, double MassVelocity); // kg/s
double KineticEnergy(double velocity);                             // kJ/kg
