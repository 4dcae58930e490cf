/*
 * Reads the command line into Options with CLI11 and writes the help text. The tool must come
 * first. The rest goes to CLI11, which registers each tool's own inputs and choices as options,
 * and where an option is repeated the last one wins. After parsing, choices are checked, each
 * input is marked given or not by its count, and format, digits and sweep are converted.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int MaxDigits = 18; // what FormatGeneral writes at most

// A CLI11 validator passes on an empty string and fails with its text; the parsed value is thrown
// away, as only the check matters.
CLI::Validator WholeNumber(long long min, long long max)
{
    return CLI::Validator(
        [min, max](std::string &text) {
            long long value = 0;
            return WholeNumberProblem(text, min, max, value);
        },
        "", "whole number");
}

const CLI::Validator Separator([](std::string &text) { return SeparatorProblem(text); }, "",
                               "separator");

// Splits text into pieces that each start at " --" and wraps them at 95 columns. The search starts
// at start + 1, so a piece is never cut at its own leading space. A piece longer than the width
// still goes on a line of its own, because a wrap happens only when the line already holds a
// piece.
std::string WrapUsage(const std::string &lead, const std::string &text)
{
    constexpr std::size_t Width = 95;
    std::string out = lead, line = lead;
    std::size_t start = 0;
    while (start < text.size()) {
        // Break only between options, never inside "--name X".
        std::size_t end = text.find(" --", start + 1);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (line.size() + piece.size() > Width && line.size() > lead.size()) {
            // One space less than the lead, since each piece after the first brings its own
            // leading space.
            out += '\n' + std::string(lead.size() - 1, ' ');
            line = std::string(lead.size() - 1, ' ');
        }
        out += piece;
        line += piece;
        start = end;
    }
    return out + '\n';
}

// Each tool's inputs with their units in both systems, from the hints the windows show.
std::string InputUnits()
{
    std::string text = "Units of the inputs, S.I. then Imperial:\n";
    for (const ToolRow &row : ToolRows()) {
        text += "  " + std::string(row.name) + ":\n";
        // Stops at the shorter of the inputs and the hints.
        for (std::size_t i = 0; i < row.inputs.size() && i < row.hints.size(); ++i) {
            std::string option = "    --" + std::string(row.inputs[i]);
            // Pads the option name to 23 columns or one past its length: "    --pressure" (14
            // characters) becomes 23 wide, a 25-character one becomes 26.
            option.resize(std::max<std::size_t>(option.size() + 1, 23), ' ');
            text += option + row.hints[i].si + '\n' + std::string(option.size(), ' ')
                    + row.hints[i].imperial + '\n';
        }
    }
    return text;
}

} // namespace

std::string HelpText()
{
    std::string help = "Usage:\n";
    std::size_t width = 0;
    for (const ToolRow &row : ToolRows())
        width = std::max(width, std::string(row.name).size());
    for (const ToolRow &row : ToolRows()) {
        // Pads each tool name to the widest plus one, so the options line up: with a widest name
        // of 10, a 6-letter name gets 5 spaces.
        const std::string lead = "  calderix-calc " + std::string(row.name)
                                 + std::string(width - std::string(row.name).size() + 1, ' ');
        help += WrapUsage(lead, "--units si|imperial " + InputsUsage(row));
    }
    return help + R"(Options:
  --format text|csv|json   text (default): a table of caption, value and unit; csv: a header
                           row and a row per case, every row with every header cell; json: an
                           object per case, one per line
  --digits N               significant digits of every value, 1 to 18 (default: the window's own)
  --table PATH             the steam table to use (default: looked for as the program does)
  --separator C            the decimal separator of inputs and results (default "."): one
                           character that no number is written with, so not a digit, e, E, + or
                           -, and no quote, colon, blank or control character. "," is fine: CSV
                           output quotes the cells that hold it, and a batch file must quote them
  --batch FILE|-           a CSV of cases: a header of option names (and "units"), each named
                           once, and a case per line; an empty cell leaves the command line's
                           value
  --sweep NAME=FROM:TO:COUNT  COUNT (1 to 1000000000) evenly spaced values of one input
  --help, --version
Options take their value as "--name value" or "--name=value".
)" + InputUnits()
           + R"(Batch and sweep cases are read, calculated and written one at a time, so memory stays the same
whatever their number; output to a terminal or a pipe is flushed after every case, and the table
is read once per run. A batch file may begin with a UTF-8
byte-order mark and end its lines with LF, CR LF or CR; a line that cannot be read (one longer
than 1048576 bytes or of more than 1000 cells among them) is that case's error, named by its
line number, and the batch goes on. A batch that cannot be read on ends the run, the cases
before it written. JSON output is always valid UTF-8: a byte
of the input that is not UTF-8 is written as U+FFFD. Messages the window shows in boxes go to
standard error as "caption: text". A case that showed a message (other than a note on a
corrected input) has the outcome "message" and no results; no pressure drop is a result (zero
flow), not a failure. Exit status: 0 when every case is done, 1 when any case stopped with a
message or an error or found no steam flow (outcome "failed"), or when the batch could not be
read or the output written, 2 for a usage error.
)";
}

Options ParseOptions(int argc, char *argv[])
{
    if (argc < 2)
        throw UsageError{"no tool given"};
    const std::string first = argv[1];
    Options o;
    o.tool = FindTool(first);
    if (!o.tool)
        throw UsageError{first.rfind('-', 0) == 0 ? "the tool comes first"
                                                  : "unknown tool '" + first + "'"};
    // Done before the options below bind references to o.inputs.text and o.inputs.chosen by the
    // tool's input and choice indices.
    o.inputs.Reset(*o.tool);

    CLI::App app("calderix-calc");
    // Removes CLI11's own help flag; RunCalc answers --help and --version before parsing.
    app.set_help_flag();
    // An argument that matches no registered option is a parse error, and so a UsageError.
    app.allow_extras(false);
    std::string format = "text", digits, sweep;
    const auto take = [&](const std::string &name, std::string &value) {
        return app.add_option("--" + name, value)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); // a later one wins
    };
    take("units", o.units)->check(CLI::IsMember({"si", "imperial"}));
    take("format", format)->check(CLI::IsMember({"text", "csv", "json"}));
    take("digits", digits)->check(WholeNumber(1, MaxDigits));
    take("table", o.table);
    take("separator", o.separator)->check(Separator);
    take("batch", o.batch);
    take("sweep", sweep);
    std::vector<CLI::Option *> inputs;
    for (std::size_t i = 0; i < o.tool->inputs.size(); ++i)
        inputs.push_back(take(o.tool->inputs[i], o.inputs.text[i]));
    for (std::size_t i = 0; i < o.tool->choices.size(); ++i)
        take(o.tool->choices[i].name, o.inputs.chosen[i]);
    try {
        // CLI11 takes the first element as the program's name, so passing argv + 1 makes it skip
        // the tool name.
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::ParseError &e) {
        throw UsageError{e.what()};
    }
    // Checked here rather than by a validator; an empty choice is left for a batch column to give.
    for (std::size_t i = 0; i < o.tool->choices.size(); ++i)
        if (!o.inputs.chosen[i].empty())
            if (std::string problem = ChoiceProblem(o.tool->choices[i], o.inputs.chosen[i]);
                !problem.empty())
                throw UsageError{"--" + problem};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        o.inputs.given[i] = inputs[i]->count() > 0;
    o.format = format == "csv" ? Format::Csv : format == "json" ? Format::Json : Format::Text;
    // The validator has already limited digits to 1 to 18, so stoi cannot fail here.
    o.digits = digits.empty() ? 0 : std::stoi(digits);
    if (!sweep.empty())
        o.sweep = ParseSweep(sweep, *o.tool, o.separator);
    return o;
}
