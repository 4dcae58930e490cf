#include "Units.h"

#include "arith/CheckedMath.h"

#include <cmath>
#include <limits>

// Divisions by a constant are multiplications by its reciprocal in extended precision; a
// result beyond the double range is an overflow, as when an extended value is stored.
namespace {
constexpr long double InvPsiPerMPa = 1.0L / 145;
constexpr long double InvNine = 1.0L / 9;
constexpr long double InvFive = 1.0L / 5;
constexpr long double InvMmPerInch = 0.039370078740157482516L;
} // namespace

double PsigToMPa(double p)
{
    return Checked::Store((p + static_cast<long double>(AtmosphericPsi)) * InvPsiPerMPa);
}

double MPaToPsig(double p)
{
    const long double psig = static_cast<long double>(p) * PsiPerMPa - AtmosphericPsi;
    // Atmospheric pressure in MPa is stored rounded: a gauge pressure within that rounding is the
    // atmosphere itself, and shows 0 rather than the rounding (3.05E-16 psig).
    const long double rounding = std::abs(static_cast<long double>(p)) * PsiPerMPa
                                 * std::numeric_limits<double>::epsilon();
    return Checked::Store(std::abs(psig) <= rounding ? 0 : psig);
}

double FToC(double t)
{
    return Checked::Store((t - 32.0L) * 5 * InvNine);
}

double CToF(double t)
{
    return Checked::Store(static_cast<long double>(t) * 9 * InvFive + 32);
}

double FDiffToK(double dt)
{
    return Checked::Store(static_cast<long double>(dt) * 5 * InvNine);
}

double KToFDiff(double dt)
{
    return Checked::Store(static_cast<long double>(dt) * 9 * InvFive);
}

double InchesToMm(double d)
{
    return Checked::Store(static_cast<long double>(d) * MmPerInch);
}

double MmToInches(double d)
{
    return Checked::Store(static_cast<long double>(d) * InvMmPerInch);
}
