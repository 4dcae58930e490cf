/*
 * Runs each calculation tool, the steam table query, the convergent nozzle, the
 * convergent-divergent nozzle and the pipe flow, in a scratch folder holding a copy of the
 * committed table, with message boxes swapped for a recorder. The parameterized cases compare the
 * outcome, every shown text, the recorded messages, the messages the result keeps and its error
 * text. Further tests cover corrections that only add a note, values that must never be negative
 * zero, how the table path is reported, and the IF97 model reaching the results and the chart.
 */
#include "calc/Tools.h"
#include "TestSupport.h"
#include "calc/NozzleChart.h"
#include "steam/TableLocation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

// The shown texts in order, so a whole window can be compared as one list.
std::vector<std::string> Texts(const ToolResult &r)
{
    std::vector<std::string> texts;
    for (const ShownQuantity &q : r.shown)
        texts.push_back(q.text);
    return texts;
}

// Base inputs, which the cases change one or two fields at a time through With.
const NozzleFields Si1MPa{"1", "1", "0", "10", "0.1", "90"};
const NozzleFields Imperial130{"130", "1", "0", "0.5", "0", "90"};

// Copies the fields, replaces the one member named by the pointer-to-member and returns the copy;
// nesting two calls changes two fields, and the base constants stay untouched.
NozzleFields With(NozzleFields f, std::string NozzleFields::*field, const std::string &text)
{
    f.*field = text;
    return f;
}

enum class Tool { Table, Convergent, Divergent };

struct ToolCase
{
    const char *name;
    Tool tool;
    UnitSystem system;
    NozzleFields fields; // the steam table reads upPressure as its key, by pressure
    Outcome outcome;
    std::vector<std::string> texts;
    // Both default to empty, so a case that succeeds lists neither.
    std::vector<RecordedMessage> messages = {};
    std::string error = {};
    friend void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.name; }
};

// The table tool reads only upPressure, keyed by pressure; Divergent breaks out of the switch to
// the call after it, so every enumerator ends in a tool call.
ToolResult Calculate(const ToolCase &c)
{
    switch (c.tool) {
    case Tool::Table:
        return SteamTableQuery(c.system, TableKey::Pressure, ".", c.fields.upPressure);
    case Tool::Convergent:
        return ConvergentNozzle(c.system, ".", c.fields);
    case Tool::Divergent:
        break;
    }
    return ConvergentDivergentNozzle(c.system, ".", c.fields);
}

class Tools : public testing::TestWithParam<ToolCase>
{
protected:
    // Members build in declaration order: the table is copied before messages are redirected, and
    // the recorder is removed before the folder.
    RealTableDir dir;
    MessageRecorder recorder;
};

TEST_P(Tools, ShowWhatTheWindowShows)
{
    const ToolCase &c = GetParam();
    const ToolResult r = Calculate(c);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(Texts(r), c.texts);
    // Checks both what reached the message service and what the result says it showed, so a
    // message that is shown but not kept, or kept but not shown, fails here.
    EXPECT_EQ(recorder.messages, c.messages);
    std::vector<RecordedMessage> kept; // what the result says it showed
    for (const ShownMessage &m : r.messages)
        kept.push_back({m.text, m.caption});
    EXPECT_EQ(kept, c.messages);
    EXPECT_EQ(r.error, c.error);
    // A numeric value is present exactly when the quantity was written with non-empty text; blank
    // or unwritten fields carry none.
    for (const ShownQuantity &q : r.shown)
        EXPECT_EQ(q.value.has_value(), q.written && !q.text.empty()) << q.id;
}

const RecordedMessage OutOfRange{"Out of range of Steam Tables", "Try Again?"};
const RecordedMessage NoFlow{"Failed to get steamflow", "fault"};
// Eight empty texts, as many as the table query shows.
const std::vector<std::string> Unwritten(8, "");

