/*
 * Tests TStmData, the store that loads the saturation table file BINPSTM.BIN and answers
 * GetSatState lookups by temperature or pressure with a TSatState interpolated between rows.
 * Fixtures write a table through ScopedTableDir before a store is built, and a MessageRecorder
 * catches what the store shows. Suites cover interpolated and out-of-range lookups, the pressure
 * floor, and rereading the file for each store. They also cover damaged or unreadable files that
 * stop the run with one message, and checks against the real table. The last test covers the scope
 * that saves and restores the message service, the pinned table and the chosen file.
 */
#include "TestSupport.h"
#include "arith/CalcErrors.h"
#include "steam/SettingsScope.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Text then caption of the one message a lookup outside the table shows.
const RecordedMessage OutOfRange{"Out of range of Steam Tables", "Try Again?"};

// Builds the state a row stands for: its columns in TSatState field order, then the temperature,
// which is not stored in the row but is the row's fractional index.
TSatState RowState(const TableRow &r, double temp)
{
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], temp};
}

// Walks all eight fields as a double array from LiqVol, so TSatState must keep its eight doubles
// contiguous from there; tol is relative to each wanted value, and the default 0 demands exact
// equality.
void ExpectState(const TSatState &got, const TSatState &want, double tol = 0)
{
    const double *g = &got.LiqVol;
    const double *w = &want.LiqVol;
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(g[j], w[j], tol * std::abs(w[j])) << "field " << j;
}

class LookupOnFixture : public testing::Test
{
protected:
    // Writes the real rows before each test, so any store the test builds reads them; rows stays a
    // copy the test may change and write again.
    LookupOnFixture() { dir.WriteRows(rows); }
    ScopedTableDir dir;
    std::vector<TableRow> rows = ReadRealTableRows();
    MessageRecorder recorder;
};

struct FoundCase
{
    const char *name;
    TableKey byPressure;
    double at; // the fractional row, which is the temperature; a pressure key lies there
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const FoundCase &c, std::ostream *os) { *os << c.name; }
};

class LookupFound
    : public LookupOnFixture
    , public testing::WithParamInterface<FoundCase>
{};

TEST_P(LookupFound, InterpolatesRows)
{
    TStmData store;
    TSatState out;
    const FoundCase &c = GetParam();
    // Splits the fractional row into index and fraction: at 20.5 gives row 20 and f 0.5, so mid is
    // the midpoint of rows 20 and 21 in every column.
    const int r = static_cast<int>(c.at);
    const double f = c.at - r;
    TableRow mid;
    for (int j = 0; j < TableCols; ++j)
        mid[j] = rows[r][j] + f * (rows[r + 1][j] - rows[r][j]);
    // A pressure lookup is keyed by the interpolated pressure mid[ColPressure], a temperature
    // lookup by at itself; either must succeed and return 0.
    EXPECT_EQ(store.GetSatState(out, c.byPressure,
                                c.byPressure == TableKey::Pressure ? mid[ColPressure] : c.at),
              0);
    ExpectState(out, RowState(mid, c.at), RelTight);
    // By pressure the temperature comes from inverting the interpolation, so it is only near at,
    // within a tolerance that grows with at; by temperature it is the key itself.
    if (c.byPressure == TableKey::Pressure)
        EXPECT_NEAR(out.Temp, c.at, RelTight * (1 + c.at));
    else
        EXPECT_EQ(out.Temp, c.at);
    // LastRow must hold the interpolated row, each column within RelTight of mid.
    EXPECT_TRUE(std::equal(mid.begin(), mid.end(), store.LastRow, [](double a, double b) {
        return std::abs(a - b) <= RelTight * std::abs(a);
    }));
    EXPECT_TRUE(recorder.messages.empty());
}

// Every at keeps row r + 1 inside the table: the largest, 373.999, still reads rows 373 and 374,
// while 374 itself is out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, LookupFound,
    testing::Values(FoundCase{"temperatureZero", TableKey::Temperature, 0},
                    FoundCase{"temperatureHundred", TableKey::Temperature, 100},
                    FoundCase{"temperatureNearTop", TableKey::Temperature, 373.999},
                    FoundCase{"pressureOfRow150", TableKey::Pressure, 150},
                    FoundCase{"pressureHalfway", TableKey::Pressure, 20.5},
                    FoundCase{"pressureOfRowZero", TableKey::Pressure, 0},
                    FoundCase{"pressureOfRow373", TableKey::Pressure, 373}),
    [](const auto &info) { return info.param.name; });

