/*
 * Checks the pipe tool's main window: its labels, messages, focus order and Copy and Save output.
 * The calculate helper drives the window as a user would, and the tests then compare the labels
 * with a PipeFlow run on the texts the window holds, or with the JSON that the command-line tool
 * writes for the same texts. Only showsTheReferenceFlow pins actual numbers. The rest cover errors
 * and messages, question and unit changes, clipboard and CSV content, and use from the keyboard
 * alone.
 */
#include "CalcRun.h"
#include "ToolWindows.h"
#include "UiSupport.h"
#include "pipe/PipeUnit.h"

#include "calc/CopyText.h"
#include "calc/Tools.h"
#include "ui/kit/ResultActions.h"

#include <QAction>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

namespace {

// Edit names in entry order: the first five line up with PipeInputs, the last is the given value,
// whose input depends on the question.
const char *const Fields[] = {"UpPress", "UpSup", "PipeDia", "PipeLen", "Roughness", "Given"};

// Result label texts in PipeResults order, read from the labels named "Res_" followed by each
// result id.
QStringList Values()
{
    QStringList texts;
    for (const ResultField &r : PipeResults)
        texts << Text(PipeForm, (QByteArray("Res_") + r.id).constData());
    return texts;
}

// The action is found by the platform's standard Copy shortcut rather than by its text; null if no
// action carries it.
QAction *CopyAction()
{
    for (QAction *action : PipeForm->actions())
        if (action->shortcut() == QKeySequence::Copy)
            return action;
    return nullptr;
}

// What calderix-calc writes for the window's inputs, as shown texts by result id.
QHash<QString, QString> CommandLineTexts(int units, int ask)
{
    // Builds the argument list the command-line tool would receive, with JSON output, taking each
    // option name from the input's definition and each value from the window's text, defaults
    // included.
    std::vector<std::string> args
        = {"calderix-calc", "pipe", "--units", units ? "si" : "imperial", "--format", "json"};
    const PipeAsk asked = ask ? PipeAsk::DownPressure : PipeAsk::MassFlow;
    for (std::size_t i = 0; i < std::size(Fields); ++i) {
        const PipeInput &input = i + 1 < std::size(Fields) ? PipeInputs[i] : GivenInput(asked);
        args.push_back(std::string("--") + input.option);
        args.push_back(Text(PipeForm, Fields[i]).toStdString());
    }
    // The char pointers point into the strings of args, which stay alive until RunCalc returns.
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    // An empty stdin; output and errors are captured in string streams.
    std::istringstream in;
    std::ostringstream out, err;
    RunCalc(int(argv.size()), argv.data(), in, out, err);
    QHash<QString, QString> texts;
    // nlohmann::json::parse throws on text that is not JSON, which fails the test.
    const nlohmann::json j = nlohmann::json::parse(out.str());
    // The choked flag is turned into the window's wording so the two can be compared directly.
    texts.insert(QStringLiteral("choked"), j["choked"].get<bool>()
                                               ? QStringLiteral("CHOKED FLOW")
                                               : QStringLiteral("UNCHOKED FLOW"));
    // Only the ids the tool writes get an entry; the caller treats a missing id as the window's
    // dash.
    for (const auto &r : j["results"])
        texts.insert(QString::fromStdString(r["id"].get<std::string>()),
                     QString::fromStdString(r["text"].get<std::string>()));
    return texts;
}

} // namespace

class PipeWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

    // The roughness keeps its default unless given.
    void calculate(int units, int ask, const QStringList &texts)
    {
        // The radio buttons go first, since changing the units or the question empties fields that
        // were already typed in.
        Choose(PipeForm, "RadioGroup1", units);
        Choose(PipeForm, "RadioGroup2", ask);
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isNull())
                EditOf(PipeForm, Fields[i])->setText(texts[i]);
        ButtonOf(PipeForm, "CalcBtn")->click();
    }

