/*
 * Drives calderix-calc in-process through Calc and checks its exit status together with what it
 * writes. Parameterised suites cover JSON outcomes, usage errors that exit 2 and print help, and
 * CSV batches on standard input, where every record must be as wide as the header and rows must
 * appear in order. Further tests check the help text against ToolRows, sweeps, digits, and that
 * output is flushed case by case. They also check that a run restores the message service, pinned
 * table and table file it found. InputRules calls InputProblem directly on a hand-built ToolRow to
 * check the All, OneOf and Pair rules.
 */
#include "CalcCliSupport.h"
#include "ToolRows.h"
#include "arith/CalcErrors.h"
#include "steam/TableLocation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {

// One JSON run: the arguments before --format json, the status expected, and a piece that must
// appear somewhere in the output.
struct OutcomeCase
{
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *json; // a piece of the JSON output
    friend void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.name; }
};

class CalcCliOutcomes
    : public CalcCli
    , public testing::WithParamInterface<OutcomeCase>
{};

// Every line is strict JSON (valid UTF-8 included) and holds the expected piece.
TEST_P(CalcCliOutcomes, StatusAndJson)
{
    // With appends --format json after the case's own options, so no case needs to say the format.
    const CalcRun r = Calc(With(GetParam().args, {"--format", "json"}));
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_NE(r.out.find(GetParam().json), std::string::npos) << r.out;
    // Each output line is checked alone, so a case's JSON must fit on one line and no line may be
    // partial or carry text outside the object.
    for (const std::string &line : Lines(r.out))
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

// In sweepPointsStayInRange the span from -1e308 to 1e308 is 2e308, beyond the largest double
// (about 1.8e308). Yet the middle of three points must come out as temperature 0 and done. The
// status of 1 comes from the other points.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliOutcomes,
    testing::Values(
        OutcomeCase{"done", Convergent1MPa, 0,
                    "\"outcome\":\"done\",\"messages\":[],\"error\":null,\"choked\":true"},
        OutcomeCase{"message", With(Convergent1MPa, {"--down-pressure", "2"}), 1,
                    "\"outcome\":\"message\",\"messages\":[{\"caption\":\"Message\",\"text\":"
                    "\"Downstream pressure must be less than upstream pressure\"}]"},
        OutcomeCase{"error", With(Convergent1MPa, {"--dryness", "x"}), 1,
                    "\"error\":\"'x' is not a valid floating point value.\""},
        OutcomeCase{"failed", With(Convergent1MPa, {"--up-pressure", "0", "--down-pressure", "0"}),
                    1, "\"outcome\":\"failed\""},
        OutcomeCase{"tableImperial",
                    {"table", "--units", "imperial", "--temperature", "212"},
                    0,
                    "{\"id\":\"pressure\",\"caption\":\"Pressure\",\"unit\":\"psig\",\"text\":"
                    "\"0.005607\""},
        OutcomeCase{"separator",
                    {"table", "--units", "si", "--temperature", "99,5", "--separator", ","},
                    0,
                    "\"text\":\"99,5\""},
        // The lookup shows its message and the window writes zeros: no result, and status 1.
        OutcomeCase{"outOfRangeIsAMessageWithoutResults",
                    {"table", "--units", "si", "--temperature", "500"},
                    1,
                    "\"outcome\":\"message\",\"messages\":[{\"caption\":\"Try Again?\",\"text\":"
                    "\"Out of range of Steam Tables\"}],\"error\":null,\"choked\":null,"
                    "\"results\":[]}"},
        // A note on a corrected input stops nothing.
        OutcomeCase{"noteOnACorrectedInputIsDone",
                    With(Convergent1MPa, {"--superheat", "20", "--dryness", "0.9"}), 0,
                    "\"outcome\":\"done\",\"messages\":[{\"caption\":\"Message\",\"text\":\"If "
                    "Superheated, the Dryness Fraction must be 1.0\"}]"},
        OutcomeCase{"bytesNotUtf8BecomeReplacementCharacters",
                    With(Convergent1MPa, {"--dryness", "\xff\xc3"}), 1,
                    "\"dryness\":\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        OutcomeCase{"optionWithEqualsSign", With(Convergent1MPa, {"--down-pressure=0.8"}), 0,
                    "\"choked\":false"},
        // What a wet state does not define is left out; the phase is text only.
        OutcomeCase{"stateLeavesOutWhatItLacks",
                    {"state", "--units", "si", "--pressure", "1", "--dryness", "0.5"},
                    0,
                    "{\"id\":\"phase\",\"caption\":\"Phase\",\"unit\":\"\",\"text\":\"Wet "
                    "steam\",\"value\":null},{\"id\":\"pressure\""},
        OutcomeCase{"stateEndsWithItsEntropyWhenWet",
                    {"state", "--units", "si", "--temperature", "100", "--dryness", "0.5"},
                    0,
                    "\"unit\":\"(kJ/kg K)\",\"text\":\"4.33055\",\"value\":4.33054568939987}]}"},
        OutcomeCase{"stateOutsideIf97IsAnError",
                    {"state", "--units", "si", "--pressure", "101", "--temperature", "300"},
                    1,
                    "\"outcome\":\"error\",\"messages\":[],\"error\":\"Pressure above 100 "
                    "MPa, the upper limit of IAPWS-IF97.\",\"choked\":null,\"results\":[]}"},
        // The state is computed, not looked up: no table is read, even for a sweep.
        OutcomeCase{"stateReadsNoTable",
                    {"state", "--units", "imperial", "--pressure", "100", "--table",
                     "/nonexistent/BINPSTM.BIN", "--sweep", "temperature=400:1000:2"},
                    0,
                    "\"inputs\":{\"pressure\":\"100\",\"temperature\":\"1000\"},\"outcome\":"
                    "\"done\""},
        // The model is named after the units, the default included, and reaches the calculation.
        OutcomeCase{"modelDefaultsToTable", Convergent1MPa, 0,
                    "\"units\":\"si\",\"model\":\"table\",\"inputs\""},
        OutcomeCase{"modelIf97", With(Convergent1MPa, {"--model", "if97"}), 0,
                    "\"model\":\"if97\",\"inputs\":{\"up-pressure\":\"1\",\"dryness\":\"1\","
                    "\"superheat\":\"0\",\"throat-diameter\":\"10\",\"down-pressure\":\"0.1\"},"
                    "\"outcome\":\"done\",\"messages\":[],\"error\":null,\"choked\":true,"
                    "\"results\":[{\"id\":\"throat_pressure\",\"caption\":\"Throat "
                    "pressure\",\"unit\":\"(MPa)\",\"text\":\"0.577\""},
        OutcomeCase{"stateOutsideIf97IsOutOfRange",
                    With(Convergent1MPa, {"--model", "if97", "--superheat", "2000"}), 1,
                    "\"outcome\":\"message\",\"messages\":[{\"caption\":\"Try Again?\","
                    "\"text\":\"Out of range of Steam Tables\"}]"},
        OutcomeCase{"pipeChokedWritesTheChoke", With(Pipe1MPa, {"--down-pressure", "0.1"}), 0,
                    "\"choked\":true,\"results\":[{\"id\":\"temperature\",\"caption\":\"Steam "
                    "temperature\",\"unit\":\"(deg.C)\",\"text\":\"229.9\""},
        OutcomeCase{"pipeUnchokedImperial",
                    {"pipe", "--units", "imperial", "--up-pressure", "130", "--superheat", "90",
                     "--diameter", "2", "--length", "300", "--roughness", "0.0018",
                     "--down-pressure", "100"},
                    0,
                    "\"choked\":false,\"results\":[{\"id\":\"temperature\",\"caption\":"
                    "\"Steam temperature\",\"unit\":\"(deg.F)\",\"text\":\"445.6\","
                    "\"value\":445.632172401209},{\"id\":\"mass_flow\",\"caption\":\"Mass flow "
                    "rate\",\"unit\":\"(lb/hr)\",\"text\":\"3458\""},
        OutcomeCase{"pipeGivenTheMassFlow", With(Pipe1MPa, {"--mass-flow", "0.3"}), 0,
                    "{\"id\":\"outlet_pressure\",\"caption\":\"Outlet pressure\",\"unit\":"
                    "\"(MPa)\",\"text\":\"0.89\""},
        OutcomeCase{"pipeAboveItsMostIsAMessage", With(Pipe1MPa, {"--mass-flow", "1"}), 1,
                    "\"outcome\":\"message\",\"messages\":[{\"caption\":\"Message\",\"text\":"
                    "\"The pipe cannot carry this mass flow: the most it carries is 0.6243 "
                    "kg/s\"}],\"error\":null,\"choked\":null,\"results\":[]}"},
        OutcomeCase{"pipeWetSteamIsAMessage",
                    With(Pipe1MPa, {"--superheat", "-5", "--down-pressure", "0.5"}), 1,
                    "\"text\":\"Isothermal flow needs dry or superheated steam\"}]"},
        OutcomeCase{"pipeReadsNoTable",
                    With(Pipe1MPa, {"--table", "/nonexistent/BINPSTM.BIN", "--sweep",
                                    "down-pressure=0.1:0.9:2"}),
                    0, "\"down-pressure\":\"0.9\"},\"outcome\":\"done\""},
        OutcomeCase{"sweepPointsStayInRange",
                    {"table", "--units", "si", "--sweep", "temperature=-1e308:1e308:3"},
                    1,
                    "{\"tool\":\"table\",\"units\":\"si\",\"inputs\":{\"temperature\":\"0\"},"
                    "\"outcome\":\"done\""}),
    [](const auto &info) { return info.param.name; });

