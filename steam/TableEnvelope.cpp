#include "TableEnvelope.h"

#include "if97/If97.h"
#include "units/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Another formulation (IAPWS-95 against IF97) differs by under 0.1 % to 360 deg C and under 1 %
// above, where tables differ most near the critical point; the last row stands in for the
// critical state. A user's table may differ by a percent more.
constexpr int LooseFromRow = 361;
constexpr double TightShare = 0.015;
constexpr double LooseShare = 0.05;
// Where a value is near zero (the liquid at 0 deg C) a share of it means nothing. The enthalpy's
// is half of what a table computed 0.15 K off (at T + 273.00 K) puts on the liquid, 0.63 kJ/kg.
constexpr double EnthalpySlack = 0.5;  // kJ/kg
constexpr double EntropySlack = 0.005; // kJ/kg K
constexpr double KelvinAtRowZero = 273.15;

using Row = std::array<double, TableCols>;

Row ReferenceRow(int k)
{
    // The last row holds the critical state, just below its whole degree.
    const double T = k == TableRows - 1 ? If97::Tc : k + KelvinAtRowZero;
    const If97::Properties liq = If97::SaturatedLiquid(T);
    const If97::Properties vap = If97::SaturatedVapour(T);
    return {liq.v, vap.v, liq.h, vap.h, liq.s, vap.s, liq.p};
}

const std::array<Row, TableRows> &Reference()
{
    static const std::array<Row, TableRows> rows = [] {
        std::array<Row, TableRows> r{};
        for (int k = 0; k < TableRows; ++k)
            r[k] = ReferenceRow(k);
        return r;
    }();
    return rows;
}

double Slack(int column)
{
    switch (column) {
    case ColLiqEnh:
    case ColVapEnh:
        return EnthalpySlack;
    case ColLiqEnt:
    case ColVapEnt:
        return EntropySlack;
    default:
        return 0;
    }
}

// For every value the distance from the reference beyond which EnvelopeDamage names it: the
// larger of the share and the slack, since it names a value only when it is off by more than
// both.
const std::array<Row, TableRows> &Limits()
{
    static const std::array<Row, TableRows> rows = [] {
        std::array<Row, TableRows> r{};
        for (int k = 0; k < TableRows; ++k) {
            const double share = k < LooseFromRow ? TightShare : LooseShare;
            for (int j = 0; j < TableCols; ++j)
                r[k][j] = std::max(share * std::abs(Reference()[k][j]), Slack(j));
        }
        return r;
    }();
    return rows;
}

} // namespace

bool LooksSound(const double (&table)[TableRows][TableCols])
{
    const auto &reference = Reference();
    const auto &limits = Limits();
    // Bitwise & keeps every test in the one pass. A NaN or an infinity fails the envelope, so it
    // needs no test of its own here.
    bool sound = true;
    for (int k = 0; k < TableRows; ++k) {
        const double *row = table[k];
        for (int j = 0; j < TableCols; ++j)
            sound &= std::abs(row[j] - reference[k][j]) <= limits[k][j];
        if (k > 0)
            sound &= row[ColPressure] > table[k - 1][ColPressure];
        if (k < TableRows - 1)
            sound &= (row[ColLiqVol] < row[ColVapVol]) & (row[ColLiqEnh] < row[ColVapEnh])
                     & (row[ColLiqEnt] < row[ColVapEnt]);
    }
    // The critical row may have liquid and vapour equal.
    const double *last = table[TableRows - 1];
    sound &= (last[ColLiqVol] <= last[ColVapVol]) & (last[ColLiqEnh] <= last[ColVapEnh])
             & (last[ColLiqEnt] <= last[ColVapEnt]);
    return sound;
}

std::string EnvelopeDamage(const double (&table)[TableRows][TableCols])
{
    static const char *const names[TableCols]
        = {"liquid volume",  "vapour volume",  "liquid enthalpy", "vapour enthalpy",
           "liquid entropy", "vapour entropy", "pressure"};
    const auto &reference = Reference();
    for (int k = 0; k < TableRows; ++k) {
        const double share = k < LooseFromRow ? TightShare : LooseShare;
        for (int j = 0; j < TableCols; ++j) {
            const double expected = reference[k][j];
            const double off = std::abs(table[k][j] - expected);
            if (off > share * std::abs(expected) && off > Slack(j))
                return names[j] + std::string(" is not that of steam in row ") + std::to_string(k)
                       + " (IAPWS-IF97 gives about " + FormatGeneral(expected, 4) + ")";
        }
    }
    return {};
}
