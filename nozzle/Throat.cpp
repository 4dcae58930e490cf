#include "Throat.h"

#include "Expansion.h"
#include "arith/CheckedMath.h"

#include <algorithm>
#include <array>
#include <cmath>

using Checked::InDouble::Div;
using Checked::InDouble::Store;

namespace {

// The inlet's saturation row; an expansion that ends on it has had no pressure drop.
using InletRow = std::array<double, TableCols>;

// Back on the inlet's own row (the inlet pressure, or a failed lookup that left that row in
// place) the superheat allowance and the mixture disagree slightly and would show a drop where
// there is none: that is no flow.
bool NoDrop(const TStmData &store, const InletRow &inlet)
{
    return std::equal(inlet.begin(), inlet.end(), store.LastRow);
}

// The step of ExpandTo in extended precision; seldom taken, kept out of the search's way.
[[gnu::cold, gnu::noinline]] void ExpandExtended(const TStmData &store, const InletRow &inlet,
                                                 double H0, double S0, double &Dryness,
                                                 double &Volume, double &MassVelocity)
{
    const TExpansion e = ExpandIsentropicExtended(store, H0, S0);
    Dryness = e.Dryness;
    Volume = e.Volume;
    MassVelocity
        = NoDrop(store, inlet)
              ? 0.0
              : Checked::Store(Checked::Div(static_cast<long double>(e.Velocity), e.Volume));
}

// Expands to the pressure of the latest lookup and forms the mass velocity there.
// Double is chosen for speed, to change only last bits: a step that leaves its range on the way
// is taken again in extended precision, which raises only what the results themselves cannot hold.
void ExpandTo(const TStmData &store, const InletRow &inlet, double H0, double S0, double &Dryness,
              double &Volume, double &MassVelocity)
{
    try {
        const TExpansion e = ExpandIsentropic(store, H0, S0);
        Dryness = e.Dryness;
        Volume = e.Volume;
        MassVelocity = NoDrop(store, inlet) ? 0.0 : Store(Div(e.Velocity, e.Volume));
    } catch (const FloatingPointError &) {
        ExpandExtended(store, inlet, H0, S0, Dryness, Volume, MassVelocity);
    }
}

} // namespace

int NozzleThroat(TStmData &store, TSatState &state, double UpPressure, double UpDryness,
                 double UpSuperheat, double DownPressure, double &ThroatPressure,
                 double &ThroatDryness, double &ThroatVolume, double &MassVelocity,
                 TSearchPath *path)
{
    ThroatPressure = ThroatDryness = ThroatVolume = MassVelocity = 0;
    if (!(UpPressure > 0))
        return ThroatFailed;
    double H0 = 0;
    double S0 = 0;
    if (InletState(store, state, UpPressure, UpDryness, UpSuperheat, H0, S0) != StateFound)
        return ThroatFailed;
    InletRow inlet;
    std::copy(store.LastRow, store.LastRow + TableCols, inlet.begin());
    if (path) {
        path->H0 = H0;
        path->S0 = S0;
        path->Points.reserve(64); // a search of a proper table visits a few dozen points
    }
    auto visit = [&] {
        if (path)
            path->Points.push_back({ThroatPressure, MassVelocity, ThroatDryness});
    };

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
                return ThroatFailed;
            previous = MassVelocity;
            ThroatPressure = Store(ThroatPressure - step);
            foundPoint = store.GetSatState(state, TableKey::Pressure, ThroatPressure) == StateFound
                         || foundPoint;
            ExpandTo(store, inlet, H0, S0, ThroatDryness, ThroatVolume, MassVelocity);
            visit();
        } while (MassVelocity > previous);

        startPressure = Store(ThroatPressure + step);
        startMassVelocity = previous;
        stepDivisor = Store(stepDivisor * StepDivisorFactor);
        if (MassVelocity == 0 || !foundPoint)
            return ThroatFailed;
        const double change = Div(std::fabs(previous - MassVelocity), MassVelocity);
        if (!(change > SearchTolerance))
            break;
    }

    if (DownPressure > ThroatPressure) {
        store.GetSatState(state, TableKey::Pressure, DownPressure);
        ExpandTo(store, inlet, H0, S0, ThroatDryness, ThroatVolume, MassVelocity);
        ThroatPressure = DownPressure;
    }
    return ThroatFound;
}