// One usage error: the arguments, the start of the reason, and an optional batch given as standard
// input.
struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
    const char *reason; // what the error says, after "calderix-calc: "
    std::string batch = {};
    friend void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.name; }
};

class CalcCliUsage
    : public CalcCli
    , public testing::WithParamInterface<UsageCase>
{};

TEST_P(CalcCliUsage, ExitsTwoWithReasonAndHelp)
{
    // The batch text becomes standard input, which the cases with --batch - read.
    const CalcRun r = Calc(GetParam().args, GetParam().batch);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // rfind with position 0 finds the prefix only at the very start, so standard error must begin
    // with the program name and the reason.
    EXPECT_EQ(r.err.rfind(std::string("calderix-calc: ") + GetParam().reason, 0), 0u) << r.err;
    // The help follows the reason after a blank line, so every usage error also shows how to call
    // the tool.
    EXPECT_NE(r.err.find("\n\nUsage:\n"), std::string::npos);
}

// The table looked up at 100 degrees in S.I. units, with more options added to break it.
std::vector<std::string> TableAt100(std::vector<std::string> more)
{
    return With({"table", "--units", "si", "--temperature", "100"}, more);
}

// A table batch read from standard input and written as CSV, the input left to each case.
std::vector<std::string> TableBatch()
{
    return {"table", "--units", "si", "--batch", "-", "--format", "csv"};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliUsage,
    testing::Values(
        UsageCase{"unknownModel", With(Convergent1MPa, {"--model", "steam"}),
                  "--model must be table or if97, not 'steam'"},
        UsageCase{"noModelForTheTable", TableAt100({"--model", "if97"}),
                  "The following arguments were not expected: if97 --model"},
        UsageCase{"noTool", {}, "no tool given"},
        UsageCase{"unknownTool", {"boiler"}, "unknown tool 'boiler'"},
        UsageCase{"stateByAPairItDoesNotKnow",
                  {"state", "--units", "si", "--enthalpy", "3000", "--entropy", "7"},
                  "give one of the pairs --pressure --temperature, --pressure --enthalpy, "
                  "--pressure --entropy, --pressure --dryness, --temperature --dryness"},
        UsageCase{
            "stateByThree",
            {"state", "--units", "si", "--pressure", "1", "--temperature", "300", "--dryness", "1"},
            "give two of --pressure, --temperature, --enthalpy, --entropy, --dryness"},
        UsageCase{"unknownOption", With(Convergent1MPa, {"--colour", "red"}),
                  "The following arguments were not expected"},
        UsageCase{"missingInput", {"convergent", "--units", "si"}, "missing --up-pressure"},
        UsageCase{"pipeAskedBothWays", With(Pipe1MPa, {"--down-pressure", "1", "--mass-flow", "1"}),
                  "give one of --down-pressure, --mass-flow"},
        UsageCase{"pipeAskedNeither", Pipe1MPa, "give one of --down-pressure, --mass-flow"},
        UsageCase{"pipeWithoutRoughness",
                  {"pipe", "--units", "si", "--up-pressure", "1", "--superheat", "50", "--diameter",
                   "50", "--length", "100", "--mass-flow", "0.3"},
                  "missing --roughness"},
        UsageCase{
            "tableWithoutKey", {"table", "--units", "si"}, "give one of --temperature, --pressure"},
        UsageCase{"tableWithBothKeys", TableAt100({"--pressure", "1"}),
                  "give one of --temperature, --pressure"},
        UsageCase{"digitsNotANumber", TableAt100({"--digits", "abc"}),
                  "--digits: must be a whole number from 1 to 18, not 'abc'"},
        UsageCase{"digitsTrailingLetter", TableAt100({"--digits", "3x"}),
                  "--digits: must be a whole number from 1 to 18, not '3x'"},
        UsageCase{"digitsWrappingTo5", TableAt100({"--digits", "4294967301"}),
                  "--digits: must be a whole number from 1 to 18, not '4294967301'"},
        UsageCase{"digitsZero", TableAt100({"--digits", "0"}),
                  "--digits: must be a whole number from 1 to 18, not '0'"},
        UsageCase{"digitsNineteen", TableAt100({"--digits", "19"}),
                  "--digits: must be a whole number from 1 to 18, not '19'"},
        UsageCase{"sweepCountTrailingLetter",
                  {"table", "--units", "si", "--sweep", "temperature=0:100:3x"},
                  "--sweep: COUNT must be a whole number from 1 to 1000000000, not '3x'"},
        UsageCase{"sweepFourParts",
                  {"table", "--units", "si", "--sweep", "temperature=0:100:2:7"},
                  "--sweep takes NAME=FROM:TO:COUNT, not 'temperature=0:100:2:7'"},
        UsageCase{"sweepCountHuge",
                  {"table", "--units", "si", "--sweep", "temperature=0:100:99999999999"},
                  "--sweep: COUNT must be a whole number from 1 to 1000000000, not "
                  "'99999999999'"},
        UsageCase{"sweepCountZero",
                  {"table", "--units", "si", "--sweep", "temperature=0:100:0"},
                  "--sweep: COUNT must be a whole number from 1 to 1000000000, not '0'"},
        UsageCase{"sweepEndBeyondDoubles",
                  {"table", "--units", "si", "--sweep", "temperature=0:1e400:3"},
                  "--sweep: Floating point overflow"},
        UsageCase{"separatorDigit", TableAt100({"--separator", "1"}), "--separator: cannot be '1'"},
        UsageCase{"separatorExponent", TableAt100({"--separator", "e"}),
                  "--separator: cannot be 'e'"},
        UsageCase{"separatorCapitalExponent", TableAt100({"--separator", "E"}),
                  "--separator: cannot be 'E'"},
        UsageCase{"separatorPlus", TableAt100({"--separator", "+"}), "--separator: cannot be '+'"},
        UsageCase{"separatorMinus", TableAt100({"--separator=-"}), "--separator: cannot be '-'"},
        UsageCase{"separatorQuote", TableAt100({"--separator", "\""}),
                  "--separator: cannot be '\"'"},
        UsageCase{"separatorBlank", TableAt100({"--separator", " "}), "--separator: cannot be ' '"},
        UsageCase{"separatorLineEnd", TableAt100({"--separator", "\r"}),
                  "--separator: cannot be '\r'"},
        UsageCase{"separatorNoBreakSpace", TableAt100({"--separator", "\xC2\xA0"}),
                  "--separator: cannot be '\xC2\xA0'"},
        UsageCase{"separatorTwoCharacters", TableAt100({"--separator", ".."}),
                  "--separator: must be one character, not '..'"},
        UsageCase{"separatorNotUtf8", TableAt100({"--separator", "\xff"}),
                  "--separator: must be one character"},
        UsageCase{"batchWithoutHeader", TableBatch(), "the batch has no header", "\n\n"},
        UsageCase{"batchUnknownColumn", TableBatch(),
                  "line 2: unknown batch column 'colour' for table", "\ntemperature,colour\n"},
        UsageCase{"batchDuplicateColumn", TableBatch(),
                  "line 1: the batch column 'temperature' appears twice",
                  "temperature,pressure,temperature\n1,,2\n"},
        UsageCase{"batchWithoutUnits",
                  {"table", "--batch", "-"},
                  "give --units or a batch column 'units'",
                  "temperature\n100\n"}),
    [](const auto &info) { return info.param.name; });

