/*
 * Tests the result actions of the three tool windows and the command line's agreement with them.
 * After a calculation, each window's Copy Results and Save Results actions turn on; they put a
 * title line, tab-separated rows and an HTML table on the clipboard, and write a CSV with a
 * full-value column and the steam table file. A unit change turns them off again. The command-line
 * calculator is run in process with the same inputs, and each CSV result it prints is compared
 * with the label that LabelOfId names for its id. Each test gets fresh windows from a
 * ToolWindowsFixture made in init and dropped in cleanup.
 */
#include "CalcRun.h"
#include "MainUnit.h"
#include "StTabUnit.h"
#include "UiSupport.h"
#include "ui/kit/ResultActions.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

namespace {

QWidget *Form(const QString &name)
{
    // Any name other than these two falls through to NozDivForm, so a misspelt name in a data row
    // tests the divergent window.
    if (name == QLatin1String("StTabForm"))
        return StTabForm;
    return name == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
}

QAction *ActionOf(QWidget *form, const QString &text)
{
    // The text is matched with its ampersand mnemonic; a miss returns null, which copyAndSave
    // checks before using either action.
    for (QAction *action : form->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A calculation in S.I. in each window, as a user makes it.
void Calculate(QWidget *form)
{
    Choose(form, "RadioGroup1", 1);
    if (form == StTabForm) {
        // Choice 1 of RadioGroup2 is the one commandLineMatchesWindow pairs with --pressure, so
        // the "1" below is a pressure.
        Choose(form, "RadioGroup2", 1);
        EditOf(form, "Value")->setText(QStringLiteral("1"));
        ButtonOf(form, "btGetProp")->click();
        return;
    }
    // The sixth value reaches the divergent window as its efficiency; the efficiencyInPercent row
    // expects 90 in the copy.
    CalculateNozzle(form, 1, {"1", "1", "0", "10", "0.1", "90"});
}

// Which label shows each result id.
const QHash<QString, const char *> LabelOfId = {
    {"liquid_volume", "lblLiqVol"},
    {"vapour_volume", "lblVapVol"},
    {"liquid_enthalpy", "lblLiqEnh"},
    {"vapour_enthalpy", "lblVapEnh"},
    {"liquid_entropy", "lblLiqEnt"},
    {"vapour_entropy", "lblVapEnt"},
    {"pressure", "lblPressure"},
    {"temperature", "lblTemp"},
    {"throat_pressure", "TPres"},
    {"throat_volume", "ResTSv"},
    {"throat_dryness", "ResTX"},
    {"throat_mass_velocity", "ResTG"},
    {"throat_velocity", "ResTQ"},
    {"throat_mach", "ResTMach"},
    {"mass_flow", "ResM"},
    {"throat_kinetic_energy", "TKE"},
    {"exit_volume", "ResXSv"},
    {"exit_dryness", "ResXX"},
    {"exit_mass_velocity", "ResXG"},
    {"exit_velocity", "ResXQ"},
    {"exit_kinetic_energy", "XKE"},
    {"exit_mach", "ResXMach"},
    {"area_ratio", "Aovera"},
    {"exit_diameter", "XDia"},
};

// The command line's CSV: result id -> shown text.
QHash<QString, QString> CommandLineTexts(QStringList args)
{
    // Calls RunCalc the way main would be called: the program name goes in first, and CSV output
    // is forced so the reply can be split by commas.
    args.prepend(QStringLiteral("calderix-calc"));
    args << QStringLiteral("--format") << QStringLiteral("csv");
    // bytes owns the UTF-8 copies for the whole RunCalc call; argv holds only pointers into them,
    // filled after bytes is complete.
    std::vector<QByteArray> bytes;
    std::vector<char *> argv;
    for (const QString &a : args)
        bytes.push_back(a.toUtf8());
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // Nothing is read from the empty input, and whatever RunCalc writes to err is not looked at.
    std::istringstream in;
    std::ostringstream out, err;
    RunCalc(int(argv.size()), argv.data(), in, out, err);
    const QStringList lines = QString::fromStdString(out.str()).split(QLatin1Char('\n'));
    const QStringList header = lines[0].split(QLatin1Char(','));
    const QStringList row = lines[1].split(QLatin1Char(','));
    QHash<QString, QString> texts;
    // Ids without a label, such as echoed inputs, are dropped, so only values the window also
    // shows are compared.
    for (int i = 0; i < header.size(); ++i)
        if (LabelOfId.contains(header[i]))
            texts.insert(header[i], row[i]);
    return texts;
}

} // namespace

class ResultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ToolWindowsFixture> m_forms;

private slots:
    // Each test starts from freshly made windows and an empty recorder, so no state is carried
    // over.
    void init() { m_forms = std::make_unique<ToolWindowsFixture>(); }
    void cleanup() { m_forms.reset(); }

    void copyAndSave_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        // rows is the number of lines after the title, and also the number of HTML table rows.
        QTest::addColumn<QString>("row"); // one row of the copy, tab-separated
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("result"); // a result has its full value in the CSV, an input not
        QTest::newRow("steamTable") << "StTabForm"
                                    << "Steam table, S.I."
                                    << "Temperature\t179.9\tdeg.C" << 1 + 8 << true;
        QTest::newRow("convergent") << "NozConForm"
                                    << "Convergent nozzle, S.I., Table"
                                    << "Throat pressure\t0.573\t(MPa)" << 5 + 1 + 7 << true;
        QTest::newRow("divergent") << "NozDivForm"
                                   << "Convergent-divergent nozzle, S.I., Table"
                                   << "Exit diameter\t16\t(mm)" << 6 + 16 << true;
        QTest::newRow("drynessHasNoUnit") << "NozConForm"
                                          << "Convergent nozzle, S.I., Table"
                                          << "Dryness fraction\t1\t" << 5 + 1 + 7 << false;
        QTest::newRow("efficiencyInPercent") << "NozDivForm"
                                             << "Convergent-divergent nozzle, S.I., Table"
                                             << "Nozzle efficiency\t90\t(%)" << 6 + 16 << false;
    }

