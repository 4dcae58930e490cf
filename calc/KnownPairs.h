#pragma once

// The pairs of known values that fix a state of water or steam, in the order the Steam
// Properties window lists them. The window's captions and the command line's option names both
// come from here.

#include "units/Quantities.h"

#include <array>

enum class KnownPair {
    PressureTemperature,
    PressureEnthalpy,
    PressureEntropy,
    PressureDryness,
    TemperatureDryness,
};

struct KnownInput
{
    const char *option;  // the command line's name, "pressure"
    const char *caption; // the window's, "Pressure"
    Quantity quantity;
};

struct KnownPairRow
{
    KnownPair pair;
    const char *caption; // the radio item, "Pressure & Temperature"
    KnownInput first, second;
};

namespace KnownInputs {
inline constexpr KnownInput Pressure{"pressure", "Pressure", Quantity::Pressure};
inline constexpr KnownInput Temperature{"temperature", "Temperature", Quantity::Temperature};
inline constexpr KnownInput Enthalpy{"enthalpy", "Specific enthalpy", Quantity::Enthalpy};
inline constexpr KnownInput Entropy{"entropy", "Specific entropy", Quantity::Entropy};
inline constexpr KnownInput Dryness{"dryness", "Dryness fraction", Quantity::Dryness};
} // namespace KnownInputs

inline constexpr std::array<KnownPairRow, 5> KnownPairs = {{
    {KnownPair::PressureTemperature, "Pressure & Temperature", KnownInputs::Pressure,
     KnownInputs::Temperature},
    {KnownPair::PressureEnthalpy, "Pressure & Enthalpy", KnownInputs::Pressure,
     KnownInputs::Enthalpy},
    {KnownPair::PressureEntropy, "Pressure & Entropy", KnownInputs::Pressure, KnownInputs::Entropy},
    {KnownPair::PressureDryness, "Pressure & Dryness", KnownInputs::Pressure, KnownInputs::Dryness},
    {KnownPair::TemperatureDryness, "Temperature & Dryness", KnownInputs::Temperature,
     KnownInputs::Dryness},
}};

inline const KnownPairRow &PairRow(KnownPair pair)
{
    return KnownPairs[static_cast<std::size_t>(pair)];
}