// The usage lines come from the tool rows; the separator's rule is said in full.
TEST_F(CalcCli, HelpAndVersion)
{
    // --help writes to standard output and exits 0; the table's usage line is matched exactly,
    // blanks included.
    const CalcRun help = Calc({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  calderix-calc table      --units si|imperial (--temperature X | "
                            "--pressure X)\n"),
              std::string::npos)
        << help.out;
    EXPECT_EQ(Calc({"--version"}).out, "calderix-calc 1.0\n");
    // The separator error carries the full rule after the short reason that CalcCliUsage matches
    // at the start of standard error.
    EXPECT_NE(Calc(TableAt100({"--separator", "1"}))
                  .err.find("--separator: cannot be '1': it must be a character no number is "
                            "written with (not a digit, e, E, +, -), and no quote, colon, blank "
                            "or control character\n"),
              std::string::npos);
}

// Every input of every tool has a unit in both systems in --help, each the window's own hint,
// the throat diameter's among them.
TEST_F(CalcCli, HelpGivesEveryInputsUnits)
{
    // For each tool, finds its heading, then each input's option after it. The S.I. unit must be
    // on the option's own line, and the Imperial unit on exactly the next line, found from the end
    // of the S.I. line.
    const std::string help = Calc({"--help"}).out;
    for (const ToolRow &row : ToolRows()) {
        // Hints pair with inputs by index, so a row with fewer hints than inputs would check the
        // wrong units.
        ASSERT_EQ(row.hints.size(), row.inputs.size()) << row.name;
        const std::size_t tool = help.find("\n  " + std::string(row.name) + ":\n");
        ASSERT_NE(tool, std::string::npos) << row.name << '\n' << help;
        for (std::size_t i = 0; i < row.inputs.size(); ++i) {
            const std::size_t at = help.find("--" + std::string(row.inputs[i]) + ' ', tool);
            ASSERT_NE(at, std::string::npos) << row.name << " --" << row.inputs[i];
            const std::size_t si = help.find(row.hints[i].si, at);
            const std::size_t imperial = help.find(row.hints[i].imperial, help.find('\n', si));
            // No line end between the option and its S.I. unit means both share a line.
            EXPECT_EQ(help.substr(at, si - at).find('\n'), std::string::npos)
                << row.name << " --" << row.inputs[i] << ": no S.I. unit on its line";
            EXPECT_NE(imperial, std::string::npos) << row.name << " --" << row.inputs[i];
            // Exactly one line end between the two units puts the Imperial unit on the line right
            // after.
            EXPECT_EQ(std::count(help.begin() + si, help.begin() + imperial, '\n'), 1)
                << row.name << " --" << row.inputs[i] << ": no Imperial unit on the next line";
        }
    }
    // The Imperial unit lines up under the S.I. one, 23 columns in.
    EXPECT_NE(help.find("--throat-diameter  mm\n                       in\n"), std::string::npos)
        << help;
}

// One batch: the arguments, the CSV fed as standard input, the status, and a piece of each result
// row in order.
struct BatchCase
{
    const char *name;
    std::vector<std::string> args;
    std::string batch;
    int status;
    std::vector<std::string> rows; // a piece of each row after the header, in order
    friend void PrintTo(const BatchCase &c, std::ostream *os) { *os << c.name; }
};

class CalcCliBatches
    : public CalcCli
    , public testing::WithParamInterface<BatchCase>
{};

// Every row has every header cell, and its row holds the expected piece.
TEST_P(CalcCliBatches, RowsAsWideAsTheHeader)
{
    // --batch - reads the case's text from standard input, and CSV output is what Records can
    // parse.
    const CalcRun r
        = Calc(With(GetParam().args, {"--batch", "-", "--format", "csv"}), GetParam().batch);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    const auto records = Records(r.out);
    // One record for the header plus one for each expected row; a quoted cell that holds a line
    // end still makes a single record.
    ASSERT_EQ(records.size(), GetParam().rows.size() + 1) << r.out;
    for (const auto &record : records)
        EXPECT_EQ(record.size(), records.front().size()) << r.out;
    // In order: a row may span lines, when a quoted cell holds a line end.
    std::size_t at = r.out.find('\n');
    // The search starts at the end of the output's first line, so pieces are looked for only past
    // the header. Each search begins at the last match, which makes the order of the rows part of
    // the check.
    for (const std::string &piece : GetParam().rows) {
        at = r.out.find(piece, at);
        ASSERT_NE(at, std::string::npos) << piece << "\n not in order in\n" << r.out;
    }
}

// The table tool in S.I. units, with no key, so the batch or sweep supplies the temperature or
// pressure.
const std::vector<std::string> TableSi = {"table", "--units", "si"};
// The nozzle of Convergent1MPa without --down-pressure, so each case gives it on the command line,
// in a column or by sweep.
const std::vector<std::string> CurrentNozzle
    = {"convergent", "--units",     "si", "--up-pressure",     "1", "--dryness",
       "1",          "--superheat", "0",  "--throat-diameter", "10"};

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliBatches,
    testing::Values(
        BatchCase{"badLineIsItsOwnError",
                  Convergent1MPa,
                  "down-pressure,dryness\n0.1,1\n0.2\n0.8,0.9\n",
                  1,
                  {",done,,true,0.573,", ",error,\"line 3: the line has 1 cells, the header 2\",",
                   ",done,,false,0.8,"}},
        BatchCase{"headerOnly", TableSi, "temperature\n", 0, {}},
        BatchCase{"pipeAskedEitherWayByRow",
                  Pipe1MPa,
                  "down-pressure,mass-flow\n0.8,\n,0.3\n0.8,0.3\n",
                  1,
                  {"pipe,si,1,50,50,100,0.045,0.8,,done,,false,229.9,",
                   "pipe,si,1,50,50,100,0.045,,0.3,done,,false,229.9,",
                   ",error,\"line 4: give one of --down-pressure, --mass-flow\","}},
        BatchCase{
            "headerOnlySwept", With(TableSi, {"--sweep", "temperature=0:100:3"}), "units\n", 0, {}},
        BatchCase{"tableKeysInTheirOwnColumns",
                  TableSi,
                  "temperature,pressure\n100,\n,1\n",
                  0,
                  {"table,si,100,,done,,,0.001043,", "table,si,,1,done,,,0.001127,"}},
        BatchCase{"firstLineBadTheBatchGoesOn",
                  TableSi,
                  "temperature,pressure\n100,1\n,1\n",
                  1,
                  {"table,si,100,1,error,\"line 2: give one of --temperature, --pressure\",,,",
                   "table,si,,1,done,"}},
        BatchCase{"byteOrderMarkAndCrLineEnds",
                  TableSi,
                  "\xEF\xBB\xBFtemperature\r100\r\r50\r",
                  0,
                  {"table,si,100,,done,", "table,si,50,,done,"}},
        BatchCase{"blankLinesKeepTheirNumbers",
                  TableSi,
                  "temperature,units\n\n100,si\n\n1,metric\n",
                  1,
                  {"table,si,100,,done,",
                   "error,\"line 5: units must be si or imperial, not 'metric'\""}},
        BatchCase{
            "unclosedQuoteNamesItsLine",
            TableSi,
            "temperature\n100\n\"50\n",
            1,
            {"done", "error,line 3: a quoted cell is not closed before the end of the batch,"}},
        BatchCase{"emptyCellKeepsTheCommandLine",
                  With(CurrentNozzle, {"--down-pressure", "0.1"}),
                  "down-pressure,dryness\n,0.9\n",
                  0,
                  {"convergent,si,1,0.9,0,10,0.1,done,"}},
        BatchCase{"outOfRangeHasNoResults",
                  TableSi,
                  "temperature\n500\n",
                  1,
                  {"table,si,500,,message,,,,,,,,,,,,,,,,,,"}},
        BatchCase{"sweepOverEachLine",
                  With(CurrentNozzle, {"--sweep", "down-pressure=0.1:1:2"}),
                  "dryness\n1\n0.9\n",
                  0,
                  {"convergent,si,1,1,0,10,0.1,done", "convergent,si,1,1,0,10,1,done",
                   "convergent,si,1,0.9,0,10,0.1,done", "convergent,si,1,0.9,0,10,1,done"}},
        // The model's column comes last, named in every row; a batch column may choose it.
        BatchCase{
            "modelPerLine",
            Convergent1MPa,
            "model\nif97\ntable\nsteam\n",
            1,
            {",done,,true,0.577,", ",done,,true,0.573,",
             "error,\"line 4: model must be table or if97, not 'steam'\",,,,,,,,,,,,,,,,steam\n"}},
        BatchCase{"commaSeparatorIsQuoted",
                  With(TableSi, {"--separator", ","}),
                  "temperature\n\"99,5\"\n",
                  0,
                  {"table,si,\"99,5\",,done,,,\"0,001043\","}}),
    [](const auto &info) { return info.param.name; });

