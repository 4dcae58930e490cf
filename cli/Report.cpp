/*
 * Writes each case and its result in the format the options pick: an aligned text block, a CSV row
 * whose cells line up with the header, or one JSON object per line. Write picks the format and
 * flushes after each case when asked. For CSV, Header must run once before the first row. The
 * helpers decide whether a case has results at all (HasResults), which quantities may go out
 * (Writable) and how a value is written (ValueText). m_line holds the CSV text so its storage is
 * reused from row to row.
 */
#include "Report.h"

#include "arith/CalcErrors.h"
#include "calc/CopyText.h"
#include "units/CsvText.h"
#include "units/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>

namespace {

// Only a case that ran to its end or to an error has results; after a message there are none.
bool HasResults(const Case &c, const ToolResult &result)
{
    // A case with a usage error never ran, and a Message verdict stops before any result is worth
    // writing.
    return c.usageError.empty() && Verdict(result) != Outcome::Message;
}

bool Writable(const ShownQuantity &q)
{
    // A quantity with no number goes out as its text alone.
    return q.written && (!q.value || std::isfinite(*q.value)); // no NaN or INF ever goes out
}

std::string ValueText(const ShownQuantity &q, int digits, const std::string &separator)
{
    // Zero digits means the tool's own text is written, and so does a quantity that has no number
    // behind it.
    if (digits == 0 || !q.value)
        return q.text;
    // A dryness above one is written as the plain text "1" instead of being formatted.
    if (q.quantity == Quantity::Dryness && *q.value > 1)
        return "1";
    return FormatGeneral(*q.value, digits, separator);
}

// A batch cell may hold an escape sequence: text output is read on a terminal, so a control
// character (C0, DEL, and C1 in UTF-8) is written as JSON writes it, never raw.
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are encoded in UTF-8 as 0xC2 followed by 0x80 to 0x9F, so both bytes
        // must be checked, and the second must exist.
        const bool c1 = byte == 0xC2 && i + 1 < text.size()
                        && static_cast<unsigned char>(text[i + 1]) >= 0x80
                        && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // All other bytes pass unchanged, including the lead and continuation bytes of other UTF-8
        // characters.
        if (byte >= 0x20 && byte != 0x7F && !c1) {
            out += text[i];
            continue;
        }
        const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : byte;
        const char *const shortForm = code == '\b'   ? "\\b"
                                      : code == '\t' ? "\\t"
                                      : code == '\n' ? "\\n"
                                      : code == '\f' ? "\\f"
                                      : code == '\r' ? "\\r"
                                                     : nullptr;
        if (shortForm) {
            out += shortForm;
            continue;
        }
        static constexpr char Hex[] = "0123456789abcdef";
        ((out += "\\u00") += Hex[code >> 4]) += Hex[code & 0xF];
    }
    return out;
}

std::string ErrorText(const Case &c, const ToolResult &result)
{
    // A usage error comes before any error of the result.
    if (!c.usageError.empty())
        return c.usageError;
    // Only an Error outcome carries error text. Every other outcome gives "", which leaves the CSV
    // cell empty and makes the JSON value null.
    return result.outcome == Outcome::Error ? ErrorDisplayText(result.error) : std::string();
}

const char *ChokedText(const std::optional<bool> &choked)
{
    // An unknown choked state gives "", so its CSV cell stays empty.
    return !choked ? "" : *choked ? "true" : "false";
}

// The word a case chose, as given (a case that gave a wrong one stops on it), or the default.
std::string ChoiceText(const Case &c, std::size_t i)
{
    // chosen[i] holds the word as given. When it is empty, Chosen supplies the choice's first
    // word.
    return c.inputs.chosen[i].empty() ? c.inputs.Chosen(i) : c.inputs.chosen[i];
}

