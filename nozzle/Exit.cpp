/*
 * Finds the table model's nozzle exit state. It reads the throat's saturation row to mix the
 * throat enthalpy and entropy, then reads the downstream row to find the isentropic exit enthalpy.
 * It scales that enthalpy drop by Efficiency and derives the exit velocity, dryness, volume, mass
 * velocity, area ratio, Mach number and diameter from it.
 */
#include "Exit.h"

#include "Expansion.h"
#include "Flow.h"
#include "arith/CheckedMath.h"
#include "units/Units.h"

using Checked::InDouble::Div;
using Checked::InDouble::Sqrt;
using Checked::InDouble::Store;

namespace {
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

    // This second lookup overwrites sat, so every later Mix and dryness uses the downstream row.
    store.GetSatState(sat, TableKey::Pressure, DownPressure);
    const double xis = SaturationDryness(st, sat.LiqEnt, sat.VapEnt);
    const double his = Mix(sat.LiqEnh, sat.VapEnh, xis);
    const double drop = Store((ht - his) * Efficiency);

    TExitState out;
    // The drop in kJ/kg becomes J/kg and adds to the throat's kinetic energy: a 100 kJ/kg drop
    // from rest gives sqrt(200000), about 447 m/s.
    out.ExitVelocity = Store(Sqrt(2 * drop * JoulesPerKilojoule + ThroatVelocity * ThroatVelocity));
    const double he = Store(ht - drop);
    out.ExitDryness = SaturationDryness(he, sat.LiqEnh, sat.VapEnh);
    out.ExitVolume = Mix(sat.LiqVol, sat.VapVol, out.ExitDryness);
    out.ExitMassVelocity = Store(Div(out.ExitVelocity, out.ExitVolume));
    out.AreaRatio = Store(Div(MassVelocity, out.ExitMassVelocity));
    out.ExitKineticEnergy = KineticEnergy(out.ExitVelocity);
    out.ExitMach = MachNumber(out.ExitVelocity, DownPressure, out.ExitVolume);
    // Area grows with the diameter squared, so the diameter scales by the root of the area ratio.
    out.ExitDiameter = Store(Sqrt(out.AreaRatio) * ThroatDiameter);
    if (path)
        *path = {ht, st, his, he, Mix(sat.LiqEnt, sat.VapEnt, out.ExitDryness)};
    return out;
}