struct MissCase
{
    const char *name;
    TableKey byPressure;
    double key;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const MissCase &c, std::ostream *os) { *os << c.name; }
};

class LookupOutOfRange
    : public LookupOnFixture
    , public testing::WithParamInterface<MissCase>
{};

TEST_P(LookupOutOfRange, MessageZerosAndKeepsLastRow)
{
    TStmData store;
    TSatState out;
    // A first successful lookup fills LastRow, so the miss below can be shown to leave it as it
    // was.
    ASSERT_EQ(store.GetSatState(out, TableKey::Temperature, 50), 0);
    double before[TableCols];
    std::memcpy(before, store.LastRow, sizeof before);
    // Drops anything the setup lookup recorded, so only the miss's messages are compared.
    recorder.messages.clear();

    // A miss returns 1, zeroes every field of out and shows exactly one OutOfRange message.
    EXPECT_EQ(store.GetSatState(out, GetParam().byPressure, GetParam().key), 1);
    ExpectState(out, TSatState{});
    EXPECT_EQ(std::memcmp(before, store.LastRow, sizeof before), 0);
    EXPECT_EQ(recorder.messages, std::vector<RecordedMessage>{OutOfRange});
}

// A key equal to the last row's value misses by either column, though row zero's own values are
// found; a positive pressure below row zero misses, unlike zero or below, which the next test
// sends to the floor.
INSTANTIATE_TEST_SUITE_P(
    Table, LookupOutOfRange,
    testing::Values(MissCase{"temperatureLastRow", TableKey::Temperature, 374},
                    MissCase{"temperatureAbove", TableKey::Temperature, 374.5},
                    MissCase{"temperatureBelow", TableKey::Temperature, -0.5},
                    MissCase{"temperatureNotANumber", TableKey::Temperature, NAN},
                    MissCase{"pressureBelowRowZero", TableKey::Pressure, 0.0005},
                    MissCase{"pressureOfLastRow", TableKey::Pressure, 22.064},
                    MissCase{"pressureAboveTable", TableKey::Pressure, 1000}),
    [](const auto &info) { return info.param.name; });