// An out-of-range table query still ends Done and writes zeros converted to Imperial: MPaToPsig(0)
// gives -14.7 and CToF(0) gives 32. Text that is not a number, or that overflows, gives Error and
// writes nothing. In divergentDownAboveThroat, 0.9 MPa lies above the 0.573 MPa throat, so only
// the throat pressure is shown. An exit at 0.0005 MPa shows eight values, then raises the
// out-of-range message together with an error. A typed "-0" is refused just as a negative diameter
// is.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tools,
    testing::Values(
        ToolCase{"tableSi",
                 Tool::Table,
                 UnitSystem::SI,
                 {"1"},
                 Outcome::Done,
                 {"0.001127", "0.1944", "762.7", "2777", "2.138", "6.585", "1", "179.9"}},
        ToolCase{"tableImperialOutOfRange",
                 Tool::Table,
                 UnitSystem::Imperial,
                 {"5000"},
                 Outcome::Done,
                 {"0", "0", "0", "0", "0", "0", "-14.7", "32"},
                 {OutOfRange}},
        ToolCase{"tableNotANumber",
                 Tool::Table,
                 UnitSystem::SI,
                 {"x"},
                 Outcome::Error,
                 Unwritten,
                 {},
                 "'x' is not a valid floating point value"},
        ToolCase{"tableOverflow",
                 Tool::Table,
                 UnitSystem::SI,
                 {"1e308"},
                 Outcome::Error,
                 Unwritten,
                 {},
                 "Floating point overflow"},
        ToolCase{"convergentSi",
                 Tool::Convergent,
                 UnitSystem::SI,
                 Si1MPa,
                 Outcome::Done,
                 {"0.573", "0.317", "0.961", "1.44E3", "457", "1", "0.113"}},
        ToolCase{"convergentImperial",
                 Tool::Convergent,
                 UnitSystem::Imperial,
                 Imperial130,
                 Outcome::Done,
                 {"68.3", "5.08", "0.961", "7.38E3", "1.5E3", "1", "1.45E3"}},
        // 2000 x the enthalpy drop leaves double's range on the way, though no result does.
        ToolCase{"convergentStepBeyondDoubleChokes",
                 Tool::Convergent,
                 UnitSystem::Imperial,
                 {"450.107923", "1.00000", "1e308", "393700787.40157485", "-0.18840", "90"},
                 Outcome::Done,
                 {"240", "1.07E305", "1", "9.39E-149", "4.03E155", "1", "1.14E-131"}},
        ToolCase{"convergentDownAboveUp",
                 Tool::Convergent,
                 UnitSystem::SI,
                 With(Si1MPa, &NozzleFields::downPressure, "2"),
                 Outcome::Message,
                 {},
                 {{"Downstream pressure must be less than upstream pressure", "Message"}}},
        ToolCase{"convergentThroatDiameterNegative",
                 Tool::Convergent,
                 UnitSystem::SI,
                 With(Si1MPa, &NozzleFields::throatDiameter, "-10"),
                 Outcome::Message,
                 {},
                 {{"Throat diameter must be greater than zero", "Message"}}},
        ToolCase{"divergentThroatDiameterMinusZero",
                 Tool::Divergent,
                 UnitSystem::Imperial,
                 With(Imperial130, &NozzleFields::throatDiameter, "-0"),
                 Outcome::Message,
                 {},
                 {{"Throat diameter must be greater than zero", "Message"}}},
        ToolCase{
            "convergentNoFlow",
            Tool::Convergent,
            UnitSystem::SI,
            With(With(Si1MPa, &NozzleFields::upPressure, "0"), &NozzleFields::downPressure, "0"),
            Outcome::Failed,
            {},
            {NoFlow}},
        ToolCase{"divergentSi",
                 Tool::Divergent,
                 UnitSystem::SI,
                 Si1MPa,
                 Outcome::Done,
                 {"0.573", "0.317", "0.961", "1.44E3", "457", "1", "0.113", "105", "1.5", "0.885",
                  "567", "851", "362", "2.16", "2.54", "16"}},
        ToolCase{"divergentImperial",
                 Tool::Divergent,
                 UnitSystem::Imperial,
                 Imperial130,
                 Outcome::Done,
                 {"68.3", "5.08", "0.961", "7.38E3", "1.5E3", "1", "1.45E3", "44.9", "23.7",
                  "0.885", "2.93E3", "2.78E3", "155", "2.15", "2.52", "0.793"}},
        ToolCase{"divergentDownAboveThroat",
                 Tool::Divergent,
                 UnitSystem::SI,
                 With(Si1MPa, &NozzleFields::downPressure, "0.9"),
                 Outcome::Message,
                 {"0.573", "", "", "", "", "", ""},
                 {{"Downstream pressure must be less than throat pressure", "Message"}}},
        ToolCase{"divergentExitBelowTable",
                 Tool::Divergent,
                 UnitSystem::SI,
                 With(Si1MPa, &NozzleFields::downPressure, "0.0005"),
                 Outcome::Error,
                 {"0.573", "0.317", "0.961", "1.44E3", "457", "1", "0.113", "105"},
                 {OutOfRange},
                 "Floating point division by zero"},
        ToolCase{"divergentEmptyEfficiency",
                 Tool::Divergent,
                 UnitSystem::SI,
                 With(Si1MPa, &NozzleFields::efficiency, ""),
                 Outcome::Error,
                 {},
                 {},
                 "'' is not a valid floating point value"}),
    [](const auto &info) { return info.param.name; });

