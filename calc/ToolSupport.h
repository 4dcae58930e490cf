#pragma once

// What the three tools share: reading a field, writing a quantity, and ending a calculation
// with a message or an error instead of an exception.

#include "ResultField.h"
#include "ToolResult.h"
#include "steam/StmData.h"

#include <functional>
#include <string_view>

namespace ToolSupport {

// A field's text as the window reads it (its first 39 characters): the number typed, in the
// units of the system it was typed in.
double Typed(std::string_view text, std::string_view separator);

// The same in S.I.
double Read(std::string_view text, std::string_view separator, Quantity quantity,
            UnitSystem system);

// The quantity's S.I. value as the window shows it, with so many significant digits; a dryness
// above 1 shows as "1".
ShownQuantity Shown(const ResultField &field, UnitSystem system, UnitForm form, double si,
                    int digits, std::string_view separator);

// Writes the quantity's S.I. value into one made by Emptied, as Shown would write it.
void WriteShown(ShownQuantity &shown, UnitSystem system, double si, int digits,
                std::string_view separator);

// A quantity the window empties.
ShownQuantity Emptied(const ResultField &field, UnitSystem system, UnitForm form);

// A quantity the state or the flow does not have: the window shows a dash, files leave it out.
ShownQuantity Undefined(const ResultField &field, UnitSystem system, UnitForm form);

// The table file a store read, as found: relative to the working folder when it lies there.
std::string TablePathOf(const TStmData &store);

// Shows the message and ends the calculation with Outcome::Message.
void Stop(ToolResult &result, const char *text, const char *caption);

// Runs the body; the core's errors and a message that stopped it end up in the result.
ToolResult Run(const std::function<void(ToolResult &)> &body);

} // namespace ToolSupport