TEST_F(CalcCli, SweepOfTheDownstreamPressure)
{
    // Four points from 0.1 to 1 are 0.3 apart: 0.1, 0.4, 0.7 and 1.
    const CalcRun r
        = Calc(With(Convergent1MPa, {"--sweep", "down-pressure=0.1:1:4", "--format", "csv"}));
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    // The header and one line for each of the four points.
    ASSERT_EQ(lines.size(), 5u);
    for (const char *down : {",0.1,done,", ",0.4,done,", ",0.7,done,", ",1,done,"})
        EXPECT_NE(r.out.find(down), std::string::npos) << down;
    // lines[4] is the last point, where the downstream pressure of 1 equals the upstream 1.
    EXPECT_NE(lines[4].find(",false,1,1,"), std::string::npos); // no drop, no flow
}

TEST_F(CalcCli, DigitsRewriteEveryValue)
{
    // The default text for the throat pressure is 0.573; six digits rewrite it as 0.572868.
    const CalcRun r = Calc(With(Convergent1MPa, {"--digits", "6", "--format", "json"}));
    EXPECT_NE(r.out.find("\"text\":\"0.572868\""), std::string::npos) << r.out;
}

// A value as long as its column (18 digits, a sign and an exponent) still leaves a blank before
// its unit: "229.885632391466629(deg.C)" reads as one word.
TEST_F(CalcCli, LongValuesStayApartFromTheirUnits)
{
    // Eighteen digits is the largest --digits accepts, so this is the widest value a result line
    // can hold.
    const CalcRun r = Calc(With(Convergent1MPa, {"--digits", "18"}));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string &line : Lines(r.out)) {
        const std::size_t open = line.find('(');
        // A result line starts with two blanks and has a unit in parentheses. Those two blanks
        // also put '(' at 2 or later, so line[open - 1] stays inside the line.
        const bool result = open != std::string::npos && line.rfind("  ", 0) == 0;
        EXPECT_TRUE(!result || line[open - 1] == ' ') << line;
    }
}

