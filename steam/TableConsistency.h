#pragma once

// A steam table must agree with itself, whatever formulation made it: the slope of its pressure
// column is what the Clapeyron relation makes of its volumes and enthalpies, and each row's
// enthalpy of evaporation is its temperature times its entropy of evaporation. Tables that lie
// near steam value by value but are shifted, rescaled in one column or computed at the wrong
// temperature break one of the two.

#include "StmData.h"

#include <string>

// The largest share by which either relation may miss: a table of another formulation, or one
// rescaled whole by 1 %, stays well inside it.
inline constexpr double ConsistencyShare = 0.02;

struct RowConsistency
{
    double clapeyron = 0;   // |slope of p / (h_fg / (T v_fg)) - 1|; 0 for the first and last row
    double evaporation = 0; // |h_fg / (T s_fg) - 1|; 0 for the last row, the critical state
};

// The residuals of row k, from the row and its neighbours.
RowConsistency ConsistencyOf(const double (&table)[TableRows][TableCols], int k);

// The first row where a relation misses by more than ConsistencyShare, naming the quantity and
// the row; empty when none does. A NaN misses.
std::string ConsistencyDamage(const double (&table)[TableRows][TableCols]);
