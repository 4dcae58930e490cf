#include "Exit.h"

#include "Expansion.h"
#include "Flow.h"
#include "arith/CheckedMath.h"
#include "units/Units.h"

using Checked::Div;
using Checked::Sqrt;
using Checked::Store;

namespace {
using LD = long double;
constexpr auto Mix = SaturationMix;
} // namespace

TExitState NozzleExit(TStmData &store, double ThroatPressure, double ThroatDryness,
                      double ThroatVelocity, double MassVelocity, double DownPressure,
                      double Efficiency, double ThroatDiameter, TExitPath *path)
{
    TSatState sat;
    store.GetSatState(sat, TableKey::Pressure, ThroatPressure);
    const double ht = Mix(sat.LiqEnh, sat.VapEnh, ThroatDryness);
    const double st = Mix(sat.LiqEnt, sat.VapEnt, ThroatDryness);

    store.GetSatState(sat, TableKey::Pressure, DownPressure);
    const double xis = SaturationDryness(st, sat.LiqEnt, sat.VapEnt);
    const double his = Mix(sat.LiqEnh, sat.VapEnh, xis);
    const double drop = Store((static_cast<LD>(ht) - his) * Efficiency);

    TExitState out;
    out.ExitVelocity = Store(Sqrt(2 * static_cast<LD>(drop) * JoulesPerKilojoule
                                  + static_cast<LD>(ThroatVelocity) * ThroatVelocity));
    const double he = Store(static_cast<LD>(ht) - drop);
    out.ExitDryness = SaturationDryness(he, sat.LiqEnh, sat.VapEnh);
    out.ExitVolume = Mix(sat.LiqVol, sat.VapVol, out.ExitDryness);
    out.ExitMassVelocity = Store(Div(out.ExitVelocity, out.ExitVolume));
    out.AreaRatio = Store(Div(MassVelocity, out.ExitMassVelocity));
    out.ExitKineticEnergy = KineticEnergy(out.ExitVelocity);
    out.ExitMach = MachNumber(out.ExitVelocity, DownPressure, out.ExitVolume);
    out.ExitDiameter = Store(Sqrt(out.AreaRatio) * ThroatDiameter);
    if (path)
        *path = {ht, st, his, he, Mix(sat.LiqEnt, sat.VapEnt, out.ExitDryness)};
    return out;
}
