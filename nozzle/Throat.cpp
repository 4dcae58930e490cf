#include "Throat.h"

#include "Expansion.h"
#include "units/CheckedMath.h"

#include <cmath>

using Checked::Div;
using Checked::Store;

namespace {

// Expands to the pressure of the latest lookup and forms the mass velocity there.
void ExpandTo(const TStmData &store, double H0, double S0, double &Dryness, double &Volume,
              double &MassVelocity)
{
    const TExpansion e = ExpandIsentropic(store, H0, S0);
    Dryness = e.Dryness;
    Volume = e.Volume;
    MassVelocity = Store(Div(e.Velocity, e.Volume));
}

} // namespace

int NozzleThroat(TStmData &store, TSatState &state, double UpPressure, double UpDryness,
                 double UpSuperheat, double DownPressure, double &ThroatPressure,
                 double &ThroatDryness, double &ThroatVolume, double &MassVelocity)
{
    ThroatPressure = ThroatDryness = ThroatVolume = MassVelocity = 0;
    if (!(UpPressure > 0))
        return 0;
    double H0 = 0;
    double S0 = 0;
    if (InletState(store, state, UpPressure, UpDryness, UpSuperheat, H0, S0) != 0)
        return 0;

    double startPressure = UpPressure;
    double startMassVelocity = 0;
    double stepDivisor = StepDivisorStart;
    // Points whose lookup fails repeat the last state found; without one found below the inlet
    // every point is the inlet itself and no flow was found.
    bool foundPoint = false;
    for (;;) {
        ThroatPressure = startPressure;
        MassVelocity = startMassVelocity;
        const double step = Store(Div(startPressure, stepDivisor));
        double previous;
        int points = 0;
        do {
            if (++points > MaxStagePoints)
                return 0;
            previous = MassVelocity;
            ThroatPressure = Store(static_cast<long double>(ThroatPressure) - step);
            foundPoint = store.GetSatState(state, 1, ThroatPressure) == 0 || foundPoint;
            ExpandTo(store, H0, S0, ThroatDryness, ThroatVolume, MassVelocity);
        } while (MassVelocity > previous);

        startPressure = Store(static_cast<long double>(ThroatPressure) + step);
        startMassVelocity = previous;
        stepDivisor = Store(static_cast<long double>(stepDivisor) * 5);
        if (MassVelocity == 0 || !foundPoint)
            return 0;
        const long double change
            = Div(std::fabs(static_cast<long double>(previous) - MassVelocity), MassVelocity);
        if (!(change > SearchTolerance))
            break;
    }

    if (DownPressure > ThroatPressure) {
        store.GetSatState(state, 1, DownPressure);
        ExpandTo(store, H0, S0, ThroatDryness, ThroatVolume, MassVelocity);
        ThroatPressure = DownPressure;
    }
    return 1;
}
