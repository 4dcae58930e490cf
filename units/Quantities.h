#pragma once

// Every quantity the windows show or read, with its unit texts in both systems and its
// conversions to and from S.I. One place for a unit text or an Imperial factor.

#include <string>

enum class UnitSystem { Imperial = 0, SI = 1 }; // the index of the units radio item

enum class Quantity {
    Pressure,              // MPa absolute | psig
    Temperature,           // deg C | deg F
    Superheat,             // deg C | deg F, a difference (the nozzle windows' captions)
    Diameter,              // mm | in
    SpecificVolume,        // m3/kg | ft3/lb
    Enthalpy,              // kJ/kg | Btu/lb
    Entropy,               // kJ/kg K | Btu/lb R
    MassVelocity,          // kg/s per m2 | lb/hr per sq.in
    Velocity,              // m/s | ft/s
    MassFlow,              // kg/s | lb/hr
    KineticEnergy,         // kJ/kg | Btu/lb
    Dryness,               // a fraction, never converted
    Ratio,                 // a plain number, never converted
    Percent,               // % in both systems, never converted
    Density,               // kg/m3 | lb/ft3
    Viscosity,             // micro-Pa s | lb/ft h
    Length,                // m | ft
    PressureDrop,          // MPa | psi, a difference: no gauge offset
    TemperatureDifference, // K | deg F difference (the pipe's superheat)
    Phase,                 // a word, such as "Wet steam"; no value
};

// The steam table labels its units bare ("MPascal"), the nozzle windows in brackets ("(MPa)").
enum class UnitForm { Bare, Bracketed };

// "" for a quantity without a unit.
std::string UnitText(Quantity quantity, UnitSystem system, UnitForm form);

// An S.I. value as shown in the system, and a typed value of the system in S.I. Both raise the
// overflow error for a result beyond the double range.
double ToShown(Quantity quantity, UnitSystem system, double si);
double FromTyped(Quantity quantity, UnitSystem system, double typed);