// Counts the lines that reach it and fails at the third flush, as a reader that has gone: a run
// that built its cases first would never get there, nor one that went on writing into nothing.
class WatchingBuffer : public std::stringbuf
{
public:
    // The number of line ends written when the stream was last flushed.
    int flushedLines = 0;

protected:
    // Returning -1 makes the stream's flush fail, as a closed or full output would.
    int sync() override
    {
        const std::string text = str();
        // str() holds everything written so far, so the count is the total number of lines, not
        // just those since the last flush.
        flushedLines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        return flushedLines >= 3 ? -1 : 0;
    }
};

// RunCalc gets a sixth argument, true, that Calc does not pass.
TEST_F(CalcCli, EachCaseReachesAWatcherBeforeTheNextIsRead)
{
    std::vector<std::string> args
        = {"table", "--units", "si", "--sweep", "temperature=0:100:1000000000", "--format", "csv"};
    std::vector<char *> argv = Argv(args);
    std::istringstream in;
    WatchingBuffer watched;
    std::ostream out(&watched);
    std::ostringstream err;
    EXPECT_EQ(RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err, true), 1);
    EXPECT_EQ(watched.flushedLines, 3); // the header and two cases
    EXPECT_EQ(err.str(), "calderix-calc: the output cannot be written\n");
}

