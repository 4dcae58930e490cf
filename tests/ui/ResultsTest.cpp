#include "MainUnit.h"
#include "NozConUnit.h"
#include "NozDivUnit.h"
#include "ResultActions.h"
#include "StTabUnit.h"
#include "UiSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QWidget *Form(const QString &name)
{
    if (name == QLatin1String("StTabForm"))
        return StTabForm;
    return name == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
}

QAction *ActionOf(QWidget *form, const QString &text)
{
    for (QAction *action : form->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

ResultActions *ActionsOf(QWidget *form)
{
    for (QObject *child : form->children())
        if (auto *actions = dynamic_cast<ResultActions *>(child))
            return actions;
    return nullptr;
}

// A calculation in S.I. in each window, as a user makes it.
void Calculate(QWidget *form)
{
    Choose(form, "RadioGroup1", 1);
    if (form == StTabForm) {
        Choose(form, "RadioGroup2", 1);
        EditOf(form, "Value")->setText(QStringLiteral("1"));
        ButtonOf(form, "btGetProp")->click();
        return;
    }
    for (const auto &[name, text] : QList<QPair<const char *, QString>>{
             {"UpPress", "1"}, {"UpDf", "1"}, {"UpSup", "0"}, {"ThDia", "10"}, {"DPres", "0.1"}})
        EditOf(form, name)->setText(text);
    if (form == NozDivForm)
        EditOf(form, "NozEffy")->setText(QStringLiteral("90"));
    ButtonOf(form, "CalcBtn")->click();
}

} // namespace

class ResultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

private slots:
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        MainForm->smnStTabClick();
        MainForm->ssmnConClick();
        MainForm->ssmnDivClick();
    }
    void cleanup() { m_forms.reset(); }

    void copyAndSave_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("row"); // one row of the copy, tab-separated
        QTest::addColumn<int>("rows");
        QTest::newRow("steamTable") << "StTabForm"
                                    << "Steam table, S.I."
                                    << "Temperature\t179.9\tdeg.C" << 1 + 8;
        QTest::newRow("convergent") << "NozConForm"
                                    << "Convergent nozzle, S.I."
                                    << "Throat pressure\t0.573\t(MPa)" << 5 + 1 + 7;
        QTest::newRow("divergent") << "NozDivForm"
                                   << "Convergent-divergent nozzle, S.I."
                                   << "Exit diameter\t16\t(mm)" << 6 + 16;
    }

    void copyAndSave()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, row);
        QFETCH(int, rows);
        QWidget *window = Form(form);
        QAction *copy = ActionOf(window, QStringLiteral("&Copy Results"));
        QAction *save = ActionOf(window, QStringLiteral("&Save Results..."));
        QVERIFY(copy && save);
        QVERIFY(!copy->isEnabled() && !save->isEnabled()); // nothing calculated yet

        Calculate(window);
        QVERIFY(copy->isEnabled() && save->isEnabled());
        copy->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), title);
        QCOMPARE(lines.size(), 1 + rows);
        QVERIFY2(lines.contains(row), qPrintable(data->text()));
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("<table>")));
        QCOMPARE(data->html().count(QStringLiteral("<tr>")), rows);

        // The same rows as CSV, with the full values and the table file, read back.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.csv"));
        QVERIFY(ActionsOf(window)->SaveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList csv
            = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(csv.first(), QStringLiteral("Caption,Value,Unit,Full value"));
        QCOMPARE(csv.size(), 1 + 1 + rows + 1);
        const QString fields = QString(row).replace(QLatin1Char('\t'), QLatin1Char(','));
        const auto match = std::find_if(csv.begin(), csv.end(), [&](const QString &line) {
            return line.startsWith(fields + QLatin1Char(','));
        });
        QVERIFY2(match != csv.end(), qPrintable(csv.join(QLatin1Char('\n'))));
        QVERIFY(match->section(QLatin1Char(','), 3).toDouble() != 0); // full precision
        QVERIFY(csv.last().startsWith(QStringLiteral("Steam table file,")));
        QVERIFY(csv.last().contains(QStringLiteral("BINPSTM.BIN")));

        // A unit change clears the results and the actions with them.
        Choose(window, "RadioGroup1", 0);
        QVERIFY(!copy->isEnabled() && !save->isEnabled());
    }

    void saveToAFolderThatCannotBeWritten()
    {
        Calculate(NozConForm);
        m_forms->rec.clear();
        QVERIFY(!ActionsOf(NozConForm)->SaveTo(QStringLiteral("/nonexistent/folder/r.csv")));
        QCOMPARE(m_forms->rec.messages.size(), 1u);
        QCOMPARE(m_forms->rec.messages.front().caption, std::string("Save Results"));
        QVERIFY(m_forms->rec.messages.front().text.rfind(
                    "Could not save the results to /nonexistent/folder/r.csv: ", 0)
                == 0);
        QVERIFY(!QFile::exists(QStringLiteral("/nonexistent/folder/r.csv")));
    }

    // Ctrl+C in an input copies the results when no text is selected there.
    void ctrlCInAnInputCopiesResults()
    {
        NozConForm->show();
        NozConForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(NozConForm));
        Calculate(NozConForm);
        QApplication::clipboard()->clear();
        QLineEdit *up = EditOf(NozConForm, "UpPress");
        up->setFocus();
        up->deselect();
        QTest::keySequence(up, QKeySequence::Copy);
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QStringLiteral("Convergent nozzle, S.I.\n")));
        up->selectAll();
        QTest::keySequence(up, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(ResultsTest)
#include "ResultsTest.moc"
