/*
 * Drives the steam table window and both nozzle windows with damaged table files and with
 * thousands of randomly chosen inputs, and requires that no value label ever shows a not-a-number
 * or an infinity. A fresh ToolWindowsFixture is built before and dropped after every test function
 * and data row, so each run starts with new windows and an empty message recorder. damagedTables
 * writes each broken table into the fixture's folder and counts the damage messages the
 * calculations raise. randomInput replays a fixed-seed stream of unit choices, typing, Return
 * presses and button clicks, and checks labels and enabled states after every single step.
 */
#include "StTabUnit.h"
#include "ToolWindows.h"
#include "UiSupport.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <memory>
#include <random>

namespace {

// Ordinary inputs that the windows should accept and calculate with, drawn most often by
// RandomText.
const QStringList GoodNumbers
    = {"1",   "0.5", "100", "-14.7", "22.064", "0.0007", "373.99", "130", "10", "90",
       "0.1", "212", "0.9", "5",     "0.95",   "0.25",   "50",     "1.5", "20", "0.01"};
// Edge values: signed zeros, the ends of the double range, values that overflow or underflow when
// parsed, and values near the edges of what a lookup may accept.
const QStringList Boundaries
    = {"0",      "-0",   "1e308", "-1e308",   "1e-308", "1e400",
       "1e-400", "374",  "22.1",  "0.000611", "5e-324", "1.7976931348623157e308",
       "-1",     "1000", "99999"};
// Text that should fail to parse, including the empty string, lone signs and points, words, a
// comma decimal, embedded blanks and a 45-digit number.
const QStringList Junk = {"",
                          "abc",
                          " ",
                          ".",
                          "-",
                          "1e",
                          "nan",
                          "inf",
                          "INF",
                          "1,5",
                          "\t5",
                          "1 000",
                          "123456789012345678901234567890123456789012345"};

// Mostly good numbers, so that whole calculations run often between the faults.
QString RandomText(std::mt19937 &rng)
{
    // pick is 0..19, so good numbers come 14 times in 20 (70%), boundaries 3 in 20 (15%), junk 2
    // in 20 (10%) and freshly built digits 1 in 20 (5%).
    const unsigned pick = rng() % 20;
    if (pick < 14)
        return GoodNumbers[rng() % GoodNumbers.size()];
    if (pick < 17)
        return Boundaries[rng() % Boundaries.size()];
    if (pick < 19)
        return Junk[rng() % Junk.size()];
    { // digits of random length, sign and exponent
        // Half the time a minus sign, then 1 to 6 random digits, and one time in three an exponent
        // from -350 to 349 (rng() % 700 = 0 gives "e-350"), which reaches past the double range
        // both ways.
        QString t = rng() % 2 ? QStringLiteral("-") : QString();
        for (unsigned n = rng() % 6 + 1; n > 0; --n)
            t += QChar(char16_t(u'0' + rng() % 10));
        if (rng() % 3 == 0)
            t += QStringLiteral("e") + QString::number(int(rng() % 700) - 350);
        return t;
    }
}

// No result label may show a not-a-number or an infinity.
void CheckLabels(QWidget *form)
{
    // A label with an accessible description holds a value; the check fails naming the label's
    // object name and its text.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->accessibleDescription().isEmpty())
            continue; // captions, not values
        const QString text = label->text();
        QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                     && !text.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                 qPrintable(label->objectName() + QLatin1String(": ") + text));
    }
    // Whatever TStmData::Live() counts must be zero after every checked action, including
    // calculations that stopped on a damaged table.
    QCOMPARE(TStmData::Live(), 0);
}

void CheckNozzleStates(QWidget *form)
{
    // The calculate button and the five input fields must be enabled exactly when a unit system is
    // chosen (ItemIndex -1 means none); Close, and the efficiency field where the window has one,
    // stay enabled throughout.
    const bool chosen
        = form->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->ItemIndex() >= 0;
    QCOMPARE(ButtonOf(form, "CalcBtn")->isEnabled(), chosen);
    for (const char *name : {"UpPress", "UpDf", "UpSup", "ThDia", "DPres"})
        QCOMPARE(EditOf(form, name)->isEnabled(), chosen);
    QVERIFY(ButtonOf(form, "CloseBtn")->isEnabled());
    if (auto *effy = form->findChild<QLineEdit *>(QStringLiteral("NozEffy")))
        QVERIFY(effy->isEnabled());
}

