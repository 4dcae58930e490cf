/*
 * An enum names each result of the Steam Properties tool and indexes a table of id, caption and
 * quantity, built and checked while compiling, from which Describe reads a row.
 */
#pragma once

// What the Steam Properties tool writes, in the window's order: the phase, then the properties.

#include "ResultField.h"

enum class PropertyResult {
    Phase,
    Pressure,
    Temperature,
    SaturationTemperature,
    Dryness,
    Volume,
    Density,
    Enthalpy,
    InternalEnergy,
    Entropy,
    Cp,
    Cv,
    SpeedOfSound,
    Viscosity,
};

namespace PropertyRows {
using enum PropertyResult;
using Q = Quantity;
// The rows must be written in the enum's order: InEnumOrder throws otherwise, and the constant
// fails to build.
inline constexpr ResultRow<PropertyResult> Rows[] = {
    {Phase, {"phase", "Phase", Q::Phase}},
    {Pressure, {"pressure", "Pressure", Q::Pressure}},
    {Temperature, {"temperature", "Temperature", Q::Temperature}},
    {SaturationTemperature, {"saturation_temperature", "Saturation temperature", Q::Temperature}},
    {Dryness, {"dryness", "Dryness fraction", Q::Dryness}},
    {Volume, {"volume", "Specific volume", Q::SpecificVolume}},
    {Density, {"density", "Density", Q::Density}},
    {Enthalpy, {"enthalpy", "Specific enthalpy", Q::Enthalpy}},
    {InternalEnergy, {"internal_energy", "Specific internal energy", Q::Enthalpy}},
    {Entropy, {"entropy", "Specific entropy", Q::Entropy}},
    {Cp, {"cp", "Isobaric heat capacity cp", Q::Entropy}},
    {Cv, {"cv", "Isochoric heat capacity cv", Q::Entropy}},
    {SpeedOfSound, {"speed_of_sound", "Speed of sound", Q::Velocity}},
    {Viscosity, {"viscosity", "Dynamic viscosity", Q::Viscosity}},
};
} // namespace PropertyRows

inline constexpr auto PropertyResults = InEnumOrder(PropertyRows::Rows);
// Ties the table's size to the last enumerator, so an enumerator added without its row stops the
// build.
static_assert(PropertyResults.size() == std::size_t(PropertyResult::Viscosity) + 1);

// A direct index, valid because the table is in enum order with one row for each value.
inline constexpr const ResultField &Describe(PropertyResult result)
{
    return PropertyResults[static_cast<std::size_t>(result)];
}
