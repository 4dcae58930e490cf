#include "StmData.h"

#include "TableEnvelope.h"
#include "TableLocation.h"
#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {
constexpr int LastRowIndex = TableRows - 1;

[[noreturn]] void EndProcess()
{
    std::exit(1);
}

int LiveStores = 0;
} // namespace

TStmData::TStmData()
    : m_loaded(Pinned() ? Pinned() : Load())
    , Table(m_loaded->rows)
    , TablePath(m_loaded->path)
    , TableFile(m_loaded->file)
{
    ++LiveStores; // after loading: a rejected table leaves no store
}

TStmData::~TStmData()
{
    --LiveStores;
}

std::shared_ptr<const LoadedTable> &TStmData::Pinned()
{
    static std::shared_ptr<const LoadedTable> pinned;
    return pinned;
}

void TStmData::PinTable()
{
    Pinned() = Load();
}

void TStmData::UnpinTable()
{
    Pinned().reset();
}

std::shared_ptr<const LoadedTable> TStmData::PinnedTable()
{
    return Pinned();
}

void TStmData::RestorePin(std::shared_ptr<const LoadedTable> pinned)
{
    Pinned() = std::move(pinned);
}

int TStmData::Live()
{
    return LiveStores;
}

std::shared_ptr<const LoadedTable> TStmData::Load()
{
    auto loaded = std::make_shared<LoadedTable>();
    auto &Table = loaded->rows;
    const std::string &TablePath = loaded->path = FindTable().string();
    std::size_t fileSize = 0;
    std::FILE *DataFile = OpenTableFile(TablePath, &fileSize);
    if (!DataFile) {
        // A file the user named is named back; otherwise the name looked for and where.
        ShowMessage(TableFileChosen() ? "Failed to open steam file, '" + TablePath + "'"
                                      : "Failed to open steam file, 'binpstm.bin'\nLooked in: "
                                            + SearchedFolders(),
                    "Message");
        EndProcess();
    }
    // The rows lie back to back in the file as in Table, so one unbuffered read fills them all;
    // one byte more tells a long file from an exact one. A short file leaves zeros.
    std::fill(&Table[0][0], &Table[0][0] + TableRows * TableCols, 0.0);
    std::setvbuf(DataFile, nullptr, _IONBF, 0);
    std::size_t bytes = std::fread(Table, 1, sizeof Table, DataFile);
    char extra;
    bytes += std::fread(&extra, 1, 1, DataFile);
    if (std::fclose(DataFile) != 0) {
        std::puts("Failed to close BINARY file");
        std::fflush(stdout);
        EndProcess();
    }
    std::error_code error;
    loaded->file = std::filesystem::absolute(TablePath, error).string();
    if (bytes > sizeof Table) // the whole length, to name it
        bytes = std::max(bytes, fileSize);
    if (const std::string damage = TableDamage(Table, bytes); !damage.empty()) {
        ShowMessage("The steam table file " + TablePath + " is damaged: " + damage + ".",
                    "Message");
        throw StoppedByMessage();
    }
    return loaded;
}

std::string TableDamage(const double (&table)[TableRows][TableCols], std::size_t bytes)
{
    constexpr std::size_t expected = sizeof(double) * TableRows * TableCols;
    if (bytes != expected)
        return std::to_string(bytes) + " bytes, expected " + std::to_string(expected);
    static const char *const names[TableCols]
        = {"liquid volume",  "vapour volume",  "liquid enthalpy", "vapour enthalpy",
           "liquid entropy", "vapour entropy", "pressure"};
    auto at = [](int k) {
        return " in row " + std::to_string(k);
    };
    for (int k = 0; k < TableRows; ++k) {
        const double *row = table[k];
        for (int j = 0; j < TableCols; ++j)
            if (!std::isfinite(row[j]))
                return names[j] + std::string(" is not a number") + at(k);
        if (k > 0 && !(row[ColPressure] > table[k - 1][ColPressure]))
            return "pressure does not rise" + at(k);
        // The critical row may have liquid and vapour equal; every other has liquid below vapour.
        for (int j : {ColLiqVol, ColLiqEnh, ColLiqEnt}) {
            const bool below = k < LastRowIndex ? row[j] < row[j + 1] : row[j] <= row[j + 1];
            if (!below)
                return names[j] + std::string(" is not below ") + names[j + 1] + at(k);
        }
    }
    return EnvelopeDamage(table);
}

// The fractional row index, which is also the saturation temperature in degC; NaN when the key
// has no place in the table.
double TStmData::RowIndex(TableKey ByPressure, double value) const
{
    if (ByPressure == TableKey::Temperature)
        return value;
    if (!(value > 0))
        value = PressureFloor;
    // The first row whose pressure is at least the key (the last row when none is): the loaded
    // table's pressures rise strictly, so halving finds the row a scan from row 0 would.
    int i = 0;
    for (int past = LastRowIndex; i < past;) {
        const int mid = (i + past) / 2;
        if (value > Table[mid][ColPressure])
            i = mid + 1;
        else
            past = mid;
    }
    if (i == 0)
        return value == Table[0][ColPressure] ? 0.0 : NAN;
    const long double low = Table[i - 1][ColPressure];
    const long double rise = Table[i][ColPressure] - low;
    // Only a damaged or short file has a bracket whose pressure does not rise.
    if (!(rise > 0))
        return NAN;
    // A key beyond the double range once placed in the table is an overflow, not a miss.
    return Checked::Store((i - 1) + (value - low) / rise);
}

int TStmData::GetSatState(TSatState &out, TableKey ByPressure, double value)
{
    const double x = RowIndex(ByPressure, value);
    if (!(x >= 0 && x < LastRowIndex)) {
        ShowMessage("Out of range of Steam Tables", "Try Again?");
        out = TSatState{};
        return StateOutOfRange;
    }
    const int r = static_cast<int>(x);
    const long double f = x - r;
    double row[TableCols];
    for (int j = 0; j < TableCols; ++j)
        row[j] = Checked::Store(Table[r][j] + f * (Table[r + 1][j] - Table[r][j]));
    std::copy(row, row + TableCols, LastRow);
    out = {row[0], row[1], row[2], row[3], row[4], row[5], row[6], x};
    return StateFound;
}