// A superheat of 20 with a dryness of 0.9 reports the dryness corrected to "1", and the nozzle is
// reported choked.
TEST(ToolsCorrections, SuperheatMakesTheSteamDry)
{
    RealTableDir dir;
    MessageRecorder recorder;
    const ToolResult r = ConvergentNozzle(
        UnitSystem::SI, ".",
        With(With(Si1MPa, &NozzleFields::superheat, "20"), &NozzleFields::dryness, "0.9"));
    EXPECT_EQ(r.dryness, std::optional<std::string>("1"));
    EXPECT_EQ(r.choked, std::optional<bool>(true));
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(Verdict(r), Outcome::Done); // the correction is a note, which stops nothing
}

// The steam table writes zeros after its message, for the window; no caller takes them as done.
TEST(ToolsCorrections, OutOfRangeIsAMessageToACallerWithoutWindow)
{
    RealTableDir dir;
    MessageRecorder recorder;
    // 500 °C keyed by temperature lies beyond the table: the outcome alone still says Done, and
    // only Verdict reports Message.
    const ToolResult r = SteamTableQuery(UnitSystem::SI, TableKey::Temperature, ".", "500");
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(Verdict(r), Outcome::Message);
}

TEST(ToolsCorrections, FullPrecisionValuesInTheChosenUnits)
{
    RealTableDir dir;
    MessageRecorder recorder;
    // The value is the unrounded number behind the text "68.3", in psig rather than MPa, so it
    // must lie within half of the last shown digit.
    const ToolResult r = ConvergentNozzle(UnitSystem::Imperial, ".", Imperial130);
    ASSERT_EQ(r.shown.front().id, std::string("throat_pressure"));
    EXPECT_NEAR(*r.shown.front().value, 68.3, 0.05);
    EXPECT_EQ(r.shown.front().unit, "(psig)");
}

// A typed zero of either sign, or a negative input that underflows to zero on its way to S.I.,
// reaches a file as 0: a value of -0 would be written "-0.0" into the JSON.
struct SignedZeroCase
{
    const char *name;
    std::function<ToolResult()> calculate;
    friend void PrintTo(const SignedZeroCase &c, std::ostream *os) { *os << c.name; }
};

class SignedZero : public testing::TestWithParam<SignedZeroCase>
{
protected:
    RealTableDir dir;
    MessageRecorder recorder;
};

TEST_P(SignedZero, NoValueIsNegativeZero)
{
    const ToolResult r = GetParam().calculate();
    // Stops here on failure, since a run that did not finish proves nothing about its values.
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    for (const ShownQuantity &q : r.shown)
        EXPECT_FALSE(q.value && *q.value == 0 && std::signbit(*q.value)) << q.id;
}

// Base pipe inputs with a mass flow of "-0"; the third case changes only upPressure and massFlow.
const PipeFields NoMassFlow{"1", "50", "50", "100", "0.045", "", "-0"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SignedZero,
    testing::Values(SignedZeroCase{"nozzleSuperheatMinusZero",
                                   [] {
                                       return ConvergentDivergentNozzle(
                                           UnitSystem::SI, ".",
                                           With(Si1MPa, &NozzleFields::superheat, "-0"));
                                   }},
                    SignedZeroCase{"pipeMassFlowMinusZero",
                                   [] {
                                       return PipeFlow(UnitSystem::SI, PipeAsk::DownPressure, ".",
                                                       NoMassFlow);
                                   }},
                    SignedZeroCase{"pipeMassFlowUnderflowingToZero",
                                   [] {
                                       PipeFields f = NoMassFlow;
                                       f.upPressure = "130";
                                       // -1e-320 is already subnormal; dividing it by the 2.204 ×
                                       // 3600 ≈ 7934 that the units tests use for lb/hr gives
                                       // about 1.3e-324, below the smallest subnormal, so it
                                       // becomes a zero that keeps the minus sign.
                                       f.massFlow = "-1e-320";
                                       return PipeFlow(UnitSystem::Imperial, PipeAsk::DownPressure,
                                                       ".", f);
                                   }}),
    [](const auto &info) { return info.param.name; });

