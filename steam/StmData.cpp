#include "StmData.h"

#include "TableConsistency.h"
#include "TableEnvelope.h"
#include "TableLocation.h"
#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {
constexpr int LastRowIndex = TableRows - 1;

// The state's field of each column of the table.
constexpr double TSatState::*SatStateField[TableCols]
    = {&TSatState::LiqVol, &TSatState::VapVol, &TSatState::LiqEnh,  &TSatState::VapEnh,
       &TSatState::LiqEnt, &TSatState::VapEnt, &TSatState::Pressure};

[[noreturn]] void EndProcess()
{
    std::exit(1);
}

int LiveStores = 0;

// Fills the table from the file and gives the bytes it holds; nothing when it is not a regular
// file. The rows lie back to back in the file as in the table, so one read fills them all; one
// byte more, in the same call, tells a long file from an exact one. Only a read that is not a
// whole table asks what the file is: a long one is named by its whole length, and a short one
// leaves zeros. A read that fails sets readError to its errno: the file is then not short but
// unreadable (an I/O error), and its length says nothing.
std::optional<std::size_t> ReadTable(int fd, double (&table)[TableRows][TableCols], int &readError)
{
    char extra;
    iovec parts[2] = {{table, sizeof table}, {&extra, 1}};
    ssize_t got = ::readv(fd, parts, 2);
    if (got == static_cast<ssize_t>(sizeof table))
        return sizeof table;
    readError = got < 0 ? errno : 0;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto fileSize = static_cast<std::size_t>(info.st_size);
    std::size_t bytes = 0;
    // A regular file reads short only at its end; a further call is made only when the read
    // stopped before the file's length.
    while (got > 0) {
        bytes += static_cast<std::size_t>(got);
        if (bytes > sizeof table || bytes >= fileSize)
            break;
        parts[0] = {reinterpret_cast<char *>(table) + bytes, sizeof table - bytes};
        got = ::readv(fd, parts, 2);
        if (got < 0)
            readError = errno;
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

std::shared_ptr<const LoadedTable> TStmData::LoadIfOpens()
{
    return Load(IfUnopened::GiveNothing);
}

std::shared_ptr<const LoadedTable> TStmData::Load(IfUnopened unopened)
{
    // Not zeroed: the read fills the rows, and zeros only what a short file lacks.
    auto loaded = std::make_shared_for_overwrite<LoadedTable>();
    auto &Table = loaded->rows;
    OpenedTable file = OpenTable();
    const std::string &TablePath = loaded->path = std::move(file.path);
    auto unopenedTable = [&TablePath, unopened]() -> std::shared_ptr<const LoadedTable> {
        if (unopened == IfUnopened::GiveNothing)
            return nullptr;
        // A file the user named is named back; otherwise the name looked for and where.
        ShowMessage(TableFileChosen() ? "Failed to open steam file, '" + TablePath + "'"
                                      : "Failed to open steam file, 'binpstm.bin'\nLooked in: "
                                            + SearchedFolders(),
                    "Message");
        EndProcess();
    };
    if (file.fd < 0)
        return unopenedTable();
    int readError = 0;
    const std::optional<std::size_t> read = ReadTable(file.fd, Table, readError);
    if (::close(file.fd) != 0) {
        std::puts("Failed to close BINARY file");
        std::fflush(stdout);
        EndProcess();
    }
    if (!read)
        return unopenedTable();
    if (readError != 0) {
        ShowMessage("The steam table file " + TablePath
                        + " cannot be read: " + std::strerror(readError) + ".",
                    "Message");
        throw StoppedByMessage();
    }
    const std::size_t bytes = *read;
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
        return ConsistencyDamage(table);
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
    if (std::string damage = EnvelopeDamage(table); !damage.empty())
        return damage;
    return ConsistencyDamage(table);
}

// The fractional row index, which is also the saturation temperature in degC; NaN when the key
// has no place in the table.
double TStmData::RowIndex(TableKey ByPressure, double value)
{
    if (ByPressure == TableKey::Temperature)
        return value;
    if (!(value > 0))
        value = PressureFloor;
    // The first row whose pressure is at least the key (the last row when none is): the loaded
    // table's pressures rise strictly, so that row is the one bracket holding the key, and
    // halving finds the row a scan from row 0 would.
    auto holds = [this, value](int i) {
        return i > 0 && i < LastRowIndex && value > Table[i - 1][ColPressure]
               && value <= Table[i][ColPressure];
    };
    int i = m_bracket;
    if (!holds(i) && !holds(--i) && !holds(i += 2)) {
        i = 0;
        for (int past = LastRowIndex; i < past;) {
            const int mid = (i + past) / 2;
            if (value > Table[mid][ColPressure])
                i = mid + 1;
            else
                past = mid;
        }
    }
    m_bracket = i;
    if (i == 0)
        return value == Table[0][ColPressure] ? 0.0 : NAN;
    const double low = Table[i - 1][ColPressure];
    const double rise = Table[i][ColPressure] - low;
    // Only a damaged or short file has a bracket whose pressure does not rise.
    if (!(rise > 0))
        return NAN;
    // A key beyond the double range once placed in the table is an overflow, not a miss.
    return Checked::InDouble::Store((i - 1) + (value - low) / rise);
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
    const double f = x - r;
    // Whole before anything is written: a value that cannot be stored leaves LastRow as it was.
    double row[TableCols];
    for (int j = 0; j < TableCols; ++j)
        row[j] = Checked::InDouble::Store(Table[r][j] + f * (Table[r + 1][j] - Table[r][j]));
    for (int j = 0; j < TableCols; ++j) {
        LastRow[j] = row[j];
        out.*SatStateField[j] = row[j];
    }
    out.Temp = x;
    return StateFound;
}
