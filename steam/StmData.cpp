#include "StmData.h"

#include "TableEnvelope.h"
#include "TableLocation.h"
#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace {
constexpr int LastRowIndex = TableRows - 1;

[[noreturn]] void EndProcess()
{
    std::exit(1);
}

int LiveStores = 0;

// Fills the table from the file of so many bytes and gives the bytes it holds. The rows lie back
// to back in the file as in the table, so one read fills them all; one byte more, in the same
// call, tells a long file from an exact one, and a long one is named by its whole length. A
// short file leaves zeros.
std::size_t ReadTable(int fd, std::size_t fileSize, double (&table)[TableRows][TableCols])
{
    char extra;
    iovec parts[2] = {{table, sizeof table}, {&extra, 1}};
    std::size_t bytes = 0;
    // A regular file reads short only at its end; a further call is made only when the read
    // stopped before the length the file had when opened.
    for (;;) {
        const ssize_t got = ::readv(fd, parts, 2);
        if (got <= 0)
            break;
        bytes += static_cast<std::size_t>(got);
        if (bytes > sizeof table || bytes >= fileSize)
            break;
        parts[0] = {reinterpret_cast<char *>(table) + bytes, sizeof table - bytes};
    }
    if (bytes < sizeof table)
        std::memset(reinterpret_cast<char *>(table) + bytes, 0, sizeof table - bytes);
    if (bytes > sizeof table)
        bytes = std::max(bytes, fileSize);
    return bytes;
}

// The check is a function of the bytes alone, and the same file is read for every calculation:
// a table equal byte for byte to the last one found sound is sound, and comparing costs a small
// part of checking.
class SoundTableMemo
{
public:
    bool Holds(const double (&table)[TableRows][TableCols])
    {
        const std::lock_guard lock(m_mutex);
        return m_held && std::memcmp(m_table, table, sizeof m_table) == 0;
    }
    void Keep(const double (&table)[TableRows][TableCols])
    {
        const std::lock_guard lock(m_mutex);
        std::memcpy(m_table, table, sizeof m_table);
        m_held = true;
    }

private:
    std::mutex m_mutex; // calculations may load on several threads
    bool m_held = false;
    double m_table[TableRows][TableCols];
};

SoundTableMemo &LastSound()
{
    static SoundTableMemo memo;
    return memo;
}
} // namespace

TStmData::TStmData()
    : m_loaded(Pinned() ? Pinned() : Load())
    , Table(m_loaded->rows)
    , TablePath(m_loaded->path)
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
    // Not zeroed: the read fills the rows, and zeros only what a short file lacks.
    auto loaded = std::make_shared_for_overwrite<LoadedTable>();
    auto &Table = loaded->rows;
    OpenedTable file = OpenTable();
    const std::string &TablePath = loaded->path = std::move(file.path);
    if (file.fd < 0) {
        // A file the user named is named back; otherwise the name looked for and where.
        ShowMessage(TableFileChosen() ? "Failed to open steam file, '" + TablePath + "'"
                                      : "Failed to open steam file, 'binpstm.bin'\nLooked in: "
                                            + SearchedFolders(),
                    "Message");
        EndProcess();
    }
    const std::size_t bytes = ReadTable(file.fd, file.size, Table);
    if (::close(file.fd) != 0) {
        std::puts("Failed to close BINARY file");
        std::fflush(stdout);
        EndProcess();
    }
    if (bytes == sizeof Table && LastSound().Holds(Table))
        return loaded;
    if (const std::string damage = TableDamage(Table, bytes); !damage.empty()) {
        ShowMessage("The steam table file " + TablePath + " is damaged: " + damage + ".",
                    "Message");
        throw StoppedByMessage();
    }
    LastSound().Keep(Table);
    return loaded;
}

std::string TableDamage(const double (&table)[TableRows][TableCols], std::size_t bytes)
{
    constexpr std::size_t expected = sizeof(double) * TableRows * TableCols;
    if (bytes != expected)
        return std::to_string(bytes) + " bytes, expected " + std::to_string(expected);
    if (LooksSound(table))
        return {};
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
        ShowMessage(OutOfRangeText, OutOfRangeCaption);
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
