/*
 * Derives throat quantities from the mass velocity. Each function multiplies in long double and
 * rounds once, on Store.
 */
#include "Flow.h"

#include "arith/CheckedMath.h"
#include "units/Units.h"

using Checked::Store;

double ThroatVelocity(double MassVelocity, double ThroatVolume)
{
    return Store(static_cast<long double>(MassVelocity) * ThroatVolume);
}

double MassFlowRate(double ThroatDiameterMm, double MassVelocity)
{
    const long double d = MetresPerMm * ThroatDiameterMm;
    return Store(d * QuarterPiAsPublished * d * MassVelocity);
}

double KineticEnergy(double velocity)
{
    return Store(static_cast<long double>(velocity) * velocity
                 * (1 / (2.0L * JoulesPerKilojoule))); // v^2/2, in kJ/kg
}
