#include "Quantities.h"

#include "Units.h"
#include "arith/CheckedMath.h"

#include <iterator>

namespace {

// Imperial = S.I. x factor x factor2, except where a conversion function is named.
struct Row
{
    Quantity quantity;
    const char *si;
    const char *imperial;
    const char *siBracketed;
    const char *imperialBracketed;
    long double factor = 1;
    long double factor2 = 1;
    double (*toImperial)(double) = nullptr;
    double (*toSi)(double) = nullptr;
};

const Row Rows[] = {
    {Quantity::Pressure, "MPascal", "psig", "(MPa)", "(psig)", 1, 1, MPaToPsig, PsigToMPa},
    {Quantity::Temperature, "deg.C", "deg.F", "(deg.C)", "(deg.F)", 1, 1, CToF, FToC},
    {Quantity::Superheat, "deg.C", "deg.F", "(deg.C)", "(deg.F)", 1, 1, KToFDiff, FDiffToK},
    {Quantity::Diameter, "mm", "in", "(mm)", "(in)", 1, 1, MmToInches, InchesToMm},
    {Quantity::SpecificVolume, "cu.m/kg", "cu.ft/lb", "(cu.m/kg)", "(cu.ft/lb)", VolumeFactor},
    {Quantity::Enthalpy, "kJ/kg", "Btu/lb", "(kJ/kg)", "(Btu/lb)", EnergyFactor},
    {Quantity::Entropy, "kJ/kg K", "Btu/lb R", "(kJ/kg K)", "(Btu/lb R)", EntropyFactor},
    // Shown under "(lb/hr sq.in)", so the per-second factor is carried to hours.
    {Quantity::MassVelocity, "kg/s sq.m", "lb/hr sq.in", "(kg/s sq.m)", "(lb/hr sq.in)",
     MassVelocityFactor, SecondsPerHour},
    {Quantity::Velocity, "m/s", "ft/s", "(m/s)", "(ft/s)", VelocityFactor},
    {Quantity::MassFlow, "kg/s", "lb/hr", "(kg/s)", "(lb/hr)", PoundsPerKg, SecondsPerHour},
    {Quantity::KineticEnergy, "kJ/kg", "Btu/lb", "(kJ/kg)", "(Btu/lb)", EnergyFactor},
    {Quantity::Dryness, "", "", "", ""},
    {Quantity::Ratio, "", "", "", ""},
    {Quantity::Percent, "%", "%", "(%)", "(%)"},
    {Quantity::Density, "kg/cu.m", "lb/cu.ft", "(kg/cu.m)", "(lb/cu.ft)", 1 / VolumeFactor},
    // micro-Pa s to Pa s, kg to lb, per metre to per foot, per second to per hour.
    {Quantity::Viscosity, "micro-Pa s", "lb/ft h", "(micro-Pa s)", "(lb/ft h)",
     PoundsPerKg / (VelocityFactor * MicroPerUnit), SecondsPerHour},
    // Feet per metre as the velocities have it.
    {Quantity::Length, "m", "ft", "(m)", "(ft)", VelocityFactor},
    {Quantity::PressureDrop, "MPa", "psi", "(MPa)", "(psi)", PsiPerMPa},
    {Quantity::TemperatureDifference, "K", "deg.F", "(K)", "(deg.F)", 1, 1, KToFDiff, FDiffToK},
    {Quantity::Phase, "", "", "", ""},
};

const Row &RowOf(Quantity quantity)
{
    return Rows[static_cast<int>(quantity)];
}

} // namespace

static_assert(std::size(Rows) == static_cast<int>(Quantity::Phase) + 1, "one row per quantity");

std::string UnitText(Quantity quantity, UnitSystem system, UnitForm form)
{
    const Row &r = RowOf(quantity);
    if (form == UnitForm::Bare)
        return system == UnitSystem::SI ? r.si : r.imperial;
    return system == UnitSystem::SI ? r.siBracketed : r.imperialBracketed;
}

double ToShown(Quantity quantity, UnitSystem system, double si)
{
    const Row &r = RowOf(quantity);
    if (system == UnitSystem::SI)
        return si;
    if (r.toImperial)
        return r.toImperial(si);
    return Checked::Store(si * r.factor * r.factor2);
}

// Divisions by a factor are multiplications by its reciprocal in extended precision.
double FromTyped(Quantity quantity, UnitSystem system, double typed)
{
    const Row &r = RowOf(quantity);
    if (system == UnitSystem::SI)
        return typed;
    if (r.toSi)
        return r.toSi(typed);
    return Checked::Store(typed * (1 / r.factor) * (1 / r.factor2));
}
