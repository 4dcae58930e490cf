#include "CalcRun.h"
#include "Report.h"
#include "arith/CalcErrors.h"
#include "calc/Tools.h"
#include "messages/MessageService.h"
#include "steam/StmData.h"
#include "steam/TableLocation.h"
#include "units/NumberText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace {

const char Help[] = R"(Usage:
  calderix-calc table      --units si|imperial (--temperature X | --pressure X)
  calderix-calc convergent --units si|imperial --up-pressure X --dryness X --superheat X
                           --throat-diameter X --down-pressure X
  calderix-calc con-div    ...as convergent... --efficiency X
Options:
  --format text|csv|json   text (default): a table of caption, value and unit; csv: a header
                           row and a row per case; json: an object per case, one per line
  --digits N               significant digits of every value (default: the window's own)
  --table PATH             the steam table to use (default: looked for as the program does)
  --separator C            the decimal separator of inputs and results (default ".")
  --batch FILE|-           a CSV of cases: a header of option names, a case per line
  --sweep NAME=FROM:TO:COUNT  COUNT evenly spaced values of one input
  --help, --version
Units: S.I. pressures are absolute MPa, Imperial pressures are psig (gauge); superheat is a
temperature difference; dryness 0 to 1; efficiency in %.
In batch and sweep modes the table is read once per run. Messages the window shows in boxes go
to standard error as "caption: text". Exit status: 0 when every case is done, 1 when any case
stopped with a message, an error or no flow, 2 for a usage error.
)";

struct UsageError
{
    std::string reason;
};

const std::map<std::string, std::vector<std::string>> ToolInputs = {
    {"table", {"temperature", "pressure"}},
    {"convergent", {"up-pressure", "dryness", "superheat", "throat-diameter", "down-pressure"}},
    {"con-div",
     {"up-pressure", "dryness", "superheat", "throat-diameter", "down-pressure", "efficiency"}},
};

struct Options
{
    std::string tool;
    std::string units;
    std::string format = "text";
    int digits = 0;
    std::string separator = ".";
    std::string batch;
    std::string sweep;
    std::map<std::string, std::string> inputs;
};

bool IsInput(const std::string &tool, const std::string &name)
{
    const auto &names = ToolInputs.at(tool);
    return std::find(names.begin(), names.end(), name) != names.end();
}

Options Parse(int argc, char *argv[])
{
    Options o;
    if (argc < 2)
        throw UsageError{"no tool given"};
    o.tool = argv[1];
    if (!ToolInputs.count(o.tool))
        throw UsageError{"unknown tool '" + o.tool + "'"};
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc)
            throw UsageError{"expected an option with a value at '" + arg + "'"};
        const std::string name = arg.substr(2);
        const std::string value = argv[++i];
        if (name == "units")
            o.units = value;
        else if (name == "format")
            o.format = value;
        else if (name == "digits")
            o.digits = std::atoi(value.c_str());
        else if (name == "table")
            SetTableFile(value);
        else if (name == "separator")
            o.separator = value;
        else if (name == "batch")
            o.batch = value;
        else if (name == "sweep")
            o.sweep = value;
        else if (IsInput(o.tool, name))
            o.inputs[name] = value;
        else
            throw UsageError{"unknown option '" + arg + "' for " + o.tool};
    }
    if (o.format != "text" && o.format != "csv" && o.format != "json")
        throw UsageError{"--format must be text, csv or json"};
    if (o.digits < 0 || o.digits > 18)
        throw UsageError{"--digits must be 1 to 18"};
    if (o.separator.size() != 1)
        throw UsageError{"--separator must be one character"};
    return o;
}

// The case's inputs in the tool's order; what a case lacks is a usage error.
std::vector<std::pair<std::string, std::string>>
CaseInputs(const std::string &tool, const std::map<std::string, std::string> &given)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    if (tool == "table") {
        const bool t = given.count("temperature"), p = given.count("pressure");
        if (t == p)
            throw UsageError{"give one of --temperature and --pressure"};
        const std::string key = t ? "temperature" : "pressure";
        return {{key, given.at(key)}};
    }
    for (const std::string &name : ToolInputs.at(tool)) {
        const auto it = given.find(name);
        if (it == given.end())
            throw UsageError{"missing --" + name};
        inputs.emplace_back(name, it->second);
    }
    return inputs;
}

CaseReport *Current = nullptr; // the case whose messages are being collected

CaseReport Run(const Options &o, const std::map<std::string, std::string> &given)
{
    CaseReport c;
    c.tool = o.tool;
    c.units = given.count("units") ? given.at("units") : o.units;
    if (c.units != "si" && c.units != "imperial")
        throw UsageError{"--units must be si or imperial"};
    c.inputs = CaseInputs(o.tool, given);
    Current = &c;
    const UnitSystem system = c.units == "si" ? UnitSystem::SI : UnitSystem::Imperial;
    if (o.tool == "table") {
        const bool byPressure = c.inputs.front().first == "pressure";
        c.result = SteamTableQuery(system, byPressure ? KeyIsPressure : KeyIsTemperature,
                                   o.separator, c.inputs.front().second);
    } else {
        auto at = [&](const char *name) {
            return given.at(name);
        };
        NozzleFields f{at("up-pressure"),   at("dryness"),
                       at("superheat"),     at("throat-diameter"),
                       at("down-pressure"), o.tool == "con-div" ? at("efficiency") : ""};
        c.result = o.tool == "convergent" ? ConvergentNozzle(system, o.separator, f)
                                          : ConvergentDivergentNozzle(system, o.separator, f);
    }
    Current = nullptr;
    return c;
}