    void copyAndSave()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, row);
        QFETCH(int, rows);
        QFETCH(bool, result);
        QWidget *window = Form(form);
        QAction *copy = ActionOf(window, QStringLiteral("&Copy Results"));
        QAction *save = ActionOf(window, QStringLiteral("&Save Results..."));
        QVERIFY(copy && save);
        QVERIFY(!copy->isEnabled() && !save->isEnabled()); // nothing calculated yet

        Calculate(window);
        QVERIFY(copy->isEnabled() && save->isEnabled());
        copy->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // Empty parts are skipped so a trailing newline does not add a line to the count.
        const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), title);
        QCOMPARE(lines.size(), 1 + rows);
        QVERIFY2(lines.contains(row), qPrintable(data->text()));
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("<table>")));
        // Exactly rows "<tr>" tags: the title is not a table row.
        QCOMPARE(data->html().count(QStringLiteral("<tr>")), rows);

        // The same rows as CSV, with the full values and the table file, read back.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.csv"));
        // SaveTo is called directly so that no file dialog opens.
        QVERIFY(ActionsOf(window)->SaveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList csv
            = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(csv.first(), QStringLiteral("Caption,Value,Unit,Full value"));
        // The header, the rows and the closing steam table file line, plus one more line.
        QCOMPARE(csv.size(), 1 + 1 + rows + 1);
        // "Exit diameter\t16\t(mm)" becomes "Exit diameter,16,(mm)"; the comma added below anchors
        // the match before the full-value column. "Dryness fraction\t1\t" becomes "Dryness
        // fraction,1,,", with an empty unit.
        const QString fields = QString(row).replace(QLatin1Char('\t'), QLatin1Char(','));
        const auto match = std::find_if(csv.begin(), csv.end(), [&](const QString &line) {
            return line.startsWith(fields + QLatin1Char(','));
        });
        QVERIFY2(match != csv.end(), qPrintable(csv.join(QLatin1Char('\n'))));
        QCOMPARE(match->section(QLatin1Char(','), 3).toDouble() != 0, result); // full precision
        QVERIFY(csv.last().startsWith(QStringLiteral("Steam table file,")));
        QVERIFY(csv.last().contains(QStringLiteral("BINPSTM.BIN")));

        // A unit change clears the results and the actions with them.
        Choose(window, "RadioGroup1", 0);
        // Choice 0 is the other unit system, which the command-line rows call imperial.
        QVERIFY(!copy->isEnabled() && !save->isEnabled());
    }

    // The command line shows what the window shows, for the same inputs.
    void commandLineMatchesWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("args");
        const QStringList nozzle
            = {"--up-pressure",     "130", "--dryness",       "0.95", "--superheat", "0",
               "--throat-diameter", "0.5", "--down-pressure", "10"};
        const QStringList nozzleSi
            = {"--up-pressure",     "2",  "--dryness",       "1",  "--superheat", "40",
               "--throat-diameter", "12", "--down-pressure", "0.3"};
        QTest::newRow("tableSi") << "StTabForm" << 1
                                 << QStringList{"table", "--units", "si", "--pressure", "1"};
        QTest::newRow("tableImperial")
            << "StTabForm" << 0 << QStringList{"table", "--units", "imperial", "--pressure", "50"};
        QTest::newRow("convergentSi")
            << "NozConForm" << 1 << QStringList{"convergent", "--units", "si"} + nozzleSi;
        QTest::newRow("convergentImperial")
            << "NozConForm" << 0 << QStringList{"convergent", "--units", "imperial"} + nozzle;
        QTest::newRow("divergentSi")
            << "NozDivForm" << 1
            << QStringList{"con-div", "--units", "si", "--efficiency", "85"} + nozzleSi;
        QTest::newRow("divergentImperial")
            << "NozDivForm" << 0
            << QStringList{"con-div", "--units", "imperial", "--efficiency", "95"} + nozzle;
    }

    void commandLineMatchesWindow()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(QStringList, args);
        QWidget *window = Form(form);
        Choose(window, "RadioGroup1", units);
        // Maps each command-line flag to the edit that takes the same input.
        const QHash<QString, const char *> fields
            = {{"--up-pressure", "UpPress"}, {"--dryness", "UpDf"},
               {"--superheat", "UpSup"},     {"--throat-diameter", "ThDia"},
               {"--down-pressure", "DPres"}, {"--efficiency", "NozEffy"}};
        if (window == StTabForm) {
            Choose(window, "RadioGroup2", 1);
            // For the table rows the last argument is the --pressure value.
            EditOf(window, "Value")->setText(args.last());
            ButtonOf(window, "btGetProp")->click();
        } else {
            // args[0] is the subcommand and args[1..2] the units pair, so flag/value pairs start
            // at 3. In divergentSi, args[3] is --efficiency and args[4] is 85.
            for (int i = 3; i + 1 < args.size(); i += 2)
                EditOf(window, fields.value(args[i]))->setText(args[i + 1]);
            ButtonOf(window, "CalcBtn")->click();
        }
        // args is passed by value, so the program name and format flags added there do not touch
        // this list.
        const QHash<QString, QString> texts = CommandLineTexts(args);
        // At least seven ids must be compared, so a reply with few known ids cannot pass by
        // comparing nothing.
        QVERIFY(texts.size() >= 7);
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(it.value(), Text(window, LabelOfId.value(it.key())));
    }

    void saveToAFolderThatCannotBeWritten()
    {
        Calculate(NozConForm);
        // Messages from the calculation are cleared so the count below sees only the save failure.
        m_forms->rec.clear();
        QVERIFY(!ActionsOf(NozConForm)->SaveTo(QStringLiteral("/nonexistent/folder/r.csv")));
        QCOMPARE(m_forms->rec.messages.size(), 1u);
        QCOMPARE(m_forms->rec.messages.front().caption, std::string("Save Results"));
        // rfind at position 0 is a starts-with test; the reason after the colon comes from the
        // system and is not compared.
        QVERIFY(m_forms->rec.messages.front().text.rfind(
                    "Could not save the results to /nonexistent/folder/r.csv: ", 0)
                == 0);
        QVERIFY(!QFile::exists(QStringLiteral("/nonexistent/folder/r.csv")));
    }

    // Ctrl+C in an input copies the results when no text is selected there.
    void ctrlCInAnInputCopiesResults()
    {
        // The window must be shown and active for the key sequence to reach its shortcut handling.
        NozConForm->show();
        NozConForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(NozConForm));
        Calculate(NozConForm);
        // Cleared so that the first check cannot pass on text left by an earlier copy.
        QApplication::clipboard()->clear();
        QLineEdit *up = EditOf(NozConForm, "UpPress");
        up->setFocus();
        // With nothing selected, Ctrl+C copies the results instead of the field's text.
        up->deselect();
        QTest::keySequence(up, QKeySequence::Copy);
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QStringLiteral("Convergent nozzle, S.I., Table\n")));
        up->selectAll();
        QTest::keySequence(up, QKeySequence::Copy);
        // With a selection, the field's own text is copied: the "1" that Calculate entered.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));
    }
};

// The class is declared in this .cpp, so moc output is included here, and QTEST_MAIN runs each
// private slot with init and cleanup around it.
QTEST_MAIN(ResultsTest)
#include "ResultsTest.moc"