TEST_F(CalcCli, ATableFileThatCannotBeOpenedIsNamed)
{
    std::vector<std::string> args = TableAt100({"--table", "/nonexistent/steam.bin"});
    std::vector<char *> argv = Argv(args);
    std::istringstream in;
    std::ostringstream out;
    // The expected message is the whole of standard error, with no calderix-calc prefix.
    // EXPECT_EXIT runs this in a child process, so the test passes only if RunCalc ends the
    // process itself with status 1.
    EXPECT_EXIT(RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, std::cerr),
                testing::ExitedWithCode(1),
                "^Message: Failed to open steam file, '/nonexistent/steam.bin'\n$");
}

// A run puts back the message service, the pinned table and the chosen table file as it found
// them: the caller's own stay, and a second run starts as the first did.
TEST_F(CalcCli, ARunLeavesTheCallersSettings)
{
    MessageRecorder recorder;
    // The caller's state before the run: messages go to the recorder, a table is pinned, and a
    // table file is chosen.
    TStmData::PinTable();
    const auto pinned = TStmData::PinnedTable();
    SetTableFile("mine.bin");

    // The run names its own table file and pins the table it reads, all of which must be undone
    // when it returns.
    const CalcRun first
        = Calc(With(TableBatch(), {"--table", CALDERIX_DATA_FILE}), "temperature\n100\n");
    EXPECT_EQ(first.status, 0) << first.err;

    // Exactly one message reaching the caller's recorder shows the run put the message service
    // back and left nothing of its own queued.
    ShowMessage("after the run", "Caller");
    EXPECT_EQ(recorder.messages, (std::vector<RecordedMessage>{{"after the run", "Caller"}}));
    EXPECT_EQ(TStmData::PinnedTable(), pinned);
    EXPECT_TRUE(TableFileChosen());
    EXPECT_EQ(FindTable(), "mine.bin");
    // Undoes the pin and the chosen file set above so later tests do not inherit them.
    TStmData::UnpinTable();
    SetTableFile({});
}

