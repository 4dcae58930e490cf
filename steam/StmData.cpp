#include "StmData.h"

#include "MessageService.h"
#include "units/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr char DataFileName[] = "BINPSTM.BIN";
constexpr int LastRowIndex = TableRows - 1;

[[noreturn]] void EndProcess()
{
    std::exit(1);
}

int LiveStores = 0;
} // namespace

TStmData::TStmData()
{
    ++LiveStores;
    LoadTable();
}

TStmData::~TStmData()
{
    --LiveStores;
}

int TStmData::Live()
{
    return LiveStores;
}

void TStmData::LoadTable()
{
    DataFile = std::fopen(DataFileName, "rb");
    if (!DataFile) {
        ShowMessage("Failed to open steam file, 'binpstm.bin'", "Message");
        EndProcess();
    }
    // The rows lie back to back in the file as in Table, so one unbuffered read fills them all.
    // A short file leaves the bytes it lacks zero; a long one is cut at the table's size.
    std::setvbuf(DataFile, nullptr, _IONBF, 0);
    std::fread(Table, 1, sizeof Table, DataFile);
    if (std::fclose(DataFile) != 0) {
        std::puts("Failed to close BINARY file");
        std::fflush(stdout);
        EndProcess();
    }
}

// The fractional row index, which is also the saturation temperature in degC; NaN when the key
// has no place in the table.
double TStmData::RowIndex(int ByPressure, double value) const
{
    if (ByPressure == 0)
        return value;
    if (!(value > 0))
        value = PressureFloor;
    int i = 0;
    while (value > Table[i][ColPressure] && i < LastRowIndex)
        ++i;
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

int TStmData::GetSatState(TSatState &out, int ByPressure, double value)
{
    const double x = RowIndex(ByPressure, value);
    if (!(x >= 0 && x < LastRowIndex)) {
        ShowMessage("Out of range of Steam Tables", "Try Again?");
        out = TSatState{};
        return 1;
    }
    const int r = static_cast<int>(x);
    const long double f = x - r;
    double row[TableCols];
    for (int j = 0; j < TableCols; ++j)
        row[j] = Checked::Store(Table[r][j] + f * (Table[r + 1][j] - Table[r][j]));
    std::copy(row, row + TableCols, LastRow);
    out = {row[0], row[1], row[2], row[3], row[4], row[5], row[6], x};
    return 0;
}