TEST_F(LookupOnFixture, PressureOfZeroOrBelowIsTheFloorSilently)
{
    TStmData store;
    // The floor lies above water's at 0 degC, between the rows of 1 and 2 degC.
    const double p1 = rows[1][ColPressure], p2 = rows[2][ColPressure];
    ASSERT_TRUE(p1 < PressureFloor && PressureFloor < p2);
    for (double p : {0.0, -3.0}) {
        TSatState out;
        EXPECT_EQ(store.GetSatState(out, TableKey::Pressure, p), 0);
        // The floor replaces the key and the temperature is interpolated between rows 1 and 2 as
        // for any pressure: a floor a quarter of the way from p1 to p2 gives 1.25.
        EXPECT_DOUBLE_EQ(out.Pressure, PressureFloor);
        EXPECT_NEAR(out.Temp, 1 + (PressureFloor - p1) / (p2 - p1), 1e-15);
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(LookupOnFixture, NewStoreHasZeroLastRow)
{
    TStmData store;
    // A store that has made no lookup holds zeros throughout LastRow.
    EXPECT_TRUE(std::all_of(std::begin(store.LastRow), std::end(store.LastRow),
                            [](double v) { return v == 0; }));
}

TEST_F(LookupOnFixture, EachStoreReadsTheFileAfresh)
{
    TSatState first, second;
    // The first store reads the table as the fixture wrote it.
    TStmData().GetSatState(first, TableKey::Temperature, 10);
    const double before = rows[10][ColLiqEnh];
    rows[10][ColLiqEnh] += 0.25; // still steam
    // Rewriting the file between stores shows that the second store reads the file again rather
    // than reusing the first store's values.
    dir.WriteRows(rows);
    TStmData().GetSatState(second, TableKey::Temperature, 10);
    // Temperature 10 is exactly row 10, so the enthalpy comes back unchanged and can be compared
    // exactly.
    EXPECT_EQ(first.LiqEnh, before);
    EXPECT_EQ(second.LiqEnh, before + 0.25);
}

// Each damaged file is named in one message and stops the calculation; no store is left.
struct DamageCase
{
    const char *name;
    // Called only when the case runs, so the real table is read per test rather than at
    // instantiation.
    std::function<std::string()> bytes;
    const char *reason;
    friend void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }
};

std::string Bytes(const std::vector<TableRow> &rows)
{
    // Lays the rows out as the file stores them: rows back to back, each TableCols doubles in the
    // host's byte order.
    return std::string(reinterpret_cast<const char *>(rows.data()), rows.size() * sizeof(TableRow));
}

std::string RealWith(int row, int col, double value)
{
    std::string bytes = ReadRealTable();
    // Rows are stored one after another, so a cell sits row * TableCols + col doubles from the
    // start; one double is overwritten in place.
    std::memcpy(bytes.data() + (row * TableCols + col) * sizeof(double), &value, sizeof value);
    return bytes;
}

std::string RealWithRow(int row, double value)
{
    std::string bytes = ReadRealTable();
    for (int j = 0; j < TableCols; ++j)
        std::memcpy(bytes.data() + (row * TableCols + j) * sizeof(double), &value, sizeof value);
    return bytes;
}

class DamagedTable : public testing::TestWithParam<DamageCase>
{};

TEST_P(DamagedTable, IsNamedInOneMessageAndStops)
{
    ScopedTableDir dir;
    dir.WriteBytes(GetParam().bytes());
    MessageRecorder recorder;
    // Building the store is what reads and checks the file; a damaged one throws StoppedByMessage
    // out of the constructor.
    EXPECT_THROW(TStmData store, StoppedByMessage);
    EXPECT_EQ(recorder.messages,
              (std::vector<RecordedMessage>{{std::string("The steam table file BINPSTM.BIN is "
                                                         "damaged: ")
                                                 + GetParam().reason + ".",
                                             "Message"}}));
    // The store whose constructor threw is not counted among live stores.
    EXPECT_EQ(TStmData::Live(), 0);
}

// The real table is 21000 bytes, and any other size is refused by its length alone. Rows are
// checked in order, and the first failing row is named. Within a row, a pressure that does not
// rise is reported before equal volumes, as rowOfDenormals shows. A table that keeps its order is
// still compared with IAPWS-IF97 values.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTable,
    testing::Values(
        DamageCase{"empty", [] { return std::string(); }, "0 bytes, expected 21000"},
        DamageCase{"short", [] { return ReadRealTable().substr(0, 5600); },
                   "5600 bytes, expected 21000"},
        DamageCase{"truncated", [] { return ReadRealTable().substr(0, 20000); },
                   "20000 bytes, expected 21000"},
        DamageCase{"long", [] { return ReadRealTable() + std::string(9000, '\x7f'); },
                   "30000 bytes, expected 21000"},
        DamageCase{"zeroFilled", [] { return std::string(21000, '\0'); },
                   "liquid volume is not below vapour volume in row 0"},
        DamageCase{"rowOfHugeValues", [] { return RealWithRow(200, 1e308); },
                   "liquid volume is not below vapour volume in row 200"},
        DamageCase{"rowOfDenormals", [] { return RealWithRow(200, 4.9e-324); },
                   "pressure does not rise in row 200"},
        DamageCase{"notANumber", [] { return RealWith(157, ColVapVol, NAN); },
                   "vapour volume is not a number in row 157"},
        DamageCase{"infinity", [] { return RealWith(3, ColPressure, INFINITY); },
                   "pressure is not a number in row 3"},
        DamageCase{"pressureFalls",
                   [] {
                       // Reversed, LinearRows' rising pressures fall from row 0 to row 1, the
                       // first place a fall can be seen.
                       std::vector<TableRow> rows = LinearRows();
                       std::reverse(rows.begin(), rows.end());
                       return Bytes(rows);
                   },
                   "pressure does not rise in row 1"},
        DamageCase{"topPressureRepeats",
                   [] { return RealWith(374, ColPressure, ReadRealTableRow(373)[ColPressure]); },
                   "pressure does not rise in row 374"},
        DamageCase{"liquidEnthalpyAboveVapour", [] { return RealWith(50, ColLiqEnh, 5000); },
                   "liquid enthalpy is not below vapour enthalpy in row 50"},
        // Ordered, finite, and still no steam: each value must lie near IAPWS-IF97.
        DamageCase{"orderedButLinear", [] { return Bytes(LinearRows()); },
                   "vapour volume is not that of steam in row 0 (IAPWS-IF97 gives about 206.1)"},
        DamageCase{"hugeVolumesInOrder",
                   [] {
                       // Liquid 5e307 below vapour 1e308 keeps the volumes in order, so only the
                       // comparison with IAPWS-IF97 can refuse the row.
                       std::string bytes = RealWith(120, ColLiqVol, 5e307);
                       const double vapour = 1e308;
                       std::memcpy(bytes.data() + (120 * TableCols + ColVapVol) * sizeof(double),
                                   &vapour, sizeof vapour);
                       return bytes;
                   },
                   "liquid volume is not that of steam in row 120 (IAPWS-IF97 gives about "
                   "0.00106)"},
        DamageCase{"denormalVolume", [] { return RealWith(40, ColLiqVol, 4.941e-324); },
                   "liquid volume is not that of steam in row 40 (IAPWS-IF97 gives about "
                   "0.001008)"},
        DamageCase{"negativeVolume", [] { return RealWith(200, ColLiqVol, -0.001157); },
                   "liquid volume is not that of steam in row 200 (IAPWS-IF97 gives about "
                   "0.001157)"},
        DamageCase{"pressuresTimesTen",
                   [] {
                       // Multiplying every pressure by ten keeps them rising, so the refusal comes
                       // from row 0's pressure lying far from IAPWS-IF97.
                       std::vector<TableRow> rows = ReadRealTableRows();
                       for (TableRow &row : rows)
                           row[ColPressure] *= 10;
                       return Bytes(rows);
                   },
                   "pressure is not that of steam in row 0 (IAPWS-IF97 gives about 0.0006112)"},
        DamageCase{"pressureOf1e300AtTheTop", [] { return RealWith(374, ColPressure, 1e300); },
                   "pressure is not that of steam in row 374 (IAPWS-IF97 gives about 22.06)"},
        DamageCase{"liquidEnthalpyHalved",
                   [] {
                       std::vector<TableRow> rows = ReadRealTableRows();
                       for (TableRow &row : rows)
                           row[ColLiqEnh] /= 2;
                       return Bytes(rows);
                   },
                   "liquid enthalpy is not that of steam in row 1 (IAPWS-IF97 gives about "
                   "4.177)"}),
    [](const auto &info) { return info.param.name; });

