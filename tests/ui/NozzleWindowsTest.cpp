/*
 * Qt Test suite for the convergent and convergent-divergent nozzle tool windows, driven through
 * the shared globals NozConForm, NozDivForm and MainForm. Before each test, init creates a fresh
 * FormsFixture and opens both tools; cleanup destroys the fixture so no state carries over. Each
 * test fills inputs, picks units or a steam model, clicks buttons or sends keys, then checks label
 * texts and the messages and errors recorded in m_forms->rec. Expected values come either from
 * fixed strings or from calling the same calculation functions the windows use. Each data-driven
 * test pairs a _data function that declares columns and rows with a body that QFETCHes them by the
 * same names.
 */
#include "ToolWindows.h"
#include "UiSupport.h"
#include "calc/CopyText.h"
#include "calc/Tools.h"
#include "nozzle/Throat.h"
#include "ui/kit/Design.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/ResultActions.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "units/Units.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Texts returns the convergent result labels in this order, so the expected lists in
// showsTheReferenceResults and the snapshots in convergentChecks depend on it; reordering the
// array changes which expected string is compared with which label.
const char *const ConResults[]
    = {"ResTSv", "TPres", "ResTX", "ResTG", "ResTQ", "ResM", "ResTMach", "Choke"};
// Positions matter: divergentDownstreamAboveThroat clears indices 0, 2, 3, 4, 5 and 6, and
// divergentExitBelowTableKeepsThroat reads [1], [7] and everything from index 8 on as the exit
// labels. An insertion here shifts all of those.
const char *const DivResults[]
    = {"ResTSv", "TPres", "ResTX", "ResTG", "ResTQ", "ResM",     "TKE",    "ResTMach",
       "ResXSv", "ResXX", "ResXG", "ResXQ", "XKE",   "ResXMach", "Aovera", "XDia"};

// Reads each named control through Text in array order. N is deduced from the array reference, so
// the same helper serves both name arrays without passing a count.
template<std::size_t N>
QStringList Texts(QWidget *form, const char *const (&names)[N])
{
    QStringList texts;
    for (const char *name : names)
        texts << Text(form, name);
    return texts;
}

// ConSi and DivSi differ only in the sixth field: empty for the convergent window, 90 for the
// divergent one. That is why the first six reference results below are the same in both windows.
const NozzleFields ConSi{"1", "1", "0", "10", "0.1", ""};
const NozzleFields DivSi{"1", "1", "0", "10", "0.1", "90"};

// The convergent window changed as a derived window changes it: moves by name, then additions.
class ChangedWindow : public TNozConForm
{
public:
    // All three steps run in the constructor, so a std::logic_error from any of them means the
    // window is never constructed. wrongRowsFailAtConstruction relies on this by treating a
    // successful construction as a failure.
    ChangedWindow(std::span<const Controls::Move> moves, std::span<const Controls::Control> added)
    {
        MoveRows(moves);
        AddRows(added);
        ExpectResults(ConvergentResults);
    }
};

// One bad layout change for the convergent window. rule becomes the data row's name, moves and
// added are passed to ChangedWindow, and why is the exact text expected after the "NozConForm: "
// prefix.
struct WrongRow
{
    const char *rule;
    std::vector<Controls::Move> moves;
    std::vector<Controls::Control> added;
    const char *why;
};