std::vector<std::string> SplitCsv(const std::string &line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (ch == '"')
            quoted = !quoted;
        else if (ch == ',' && !quoted)
            cells.emplace_back();
        else if (ch != '\r')
            cells.back() += ch;
    }
    return cells;
}

// The cases of the run: the command line's, each batch line over it, each sweep value over that.
std::vector<std::map<std::string, std::string>> Cases(const Options &o, std::istream *batch)
{
    std::vector<std::map<std::string, std::string>> cases;
    if (batch) {
        std::string line;
        if (!std::getline(*batch, line))
            throw UsageError{"the batch has no header"};
        const std::vector<std::string> header = SplitCsv(line);
        for (const std::string &name : header)
            if (name != "units" && !IsInput(o.tool, name))
                throw UsageError{"unknown batch column '" + name + "'"};
        while (std::getline(*batch, line)) {
            if (line.empty() || line == "\r")
                continue;
            std::map<std::string, std::string> c = o.inputs;
            const std::vector<std::string> cells = SplitCsv(line);
            if (cells.size() != header.size())
                c["#bad"] = "a batch line has " + std::to_string(cells.size()) + " cells, the "
                            + "header " + std::to_string(header.size());
            for (std::size_t i = 0; i < std::min(cells.size(), header.size()); ++i)
                c[header[i]] = cells[i];
            cases.push_back(std::move(c));
        }
    } else {
        cases.push_back(o.inputs);
    }
    if (o.sweep.empty())
        return cases;
    const auto eq = o.sweep.find('=');
    const auto c1 = o.sweep.find(':', eq);
    const auto c2 = o.sweep.find(':', c1 == std::string::npos ? c1 : c1 + 1);
    if (eq == std::string::npos || c1 == std::string::npos || c2 == std::string::npos)
        throw UsageError{"--sweep takes NAME=FROM:TO:COUNT"};
    const std::string name = o.sweep.substr(0, eq);
    if (!IsInput(o.tool, name))
        throw UsageError{"--sweep: unknown input '" + name + "'"};
    double from, to;
    try {
        from = ParseNumber(o.sweep.substr(eq + 1, c1 - eq - 1), o.separator);
        to = ParseNumber(o.sweep.substr(c1 + 1, c2 - c1 - 1), o.separator);
    } catch (const CalcError &e) {
        throw UsageError{"--sweep: " + e.message()};
    }
    const int count = std::atoi(o.sweep.c_str() + c2 + 1);
    if (count < 1)
        throw UsageError{"--sweep: COUNT must be at least 1"};
    std::vector<std::map<std::string, std::string>> swept;
    for (const auto &base : cases)
        for (int i = 0; i < count; ++i) {
            auto c = base;
            const double v = count == 1 ? from : from + (to - from) * i / (count - 1);
            c[name] = FormatGeneral(v, 15, o.separator);
            swept.push_back(std::move(c));
        }
    return swept;
}

} // namespace

int RunCalc(int argc, char *argv[], std::istream &in, std::ostream &out, std::ostream &err)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            out << Help;
            return 0;
        }
        if (std::string(argv[i]) == "--version") {
            out << "calderix-calc " << CALDERIX_VERSION << '\n';
            return 0;
        }
    }
    SetMessageService([&err](const std::string &text, const std::string &caption) {
        err << caption << ": " << text << '\n';
        if (Current)
            Current->messages.emplace_back(caption, text);
    });
    try {
        const Options o = Parse(argc, argv);
        std::ifstream file;
        std::istream *batch = nullptr;
        if (o.batch == "-") {
            batch = &in;
        } else if (!o.batch.empty()) {
            file.open(o.batch);
            if (!file)
                throw UsageError{"cannot read the batch file " + o.batch};
            batch = &file;
        }
        const auto cases = Cases(o, batch);
        if (batch || !o.sweep.empty()) {
            try {
                TStmData::PinTable();
            } catch (const StoppedByMessage &) {
                return 1; // the damaged table is named on standard error
            }
        }
        const std::vector<std::string> ids = ResultIds(o.tool);
        if (o.format == "csv") {
            std::vector<std::string> names;
            const auto first
                = CaseInputs(o.tool, cases.front().count("#bad") ? o.inputs : cases.front());
            for (const auto &input : first)
                names.push_back(input.first);
            WriteCsvHeader(out, names, ids);
        }
        int status = 0;
        for (const auto &given : cases) {
            CaseReport c;
            try {
                if (given.count("#bad"))
                    throw UsageError{given.at("#bad")};
                c = Run(o, given);
            } catch (const UsageError &e) {
                if (!batch && o.sweep.empty())
                    throw;
                c.tool = o.tool;
                c.units = o.units;
                c.usageError = e.reason;
                for (const std::string &name : ToolInputs.at(o.tool))
                    if (o.tool != "table" || given.count(name))
                        c.inputs.emplace_back(name, given.count(name) ? given.at(name) : "");
            }
            if (c.result.outcome != Outcome::Done || !c.usageError.empty())
                status = 1;
            if (o.format == "json")
                WriteJson(out, c, o.digits, o.separator);
            else if (o.format == "csv")
                WriteCsvRow(out, c, ids, o.digits, o.separator);
            else
                WriteText(out, c, o.digits, o.separator);
        }
        return status;
    } catch (const UsageError &e) {
        err << "calderix-calc: " << e.reason << "\n\n" << Help;
        return 2;
    }
}
