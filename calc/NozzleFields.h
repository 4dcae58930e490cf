/*
 * Gathers what the nozzle tools take and write. The typed fields are bound by member pointer to
 * input rows, each with an option name, caption, quantity and a hint per unit system. Result rows
 * are keyed by NozzleResult. The convergent tool uses a prefix of each table and the
 * convergent-divergent tool the whole, so the shared rows must stay first. The result rows are put
 * in enum order and checked against the enum's size at compile time, so Describe can index them by
 * enumerator.
 */
#pragma once

// What the nozzle tools are given and what they write: the command line's option names, the
// windows' captions and hints, and the ids both front ends key on.

#include "ResultField.h"

#include <string>

// The texts of the nozzle windows' fields, exactly as typed.
struct NozzleFields
{
    // These are kept as text so each tool reads them with its own separator and unit system.
    std::string upPressure = {};
    std::string dryness = {};
    std::string superheat = {};
    std::string throatDiameter = {};
    std::string downPressure = {};
    std::string efficiency = {}; // the convergent-divergent nozzle only
};

using NozzleInput = ToolInput<NozzleFields>;

// The convergent nozzle's inputs; the convergent-divergent nozzle's add the efficiency.
inline constexpr NozzleInput NozzleInputs[] = {
    {"up-pressure",
     "Upstream pressure",
     Quantity::Pressure,
     &NozzleFields::upPressure,
     {"MPa absolute", "psig, gauge (absolute pressure less 14.7 psi)"}},
    {"dryness",
     "Dryness fraction",
     Quantity::Dryness,
     &NozzleFields::dryness,
     {"0 to 1 (1 for superheated steam)", "0 to 1 (1 for superheated steam)"}},
    {"superheat",
     "Superheat above saturation",
     Quantity::Superheat,
     &NozzleFields::superheat,
     {"deg.C difference, 0 for wet or saturated steam",
      "deg.F difference, 0 for wet or saturated steam"}},
    {"throat-diameter",
     "Throat diameter",
     Quantity::Diameter,
     &NozzleFields::throatDiameter,
     {"mm", "in"}},
    {"down-pressure",
     "Downstream pressure",
     Quantity::Pressure,
     &NozzleFields::downPressure,
     {"MPa absolute, not above the upstream pressure",
      "psig, gauge, not above the upstream pressure"}},
    {"efficiency",
     "Nozzle efficiency",
     Quantity::Percent,
     &NozzleFields::efficiency,
     {"%, 0 to 100", "%, 0 to 100"}},
};
// These are the first five rows, everything before the efficiency, which therefore has to stay the
// last input.
inline constexpr std::span<const NozzleInput> ConvergentInputs(NozzleInputs, 5);
inline constexpr std::span<const NozzleInput> ConvergentDivergentInputs(NozzleInputs);

// The order is the order of writing. ConvergentResults takes the first MassFlow + 1 = 7 entries,
// so the convergent results must stay ahead of ThroatKineticEnergy.
enum class NozzleResult {
    ThroatPressure,
    ThroatVolume,
    ThroatDryness,
    ThroatMassVelocity,
    ThroatVelocity,
    ThroatMach,
    MassFlow,
    ThroatKineticEnergy, // the convergent-divergent nozzle from here on
    ExitVolume,
    ExitDryness,
    ExitMassVelocity,
    ExitVelocity,
    ExitKineticEnergy,
    ExitMach,
    AreaRatio,
    ExitDiameter,
};

namespace NozzleRows {
using enum NozzleResult;
using Q = Quantity;
// Each row pairs an enumerator with the id both front ends key on, the caption and the quantity.
inline constexpr ResultRow<NozzleResult> Rows[] = {
    {ThroatPressure, {"throat_pressure", "Throat pressure", Q::Pressure}},
    {ThroatVolume, {"throat_volume", "Throat specific volume", Q::SpecificVolume}},
    {ThroatDryness, {"throat_dryness", "Throat dryness fraction", Q::Dryness}},
    {ThroatMassVelocity, {"throat_mass_velocity", "Throat mass velocity", Q::MassVelocity}},
    {ThroatVelocity, {"throat_velocity", "Throat velocity", Q::Velocity}},
    {ThroatMach, {"throat_mach", "Throat Mach number", Q::Ratio}},
    {MassFlow, {"mass_flow", "Mass flow rate", Q::MassFlow}},
    {ThroatKineticEnergy, {"throat_kinetic_energy", "Throat kinetic energy", Q::KineticEnergy}},
    {ExitVolume, {"exit_volume", "Exit specific volume", Q::SpecificVolume}},
    {ExitDryness, {"exit_dryness", "Exit dryness fraction", Q::Dryness}},
    {ExitMassVelocity, {"exit_mass_velocity", "Exit mass velocity", Q::MassVelocity}},
    {ExitVelocity, {"exit_velocity", "Exit velocity", Q::Velocity}},
    {ExitKineticEnergy, {"exit_kinetic_energy", "Exit kinetic energy", Q::KineticEnergy}},
    {ExitMach, {"exit_mach", "Exit Mach number", Q::Ratio}},
    {AreaRatio, {"area_ratio", "Outlet area/Throat area", Q::Ratio}},
    {ExitDiameter, {"exit_diameter", "Exit diameter", Q::Diameter}},
};
} // namespace NozzleRows

inline constexpr auto NozzleResults = InEnumOrder(NozzleRows::Rows);
// Compilation fails if an enumerator and its row are not added or removed together. The 16
// enumerators need 16 entries.
static_assert(NozzleResults.size() == std::size_t(NozzleResult::ExitDiameter) + 1);

// What each nozzle tool writes, in its order.
inline constexpr ResultTable ConvergentResults(NozzleResults.data(),
                                               std::size_t(NozzleResult::MassFlow) + 1);
// Every row, 16 in all, ThroatPressure to ExitDiameter.
inline constexpr ResultTable ConvergentDivergentResults(NozzleResults);

// Indexing by the enumerator's value holds only because NozzleResults is in enum order.
inline constexpr const ResultField &Describe(NozzleResult result)
{
    return NozzleResults[static_cast<std::size_t>(result)];
}
