/*
 * Describes each nozzle result and gives the two tools' id lists. The row table is checked at
 * compile time to be complete and in enum order, which lets Describe index it directly. Each id
 * list is filtered from the table once, on its first call, and the same vector is returned
 * afterwards.
 */
#include "NozzleResults.h"

#include <iterator>

namespace {

using enum NozzleResult;

// In the order of the enum, which is the order the calculations write them.
constexpr NozzleResultRow Rows[] = {
    {ThroatPressure, "throat_pressure", "Throat pressure", Quantity::Pressure},
    {ThroatVolume, "throat_volume", "Throat specific volume", Quantity::SpecificVolume},
    {ThroatDryness, "throat_dryness", "Throat dryness fraction", Quantity::Dryness},
    {ThroatMassVelocity, "throat_mass_velocity", "Throat mass velocity", Quantity::MassVelocity},
    {ThroatVelocity, "throat_velocity", "Throat velocity", Quantity::Velocity},
    {ThroatMach, "throat_mach", "Throat Mach number", Quantity::Ratio},
    {MassFlow, "mass_flow", "Mass flow rate", Quantity::MassFlow},
    {ThroatKineticEnergy, "throat_kinetic_energy", "Throat kinetic energy",
     Quantity::KineticEnergy},
    {ExitVolume, "exit_volume", "Exit specific volume", Quantity::SpecificVolume},
    {ExitDryness, "exit_dryness", "Exit dryness fraction", Quantity::Dryness},
    {ExitMassVelocity, "exit_mass_velocity", "Exit mass velocity", Quantity::MassVelocity},
    {ExitVelocity, "exit_velocity", "Exit velocity", Quantity::Velocity},
    {ExitKineticEnergy, "exit_kinetic_energy", "Exit kinetic energy", Quantity::KineticEnergy},
    {ExitMach, "exit_mach", "Exit Mach number", Quantity::Ratio},
    {AreaRatio, "area_ratio", "Outlet area/Throat area", Quantity::Ratio},
    {ExitDiameter, "exit_diameter", "Exit diameter", Quantity::Diameter},
};

// Row i must hold the enumerator whose value is i. Any swap or gap fails the static_assert below.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<std::size_t>(Rows[i].result) != i)
            return false;
    return true;
}
static_assert(InEnumOrder() && std::size(Rows) == std::size_t(ExitDiameter) + 1);

// This relies on enum order. With last = MassFlow it returns the first seven ids, throat_pressure
// to mass_flow.
std::vector<const char *> Ids(NozzleResult last)
{
    std::vector<const char *> ids;
    for (const NozzleResultRow &row : Rows)
        if (row.result <= last)
            ids.push_back(row.id);
    return ids;
}

} // namespace

const NozzleResultRow &Describe(NozzleResult result)
{
    return Rows[static_cast<std::size_t>(result)];
}

const std::vector<const char *> &ConvergentResultIds()
{
    // A function-local static, so it is initialised on the first call and its reference stays
    // valid for the rest of the program.
    static const std::vector<const char *> ids = Ids(MassFlow);
    return ids;
}

const std::vector<const char *> &ConvergentDivergentResultIds()
{
    static const std::vector<const char *> ids = Ids(ExitDiameter);
    return ids;
}