private slots:
    // A fresh fixture and an open pipe tool for every test function and data row.
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        MainForm->OpenTool(ToolOf("smnPipe"));
    }
    void cleanup() { m_forms.reset(); }

    // The numbers themselves, once: the rest compare the window with the calculation.
    void showsTheReferenceFlow()
    {
        // UnchokedSi's inputs: SI, mass flow asked, 0.8 MPa downstream.
        calculate(1, 0, {"1", "50", "50", "100", QString(), "0.8"});
        QCOMPARE(m_forms->rec.errors, QStringList());
        QCOMPARE(Text(PipeForm, "Choke"), QStringLiteral("UNCHOKED FLOW"));
        // Expected texts in PipeResults order, as the window formats them.
        QCOMPARE(Values(), (QStringList{"229.9", "0.3949", "201.1", "0.2222", "44.7", "0.08314",
                                        "0.8", "0.2804", "56.4", "0.1043", "0.2", "5.852E5",
                                        "0.0197", "0.1532", "0.6244"}));
    }

    void showsTheFlow_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("ask");
        QTest::addColumn<QStringList>("texts");
        // The Given field's unit: a pressure unit when mass flow is asked, kg/s when the
        // downstream pressure is asked.
        QTest::addColumn<QString>("givenUnit");
        QTest::newRow("massFlowSi")
            << 1 << 0 << QStringList{"1", "50", "50", "100", QString(), "0.8"} << "(MPa)";
        QTest::newRow("chokedToVacuumSi")
            << 1 << 0 << QStringList{"1", "50", "50", "100", QString(), "0"} << "(MPa)";
        QTest::newRow("downstreamPressureSi")
            << 1 << 1 << QStringList{"1", "50", "50", "100", QString(), "0.3"} << "(kg/s)";
        QTest::newRow("massFlowImperial")
            << 0 << 0 << QStringList{"130", "90", "2", "300", QString(), "100"} << "(psig)";
        // Downstream pressure asked with a mass flow of 0: a result without a flow.
        QTest::newRow("noFlowHasNoFrictionFactor")
            << 1 << 1 << QStringList{"1", "50", "50", "100", QString(), "0"} << "(kg/s)";
    }

    // Every label shows what the calculation gives for the window's inputs, with its unit.
    void showsTheFlow()
    {
        QFETCH(int, units);
        QFETCH(int, ask);
        QFETCH(QStringList, texts);
        QFETCH(QString, givenUnit);
        calculate(units, ask, texts);
        QCOMPARE(m_forms->rec.errors, QStringList());
        QCOMPARE(m_forms->rec.messages, std::vector<RecordedMessage>());
        // The core is fed the texts the window now holds, not the test's list, so the default
        // roughness is compared too.
        PipeFields fields;
        for (std::size_t i = 0; i < std::size(Fields); ++i) {
            const PipeInput &input
                = i + 1 < std::size(Fields)
                      ? PipeInputs[i]
                      : GivenInput(ask ? PipeAsk::DownPressure : PipeAsk::MassFlow);
            fields.*input.field = Text(PipeForm, Fields[i]).toStdString();
        }
        const ToolResult result = PipeFlow(units ? UnitSystem::SI : UnitSystem::Imperial,
                                           ask ? PipeAsk::DownPressure : PipeAsk::MassFlow, ".",
                                           fields, ChartWanted::No);
        QCOMPARE(Text(PipeForm, "Choke"), QString::fromUtf8(FlowText(*result.choked)));
        // Equal counts, so each result is checked by id in the loop that follows.
        QCOMPARE(result.shown.size(), PipeResults.size());
        for (const ShownQuantity &q : result.shown) {
            const QByteArray id(q.id);
            QCOMPARE(Text(PipeForm, ("Res_" + id).constData()), QString::fromStdString(q.text));
            QCOMPARE(Text(PipeForm, ("Units_" + id).constData()), QString::fromStdString(q.unit));
        }
        QCOMPARE(Text(PipeForm, "Units_Given"), givenUnit);
        QVERIFY(CopyAction()->isEnabled());
    }

    // Both front ends write the same texts for the same inputs, in both unit systems and both
    // ways to ask.
    void commandLineMatchesWindow()
    {
        QFETCH(int, units);
        QFETCH(int, ask);
        QFETCH(QStringList, texts);
        calculate(units, ask, texts);
        const QHash<QString, QString> written = CommandLineTexts(units, ask);
        QCOMPARE(written.value(QStringLiteral("choked")), Text(PipeForm, "Choke"));
        // What the flow does not have is left out of files, and a dash on screen.
        for (const ResultField &r : PipeResults)
            QCOMPARE(written.value(QString::fromLatin1(r.id), QStringLiteral("-")),
                     Text(PipeForm, (QByteArray("Res_") + r.id).constData()));
    }
    // Reuses the showsTheFlow rows, so the command line is checked on the same inputs.
    void commandLineMatchesWindow_data() { showsTheFlow_data(); }

    // A failed calculation leaves no number of the one before it on screen, nor to copy.
    void anErrorClearsTheResults()
    {
        calculate(1, 0, {"1", "50", "50", "100", QString(), "0.8"});
        QCOMPARE(Text(PipeForm, "Choke"), QStringLiteral("UNCHOKED FLOW"));
        // 23 MPa is above the critical pressure quoted in the error, so the second calculation
        // fails.
        EditOf(PipeForm, "UpPress")->setText(QStringLiteral("23"));
        ButtonOf(PipeForm, "CalcBtn")->click();
        QCOMPARE(m_forms->rec.errors,
                 QStringList{QStringLiteral("Pressure above 22.064 MPa, the critical pressure")});
        // Every result label is empty, not left holding the previous run's text.
        QCOMPARE(Values(), QStringList(PipeResults.size(), QString()));
        QCOMPARE(Text(PipeForm, "Choke"), QString());
        QVERIFY(!CopyAction()->isEnabled());
    }

    // More than the pipe carries: the message names the most, and nothing is written.
    void aMassFlowAboveTheMostIsAMessage()
    {
        // Downstream pressure asked for 1 kg/s, more than the pipe's maximum.
        calculate(1, 1, {"1", "50", "50", "100", QString(), "1"});
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{
                     {"The pipe cannot carry this mass flow: the most it carries is 0.6243 kg/s",
                      "Message"}}));
        // A message rather than an error; still no result or flow state is shown.
        QCOMPARE(m_forms->rec.errors, QStringList());
        QCOMPARE(Values(), QStringList(PipeResults.size(), QString()));
        QCOMPARE(Text(PipeForm, "Choke"), QString());
    }

    // What is asked names the last field, by any means of choosing (here as a screen reader
    // does, without a click); what the field held no longer applies.
    void choosingWhatIsAskedNamesTheGivenField()
    {
        // Imperial units first; with the default question the last field is the downstream
        // pressure.
        Choose(PipeForm, "RadioGroup1", 0);
        auto *ask = PipeForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"));
        QCOMPARE(Text(PipeForm, "Caption_Given"), QStringLiteral("Downstream pressure"));
        EditOf(PipeForm, "Given")->setText(QStringLiteral("100"));
        // Checking the radio button directly, without a click event, must update the caption,
        // unit, accessible name and tooltip the same way, and empty the field's old value.
        ask->Item(1)->setChecked(true);
        QCOMPARE(Text(PipeForm, "Caption_Given"), QStringLiteral("Mass flow"));
        QCOMPARE(Text(PipeForm, "Units_Given"), QStringLiteral("(lb/hr)"));
        QCOMPARE(Text(PipeForm, "Given"), QString());
        QCOMPARE(EditOf(PipeForm, "Given")->accessibleName(), QStringLiteral("Mass flow"));
        QVERIFY(
            EditOf(PipeForm, "Given")->toolTip().startsWith(QStringLiteral("Mass flow, lb/hr")));
        QCOMPARE(LabelOf(PipeForm, "Units_Given")->accessibleDescription(),
                 QStringLiteral("Mass flow units"));
        QCOMPARE(LabelOf(PipeForm, "Res_max_mass_flow")->accessibleDescription(),
                 QStringLiteral("Maximum mass flow"));
    }

    // New units clear the results and every field, and start the roughness at commercial steel's.
    void aUnitChangeClearsAndSetsTheRoughness()
    {
        // Before units are chosen the fields are disabled and the tooltip names no unit.
        QVERIFY(!EditOf(PipeForm, "UpPress")->isEnabled());
        QCOMPARE(EditOf(PipeForm, "UpPress")->toolTip(),
                 QStringLiteral("Upstream pressure, in the units chosen above"));
        calculate(1, 0, {"1", "50", "50", "100", QString(), "0.8"});
        // The SI default roughness is 0.045 mm; after the switch to Imperial it is 0.0018.
        QCOMPARE(Text(PipeForm, "Roughness"), QStringLiteral("0.045"));
        Choose(PipeForm, "RadioGroup1", 0);
        QCOMPARE(Values(), QStringList(PipeResults.size(), QString()));
        QCOMPARE(Text(PipeForm, "Choke"), QString());
        QCOMPARE(Text(PipeForm, "UpPress"), QString());
        QCOMPARE(Text(PipeForm, "Roughness"), QStringLiteral("0.0018"));
        QCOMPARE(Text(PipeForm, "Units_PipeLen"), QStringLiteral("(ft)"));
        QCOMPARE(Text(PipeForm, "Units_pressure_drop"), QStringLiteral("(psi)"));
        QVERIFY(!CopyAction()->isEnabled());
    }

    // Copy and Save carry the inputs, the flow's state and every result; no table is named.
    void copyAndSaveTheFlow()
    {
        // A downstream pressure of 0 gives choked flow.
        calculate(1, 0, {"1", "50", "50", "100", QString(), "0"});
        // Copy returns the data it placed on the clipboard; the test reads it without owning it.
        const QMimeData *copied = ActionsOf(PipeForm)->Copy(); // the clipboard owns it
        const QStringList lines = copied->text().split(QLatin1Char('\n'));
        // Each line is name, value and unit separated by tabs; the flow line has an empty unit.
        QCOMPARE(lines.mid(0, 9),
                 (QStringList{"Pipe flow, S.I.", "Upstream pressure\t1\t(MPa)",
                              "Superheat\t50\t(K)", "Pipe bore\t50\t(mm)", "Pipe length\t100\t(m)",
                              "Roughness\t0.045\t(mm)", "Downstream pressure\t0\t(MPa)",
                              "Flow\tCHOKED FLOW\t", "Steam temperature\t229.9\t(deg.C)"}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe.csv"));
        QVERIFY(ActionsOf(PipeForm)->SaveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // A CSV row holds name, shown text, unit and the unrounded value: shown 0.6244, stored
        // 0.62435.
        QVERIFY(csv.contains(QStringLiteral("\nMaximum mass flow,0.6244,(kg/s),0.62435")));
        QVERIFY(!csv.contains(QStringLiteral("Steam table file")));
    }

    // The keyboard alone: Enter moves from field to field, then presses CALCULATE.
    void enterMovesOnThenCalculates()
    {
        PipeForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(PipeForm));
        Choose(PipeForm, "RadioGroup1", 1);
        EditOf(PipeForm, "UpPress")->setFocus();
        // The empty text leaves the roughness at its default, and Return still moves on; six
        // Returns bring focus to CALCULATE.
        for (const char *text : {"1", "50", "50", "100", "", "0.8"}) {
            QTest::keyClicks(PipeForm->focusWidget(), QString::fromLatin1(text));
            QTest::keyClick(PipeForm->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(PipeForm->focusWidget(), ButtonOf(PipeForm, "CalcBtn"));
        // The seventh Return presses CALCULATE.
        QTest::keyClick(PipeForm->focusWidget(), Qt::Key_Return);
        QCOMPARE(Text(PipeForm, "Res_mass_flow"), QStringLiteral("0.3949"));
    }
};

// Creates the application and runs every private slot with init and cleanup around each.
QTEST_MAIN(PipeWindowTest)
#include "PipeWindowTest.moc"
