#include "Report.h"

#include "arith/CalcErrors.h"
#include "units/NumberText.h"

#include <iomanip>

namespace {

std::string Text(const ShownQuantity &q, int digits, const std::string &separator)
{
    if (digits == 0 || !q.value)
        return q.text;
    if (q.quantity == Quantity::Dryness && *q.value > 1)
        return "1";
    return FormatGeneral(*q.value, digits, separator);
}

std::string Json(const std::string &text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string Csv(const std::string &text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char ch : text)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// The results come in the order of the ids, some perhaps missing: look on from the last found.
const ShownQuantity *Find(const CaseReport &c, const std::string &id, std::size_t &from)
{
    const auto &shown = c.result.shown;
    for (std::size_t i = from; i < shown.size(); ++i)
        if (shown[i].written && id == shown[i].id) {
            from = i + 1;
            return &shown[i];
        }
    return nullptr;
}

std::string ErrorText(const CaseReport &c)
{
    if (!c.usageError.empty())
        return c.usageError;
    return c.result.outcome == Outcome::Error ? ErrorDisplayText(c.result.error) : std::string();
}

} // namespace

const char *OutcomeName(const CaseReport &c)
{
    if (!c.usageError.empty())
        return "error";
    switch (c.result.outcome) {
    case Outcome::Done:
        return "done";
    case Outcome::Message:
        return "message";
    case Outcome::Error:
        return "error";
    case Outcome::Failed:
        break;
    }
    return "failed";
}

std::vector<std::string> ResultIds(const std::string &tool)
{
    if (tool == "table")
        return {"liquid_volume",  "vapour_volume",  "liquid_enthalpy", "vapour_enthalpy",
                "liquid_entropy", "vapour_entropy", "pressure",        "temperature"};
    std::vector<std::string> ids
        = {"throat_pressure", "throat_volume", "throat_dryness", "throat_mass_velocity",
           "throat_velocity", "throat_mach",   "mass_flow"};
    if (tool == "con-div")
        ids.insert(ids.end(), {"throat_kinetic_energy", "exit_volume", "exit_dryness",
                               "exit_mass_velocity", "exit_velocity", "exit_kinetic_energy",
                               "exit_mach", "area_ratio", "exit_diameter"});
    return ids;
}

void WriteText(std::ostream &out, const CaseReport &c, int digits, const std::string &separator)
{
    out << c.tool << " (" << (c.units == "si" ? "S.I." : "Imperial") << "):";
    for (const auto &[name, text] : c.inputs)
        out << " --" << name << ' ' << text;
    out << '\n';
    if (c.result.choked)
        out << "  " << (*c.result.choked ? "CHOKED FLOW" : "UNCHOKED FLOW") << '\n';
    std::size_t width = 0;
    for (const ShownQuantity &q : c.result.shown)
        width = std::max(width, std::string(q.caption).size());
    for (const ShownQuantity &q : c.result.shown) {
        if (!q.written)
            continue;
        out << "  " << std::left << std::setw(static_cast<int>(width)) << q.caption << "  "
            << std::setw(12) << Text(q, digits, separator) << q.unit << '\n';
    }
    if (const std::string error = ErrorText(c); !error.empty())
        out << "  error: " << error << '\n';
    else if (c.result.outcome != Outcome::Done)
        out << "  stopped: " << OutcomeName(c) << '\n';
}

void WriteCsvHeader(std::ostream &out, const std::vector<std::string> &inputNames,
                    const std::vector<std::string> &resultIds)
{
    out << "tool,units";
    for (const std::string &name : inputNames)
        out << ',' << name;
    out << ",outcome,error,choked";
    for (const std::string &id : resultIds)
        out << ',' << id << ',' << id << "_value";
    out << '\n';
}

void WriteCsvRow(std::ostream &out, const CaseReport &c, const std::vector<std::string> &resultIds,
                 int digits, const std::string &separator)
{
    out << c.tool << ',' << c.units;
    for (const auto &input : c.inputs)
        out << ',' << Csv(input.second);
    out << ',' << OutcomeName(c) << ',' << Csv(ErrorText(c)) << ','
        << (c.result.choked ? (*c.result.choked ? "true" : "false") : "");
    std::size_t from = 0;
    for (const std::string &id : resultIds) {
        const ShownQuantity *q = Find(c, id, from);
        out << ',' << (q ? Csv(Text(*q, digits, separator)) : "") << ','
            << (q && q->value ? ExactText(*q->value) : "");
    }
    out << '\n';
}

void WriteJson(std::ostream &out, const CaseReport &c, int digits, const std::string &separator)
{
    out << "{\"tool\":" << Json(c.tool) << ",\"units\":" << Json(c.units) << ",\"inputs\":{";
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        out << (i ? "," : "") << Json(c.inputs[i].first) << ':' << Json(c.inputs[i].second);
    out << "},\"outcome\":" << Json(OutcomeName(c)) << ",\"messages\":[";
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        out << (i ? "," : "") << "{\"caption\":" << Json(c.messages[i].first)
            << ",\"text\":" << Json(c.messages[i].second) << '}';
    const std::string error = ErrorText(c);
    out << "],\"error\":" << (error.empty() ? "null" : Json(error))
        << ",\"choked\":" << (c.result.choked ? (*c.result.choked ? "true" : "false") : "null");
    if (c.result.dryness)
        out << ",\"corrected\":{\"dryness\":" << Json(*c.result.dryness) << '}';
    out << ",\"results\":[";
    bool first = true;
    for (const ShownQuantity &q : c.result.shown) {
        if (!q.written)
            continue;
        out << (first ? "" : ",") << "{\"id\":" << Json(q.id) << ",\"caption\":" << Json(q.caption)
            << ",\"unit\":" << Json(q.unit) << ",\"text\":" << Json(Text(q, digits, separator))
            << ",\"value\":" << (q.value ? ExactText(*q.value) : "null") << '}';
        first = false;
    }
    out << "]}\n";
}
