// The table check against plausible tables that are not steam, and against tables of steam made
// otherwise: the first are refused naming the row and the quantity, the second load.
#include "TestSupport.h"
#include "if97/If97.h"
#include "if97/Regions.h"
#include "if97/States.h"
#include "steam/TableConsistency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using Rows = std::vector<TableRow>;

// Saturated rows by IAPWS-95 (tools/make_iapws95_rows.py), stored: no Python at test time.
Rows Iapws95Rows()
{
    // Each line that is neither empty nor starting with '#' becomes one row, its values read in
    // column order; a file that is missing yields no lines, so the count check below throws
    // instead of letting a case pass on an empty table.
    std::ifstream in(CALDERIX_IAPWS95_ROWS);
    Rows rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream values(line);
        TableRow row;
        for (double &value : row)
            values >> value;
        rows.push_back(row);
    }
    // The count must equal TableRows exactly, so a short file or an extra row fails as loudly as a
    // missing one.
    if (rows.size() != TableRows)
        throw std::runtime_error("the IAPWS-95 rows " CALDERIX_IAPWS95_ROWS
                                 " are missing or short");
    return rows;
}

// Multiplies the given columns of every row from fromRow to the end by the factor; the rows come
// by value, so each case scales its own copy, and the default columns cover all seven values of a
// row.
Rows Scaled(Rows rows, double by, int fromRow = 0, std::vector<int> columns = {0, 1, 2, 3, 4, 5, 6})
{
    for (int k = fromRow; k < TableRows; ++k)
        for (int j : columns)
            rows[k][j] *= by;
    return rows;
}

Rows Shipped()
{
    return ReadRealTableRows();
}

// Builds a table row from IF97 at T in kelvin, in the row's order with pressure last; the pressure
// is the liquid side's, which at saturation is that of both phases.
TableRow If97Row(double T)
{
    const auto phases = If97::Detail::SaturatedPhases(If97::Detail::SaturationPressureOf(T), T);
    return {phases.liquid.v, phases.vapour.v, phases.liquid.h, phases.vapour.h,
            phases.liquid.s, phases.vapour.s, phases.liquid.p};
}

// From row 150 on, each row holds the next degree's values; the row below the critical one
// half a degree's more.
Rows ShiftedFrom150()
{
    Rows rows = Shipped();
    // The rotation runs over [150, TableRows - 1): row 151 moves to 150, and so on down, and the
    // old row 150 lands in row TableRows - 2; the critical row at the end stays untouched.
    std::rotate(rows.begin() + 150, rows.begin() + 151, rows.begin() + TableRows - 1);
    // The rotated-in old row 150 is overwritten with IF97 at 373.5 °C, half a degree above its
    // neighbour.
    rows[TableRows - 2] = If97Row(373.5 + 273.15);
    return rows;
}

// Every row but the critical one computed 0.15 K low: degrees taken as T + 273.00 K.
Rows KelvinOffset()
{
    Rows rows = Shipped();
    // Row k is k °C, so k + 273.00 K is 0.15 K too low; the critical row keeps its shipped values.
    for (int k = 0; k < TableRows - 1; ++k)
        rows[k] = If97Row(k + 273.00);
    return rows;
}

// Views the vector's contiguous rows as the two-dimensional array the consistency functions take;
// the reference points into rows, so it holds only while that vector lives and is not resized.
double (&AsTable(Rows &rows))[TableRows][TableCols]
{
    return *reinterpret_cast<double(*)[TableRows][TableCols]>(rows.data());
}

struct TableCase
{
    const char *name;
    std::function<Rows()> rows;
    std::string damage; // "" for a table that loads
    friend void PrintTo(const TableCase &c, std::ostream *os) { *os << c.name; }
};

class TableCheck : public testing::TestWithParam<TableCase>
{};

// Writes the case's rows as BINPSTM.BIN in a fresh folder; constructing TStmData loads that table.
// A case with empty damage must load with no message; any other must throw StoppedByMessage after
// exactly one message with that text and the caption "Message".
TEST_P(TableCheck, RefusesWhatIsNotSteamNamingRowAndQuantity)
{
    ScopedTableDir dir;
    dir.WriteRows(GetParam().rows());
    MessageRecorder recorder;
    if (GetParam().damage.empty()) {
        TStmData store;
        EXPECT_TRUE(recorder.messages.empty());
        return;
    }
    // StoppedByMessage comes from the recorder's message service, so the throw proves the load
    // ended at its damage message.
    EXPECT_THROW(TStmData store, StoppedByMessage);
    EXPECT_EQ(recorder.messages,
              (std::vector<RecordedMessage>{
                  {"The steam table file BINPSTM.BIN is damaged: " + GetParam().damage + ".",
                   "Message"}}));
}

