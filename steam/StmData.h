#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

inline constexpr int TableRows = 375;
inline constexpr int TableCols = 7;
// What the value of a lookup is.
enum class TableKey { Temperature, Pressure };
// The status of a lookup.
inline constexpr int StateFound = 0;
inline constexpr int StateOutOfRange = 1;

inline constexpr double PressureFloor = 0.0007; // MPa, looked up for a pressure of zero or below
// What a lookup outside the table shows; the IF97 nozzles show it for a state outside IF97.
inline constexpr const char *OutOfRangeText = "Out of range of Steam Tables";
inline constexpr const char *OutOfRangeCaption = "Try Again?";

// Column order of the table file and of LastRow.
enum TableColumn { ColLiqVol, ColVapVol, ColLiqEnh, ColVapEnh, ColLiqEnt, ColVapEnt, ColPressure };

struct TSatState
{
    double LiqVol = 0;
    double VapVol = 0;
    double LiqEnh = 0;
    double VapEnh = 0;
    double LiqEnt = 0;
    double VapEnt = 0;
    double Pressure = 0;
    double Temp = 0;
};

// What is wrong with a table read from a file of so many bytes; empty when it is sound.
std::string TableDamage(const double (&table)[TableRows][TableCols], std::size_t bytes);

// A table as read from its file. The stores of a pinned run share one; nothing changes it once
// it is read.
struct LoadedTable
{
    double rows[TableRows][TableCols]; // zeros where a file lacks bytes
    std::string path;                  // the file read, as found (see TableLocation.h)
};

// The saturated-steam table, read afresh from BINPSTM.BIN for every calculation (where it is
// looked for: TableLocation.h). The process ends (status 1) when the file cannot be opened or
// closed; a damaged table is named in a message and then raises StoppedByMessage.
class TStmData
{
public:
    TStmData();
    virtual ~TStmData();

    TStmData(const TStmData &) = delete;
    TStmData &operator=(const TStmData &) = delete;

    // ByPressure TableKey::Temperature: value in degC; otherwise a pressure in MPa absolute.
    // Returns StateFound, or StateOutOfRange (after its own message) when outside the table.
    int GetSatState(TSatState &out, TableKey ByPressure, double value);

    // From now on every store shares the table read now (a batch of calculations reads the file
    // once, and no case copies it); raises or ends the process as loading does. UnpinTable goes
    // back to reading afresh.
    static void PinTable();
    static void UnpinTable();
    // The table pinned now (null when none is), and putting it back: who pins for a while can
    // leave the pin as it found it.
    static std::shared_ptr<const LoadedTable> PinnedTable();
    static void RestorePin(std::shared_ptr<const LoadedTable> pinned);
    // The table read afresh as a store reads it, but null, with no message, when the file will
    // not open: for work that can do without it and must not end the process.
    static std::shared_ptr<const LoadedTable> LoadIfOpens();

    // Stores alive now: every calculation releases its own, so outside one this is 0.
    static int Live();

    // The table this store read, for what outlives the store (a chart drawn later).
    std::shared_ptr<const LoadedTable> Loaded() const { return m_loaded; }

private:
    std::shared_ptr<const LoadedTable> m_loaded; // first: the references below point into it

public:
    const double (&Table)[TableRows][TableCols];
    const std::string &TablePath;   // the file read, as found (AbsoluteTablePath makes it whole)
    double LastRow[TableCols] = {}; // the row of the latest successful lookup

private:
    static std::shared_ptr<const LoadedTable> &Pinned();
    enum class IfUnopened { EndProcess, GiveNothing };
    static std::shared_ptr<const LoadedTable> Load(IfUnopened unopened = IfUnopened::EndProcess);
    double RowIndex(TableKey ByPressure, double value);

    // The bracket of the latest pressure lookup: a throat search steps through nearby pressures,
    // so the next key mostly falls in the same bracket or one beside it.
    int m_bracket = 1;
};