// One row moves a control that does not exist; the others add a control that reuses an existing
// name, lacks the quantity, result or field its kind needs, names an input or result the nozzle
// does not read or publish, or shows a result a second time. An unread input gives the same
// message as no input.
const WrongRow WrongRows[] = {
    {"movesAnUnknownName", {{.name = "Label99", .x = 8, .y = 8}}, {}, "no control named Label99"},
    {"addsANameTwice",
     {},
     {{.kind = Controls::Kind::Caption, .name = "Label2", .text = "Pressure", .x = 8, .y = 8}},
     "a second control named Label2"},
    {"unitWithoutQuantity",
     {},
     {{.kind = Controls::Kind::Unit, .name = "NewUnits", .text = "New", .x = 8, .y = 8}},
     "no quantity for the unit label NewUnits"},
    {"valueWithoutResult",
     {},
     {{.kind = Controls::Kind::Value, .name = "NewValue", .text = "New", .x = 8, .y = 8}},
     "no result for the value NewValue"},
    {"inputWithoutField",
     {},
     {{.kind = Controls::Kind::Edit, .name = "NewInput", .text = "New", .x = 8, .y = 8}},
     "no nozzle input for NewInput"},
    {"inputTheNozzlesDoNotRead",
     {},
     {{.kind = Controls::Kind::Edit,
       .name = "NewInput",
       .text = "New",
       .x = 8,
       .y = 8,
       .input = "mass-flow"}},
     "no nozzle input for NewInput"},
    {"valueOfAResultNotPublished",
     {},
     {{.kind = Controls::Kind::Value,
       .name = "NewValue",
       .text = "New",
       .x = 8,
       .y = 8,
       .result = "exit_velocity"}},
     "no result exit_velocity to show"},
    {"resultShownTwice",
     {},
     {{.kind = Controls::Kind::Value,
       .name = "NewValue",
       .text = "New",
       .x = 8,
       .y = 8,
       .result = "mass_flow"}},
     "a second label shows mass_flow"},
};

} // namespace

class NozzleWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

    // Shared by convergentChecks_data and divergentChecks_data so both can feed
    // expectStopLeavesResults, whose QFETCH names must match these four columns. An empty message
    // means no dialog is expected, and an empty error means no error text is expected.
    static void addStopColumns()
    {
        QTest::addColumn<NozzleFields>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("error");
    }

    // After a calculation: the row's fields stop the next one with its message or error, and
    // every result keeps its text.
    void expectStopLeavesResults(QWidget *form, const std::function<QStringList()> &results)
    {
        QFETCH(NozzleFields, fields);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, error);
        // The snapshot is taken after the preceding successful calculation and before the failing
        // run, so the final comparison shows the rejected click changed no result label.
        const QStringList before = results();
        // Clearing the record here means only messages and errors from this one click are
        // compared, not those from the earlier calculation.
        m_forms->rec.clear();
        FillNozzle(form, fields);
        ButtonOf(form, "CalcBtn")->click();
        std::vector<RecordedMessage> expected;
        // A row with an empty message expects no dialog at all, and its caption column is then
        // ignored.
        if (!message.isEmpty())
            expected.push_back({message.toStdString(), caption.toStdString()});
        QCOMPARE(m_forms->rec.messages, expected);
        QCOMPARE(m_forms->rec.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(results(), before);
    }

