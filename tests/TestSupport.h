#pragma once

#include "messages/MessageService.h"
#include "steam/StmData.h"
#include "steam/TableLocation.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr double RelTight = 1e-12; // same arithmetic, different order
inline constexpr double ThroatRatioTol = 0.003;

using TableRow = std::array<double, TableCols>;

struct RecordedMessage
{
    std::string text;
    std::string caption;
    bool operator==(const RecordedMessage &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const RecordedMessage &m)
    {
        return os << '[' << m.caption << "] " << m.text;
    }
};

// Replaces the modal message box with a list for the life of the object.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        SetMessageService([this](const std::string &text, const std::string &caption) {
            messages.push_back({text, caption});
        });
    }
    ~MessageRecorder() { SetMessageService(nullptr); }
    std::vector<RecordedMessage> messages;
};

// Every test program, and every child it starts of itself, looks for the table only in its
// working folder: a table installed on the machine, or one beside the test, must neither make a
// test pass nor make it fail.
inline const bool OnlyWorkingFolderSearched = [] {
    SetTableFolders({"."});
    return true;
}();

// Runs the test in a folder of its own, where the store finds BINPSTM.BIN.
class ScopedTableDir
{
public:
    ScopedTableDir()
        : m_old(std::filesystem::current_path())
        , m_dir(std::filesystem::temp_directory_path()
                / ("calderix-test-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count)))
    {
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    ~ScopedTableDir()
    {
        std::filesystem::current_path(m_old);
        std::filesystem::remove_all(m_dir);
    }
    void WriteBytes(const std::string &bytes) const
    {
        std::ofstream(m_dir / "BINPSTM.BIN", std::ios::binary) << bytes;
    }
    void WriteRows(const std::vector<TableRow> &rows) const
    {
        WriteBytes(std::string(reinterpret_cast<const char *>(rows.data()),
                               rows.size() * sizeof(TableRow)));
    }
    void CopyRealTable() const
    {
        std::filesystem::copy_file(CALDERIX_DATA_FILE, m_dir / "BINPSTM.BIN",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path &path() const { return m_dir; }

private:
    inline static int s_count = 0;
    std::filesystem::path m_old;
    std::filesystem::path m_dir;
};

// A folder holding a copy of the committed table.
class RealTableDir : public ScopedTableDir
{
public:
    RealTableDir() { CopyRealTable(); }
};

// Fails loudly: a test must never pass on a table that is not there.
inline std::string ReadRealTable()
{
    std::ifstream in(CALDERIX_DATA_FILE, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (bytes.size() != sizeof(TableRow) * TableRows)
        throw std::runtime_error("the committed table " CALDERIX_DATA_FILE " is missing or short");
    return bytes;
}

inline TableRow ReadRealTableRow(int k)
{
    const std::string bytes = ReadRealTable();
    TableRow row;
    std::memcpy(row.data(), bytes.data() + k * sizeof(TableRow), sizeof row);
    return row;
}

inline std::vector<TableRow> ReadRealTableRows()
{
    const std::string bytes = ReadRealTable();
    std::vector<TableRow> rows(TableRows);
    std::memcpy(rows.data(), bytes.data(), bytes.size());
    return rows;
}

// A linear table: row k has pressure 1 + k (MPa) and values that are simple in k. Ordered, but
// no steam table: a load refuses it.
inline std::vector<TableRow> LinearRows()
{
    std::vector<TableRow> rows(TableRows);
    for (int k = 0; k < TableRows; ++k)
        rows[k] = {0.001 + k * 1e-6, 2.0 - k * 0.005, 4.0 * k, 2500.0 + k,
                   0.01 * k,         9.0 - 0.01 * k,  1.0 + k};
    return rows;
}
