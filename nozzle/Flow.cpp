#include "Flow.h"

#include "arith/CheckedMath.h"

using Checked::Store;

double ThroatVelocity(double MassVelocity, double ThroatVolume)
{
    return Store(static_cast<long double>(MassVelocity) * ThroatVolume);
}

double MassFlowRate(double ThroatDiameterMm, double MassVelocity)
{
    const long double d = 0.001L * ThroatDiameterMm;
    return Store(d * QuarterPi * d * MassVelocity);
}

double KineticEnergy(double velocity)
{
    return Store(static_cast<long double>(velocity) * velocity * 0.0005L);
}
