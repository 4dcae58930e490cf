/*
 * Helpers the tools share. They read a field's text into S.I. and build a ShownQuantity as
 * emptied, undefined (a dash) or written. Run wraps a tool's body so that a message that stops it,
 * or a calculation error, becomes the result's outcome instead of leaving as an exception. Shown
 * is Emptied followed by WriteShown, so a field prepared empty and written later matches one made
 * whole.
 */
#include "ToolSupport.h"

#include "arith/CalcErrors.h"
#include "messages/MessageService.h"
#include "units/NumberText.h"

#include <utility>

namespace ToolSupport {

namespace {
// Capacity reserved up front, so a tool's push_backs into shown need no reallocation for up to
// this many results.
constexpr std::size_t MostShown = 16; // the convergent-divergent nozzle's results
}

double Typed(std::string_view text, std::string_view separator)
{
    return ParseNumber(FieldText(text), separator);
}

double Read(std::string_view text, std::string_view separator, Quantity quantity, UnitSystem system)
{
    return FromTyped(quantity, system, Typed(text, separator));
}

ShownQuantity Shown(const ResultField &field, UnitSystem system, UnitForm form, double si,
                    int digits, std::string_view separator)
{
    ShownQuantity shown = Emptied(field, system, form);
    WriteShown(shown, system, si, digits, separator);
    return shown;
}

void WriteShown(ShownQuantity &shown, UnitSystem system, double si, int digits,
                std::string_view separator)
{
    // A zero of either sign is shown "0"; files get it the same, never "-0.0". A dryness past 1
    // is shown as dry steam, "1", and its value says the same in every format.
    double value = ToShown(shown.quantity, system, si);
    // A dryness of, say, 1.02 is clamped to 1 before its value and its text are made, so both
    // agree.
    if (shown.quantity == Quantity::Dryness && value > 1)
        value = 1;
    // -0.0 compares equal to 0, so it is stored as +0.0 and no format writes "-0".
    shown.value = value == 0 ? 0.0 : value;
    shown.text = shown.quantity == Quantity::Dryness
                     ? DrynessText(*shown.value, separator)
                     : FormatGeneral(*shown.value, digits, separator);
    // Undoes the written = false that a caller sets on labels prepared before the key is read.
    shown.written = true;
}

// The text stays empty, the value stays none and written keeps its default true.
ShownQuantity Emptied(const ResultField &field, UnitSystem system, UnitForm form)
{
    return {field.id, field.caption, field.quantity, UnitText(field.quantity, system, form),
            {},       std::nullopt};
}

// Unlike Emptied, written is false, which is how files know to leave the quantity out.
ShownQuantity Undefined(const ResultField &field, UnitSystem system, UnitForm form)
{
    // Made whole, not assigned: GCC 12 warns falsely of an overlap (-Wrestrict).
    return {field.id, field.caption, field.quantity, UnitText(field.quantity, system, form),
            "-",      std::nullopt,  false};
}

std::string TablePathOf(const TStmData &store)
{
    return store.TablePath;
}

// Does not throw, so the caller must return after calling it for the calculation to stop.
void Stop(ToolResult &result, const char *text, const char *caption)
{
    ShowMessage(text, caption);
    result.outcome = Outcome::Message;
}

ToolResult Run(const std::function<void(ToolResult &)> &body)
{
    ToolResult result;
    result.shown.reserve(MostShown);
    // The log lives for the body's whole run; its messages are moved into the result afterwards,
    // whether the body finished or threw one of the two caught exceptions.
    MessageLog log;
    try {
        body(result);
    } catch (const StoppedByMessage &) {
        result.outcome = Outcome::Message;
    } catch (const CalcError &e) {
        result.outcome = Outcome::Error;
        result.error = e.message();
    }
    result.messages = std::move(log.messages);
    return result;
}

} // namespace ToolSupport
