#pragma once

// A table is a steam table only when each value of each row lies near IAPWS-IF97 at the row's
// temperature: ordered nonsense (a volume of 5E307, pressures ten times too high) is refused
// before it gives numbers.

#include "StmData.h"

#include <string>

// What lies outside the envelope, naming the quantity and the row; empty when all lies inside.
std::string EnvelopeDamage(const double (&table)[TableRows][TableCols]);
