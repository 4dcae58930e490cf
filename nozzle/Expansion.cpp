#include "Expansion.h"

#include "arith/CheckedMath.h"
#include "units/Units.h"

#include <cmath>

using Checked::Div;
using Checked::Sqrt;
using Checked::Store;
// The expansion's steps in double; the single steps of the inlet and the Mach number keep
// extended precision.
using Checked::InDouble::Div;
using Checked::InDouble::Sqrt;
using Checked::InDouble::Store;

namespace {
constexpr double RoundingDrop = 1e-14; // relative to H0, some fifty units in the last place
}

double SaturationMix(double liquid, double vapour, double x)
{
    return Store(liquid + x * (vapour - liquid));
}

double SaturationDryness(double value, double liquid, double vapour)
{
    return Store(Div(value - liquid, vapour - liquid));
}

int InletState(TStmData &store, TSatState &state, double UpPressure, double UpDryness,
               double UpSuperheat, double &H0, double &S0)
{
    const int status = store.GetSatState(state, TableKey::Pressure, UpPressure);
    const double *row = store.LastRow;
    if (UpSuperheat != 0) {
        H0 = Store(row[ColVapEnh] + static_cast<long double>(CpSuperheat) * UpSuperheat);
        S0 = Store(row[ColVapEnt]
                   + Div(static_cast<long double>(CpSuperheat) * UpSuperheat,
                         static_cast<long double>(state.Temp) + AbsoluteOffset));
    } else {
        H0 = SaturationMix(row[ColLiqEnh], row[ColVapEnh], UpDryness);
        S0 = SaturationMix(row[ColLiqEnt], row[ColVapEnt], UpDryness);
    }
    return status;
}

namespace {

// A double step keeps its check where it stands; extended precision holds any product or
// quotient of doubles, and its values are checked as they are stored.
double Step(double x)
{
    return Store(x);
}

long double Step(long double x)
{
    return x;
}

// In Real: double for speed, long double for a step whose intermediates leave double's range.
template<typename Real>
TExpansion Expand(const double *row, double H0, double S0)
{
    const Real x = Step(Div(static_cast<Real>(S0) - row[ColLiqEnt],
                            static_cast<Real>(row[ColVapEnt]) - row[ColLiqEnt]));
    const Real volume
        = Step(row[ColLiqVol] + x * (static_cast<Real>(row[ColVapVol]) - row[ColLiqVol]));
    const Real h = Step(row[ColLiqEnh] + x * (static_cast<Real>(row[ColVapEnh]) - row[ColLiqEnh]));
    TExpansion out;
    out.Dryness = Store(x);
    out.Volume = Store(volume);
    // Expanding back to the inlet pressure leaves a drop of rounding noise, of either sign:
    // that is no flow, not a velocity.
    const Real drop = H0 - h;
    out.Velocity
        = drop > RoundingDrop * std::fabs(H0) ? Store(Sqrt(2 * JoulesPerKilojoule * drop)) : 0.0;
    return out;
}

} // namespace

TExpansion ExpandIsentropic(const TStmData &store, double H0, double S0)
{
    return Expand<double>(store.LastRow, H0, S0);
}

TExpansion ExpandIsentropicExtended(const TStmData &store, double H0, double S0)
{
    return Expand<long double>(store.LastRow, H0, S0);
}

double MachNumber(double velocity, double pressure, double volume)
{
    const long double sonic
        = Sqrt(static_cast<long double>(IsentropicIndex) * pressure * PascalsPerMPa * volume);
    return Store(Div(static_cast<long double>(velocity), sonic));
}