TEST_F(CalcCli, ASecondRunIsUnaffectedByTheFirst)
{
    MessageRecorder recorder;
    // A batch pins the table it read; a window's calculation after it reads the file afresh.
    EXPECT_EQ(Calc(TableBatch(), "temperature\n100\n").status, 0);
    // A batch that pinned a table must leave nothing pinned once it returns.
    EXPECT_EQ(TStmData::PinnedTable(), nullptr);
    // With the folder's rows replaced, building a store must stop with a message. That can happen
    // only if it reads the file rather than a table kept from the batch.
    dir.WriteRows(LinearRows());
    EXPECT_THROW(TStmData store, StoppedByMessage);

    // A run on a table named on the command line, then one that searches: it finds the folder's.
    const CalcRun named = Calc(TableAt100({"--table", CALDERIX_DATA_FILE}));
    EXPECT_EQ(named.status, 0) << named.err;
    // Without --table the run searches and fails on the folder's file, naming BINPSTM.BIN, so the
    // table named in the run before was not kept.
    const CalcRun searched = Calc(TableAt100({}));
    EXPECT_EQ(searched.status, 1);
    EXPECT_NE(searched.err.find("BINPSTM.BIN"), std::string::npos) << searched.err;
}

// One check of InputProblem: the rule of a hand-made row, which of its three inputs are given, and
// the exact problem, or an empty one when the case is acceptable.
struct RuleCase
{
    const char *name;
    Given given;
    std::vector<int> inputs; // the indices of the inputs a case gives
    const char *problem;
    friend void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.name; }
};

