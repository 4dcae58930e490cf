#pragma once

// The pairs of known values that fix a state of water or steam, in the order the Steam
// Properties window lists them. The window's captions and the command line's option names both
// come from here.

#include "ResultField.h"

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
    InputHint hint;
};

struct KnownPairRow
{
    KnownPair pair;
    const char *caption; // the radio item, "Pressure & Temperature"
    KnownInput first, second;
};

namespace KnownInputs {
inline constexpr KnownInput Pressure{
    "pressure",
    "Pressure",
    Quantity::Pressure,
    {"MPa absolute, above 0 to 100 (to 50 above 800 deg.C)",
     "psig, gauge (absolute pressure less 14.7 psi), above -14.7 to 14485.3"}};
inline constexpr KnownInput Temperature{"temperature",
                                        "Temperature",
                                        Quantity::Temperature,
                                        {"deg.C, 0 to 2000 (to 373.946 with a dryness)",
                                         "deg.F, 32 to 3632 (to 705.1 with a dryness)"}};
inline constexpr KnownInput Enthalpy{
    "enthalpy", "Specific enthalpy", Quantity::Enthalpy, {"kJ/kg", "Btu/lb"}};
inline constexpr KnownInput Entropy{
    "entropy", "Specific entropy", Quantity::Entropy, {"kJ/kg K", "Btu/lb R"}};
inline constexpr KnownInput Dryness{
    "dryness",
    "Dryness fraction",
    Quantity::Dryness,
    {"0 (saturated liquid) to 1 (saturated steam)", "0 (saturated liquid) to 1 (saturated steam)"}};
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
