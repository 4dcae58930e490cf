// Any bytes as a batch file of the command line, in every output format: no crash; every JSON
// line is strict JSON (valid UTF-8 included); every CSV row has every header cell; no result is
// NaN or infinity.
#include "CalcRun.h"
#include "FuzzSupport.h"
#include "units/CsvText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// The first fuzz byte picks both the tool and the separator: the tool is choice % 5 and the
// separator is choice / 5 % 2. For example, 7 gives tool 2 ("con-div") and 7 / 5 = 1, so ",".
const char *const Tools[] = {"table", "convergent", "con-div", "pipe", "state"};
const char *const Formats[] = {"text", "csv", "json"};
const char *const Separators[] = {".", ","};

// This is a substring search in either case, so a result text counts as "NAN" or "INF" wherever
// those letters appear in it, not only when it is the whole text.
bool NotANumberText(const std::string &text)
{
    for (const char *bad : {"NAN", "INF", "nan", "inf"})
        if (text.find(bad) != std::string::npos)
            return true;
    return false;
}

// Each output line is parsed as a document of its own. A missing "results", "text" or "value" key,
// or a value that is neither null nor a number, throws just as bad JSON does, and that ends the
// run as a failure.
void CheckJson(const std::string &out)
{
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json j = nlohmann::json::parse(line); // throws, and so fails, on bad JSON
        for (const auto &result : j.at("results")) {
            FUZZ_CHECK(!NotANumberText(result.at("text").get<std::string>()));
            const auto &value = result.at("value");
            FUZZ_CHECK(value.is_null() || std::isfinite(value.get<double>()));
        }
    }
}

// The first CSV row is the header, and empty output is accepted as it is. Every later row must be
// complete and as wide as the header.
void CheckCsv(const std::string &out)
{
    std::istringstream in(out);
    CsvReader reader(in);
    std::vector<std::string> header, cells;
    if (!reader.Next(header))
        return;
    // Result cells start after the "choked" column. With header {"a", "choked", "x", "y"}, the
    // index is 1 + 1 = 2, so cells 2 and 3 are checked. With no "choked" column, the start lies
    // past the last cell and no cell is checked.
    const auto results = std::find(header.begin(), header.end(), "choked") - header.begin() + 1;
    while (reader.Next(cells)) {
        FUZZ_CHECK(!reader.Unterminated() && cells.size() == header.size());
        for (std::size_t i = results; i < cells.size(); ++i)
            FUZZ_CHECK(!NotANumberText(cells[i]));
    }
}

// A result line is one indented by two spaces. Indented error lines are excluded, since their text
// may quote the input.
void CheckText(const std::string &out)
{
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const bool result = line.rfind("  ", 0) == 0 && line.rfind("  error: ", 0) != 0;
        FUZZ_CHECK(!result || !NotANumberText(line));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Only the first byte is taken as the choice. All the remaining bytes form the batch text read
    // from "-".
    FuzzInput in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string batch = in.Rest();
    // The same batch runs once in each format, so one input checks all three writers.
    for (const char *format : Formats) {
        std::vector<std::string> args = {"calderix-calc", Tools[choice % std::size(Tools)],
                                         "--units",       "si",
                                         "--batch",       "-",
                                         "--format",      format,
                                         "--table",       CALDERIX_DATA_FILE,
                                         "--separator",   Separators[choice / std::size(Tools) % 2]};
        // argv points into the strings held in args, so args must outlive RunCalc.
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        // A fresh stream is built for each format, because a run consumes its input.
        std::istringstream input(batch);
        std::ostringstream out, err;
        const int status = RunCalc(static_cast<int>(argv.size()), argv.data(), input, out, err);
        FUZZ_CHECK(status >= 0 && status <= 2);
        if (status == 2) { // the header could not be used: nothing was written
            FUZZ_CHECK(out.str().empty());
            continue;
        }
        const std::string text = out.str();
        if (std::string(format) == "json")
            CheckJson(text);
        else if (std::string(format) == "csv")
            CheckCsv(text);
        else
            CheckText(text);
    }
    return 0;
}
