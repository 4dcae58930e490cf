/*
 * Collects the full-precision value of each shown quantity that has one, keyed by its result id.
 */
#pragma once

#include "calc/ToolResult.h"

#include <map>
#include <string>

using Values = std::map<std::string, double>; // by result id, full precision

inline Values ValuesOf(const ToolResult &r)
{
    Values v;
    for (const ShownQuantity &q : r.shown)
        if (q.value)
            v[q.id] = *q.value;
    return v;
}
