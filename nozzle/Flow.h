#pragma once

// Throat quantities the nozzle windows show besides NozzleThroat's outputs.

inline constexpr double QuarterPi = 0.7853975; // as the flow-rate formula has always used it

double ThroatVelocity(double MassVelocity, double ThroatVolume);   // m/s
double MassFlowRate(double ThroatDiameterMm, double MassVelocity); // kg/s
double KineticEnergy(double velocity);                             // kJ/kg
