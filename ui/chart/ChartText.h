#pragma once

// Numbers on the charts (axes, hover tips, legends, the points' table) as every label of the
// program writes them: its number text, with the user's decimal separator.

#include <QString>

inline constexpr int AxisDigits = 6;
inline constexpr int TipDigits = 4;
inline constexpr int CellDigits = 6;

// Empty for a value that cannot be shown (NaN, infinite): no such text reaches a chart.
QString ChartNumber(double value, int digits);