private slots:
    // A new fixture is created before both tools are opened, so every test finds both windows
    // through the globals in the same starting state.
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        MainForm->OpenTool(ToolOf("ssmnCon"));
        MainForm->OpenTool(ToolOf("ssmnDiv"));
    }
    // Resetting the fixture after every test discards recorded messages and window state, so later
    // tests do not see them.
    void cleanup() { m_forms.reset(); }

    // Until a unit system is chosen, Calculate and the five inputs shared by both windows are
    // disabled while Close stays enabled. The divergent window's efficiency edit is the exception:
    // it is enabled from the start.
    void nothingWorksBeforeUnitsAreChosen()
    {
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            QVERIFY(!ButtonOf(form, "CalcBtn")->isEnabled());
            for (const char *name : {"UpPress", "UpDf", "UpSup", "ThDia", "DPres"})
                QVERIFY(!EditOf(form, name)->isEnabled());
            QVERIFY(ButtonOf(form, "CloseBtn")->isEnabled());
        }
        QVERIFY(EditOf(NozDivForm, "NozEffy")->isEnabled());
    }

    // The numbers themselves, once a window: the rest compare each window with its calculation.
    void showsTheReferenceResults()
    {
        CalculateNozzle(NozConForm, 1, ConSi);
        // Eight texts, one per ConResults name, ending with the Choke label's text.
        QCOMPARE(Texts(NozConForm, ConResults), (QStringList{"0.317", "0.573", "0.961", "1.44E3",
                                                             "457", "0.113", "1", "CHOKED FLOW"}));
        CalculateNozzle(NozDivForm, 1, DivSi);
        QCOMPARE(Texts(NozDivForm, DivResults),
                 (QStringList{"0.317", "0.573", "0.961", "1.44E3", "457", "0.113", "105", "1",
                              "1.5", "0.885", "567", "851", "362", "2.16", "2.54", "16"}));
    }

    // The units column is the RadioGroup1 index: 1 selects SI and 0 selects imperial, matching the
    // mapping used in calculates. Rows written with five fields leave the sixth field at its
    // default.
    void calculates_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("units");
        QTest::addColumn<NozzleFields>("fields");
        QTest::newRow("convergentSiChoked") << "NozConForm" << 1 << ConSi;
        QTest::newRow("convergentSiUnchoked")
            << "NozConForm" << 1 << With(ConSi, &NozzleFields::downPressure, "0.8");
        // 130 psig is 0.998 MPa; 18 deg.F of superheat is 10 K.
        QTest::newRow("convergentImperialChoked")
            << "NozConForm" << 0 << NozzleFields{"130", "1", "18", "0.5", "0"};
        QTest::newRow("convergentImperialUnchoked")
            << "NozConForm" << 0 << NozzleFields{"130", "0.9", "0", "0.5", "100"};
        // These rows have equal upstream and downstream pressure, and the calculation must still
        // finish without any error or message.
        QTest::newRow("convergentEqualPressuresNoFlow")
            << "NozConForm" << 1 << With(ConSi, &NozzleFields::downPressure, "1");
        QTest::newRow("convergentEqualPressuresNegativeSuperheatNoFlow")
            << "NozConForm" << 1 << NozzleFields{"1", "1", "-300", "10", "1"};
        QTest::newRow("convergentEqualPressuresNearCriticalNoFlow")
            << "NozConForm" << 1 << NozzleFields{"22", "1", "149", "10", "22"};
        QTest::newRow("divergentSi90") << "NozDivForm" << 1 << DivSi;
        QTest::newRow("divergentImperial90")
            << "NozDivForm" << 0 << NozzleFields{"130", "1", "0", "0.5", "0", "90"};
        QTest::newRow("divergentEfficiency100")
            << "NozDivForm" << 1 << With(DivSi, &NozzleFields::efficiency, "100");
    }

    // Every value label and the choke show what the calculation gives for the window's inputs.
    void calculates()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(NozzleFields, fields);
        // The form column selects the window by name; any value other than "NozConForm" means the
        // divergent window.
        const bool con = form == QLatin1String("NozConForm");
        TNozConForm *window = con ? NozConForm : NozDivForm;
        CalculateNozzle(window, units, fields);
        QCOMPARE(m_forms->rec.errors, QStringList());
        QVERIFY(m_forms->rec.messages.empty());
        const UnitSystem system = units ? UnitSystem::SI : UnitSystem::Imperial;
        // The expected values come from running the same calculation the window uses, with the
        // same unit system and fields and no chart, so this test follows any change in the
        // numbers.
        const ToolResult result
            = con ? ConvergentNozzle(system, ".", fields, ChartWanted::No)
                  : ConvergentDivergentNozzle(system, ".", fields, ChartWanted::No);
        // Checking the count first ensures the calculation publishes exactly the window's result
        // list, so the loop below checks every label the window shows.
        QCOMPARE(result.shown.size(),
                 (con ? ConvergentResults : ConvergentDivergentResults).size());
        for (const ShownQuantity &q : result.shown)
            QCOMPARE(window->ResultLabel(q.id)->text(), QString::fromStdString(q.text));
        // When result.choked is empty, the Choke label must be blank; otherwise it must show
        // FlowText of that state.
        QCOMPARE(Text(window, "Choke"),
                 result.choked ? QString::fromUtf8(FlowText(*result.choked)) : QString());
        QVERIFY(ButtonOf(window, "CalcBtn")->isEnabled());
    }

    void imperialMassVelocityIsPerHour()
    {
        CalculateNozzle(NozConForm, 1, ConSi);
        const double si = LabelOf(NozConForm, "ResTG")->text().toDouble();
        Choose(NozConForm, "RadioGroup1", 0);
        // The upstream pressure is the SI run's 1 MPa converted with MPaToPsig, so both runs start
        // from the same inlet pressure. The throat diameter is entered as 1 here, against 10 in
        // ConSi.
        FillNozzle(NozConForm, {Fmt(MPaToPsig(1), 17).toStdString(), "1", "0", "1", "0"});
        ButtonOf(NozConForm, "CalcBtn")->click();
        QCOMPARE(Text(NozConForm, "TGUnits"), QStringLiteral("(lb/hr sq.in)"));
        const double imperial = LabelOf(NozConForm, "ResTG")->text().toDouble();
        // The imperial value must equal the SI value times 0.001422 times 3600 to within 1%, a
        // ratio within 0.99 to 1.01.
        QVERIFY(qAbs(imperial / (si * 0.001422 * 3600) - 1) < 0.01);
    }

    // Validation rows expect a dialog with a caption and no error. Conversion and overflow rows
    // expect only an error text.
    void convergentChecks_data()
    {
        addStopColumns();
        QTest::newRow("downAboveUp") << With(ConSi, &NozzleFields::downPressure, "2")
                                     << "Downstream pressure must be less than upstream pressure"
                                     << "Message"
                                     << "";
        QTest::newRow("drynessAbove1") << With(ConSi, &NozzleFields::dryness, "1.5")
                                       << "Dryness fraction must be in range 0 to 1"
                                       << "Message"
                                       << "";
        QTest::newRow("drynessBelow0") << With(ConSi, &NozzleFields::dryness, "-0.1")
                                       << "Dryness fraction must be in range 0 to 1"
                                       << "Message"
                                       << "";
        QTest::newRow("throatDiameterNegative") << With(ConSi, &NozzleFields::throatDiameter, "-10")
                                                << "Throat diameter must be greater than zero"
                                                << "Message"
                                                << "";
        QTest::newRow("upstreamNotANumber") << With(ConSi, &NozzleFields::upPressure, "abc") << ""
                                            << ""
                                            << "'abc' is not a valid floating point value";
        QTest::newRow("emptyDiameter") << With(ConSi, &NozzleFields::throatDiameter, "") << ""
                                       << ""
                                       << "'' is not a valid floating point value";
        // Both pressures set to zero pass the pressure-order check and fail later, when the flow
        // calculation runs.
        QTest::newRow("noUpstreamState")
            << With(With(ConSi, &NozzleFields::upPressure, "0"), &NozzleFields::downPressure, "0")
            << "Failed to get steamflow"
            << "fault"
            << "";
        QTest::newRow("upstreamOverflows") << With(ConSi, &NozzleFields::upPressure, "1e308") << ""
                                           << ""
                                           << "Floating point overflow";
    }

    void convergentChecks()
    {
        // The unchoked case is used as the baseline so the result labels hold real values before
        // each failing run.
        CalculateNozzle(NozConForm, 1, With(ConSi, &NozzleFields::downPressure, "0.8"));
        expectStopLeavesResults(NozConForm, [] { return Texts(NozConForm, ConResults); });
    }

    void superheatForcesDrynessOne()
    {
        // Superheat 20 with dryness 0.9: the message does not stop the run. The dryness field is
        // rewritten to 1 and the calculation continues to a choked result.
        CalculateNozzle(
            NozConForm, 1,
            With(With(ConSi, &NozzleFields::superheat, "20"), &NozzleFields::dryness, "0.9"));
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{
                     {"If Superheated, the Dryness Fraction must be 1.0", "Message"}}));
        QCOMPARE(Text(NozConForm, "UpDf"), QStringLiteral("1"));
        QCOMPARE(Text(NozConForm, "Choke"), QStringLiteral("CHOKED FLOW"));
    }

    void unitChangeClearsAllButChoke()
    {
        CalculateNozzle(NozConForm, 1, ConSi);
        // Index 0 is imperial. The unit change clears every input and result label but leaves the
        // Choke text, switches the unit captions, and keeps Calculate enabled because a unit
        // system is now chosen.
        Choose(NozConForm, "RadioGroup1", 0);
        for (const char *name : {"DPres", "UpPress", "UpDf", "UpSup", "ThDia", "ResTSv", "TPres",
                                 "ResTX", "ResTG", "ResTQ", "ResM", "ResTMach"})
            QCOMPARE(Text(NozConForm, name), QString());
        QCOMPARE(Text(NozConForm, "Choke"), QStringLiteral("CHOKED FLOW"));
        QCOMPARE(Text(NozConForm, "lblUpPrUnits"), QStringLiteral("(psig)"));
        QCOMPARE(Text(NozConForm, "MUnits"), QStringLiteral("(lb/hr)"));
        QVERIFY(ButtonOf(NozConForm, "CalcBtn")->isEnabled());
    }

    // The steam model reaches the calculation; a change clears the results and what Copy, Save
    // and Show Chart would give, as a unit change does, and leaves the inputs.
    void steamModel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::newRow("convergent") << "NozConForm"
                                    << "Convergent nozzle, S.I., IAPWS-IF97";
        QTest::newRow("divergent") << "NozDivForm"
                                   << "Convergent-divergent nozzle, S.I., IAPWS-IF97";
    }

    void steamModel()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        const bool con = form == QLatin1String("NozConForm");
        QWidget *window = con ? static_cast<QWidget *>(NozConForm) : NozDivForm;
        // The ModelGroup radio group must exist, start on its first item, carry an accessible name
        // and description, and not overlap the unit group, the picture or Label1.
        auto *group = window->findChild<RadioGroup *>(QStringLiteral("ModelGroup"));
        QVERIFY(group);
        QCOMPARE(group->ItemIndex(), 0);
        QCOMPARE(group->accessibleName(), QStringLiteral("Steam model"));
        QVERIFY(!group->accessibleDescription().isEmpty());
        for (const char *other : {"RadioGroup1", "Image1", "Label1"})
            QVERIFY2(!group->geometry().intersects(
                         window->findChild<QWidget *>(QString::fromLatin1(other))->geometry()),
                     other);

        CalculateNozzle(window, 1, con ? ConSi : DivSi);
        QCOMPARE(Text(window, "TPres"), QStringLiteral("0.573"));
        // Switching to model 1 clears results such as TPres and ResTMach, leaves the inputs, and
        // disables Copy until the next calculation.
        Choose(window, "ModelGroup", 1);
        QCOMPARE(Text(window, "TPres"), QString());
        QCOMPARE(Text(window, "ResTMach"), QString());
        QCOMPARE(Text(window, "UpPress"), QStringLiteral("1"));
        QVERIFY(!ActionsOf(window)->copyAction()->isEnabled());

        ButtonOf(window, "CalcBtn")->click();
        // The same inputs give 0.577 instead of 0.573 under the second model, which shows the
        // model choice reaches the calculation.
        QCOMPARE(Text(window, "TPres"), QStringLiteral("0.577"));
        QCOMPARE(Text(window, "ResTMach"), QStringLiteral("1"));
        ActionsOf(window)->Copy();
        // After Copy, the clipboard text must begin with the data row's title line, which names
        // the window, units and chosen model, followed by a newline.
        QVERIFY(QApplication::clipboard()->text().startsWith(title + QLatin1Char('\n')));
        // Because this is a programmatic check, not a click, the clearing has to react to the
        // checked state changing, not to click signals.
        group->Item(0)->setChecked(true); // not a click: a screen reader's way, or the keyboard's
        QCOMPARE(Text(window, "TPres"), QString());
    }

    void enterMovesFocus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("convergent")
            << "NozConForm" << QStringList{"UpPress", "UpDf", "UpSup", "ThDia", "DPres", "CalcBtn"};
        QTest::newRow("divergent")
            << "NozDivForm"
            << QStringList{"UpPress", "UpDf", "UpSup", "ThDia", "DPres", "NozEffy", "CalcBtn"};
    }

    void enterMovesFocus()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        QWidget *window
            = form == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
        // The window is made active and the test waits for it, because QApplication::focusWidget
        // only reflects focus within the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        CalculateNozzle(window, 1, form == QLatin1String("NozConForm") ? ConSi : DivSi);
        m_forms->rec.clear();
        window->findChild<QWidget *>(order.first())->setFocus();
        // For each step, Return on the current control must leave its text unchanged and move
        // focus to the next name in order. QTRY_COMPARE allows the focus move to arrive through
        // later events.
        for (int i = 1; i < order.size(); ++i) {
            const QString before = Text(window, order[i - 1].toLatin1().constData());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Text(window, order[i - 1].toLatin1().constData()), before);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // The record was cleared before the key presses, so any message here would mean Return on
        // some field started a calculation.
        QVERIFY(m_forms->rec.messages.empty()); // Enter never calculates
        QVERIFY(m_forms->rec.errors.isEmpty());
    }

    // Keys typed right after Enter, before any event is processed, go to the next field.
    void keysAfterEnterLandInTheNextField()
    {
        NozConForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(NozConForm));
        CalculateNozzle(NozConForm, 1, ConSi);
        EditOf(NozConForm, "UpPress")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // keyClick sends to whichever widget has focus at that moment. If the focus move from
        // Return were deferred, the 7 would land in UpPress instead of UpDf.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
        QCOMPARE(Text(NozConForm, "UpPress"), QStringLiteral("1"));
        QCOMPARE(Text(NozConForm, "UpDf"), QStringLiteral("7")); // the focus selects the text
        QCOMPARE(Text(NozConForm, "UpSup"), QStringLiteral("8"));
    }

    void divergentZeroDownstreamIsANote()
    {
        // A zero downstream pressure in the divergent window gives only a Note: the calculation
        // continues, DPres keeps 0, an exit diameter is shown, and the area ratio is above 10.
        CalculateNozzle(NozDivForm, 1, With(DivSi, &NozzleFields::downPressure, "0"));
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{
                     {"This is not a realistic downstream pressure", "Note:"}}));
        QCOMPARE(Text(NozDivForm, "DPres"), QStringLiteral("0"));
        QVERIFY(!Text(NozDivForm, "XDia").isEmpty());
        QVERIFY(LabelOf(NozDivForm, "Aovera")->text().toDouble() > 10);
    }

    void divergentDownstreamAboveThroat()
    {
        CalculateNozzle(NozDivForm, 1, DivSi);
        const QStringList before = Texts(NozDivForm, DivResults);
        m_forms->rec.clear();
        // A downstream pressure of 0.9 lies above the 0.573 throat pressure of the reference run,
        // so the run stops with a message after the throat stage.
        FillNozzle(NozDivForm, With(DivSi, &NozzleFields::downPressure, "0.9"));
        ButtonOf(NozDivForm, "CalcBtn")->click();
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{
                     {"Downstream pressure must be less than throat pressure", "Message"}}));
        // The labels at positions 1 (TPres) and 7 (ResTMach), and every exit label from 8 on, keep
        // the previous run's text; only the positions listed below are cleared.
        QStringList expected = before;
        for (int i : {0, 2, 3, 4, 5, 6})
            expected[i].clear(); // ResTSv, ResTX, ResTG, ResTQ, ResM, TKE
        QCOMPARE(Texts(NozDivForm, DivResults), expected);
    }

    void divergentExitBelowTableKeepsThroat()
    {
        CalculateNozzle(NozDivForm, 1, DivSi);
        const QStringList before = Texts(NozDivForm, DivResults);
        m_forms->rec.clear();
        // Upstream 2 with downstream 0.0005 lets the throat stage finish for the new inlet but
        // takes the exit stage below the steam tables. The test expects both a dialog and a
        // division-by-zero error.
        FillNozzle(NozDivForm, With(With(DivSi, &NozzleFields::upPressure, "2"),
                                    &NozzleFields::downPressure, "0.0005"));
        ButtonOf(NozDivForm, "CalcBtn")->click();
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{{"Out of range of Steam Tables", "Try Again?"}}));
        QCOMPARE(m_forms->rec.errors, QStringList{"Floating point division by zero"});
        const QStringList after = Texts(NozDivForm, DivResults);
        QCOMPARE(after.mid(8), before.mid(8));      // exit labels unchanged
        QCOMPARE(after[1], QStringLiteral("1.15")); // throat of the new inlet on show
        QCOMPARE(after[7], QStringLiteral("1"));
    }

    // Unlike the convergent rows, this set includes a zero throat diameter and an empty
    // efficiency, and its no-state row sets only the upstream pressure, to -1.
    void divergentChecks_data()
    {
        addStopColumns();
        QTest::newRow("emptyEfficiency") << With(DivSi, &NozzleFields::efficiency, "") << ""
                                         << ""
                                         << "'' is not a valid floating point value";
        QTest::newRow("drynessAbove1") << With(DivSi, &NozzleFields::dryness, "1.5")
                                       << "Dryness fraction must be in range 0 to 1"
                                       << "Message"
                                       << "";
        QTest::newRow("throatDiameterNegative") << With(DivSi, &NozzleFields::throatDiameter, "-10")
                                                << "Throat diameter must be greater than zero"
                                                << "Message"
                                                << "";
        QTest::newRow("throatDiameterZero") << With(DivSi, &NozzleFields::throatDiameter, "0")
                                            << "Throat diameter must be greater than zero"
                                            << "Message"
                                            << "";
        QTest::newRow("noUpstreamState")
            << With(DivSi, &NozzleFields::upPressure, "-1") << "Failed to get steamflow"
            << "fault"
            << "";
        QTest::newRow("upstreamOverflows") << With(DivSi, &NozzleFields::upPressure, "1e308") << ""
                                           << ""
                                           << "Floating point overflow";
    }

    // The search's first point lies below the table: one message for the stage, then no flow.
    void firstPointBelowTable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<NozzleFields>("fields");
        QTest::addColumn<bool>("note"); // the divergent window's note on a zero downstream
        // The downstream pressure is 0, which is why the divergent row also expects the
        // realistic-pressure note.
        const NozzleFields below{"0.0007", "1", "-300", "10", "0"};
        QTest::newRow("convergent") << "NozConForm" << below << false;
        QTest::newRow("divergent")
            << "NozDivForm" << With(below, &NozzleFields::efficiency, "90") << true;
    }

    void firstPointBelowTable()
    {
        QFETCH(QString, form);
        QFETCH(NozzleFields, fields);
        QFETCH(bool, note);
        QWidget *window
            = form == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
        CalculateNozzle(window, 1, fields);
        std::vector<RecordedMessage> expected{{"Out of range of Steam Tables", "Try Again?"},
                                              {"Failed to get steamflow", "fault"}};
        // The note comes before the steam-table messages, so it is inserted at the front of the
        // list.
        if (note)
            expected.insert(expected.begin(),
                            {"This is not a realistic downstream pressure", "Note:"});
        QCOMPARE(m_forms->rec.messages, expected);
        QCOMPARE(m_forms->rec.errors, QStringList());
    }

    void divergentChecks()
    {
        // The reference divergent run fills all sixteen result labels before the failing row is
        // tried.
        CalculateNozzle(NozDivForm, 1, DivSi);
        expectStopLeavesResults(NozDivForm, [] { return Texts(NozDivForm, DivResults); });
    }

    void divergentUnitChangeClearsEfficiencyToo()
    {
        // In the divergent window, a unit change clears all sixteen results and the efficiency
        // input, and switches the exit-diameter and kinetic-energy unit captions along with
        // Label7's caption.
        CalculateNozzle(NozDivForm, 1, DivSi);
        Choose(NozDivForm, "RadioGroup1", 0);
        QCOMPARE(Texts(NozDivForm, DivResults), QStringList(16, QString()));
        QCOMPARE(Text(NozDivForm, "NozEffy"), QString());
        QCOMPARE(Text(NozDivForm, "XDiaUnits"), QStringLiteral("(in)"));
        QCOMPARE(Text(NozDivForm, "ResTKEUnits"), QStringLiteral("(Btu/lb)"));
        QCOMPARE(Text(NozDivForm, "Label7"), QStringLiteral("Downstream press."));
    }

    void accessibility()
    {
        // Every line edit in both windows must have an accessible name; a failure names the edit
        // by its objectName.
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            for (QLineEdit *edit : form->findChildren<QLineEdit *>())
                QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
        }
        QCOMPARE(LabelOf(NozDivForm, "ResXQ")->accessibleDescription(),
                 QStringLiteral("Exit Velocity"));
        QCOMPARE(LabelOf(NozDivForm, "XVelUnits")->accessibleDescription(),
                 QStringLiteral("Exit Velocity units"));
        // Result labels carry an accessible description and no accessible name, as TPres shows.
        QCOMPARE(LabelOf(NozConForm, "TPres")->accessibleDescription(),
                 QStringLiteral("Throat pressure"));
        QCOMPARE(LabelOf(NozConForm, "TPres")->accessibleName(), QString());
    }

    // Controls that no row's baseline moves stand where the window's design puts them.
    void designPlaces_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        // Places are in design coordinates; the comparison converts them through Design::Rect, so
        // a change of design scale does not change these rows.
        QTest::addColumn<QRect>("place");
        QTest::newRow("convergentPicture") << "NozConForm"
                                           << "Image1" << QRect(136, 64, 200, 200);
        QTest::newRow("convergentChokeTwentyFiveHigh") << "NozConForm"
                                                       << "Choke" << QRect(376, 184, 300, 25);
        QTest::newRow("convergentCalculate") << "NozConForm"
                                             << "CalcBtn" << QRect(264, 432, 113, 25);
        QTest::newRow("convergentClose") << "NozConForm"
                                         << "CloseBtn" << QRect(616, 424, 75, 25);
        QTest::newRow("divergentPicture") << "NozDivForm"
                                          << "Image1" << QRect(184, 56, 505, 200);
        QTest::newRow("divergentChokeTwentyHigh") << "NozDivForm"
                                                  << "Choke" << QRect(728, 144, 4, 20);
        QTest::newRow("divergentCalculate") << "NozDivForm"
                                            << "CalcBtn" << QRect(56, 488, 113, 25);
        QTest::newRow("divergentClose") << "NozDivForm"
                                        << "CloseBtn" << QRect(760, 576, 75, 25);
    }

    void designPlaces()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QWidget *window
            = form == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        // The control's actual geometry must equal the converted rectangle exactly: position and
        // size.
        QCOMPARE(widget->geometry(),
                 Design::Rect(place.x(), place.y(), place.width(), place.height()));
    }

    // The mass-flow row mixes fonts; its caption, unit and value still stand on one baseline.
    void massFlowRowSharesABaseline()
    {
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            QList<int> baselines;
            for (const char *name : {"Label12", "MUnits", "ResM"}) {
                const QLabel *label = LabelOf(form, name);
                // Each label's baseline is its top y plus its own font's ascent, so labels with
                // different fonts can still be compared.
                baselines << label->y() + QFontMetrics(label->font()).ascent();
            }
            // All three baselines must equal the first one.
            QCOMPARE(baselines, QList<int>(3, baselines.front()));
        }
    }

    // The buttons of both nozzle windows are in the window's regular font.
    void buttonsAreRegular()
    {
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            for (const char *name : {"CalcBtn", "CloseBtn"}) {
                const QFont font = ButtonOf(form, name)->font();
                QVERIFY2(!font.bold(), name);
                // Not bold, and at the point size Design::Font gives for 13, in both windows.
                QCOMPARE(font.pointSizeF(), Design::Font(13).pointSizeF());
            }
        }
    }

    // A row that names no control, or a control that cannot do its row's job, stops the window
    // being made: in every build, with the window and the name.
    void wrongRowsFailAtConstruction_data()
    {
        // Each data row is named after its rule, so a failure reports which bad row was not
        // rejected.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(WrongRows); ++i)
            QTest::newRow(WrongRows[i].rule) << int(i);
    }
    void wrongRowsFailAtConstruction()
    {
        QFETCH(int, index);
        const WrongRow &row = WrongRows[index];
        // QFAIL runs only if construction succeeds. Only std::logic_error is caught here, so any
        // other exception type is not handled by this test.
        try {
            ChangedWindow window(row.moves, row.added);
            QFAIL("the window was made");
        } catch (const std::logic_error &e) {
            // The message must be exactly the window name, a colon and a space, then the row's why
            // text.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("NozConForm: ") + row.why);
        }
    }

    // Every input says what it takes, in the units chosen.
    void inputTooltips()
    {
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            // Both unit indices are tried in turn, and every line edit must have a tooltip after
            // each switch.
            for (int units : {0, 1}) {
                Choose(form, "RadioGroup1", units);
                for (QLineEdit *edit : form->findChildren<QLineEdit *>())
                    QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
                // The upstream and throat-diameter tooltips must change with the units, while the
                // dryness tooltip starts with the same range text in both unit systems.
                QVERIFY(EditOf(form, "UpPress")
                            ->toolTip()
                            .contains(units ? QStringLiteral("MPa absolute")
                                            : QStringLiteral("psig, gauge")));
                QVERIFY(EditOf(form, "ThDia")->toolTip().endsWith(units ? "mm" : "in"));
                QVERIFY(EditOf(form, "UpDf")->toolTip().startsWith("Dryness fraction, 0 to 1"));
            }
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(NozzleWindowsTest)
#include "NozzleWindowsTest.moc"
