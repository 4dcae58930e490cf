#pragma once

// A table is a steam table only when each value of each row lies near IAPWS-IF97 at the row's
// temperature: ordered nonsense (a volume of 5E307, pressures ten times too high) is refused
// before it gives numbers.

#include "StmData.h"

#include <string>

// What lies outside the envelope, naming the quantity and the row; empty when all lies inside.
std::string EnvelopeDamage(const double (&table)[TableRows][TableCols]);

// Whether a table surely passes the order and envelope checks of TableDamage, found in one pass
// without a branch per value: a load checks a sound table in a fraction of the time the file
// takes to read. False says only that the checks with their messages must run.
bool LooksSound(const double (&table)[TableRows][TableCols]);