// The results come in the order of the ids, some perhaps missing: look on from the last found.
const ShownQuantity *Find(const ToolResult &result, const char *id, std::size_t &from)
{
    // Starting at from skips the matches already used and keeps each row's search linear. For ids
    // a, b, c with only a and c shown, a sets from to 1, b finds nothing and leaves from at 1, and
    // c is found at index 1.
    const auto &shown = result.shown;
    for (std::size_t i = from; i < shown.size(); ++i)
        if (Writable(shown[i]) && std::string_view(id) == shown[i].id) {
            from = i + 1;
            return &shown[i];
        }
    return nullptr;
}

} // namespace

// A usage error counts as "error" whatever the result holds.
const char *OutcomeName(const Case &c, const ToolResult &result)
{
    if (!c.usageError.empty())
        return "error";
    switch (Verdict(result)) {
    case Outcome::Done:
        return "done";
    case Outcome::Message:
        return "message";
    case Outcome::Error:
        return "error";
    // Failed leaves the switch and reaches the final return, which also covers any value outside
    // the four cases.
    case Outcome::Failed:
        break;
    }
    return "failed";
}

// Only references are kept, so out and options must outlive the Report.
Report::Report(std::ostream &out, const Options &options, bool flushEachCase)
    : m_out(out)
    , m_options(options)
    , m_flush(flushEachCase)
{}

void Report::Header()
{
    if (m_options.format != Format::Csv)
        return;
    // The column order is: tool, units, each input, outcome, error, choked, two cells per result
    // id (its text, then id_value), and the choices.
    m_line = "tool,units";
    for (const char *name : m_options.tool->inputs)
        (m_line += ',') += name;
    m_line += ",outcome,error,choked";
    for (const char *id : m_options.tool->results)
        ((((m_line += ',') += id) += ',') += id) += "_value";
    for (const Choice &choice : m_options.tool->choices) // last: the columns before stay put
        (m_line += ',') += choice.name;
    m_line += '\n';
    m_out << m_line;
}

// Text is written straight to the stream, while CSV and JSON are first built as a whole line.
void Report::Write(const Case &c, const ToolResult &result)
{
    switch (m_options.format) {
    case Format::Text:
        Text(c, result);
        break;
    case Format::Csv:
        CsvRow(c, result);
        break;
    case Format::Json:
        Json(c, result);
        break;
    }
    if (m_flush)
        m_out.flush();
}

void Report::Text(const Case &c, const ToolResult &result)
{
    const ToolRow &tool = *m_options.tool;
    // The two known unit words show as their system names. Any other word comes from the input and
    // is escaped.
    m_out << tool.name << " ("
          << (c.units == "si"         ? SystemName(UnitSystem::SI)
              : c.units == "imperial" ? SystemName(UnitSystem::Imperial)
                                      : Escaped(c.units))
          << "):";
    // Only given inputs are echoed, but every choice is echoed, since the word in effect is always
    // named.
    for (std::size_t i = 0; i < tool.inputs.size(); ++i)
        if (c.inputs.given[i])
            m_out << " --" << tool.inputs[i] << ' ' << Escaped(c.inputs.text[i]);
    for (std::size_t i = 0; i < tool.choices.size(); ++i)
        m_out << " --" << tool.choices[i].name << ' ' << Escaped(ChoiceText(c, i));
    m_out << '\n';
    if (result.choked)
        m_out << "  " << FlowText(*result.choked) << '\n';
    if (HasResults(c, result)) {
        // The width is taken over every shown quantity, written or not, so the captions line up in
        // a fixed column.
        std::size_t width = 0;
        for (const ShownQuantity &q : result.shown)
            width = std::max(width, std::string_view(q.caption).size());
        for (const ShownQuantity &q : result.shown)
            if (Writable(q))
                m_out << "  " << std::left << std::setw(static_cast<int>(width)) << q.caption
                      << "  " << std::setw(11)
                      << ValueText(q, m_options.digits, m_options.separator) << ' ' << q.unit
                      << '\n';
    }
    // An error is shown if there is one. Otherwise any outcome but Done is named, so a stopped
    // case is never silent.
    if (const std::string error = ErrorText(c, result); !error.empty())
        m_out << "  error: " << Escaped(error) << '\n';
    else if (Verdict(result) != Outcome::Done)
        m_out << "  stopped: " << OutcomeName(c, result) << '\n';
}

