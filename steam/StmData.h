#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

inline constexpr int TableRows = 375;
inline constexpr int TableCols = 7;
// The key of a lookup, and its status.
inline constexpr int KeyIsTemperature = 0;
inline constexpr int KeyIsPressure = 1;
inline constexpr int StateFound = 0;
inline constexpr int StateOutOfRange = 1;

inline constexpr double PressureFloor = 0.0007; // MPa, looked up for a pressure of zero or below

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

    // ByPressure KeyIsTemperature: value in degC; otherwise a pressure in MPa absolute. Returns
    // StateFound, or StateOutOfRange (after its own message) when outside the table.
    int GetSatState(TSatState &out, int ByPressure, double value);

    // From now on every store copies the table read now (a batch of calculations reads the file
    // once); raises or ends the process as loading does.
    static void PinTable();

    // Stores alive now: every calculation releases its own, so outside one this is 0.
    static int Live();

    std::FILE *DataFile = nullptr;      // serves only while loading
    std::string TablePath;              // the file read, as found (see TableLocation.h)
    std::string TableFile;              // the same, absolute
    double Table[TableRows][TableCols]; // filled by the constructor, zeros where a file lacks bytes
    double LastRow[TableCols] = {};     // the row of the latest successful lookup

private:
    static std::unique_ptr<TStmData> &Pinned();
    void LoadTable();
    double RowIndex(int ByPressure, double value) const;
};