// The windows save the table's path as a tool reports it, made absolute against the working
// folder, whether found there or named relative to it.
TEST(ToolsTablePath, IsAbsoluteAgainstTheWorkingFolder)
{
    RealTableDir dir;
    MessageRecorder recorder;
    // The working folder here is the scratch folder that RealTableDir entered.
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_EQ(AbsoluteTablePath(
                  SteamTableQuery(UnitSystem::SI, TableKey::Temperature, ".", "100").tablePath),
              folder + "/BINPSTM.BIN");
    // A second copy under a relative name shows that a chosen file is also reported absolute
    // against the working folder.
    std::filesystem::create_directory("sub");
    std::filesystem::copy_file("BINPSTM.BIN", "sub/other.bin");
    SetTableFile("sub/other.bin");
    const std::string chosen
        = AbsoluteTablePath(ConvergentNozzle(UnitSystem::SI, ".", Si1MPa).tablePath);
    // Clears the chosen file before comparing, so the setting never reaches later tests, which
    // search the working folder again.
    SetTableFile({});
    EXPECT_EQ(chosen, folder + "/sub/other.bin");
}

// The steam model reaches the calculation: IF97's own throat, no table read, and a chart that
// names its model and holds the other's states.
TEST(ToolsModel, If97ReachesTheResultsAndTheChart)
{
    RealTableDir dir;
    MessageRecorder recorder;
    // The IF97 model computes its own throat, 0.577 against the table model's 0.573, and reads no
    // table, so its path is empty.
    ToolResult r = ConvergentDivergentNozzle(UnitSystem::SI, ".", Si1MPa, ChartWanted::Yes,
                                             SteamModel::If97);
    ASSERT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(Texts(r)[0], "0.577"); // the table model's is 0.573
    EXPECT_EQ(r.tablePath, "");
    ASSERT_TRUE(r.chart);
    EXPECT_EQ(r.chart->model, "IAPWS-IF97");
    // Completing the chart from its request adds the other model's states, here the table model's,
    // including both exit states.
    const ChartData c = CompleteChart(*r.chart, *r.chartRequest);
    ASSERT_TRUE(c.other);
    EXPECT_EQ(c.other->model, "Table");
    EXPECT_TRUE(c.other->idealExit && c.other->actualExit);
    EXPECT_NE(c.other->throat.enthalpy, c.throat.enthalpy);
    EXPECT_TRUE(recorder.messages.empty());
    // ChartWanted::No leaves the result without a chart.
    EXPECT_FALSE(
        ConvergentNozzle(UnitSystem::SI, ".", Si1MPa, ChartWanted::No, SteamModel::If97).chart);
}

// 2000 K of superheat lies beyond IF97: its run stops with the table's out-of-range message, and
// as the other model of a table calculation it leaves no comparison and shows nothing.
TEST(ToolsModel, OutsideIf97)
{
    RealTableDir dir;
    MessageRecorder recorder;
    const NozzleFields hot = With(Si1MPa, &NozzleFields::superheat, "2000");
    // The table model handles 2000 K of superheat, but the IF97 comparison cannot, so the
    // completed chart has no other model and no message is raised.
    ToolResult table = ConvergentDivergentNozzle(UnitSystem::SI, ".", hot);
    ASSERT_EQ(table.outcome, Outcome::Done);
    EXPECT_EQ(table.chart->model, "Table");
    EXPECT_FALSE(CompleteChart(*table.chart, *table.chartRequest).other);
    EXPECT_TRUE(recorder.messages.empty());

    // Run as the main model, IF97 stops with the table's out-of-range message and shows no
    // quantity.
    const ToolResult if97
        = ConvergentNozzle(UnitSystem::SI, ".", hot, ChartWanted::Yes, SteamModel::If97);
    EXPECT_EQ(if97.outcome, Outcome::Message);
    EXPECT_EQ(recorder.messages, std::vector<RecordedMessage>{OutOfRange});
    EXPECT_TRUE(if97.shown.empty());
}

} // namespace