TEST(SoundTable, CriticalRowMayHaveLiquidEqualToVapour)
{
    ScopedTableDir dir;
    std::vector<TableRow> rows = ReadRealTableRows();
    // In the real table row 374 has equal liquid and vapour volumes, which must load without a
    // message, though equal volumes in rows 0 and 200 above are refused.
    ASSERT_EQ(rows[374][ColVapVol], rows[374][ColLiqVol]);
    dir.WriteRows(rows);
    MessageRecorder recorder;
    TStmData store;
    EXPECT_TRUE(recorder.messages.empty());
}

// A sound table is remembered to spare the next load its check: one value changed after it must
// still be refused, and the sound table pass again.
TEST(SoundTable, ADamagedTableAfterASoundOneIsStillRefused)
{
    ScopedTableDir dir;
    dir.CopyRealTable();
    MessageRecorder recorder;
    // A sound load of the real table, which the store may remember.
    TStmData{};
    // One value changed after the sound load must not be covered by it: the next load checks again
    // and stops.
    dir.WriteBytes(RealWith(374, ColPressure, 1e300));
    EXPECT_THROW(TStmData{}, StoppedByMessage);
    dir.CopyRealTable();
    // The real table loads again without a message, so the single recorded message is the damage
    // report.
    TStmData{};
    EXPECT_EQ(recorder.messages.size(), 1u);
}

// Tables that differ from the shipped one as published tables do pass: every value a share off.
TEST(SoundTable, AScaledTablePasses)
{
    // Scaling every value by one percent either way keeps the order and stays close enough to
    // IAPWS-IF97 to pass.
    for (double scale : {1.01, 0.99}) {
        ScopedTableDir dir;
        std::vector<TableRow> rows = ReadRealTableRows();
        for (TableRow &row : rows)
            for (double &value : row)
                value *= scale;
        dir.WriteRows(rows);
        MessageRecorder recorder;
        TStmData store;
        EXPECT_TRUE(recorder.messages.empty()) << scale;
    }
}

