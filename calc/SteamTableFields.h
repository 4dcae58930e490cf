#pragma once

// What the steam-table query is given and what it writes, in the window's order.

#include "ResultField.h"
#include "steam/StmData.h"

enum class SteamTableResult {
    LiquidVolume,
    VapourVolume,
    LiquidEnthalpy,
    VapourEnthalpy,
    LiquidEntropy,
    VapourEntropy,
    Pressure,
    Temperature,
};

namespace SteamTableRows {
using enum SteamTableResult;
using Q = Quantity;
inline constexpr ResultRow<SteamTableResult> Rows[] = {
    {LiquidVolume, {"liquid_volume", "Specific Volume (Liq)", Q::SpecificVolume}},
    {VapourVolume, {"vapour_volume", "Specific Volume (Vap)", Q::SpecificVolume}},
    {LiquidEnthalpy, {"liquid_enthalpy", "Specific Enthalpy (Liq)", Q::Enthalpy}},
    {VapourEnthalpy, {"vapour_enthalpy", "Specific Enthalpy (Vap)", Q::Enthalpy}},
    {LiquidEntropy, {"liquid_entropy", "Specific Entropy (Liq)", Q::Entropy}},
    {VapourEntropy, {"vapour_entropy", "Specific Entropy (Vap)", Q::Entropy}},
    {Pressure, {"pressure", "Pressure", Q::Pressure}},
    {Temperature, {"temperature", "Temperature", Q::Temperature}},
};
} // namespace SteamTableRows

inline constexpr auto SteamTableResults = InEnumOrder(SteamTableRows::Rows);
static_assert(SteamTableResults.size() == std::size_t(SteamTableResult::Temperature) + 1);

// The key the query is asked by, in the order of TableKey: its option on the command line, its
// caption in a copy.
struct SteamTableKey
{
    const char *option;
    const char *caption;
    Quantity quantity;
    const char *what; // a tooltip's caption
    InputHint hint;
};
inline constexpr SteamTableKey SteamTableKeys[] = {
    {"temperature",
     "Temperature",
     Quantity::Temperature,
     "Saturation temperature",
     {"deg.C, 0 to below 374", "deg.F, 32 to below 705.2"}},
    {"pressure",
     "Pressure",
     Quantity::Pressure,
     "Saturation pressure",
     {"MPa absolute, 0.000612 to below 22.064",
      "psig, gauge (absolute pressure less 14.7 psi), -14.6 to below 3184.6"}},
};

inline constexpr const SteamTableKey &KeyOf(TableKey key)
{
    return SteamTableKeys[static_cast<std::size_t>(key)];
}

inline constexpr const ResultField &Describe(SteamTableResult result)
{
    return SteamTableResults[static_cast<std::size_t>(result)];
}