void CheckStTabStates()
{
    // Enabling follows a chain: the button may be enabled only with the value field, and the value
    // field only with the key group; the unit group and Close are always enabled.
    const bool key = StTabForm->findChild<QWidget *>(QStringLiteral("RadioGroup2"))->isEnabled();
    const bool value = EditOf(StTabForm, "Value")->isEnabled();
    const bool button = ButtonOf(StTabForm, "btGetProp")->isEnabled();
    QVERIFY(StTabForm->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->isEnabled());
    QVERIFY(ButtonOf(StTabForm, "btClose")->isEnabled());
    QVERIFY(!button || value);
    QVERIFY(!value || key);
}

// A calculation in each tool window, in both unit systems, with the given inputs.
void CalculateEverywhere(const QString &up, const QString &down)
{
    // The same index is chosen for units and key, so with 0 the steam table reads the upstream
    // text as a temperature in imperial units and with 1 as a pressure in SI units.
    for (int units : {0, 1}) {
        Choose(StTabForm, "RadioGroup1", units);
        Choose(StTabForm, "RadioGroup2", units);
        EditOf(StTabForm, "Value")->setText(up);
        ButtonOf(StTabForm, "btGetProp")->click();
        CheckLabels(StTabForm);
        for (QWidget *form :
             {static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(NozDivForm)}) {
            // Both nozzle windows get the same upstream and downstream pressures; the other inputs
            // are fixed.
            CalculateNozzle(form, units,
                            {.upPressure = up.toStdString(),
                             .dryness = "0.9",
                             .superheat = "0",
                             .throatDiameter = "10",
                             .downPressure = down.toStdString(),
                             .efficiency = "90"});
            CheckLabels(form);
        }
    }
}

QByteArray RealTable()
{
    const std::string bytes = ReadRealTable();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Treats the table as rows of 56 bytes and overwrites the double at byte 48 of the given row, the
// field these tests call the pressure.
void SetPressure(QByteArray &table, int row, double p)
{
    // The caller must keep row within the table; nothing here checks the size.
    std::memcpy(table.data() + 56 * row + 48, &p, sizeof p);
}

} // namespace

class RobustnessTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ToolWindowsFixture> m_forms;