// No table to read: nothing there, a FIFO in its place (opening one must not wait for a writer;
// CTest's timeout catches a hang), or a folder of its name. Each is a table that cannot be
// opened; a FIFO or a folder ends the search as a file would, found but no table.
enum class InPlace { Nothing, Fifo, Folder };

class UnreadableTable : public testing::TestWithParam<InPlace>
{};

TEST_P(UnreadableTable, ShowsMessageAndEndsWithStatusOne)
{
    ScopedTableDir dir;
    if (GetParam() == InPlace::Fifo) {
        ASSERT_EQ(::mkfifo("BINPSTM.BIN", 0600), 0);
    }
    if (GetParam() == InPlace::Folder) {
        ASSERT_TRUE(std::filesystem::create_directory("BINPSTM.BIN"));
    }
    // EXPECT_EXIT runs the block in a child process, so the exit with status 1 ends only the
    // child; the service set inside prints caption and text to stderr, and the regex lets the
    // searched places after "Looked in:" vary up to the closing bracket.
    EXPECT_EXIT(
        {
            SetMessageService([](const std::string &text, const std::string &caption) {
                std::fprintf(stderr, "[%s|%s]", caption.c_str(), text.c_str());
            });
            TStmData store;
        },
        testing::ExitedWithCode(1),
        "\\[Message\\|Failed to open steam file, 'binpstm.bin'.Looked in: [^]]+\\]");
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableTable,
                         testing::Values(InPlace::Nothing, InPlace::Fifo, InPlace::Folder),
                         [](const auto &info) {
                             switch (info.param) {
                             case InPlace::Nothing:
                                 return "missing";
                             case InPlace::Fifo:
                                 return "fifo";
                             case InPlace::Folder:
                                 return "folder";
                             }
                             // Reached only for a value outside the three enumerators, which each
                             // return above.
                             return "";
                         });

class RealTable : public testing::Test
{
protected:
    RealTableDir dir;
    MessageRecorder recorder;
};

TEST_F(RealTable, RowsAreReturnedExactly)
{
    TStmData store;
    for (int k : {0, 100, 150, 373}) {
        TSatState out;
        // Integer temperatures hit rows exactly, so the state must equal row k bit for bit, and
        // row k's pressure must map back to temperature k exactly.
        ASSERT_EQ(store.GetSatState(out, TableKey::Temperature, k), 0);
        const double *row = store.Table[k];
        ExpectState(out, {row[0], row[1], row[2], row[3], row[4], row[5], row[6], double(k)});
        TSatState byPressure;
        ASSERT_EQ(store.GetSatState(byPressure, TableKey::Pressure, row[ColPressure]), 0);
        EXPECT_EQ(byPressure.Temp, k);
    }
    TSatState top;
    ASSERT_EQ(store.GetSatState(top, TableKey::Temperature, 373.999), 0);
    // Between rows 373 and 374 the pressure, column 6, is interpolated linearly, 0.999 of the way
    // from row 373's value to row 374's.
    EXPECT_NEAR(top.Pressure,
                store.Table[373][6] + 0.999 * (store.Table[374][6] - store.Table[373][6]), 1e-12);
    EXPECT_TRUE(recorder.messages.empty());
}

// A store remembers where its last pressure lookup fell; whatever came before, it finds what a
// fresh store finds: stepping down as a throat search does, jumping back up, exact row pressures,
// the first row, past the last, and between lookups by temperature.
TEST_F(RealTable, LookupsAgreeWhateverCameBefore)
{
    TStmData store;
    std::vector<double> keys;
    // Pressure keys stepping down from 1.0 by 0.024 while above 0.4.
    for (double p = 1.0; p > 0.4; p -= 0.024)
        keys.push_back(p);
    for (int k : {374, 373, 0, 1, 100, 99, 101, 2, 372})
        keys.push_back(store.Table[k][ColPressure]);
    for (double p : {0.6, 0.575, 0.2, 22.0, 0.0007, 1e-9, 30.0, 0.5, 5.0})
        keys.push_back(p);
    for (double key : keys) {
        TSatState out, fresh, byTemperature;
        const int found = store.GetSatState(out, TableKey::Pressure, key);
        // A new store for each key has no remembered position, so it gives the answer the reused
        // store must match.
        TStmData other;
        EXPECT_EQ(found, other.GetSatState(fresh, TableKey::Pressure, key)) << key;
        EXPECT_EQ(out.Temp, fresh.Temp) << key;
        EXPECT_EQ(out.VapVol, fresh.VapVol) << key;
        // A temperature lookup between pressure lookups must not change what the next pressure
        // lookup finds.
        store.GetSatState(byTemperature, TableKey::Temperature, 50);
    }
}