void Report::CsvRow(const Case &c, const ToolResult &result)
{
    const ToolRow &tool = *m_options.tool;
    // Assigning to m_line keeps its capacity, so rows after the first seldom allocate.
    std::string &line = m_line;
    line = tool.name;
    line += ',';
    AppendCsvCell(line, c.units);
    // Every input has a cell, left empty when not given, so the row keeps the header's column
    // count.
    for (std::size_t i = 0; i < tool.inputs.size(); ++i) {
        line += ',';
        if (c.inputs.given[i])
            AppendCsvCell(line, c.inputs.text[i]);
    }
    ((line += ',') += OutcomeName(c, result)) += ',';
    AppendCsvCell(line, ErrorText(c, result));
    (line += ',') += ChokedText(result.choked);
    // Without results, each result id still gets its two empty cells.
    const bool results = HasResults(c, result);
    std::size_t from = 0;
    for (const char *id : tool.results) {
        const ShownQuantity *q = results ? Find(result, id, from) : nullptr;
        line += ',';
        if (q && m_options.digits == 0)
            AppendCsvCell(line, q->text); // no copy: this is every row's most frequent cell
        else if (q)
            AppendCsvCell(line, ValueText(*q, m_options.digits, m_options.separator));
        // The _value cell gets the exact number whenever the quantity has one, even when its text
        // cell holds the tool's own text.
        line += ',';
        if (q && q->value)
            AppendExactText(line, *q->value);
    }
    // Choices come last, as in the header, and always carry the word in effect.
    for (std::size_t i = 0; i < tool.choices.size(); ++i)
        AppendCsvCell(line += ',', ChoiceText(c, i));
    line += '\n';
    m_out << line;
}

void Report::Json(const Case &c, const ToolResult &result)
{
    using nlohmann::ordered_json;
    const ToolRow &tool = *m_options.tool;
    // ordered_json keeps keys in insertion order, so each line has the same key order.
    ordered_json j;
    j["tool"] = tool.name;
    j["units"] = c.units;
    // Choices are top-level keys, next to tool and units.
    for (std::size_t i = 0; i < tool.choices.size(); ++i)
        j[tool.choices[i].name] = ChoiceText(c, i);
    ordered_json &inputs = j["inputs"] = ordered_json::object();
    for (std::size_t i = 0; i < tool.inputs.size(); ++i)
        if (c.inputs.given[i])
            inputs[tool.inputs[i]] = c.inputs.text[i];
    j["outcome"] = OutcomeName(c, result);
    ordered_json &messages = j["messages"] = ordered_json::array();
    for (const ShownMessage &m : result.messages)
        messages.push_back({{"caption", m.caption}, {"text", m.text}});
    const std::string error = ErrorText(c, result);
    // An empty error becomes null rather than "".
    j["error"] = error.empty() ? ordered_json() : ordered_json(error);
    j["choked"] = result.choked ? ordered_json(*result.choked) : ordered_json();
    // "corrected" appears only when the result carries a dryness.
    if (result.dryness)
        j["corrected"] = {{"dryness", *result.dryness}};
    ordered_json &results = j["results"] = ordered_json::array();
    // Results stay an empty array when the case has none.
    if (HasResults(c, result))
        for (const ShownQuantity &q : result.shown)
            if (Writable(q))
                results.push_back({{"id", q.id},
                                   {"caption", q.caption},
                                   {"unit", q.unit},
                                   {"text", ValueText(q, m_options.digits, m_options.separator)},
                                   {"value", q.value ? ordered_json(*q.value) : ordered_json()}});
    // A byte that is no UTF-8 becomes U+FFFD: the output stays valid JSON whatever the input.
    m_out << j.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n';
}
