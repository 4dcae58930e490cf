/*
 * Checks that a saturated-steam table agrees with itself. ConsistencyOf gives, for one row, the
 * relative miss of h_fg = T·s_fg, and the miss of a three-point slope of the pressure column
 * against the Clapeyron relation. ConsistencyDamage walks every row below the critical one and
 * returns a message for the first that misses by more than ConsistencyShare.
 */
#include "TableConsistency.h"

#include "if97/If97.h"
#include "units/NumberText.h"

#include <cmath>

namespace {

constexpr double KelvinAtRowZero = 273.15;
constexpr double KilojoulesPerMegajoule = 1000; // kJ/(kg K) over cu.m/kg is kPa/K; the table: MPa
constexpr int LastRow = TableRows - 1;
constexpr double PerCent = 100;

// The last row holds the critical state, just below its whole degree.
double RowTemperature(int k)
{
    return k == LastRow ? If97::Tc : k + KelvinAtRowZero;
}

} // namespace

RowConsistency ConsistencyOf(const double (&table)[TableRows][TableCols], int k)
{
    RowConsistency r;
    // There is no row above the critical one, so neither residual can be formed and both stay 0.
    if (k >= LastRow)
        return r;
    const double *row = table[k];
    const double T = RowTemperature(k);
    const double hfg = row[ColVapEnh] - row[ColLiqEnh];
    // At 100 deg C, h_fg 2257 over 373.15 K times s_fg 6.048 gives about 1.0001, a miss of 0.0001.
    r.evaporation = std::abs(hfg / (T * (row[ColVapEnt] - row[ColLiqEnt])) - 1);
    if (k == 0)
        return r;
    // The three-point slope at k; the step to the critical row is shorter than a degree.
    const double before = T - RowTemperature(k - 1);
    const double after = RowTemperature(k + 1) - T;
    // With both steps one degree, this reduces to (p[k+1] - p[k-1]) / 2.
    const double slope = (-after / (before * (before + after))) * table[k - 1][ColPressure]
                         + ((after - before) / (before * after)) * row[ColPressure]
                         + (before / (after * (before + after))) * table[k + 1][ColPressure];
    const double clapeyron = hfg / (T * (row[ColVapVol] - row[ColLiqVol])) / KilojoulesPerMegajoule;
    r.clapeyron = std::abs(slope / clapeyron - 1);
    return r;
}

std::string ConsistencyDamage(const double (&table)[TableRows][TableCols])
{
    auto off = [](double share) {
        return FormatGeneral(share * PerCent, 2) + " %";
    };
    for (int k = 0; k < LastRow; ++k) {
        const RowConsistency r = ConsistencyOf(table, k);
        // The test is written as a negated <= so that a NaN residual fails too.
        if (!(r.clapeyron <= ConsistencyShare))
            return "pressure does not rise as the volumes and enthalpies say in row "
                   + std::to_string(k) + " (the Clapeyron relation misses by " + off(r.clapeyron)
                   + ")";
        if (!(r.evaporation <= ConsistencyShare))
            return "entropy of evaporation is not the enthalpy's over the temperature in row "
                   + std::to_string(k) + " (off by " + off(r.evaporation) + ")";
    }
    return {};
}