// Placed in the table's top bracket, 1e308 MPa lies beyond the double range: an arithmetic
// fault, not a key outside the table.
TEST_F(RealTable, KeyThatOverflowsWhenPlacedIsAnError)
{
    TStmData store;
    TSatState out;
    try {
        // 1e308 falls in the top bracket and placing it there overflows, so it raises
        // FloatingPointError instead of returning 1 with a message.
        store.GetSatState(out, TableKey::Pressure, 1e308);
        FAIL();
    } catch (const FloatingPointError &e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_TRUE(recorder.messages.empty());
    // 1e300 MPa and a temperature of 1e308 are plain misses that return 1.
    EXPECT_EQ(store.GetSatState(out, TableKey::Pressure, 1e300), 1);
    EXPECT_EQ(store.GetSatState(out, TableKey::Temperature, 1e308), 1);
}

TEST_F(RealTable, FileIsTheSteamTable)
{
    const std::string bytes = ReadRealTable();
    ASSERT_EQ(bytes.size(), 21000u);
    TStmData store;
    // Beyond its size, the file must look like steam: pressures rise from row to row, row 100
    // boils near 0.101418 MPa, and its latent heat is about 2256.4.
    for (int k = 1; k < TableRows; ++k)
        EXPECT_GT(store.Table[k][ColPressure], store.Table[k - 1][ColPressure]) << "row " << k;
    EXPECT_NEAR(store.Table[100][ColPressure], 0.101418, 1e-6); // boiling at 1 atm
    EXPECT_NEAR(store.Table[100][ColVapEnh] - store.Table[100][ColLiqEnh], 2256.4, 0.5);
}

// A side run may pin a table, choose a file and show messages its own way; whether it ends or
// raises, the caller's service, pin and file are back, the pin the very table it had.
TEST_F(RealTable, SettingsScopePutsBackWhatItFound)
{
    // Runs once ending normally and once raising, since the scope must restore the settings on
    // both exits.
    for (const bool raises : {false, true}) {
        SCOPED_TRACE(raises ? "raises" : "ends");
        recorder.messages.clear();
        TStmData::PinTable();
        // The pointer to the caller's pinned table, kept so its identity can be compared after the
        // side run.
        const auto pinned = TStmData::PinnedTable();
        SetTableFile("mine.bin");
        std::vector<std::string> inside;
        try {
            // While the scope lives, messages go to its own service; inside it the side run drops
            // the caller's pin, clears the file choice and pins a table of its own.
            const CoreSettingsScope scope([&inside](const std::string &text, const std::string &) {
                inside.push_back(text);
            });
            TStmData::UnpinTable();
            SetTableFile({});
            TStmData::PinTable(); // a table of its own
            ShowMessage("inside", "Side run");
            if (raises)
                throw StoppedByMessage();
        } catch (const StoppedByMessage &) {
        }
        ShowMessage("after", "Caller");
        EXPECT_EQ(inside, std::vector<std::string>{"inside"});
        EXPECT_EQ(recorder.messages, (std::vector<RecordedMessage>{{"after", "Caller"}}));
        // The pin is the very table pinned before, not merely some pinned table.
        EXPECT_EQ(TStmData::PinnedTable(), pinned);
        EXPECT_TRUE(TableFileChosen());
        EXPECT_EQ(FindTable(), "mine.bin");
        // Clears the caller's settings, so the next pass starts with nothing pinned and no file
        // chosen.
        TStmData::UnpinTable();
        SetTableFile({});
    }
    // Nothing pinned and no file chosen stay so.
    {
        const CoreSettingsScope silent(SilentMessages());
        TStmData::PinTable();
        SetTableFile("other.bin");
    }
    // A pin and a file chosen inside a scope entered with neither are undone when the scope ends.
    EXPECT_EQ(TStmData::PinnedTable(), nullptr);
    EXPECT_FALSE(TableFileChosen());
}

} // namespace