private slots:
    // Each data row gets its own fixture, so a table written by one row never reaches the next.
    void init() { m_forms = std::make_unique<ToolWindowsFixture>(); }
    void cleanup() { m_forms.reset(); }

    void damagedTables_data()
    {
        QTest::addColumn<QByteArray>("table");
        const QByteArray real = RealTable();
        QByteArray falling = real;
        // Row k gets 22.0 - 0.05k: row 0 is 22.0, row 1 is 21.95, row 100 is 17.0, so pressures
        // fall down the whole table.
        for (int k = 0; k < TableRows; ++k)
            SetPressure(falling, k, 22.0 - k * 0.05);
        QByteArray nan = real;
        SetPressure(nan, 100, NAN);
        // The truncated rows cut the real table to 5600 bytes (100 rows of 56) and to 20000 bytes;
        // the last row appends 9000 bytes of 0x7f to it.
        QTest::newRow("allZeros") << QByteArray(21000, '\0');
        QTest::newRow("pressuresFalling") << falling;
        QTest::newRow("nanPressure") << nan;
        QTest::newRow("bytes5600") << real.left(5600);
        QTest::newRow("bytes20000") << real.left(20000);
        QTest::newRow("bytes30000") << real + QByteArray(9000, '\x7f');
    }

    void damagedTables()
    {
        QFETCH(QByteArray, table);
        m_forms->dir.WriteBytes(table.toStdString());
        m_forms->rec.clear();
        // Five upstream/downstream pairs; two of them have a zero downstream pressure, which also
        // makes the divergent window post a note.
        for (const auto &[up, down] : QList<QPair<QString, QString>>{
                 {"1", "0.1"}, {"100", "0"}, {"0.1", "0.1"}, {"20", "0.0005"}, {"0.0008", "0"}}) {
            CalculateEverywhere(up, down);
            // Every calculation stops at the load with one message; no number is shown.
            for (const auto &[form, name] : QList<QPair<QWidget *, const char *>>{
                     {StTabForm, "lblTemp"}, {NozConForm, "ResTSv"}, {NozDivForm, "XDia"}})
                QCOMPARE(Text(form, name), QString());
        }
        // A damaged table must be reported as a message, never as an error.
        QCOMPARE(m_forms->rec.errors, QStringList());
        int damaged = 0;
        for (const RecordedMessage &m : m_forms->rec.messages) {
            if (m.caption == "Note:")
                continue; // the divergent window's note on a zero downstream pressure
            // Each message must begin with the damage text; rfind from position 0 is a prefix
            // test.
            QVERIFY2(m.text.rfind("The steam table file BINPSTM.BIN is damaged: ", 0) == 0,
                     m.text.c_str());
            ++damaged;
        }
        // One damage message per calculation: 5 input pairs × 2 unit systems × 3 windows = 30.
        QCOMPARE(damaged, 5 * 2 * 3);
    }

    void randomInput_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("steamTable") << "StTabForm";
        QTest::newRow("convergent") << "NozConForm";
        QTest::newRow("divergent") << "NozDivForm";
    }

    void randomInput()
    {
        QFETCH(QString, form);
        // A fixed seed makes every run take the same steps, so a failure reported at a step number
        // can be replayed.
        std::mt19937 rng(20261215);
        if (form == QLatin1String("StTabForm")) {
            for (int step = 0; step < 3000; ++step) {
                // Six cases with two for typing, so text changes on about a third of the steps;
                // the key group is only chosen while enabled, as a user could.
                switch (rng() % 6) {
                case 0:
                    Choose(StTabForm, "RadioGroup1", rng() % 2);
                    break;
                case 1:
                    if (StTabForm->findChild<QWidget *>(QStringLiteral("RadioGroup2"))->isEnabled())
                        Choose(StTabForm, "RadioGroup2", rng() % 2);
                    break;
                case 2:
                case 3:
                    if (EditOf(StTabForm, "Value")->isEnabled())
                        EditOf(StTabForm, "Value")->setText(RandomText(rng));
                    break;
                case 4:
                    ButtonOf(StTabForm, "btGetProp")->click();
                    break;
                case 5:
                    ButtonOf(StTabForm, "btClose")->click();
                    // Closing and reopening must keep the window consistent with whatever state it
                    // had.
                    MainForm->OpenTool(ToolOf("smnStTab"));
                    break;
                }
                CheckLabels(StTabForm);
                CheckStTabStates();
                // A QVERIFY inside a helper only returns from the helper, so the loop checks for a
                // recorded failure itself and stops with the step number.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
            }
            return;
        }
        QWidget *window
            = form == QLatin1String("NozConForm") ? static_cast<QWidget *>(NozConForm) : NozDivForm;
        // Every line edit of the window is a candidate target, not only the five inputs named in
        // CheckNozzleStates.
        const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
        int calculated = 0;
        for (int step = 0; step < 3000; ++step) {
            QLineEdit *edit = edits[rng() % edits.size()];
            // pick is 0..99: unit changes 2%, new text 60%, Return in a random field 8%, the
            // calculate button 30%.
            const unsigned pick = rng() % 100;
            if (pick < 2) {
                Choose(window, "RadioGroup1", rng() % 2); // empties every field
            } else if (pick < 62) {
                edit->setText(RandomText(rng));
            } else if (pick < 70) {
                QTest::keyClick(edit, Qt::Key_Return);
                QCoreApplication::processEvents();
            } else {
                ButtonOf(window, "CalcBtn")->click();
                // A non-empty ResTSv after the click counts as a whole calculation.
                calculated += !Text(window, "ResTSv").isEmpty();
            }
            CheckLabels(window);
            CheckNozzleStates(window);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
        }
        // Of roughly 900 clicks, more than 100 must finish, so the random text does not turn every
        // step into an early failure.
        QVERIFY2(calculated > 100, "too few whole calculations to mean much");
    }
};

QTEST_MAIN(RobustnessTest)
#include "RobustnessTest.moc"