// A 1 % scaling of every value must load, while 2.9 % is refused, so the reference check's
// tolerance lies between the two. A uniform scaling is first caught at the liquid volume of row 0,
// and a scaling of pressures alone at the pressure of row 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableCheck,
    testing::Values(
        TableCase{"shipped", Shipped, ""}, TableCase{"otherFormulationIapws95", Iapws95Rows, ""},
        TableCase{"everyValueOnePercentHigh", [] { return Scaled(Shipped(), 1.01); }, ""},
        TableCase{"everyValueOnePercentLow", [] { return Scaled(Shipped(), 0.99); }, ""},
        TableCase{"everyValueThreePercentHigh", [] { return Scaled(Shipped(), 1.029); },
                  "liquid volume is not that of steam in row 0 (IAPWS-IF97 gives about 0.001)"},
        TableCase{"everyValueThreePercentLow", [] { return Scaled(Shipped(), 0.971); },
                  "liquid volume is not that of steam in row 0 (IAPWS-IF97 gives about 0.001)"},
        TableCase{"pressuresThreePercentHigh",
                  [] { return Scaled(Shipped(), 1.029, 0, {ColPressure}); },
                  "pressure is not that of steam in row 0 (IAPWS-IF97 gives about 0.0006112)"},
        TableCase{"rowsShiftedADegreeFrom150", ShiftedFrom150,
                  "vapour volume is not that of steam in row 150 (IAPWS-IF97 gives about "
                  "0.3925)"},
        TableCase{"rowsAtTPlus273K", KelvinOffset,
                  "liquid enthalpy is not that of steam in row 0 (IAPWS-IF97 gives about "
                  "-0.04159)"},
        TableCase{"lastTenRowsFourteenPercentHigh", [] { return Scaled(Shipped(), 1.14, 365); },
                  "liquid volume is not that of steam in row 365 (IAPWS-IF97 gives about "
                  "0.002016)"},
        // Each column alone inside the envelope; together they break a relation.
        TableCase{"pressuresAndVolumesEachInsideTheEnvelope",
                  [] {
                      // By Clapeyron, dp/dT = (hg - hf) / (T (vg - vf)): a pressure 1.4 % high
                      // raises the left side by 1.4 %, and volumes 1.4 % high lower the right side
                      // by about 1.4 %, so the two compound to roughly 1.014 × 1.014 ≈ 1.028, a
                      // miss near the 2.9 % reported.
                      return Scaled(Scaled(Shipped(), 1.014, 0, {ColPressure}), 1.014, 0,
                                    {ColLiqVol, ColVapVol});
                  },
                  "pressure does not rise as the volumes and enthalpies say in row 1 (the "
                  "Clapeyron relation misses by 2.9 %)"},
        TableCase{"vapourEntropyInsideTheEnvelope",
                  [] { return Scaled(Shipped(), 1.012, 0, {ColVapEnt}); },
                  "entropy of evaporation is not the enthalpy's over the temperature in row 226 "
                  "(off by 2 %)"}),
    [](const auto &info) { return std::string(info.param.name); });

// The relations need no reference: their largest residuals over the rows, for tables of steam.
TEST(TableConsistency, HoldsForTablesOfSteam)
{
    // With every value 1 % high, enthalpies and volumes rise together and leave the Clapeyron
    // right side unchanged while dp/dT is 1 % high, so its bound is 0.012; entropies and
    // enthalpies also rise together, so the evaporation bound stays 1e-5.
    const std::pair<const char *, Rows> tables[]
        = {{"shipped", Shipped()}, {"iapws95", Iapws95Rows()}, {"x1.01", Scaled(Shipped(), 1.01)}};
    const double most[][2] = {{0.0017, 1e-5}, {0.0009, 1e-5}, {0.012, 1e-5}};
    for (std::size_t i = 0; i < std::size(tables); ++i) {
        // A copy, because AsTable needs a non-const vector.
        Rows rows = tables[i].second;
        RowConsistency worst;
        for (int k = 0; k < TableRows; ++k) {
            const RowConsistency r = ConsistencyOf(AsTable(rows), k);
            worst.clapeyron = std::max(worst.clapeyron, r.clapeyron);
            worst.evaporation = std::max(worst.evaporation, r.evaporation);
        }
        EXPECT_LT(worst.clapeyron, most[i][0]) << tables[i].first;
        EXPECT_LT(worst.evaporation, most[i][1]) << tables[i].first;
        // An empty string from ConsistencyDamage means that no relation failed on any row.
        EXPECT_EQ(ConsistencyDamage(AsTable(rows)), "") << tables[i].first;
    }
}

} // namespace