class InputRules : public testing::TestWithParam<RuleCase>
{};

// A tool's row says how many of its inputs a case gives; a state by two properties is a pair.
TEST_P(InputRules, ProblemOfACase)
{
    // No calculation runs here, so calculate can be null and results empty.
    const ToolRow row{.name = "state",
                      .inputs = {"pressure", "temperature", "dryness"},
                      .given = GetParam().given,
                      .calculate = nullptr,
                      .results = {}};
    CaseInputs in;
    // The loop comes after Reset, marking only the listed indices of the row's inputs as given.
    in.Reset(row);
    for (const int i : GetParam().inputs)
        in.given[i] = 1;
    EXPECT_EQ(InputProblem(in), GetParam().problem);
}

// All wants every input, OneOf exactly one and Pair exactly two. pairGivenOne gives only dryness,
// and the problem still names all three inputs, in the row's order.
INSTANTIATE_TEST_SUITE_P(
    Rows, InputRules,
    testing::Values(RuleCase{"allGiven", Given::All, {0, 1, 2}, ""},
                    RuleCase{"allLacksOne", Given::All, {0, 2}, "missing --temperature"},
                    RuleCase{"oneOfGivenOne", Given::OneOf, {1}, ""},
                    RuleCase{"oneOfGivenTwo",
                             Given::OneOf,
                             {0, 1},
                             "give one of --pressure, --temperature, --dryness"},
                    RuleCase{"pairGivenTwo", Given::Pair, {0, 2}, ""},
                    RuleCase{"pairGivenOne",
                             Given::Pair,
                             {2},
                             "give two of --pressure, --temperature, --dryness"},
                    RuleCase{"pairGivenThree",
                             Given::Pair,
                             {0, 1, 2},
                             "give two of --pressure, --temperature, --dryness"}),
    [](const auto &info) { return info.param.name; });

} // namespace
