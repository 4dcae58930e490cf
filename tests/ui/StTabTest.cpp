/*
 * Checks the saturated steam table window against the table itself: a lookup's shown values must
 * equal what a separate TStmData returns for the same key, converted and formatted as the window
 * should. The unit group (index 1 SI, 0 imperial) and the key group (0 temperature, 1 pressure)
 * enable the next control in turn, and a finished lookup clears the input side again, so tests
 * walk that sequence through query and compare enabledStates. Other tests cover how bad text,
 * overflow, out-of-range keys and long entries are reported or read.
 */
#include "StTabUnit.h"
#include "ToolWindows.h"
#include "UiSupport.h"
#include "units/Units.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// In the same order as ShownRow builds its values, so whole rows compare as lists.
const char *const ValueLabels[] = {"lblLiqVol", "lblVapVol", "lblLiqEnh",   "lblVapEnh",
                                   "lblLiqEnt", "lblVapEnt", "lblPressure", "lblTemp"};
// The unit caption beside each value label, in the same order.
const char *const UnitLabels[]
    = {"lblRes1", "lblRes2", "lblRes3", "lblRes4", "lblRes5", "lblRes6", "lblRes7", "lblRes8"};

QStringList Texts(const char *const (&names)[8])
{
    QStringList texts;
    for (const char *name : names)
        texts << Text(StTabForm, name);
    return texts;
}

// SI values are shown as they come from the table; imperial values are multiplied by fixed
// factors, with pressure and temperature passed through MPaToPsig and CToF, all formatted by Fmt
// to 4.
QStringList ShownRow(const TSatState &s, bool si)
{
    if (si)
        return {Fmt(s.LiqVol, 4), Fmt(s.VapVol, 4), Fmt(s.LiqEnh, 4),   Fmt(s.VapEnh, 4),
                Fmt(s.LiqEnt, 4), Fmt(s.VapEnt, 4), Fmt(s.Pressure, 4), Fmt(s.Temp, 4)};
    return {Fmt(s.LiqVol * 16.02, 4),         Fmt(s.VapVol * 16.02, 4),
            Fmt(s.LiqEnh * 0.4299, 4),        Fmt(s.VapEnh * 0.4299, 4),
            Fmt(s.LiqEnt * EntropyFactor, 4), Fmt(s.VapEnt * EntropyFactor, 4),
            Fmt(MPaToPsig(s.Pressure), 4),    Fmt(CToF(s.Temp), 4)};
}

} // namespace

class StTabTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> m_forms;

    // keyClicks appends to the field, which works because a finished lookup leaves the field
    // empty.
    void query(int units, int key, const QString &value)
    {
        Choose(StTabForm, "RadioGroup1", units);
        Choose(StTabForm, "RadioGroup2", key);
        QTest::keyClicks(EditOf(StTabForm, "Value"), value);
        ButtonOf(StTabForm, "btGetProp")->click();
    }

    // Order: unit group, key group, value field, lookup button, Close.
    QList<bool> enabledStates()
    {
        return {StTabForm->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->isEnabled(),
                StTabForm->findChild<QWidget *>(QStringLiteral("RadioGroup2"))->isEnabled(),
                EditOf(StTabForm, "Value")->isEnabled(),
                ButtonOf(StTabForm, "btGetProp")->isEnabled(),
                ButtonOf(StTabForm, "btClose")->isEnabled()};
    }

private slots:
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        // The window starts disabled and hidden until the main window opens it, so every test
        // starts from an opened window.
        MainForm->OpenTool(ToolOf("smnStTab"));
    }
    void cleanup() { m_forms.reset(); }

    void createdDisabledAndEnabledByMainWindow()
    {
        // Drops the window opened by init and builds a new fixture, so the state before opening
        // can be seen.
        cleanup();
        m_forms = std::make_unique<FormsFixture>();
        QVERIFY(!StTabForm->isEnabled());
        QVERIFY(!StTabForm->isVisible());
        MainForm->OpenTool(ToolOf("smnStTab"));
        QVERIFY(StTabForm->isEnabled());
        QVERIFY(StTabForm->isVisible());
        QVERIFY(!(StTabForm->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(StTabForm->windowTitle(), QStringLiteral("Steam Tables (Saturated steam)"));
        // Bold like every control of this window, unlike the nozzle windows' buttons.
        QVERIFY(ButtonOf(StTabForm, "btGetProp")->font().bold());
        QVERIFY(ButtonOf(StTabForm, "btClose")->font().bold());
    }

    void lookups_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("value");
        // The key the test itself looks up, in SI: 212 °F gives 100 °C, and 0 psig gives 14.7 /
        // 145 MPa.
        QTest::addColumn<double>("siKey");
        QTest::addColumn<QString>("shownTemp");
        QTest::addColumn<QStringList>("units_text");
        const QStringList si
            = {"cu.m/kg", "cu.m/kg", "kJ/kg", "kJ/kg", "kJ/kg K", "kJ/kg K", "MPascal", "deg.C"};
        const QStringList imperial
            = {"cu.ft/lb", "cu.ft/lb", "Btu/lb", "Btu/lb", "Btu/lb R", "Btu/lb R", "psig", "deg.F"};
        QTest::newRow("siTemperature100") << 1 << 0 << "100" << 100.0 << "100" << si;
        QTest::newRow("imperialTemperature212") << 0 << 0 << "212" << 100.0 << "212" << imperial;
        QTest::newRow("imperialPressure0") << 0 << 1 << "0" << 14.7 / 145 << QString() << imperial;
        // Blanks around the number are accepted; 1 MPa shows a temperature of 179.9.
        QTest::newRow("siPressureWithBlanks") << 1 << 1 << "  1  " << 1.0 << "179.9" << si;
    }

    void lookups()
    {
        QFETCH(int, units);
        QFETCH(int, key);
        QFETCH(QString, value);
        QFETCH(double, siKey);
        QFETCH(QString, shownTemp);
        QFETCH(QStringList, units_text);
        query(units, key, value);

        TStmData store;
        TSatState expected;
        // The expected row comes from the table code directly, so this test checks the window's
        // conversion and formatting rather than table values.
        store.GetSatState(expected, key == 1 ? TableKey::Pressure : TableKey::Temperature, siKey);
        QCOMPARE(Texts(ValueLabels), ShownRow(expected, units == 1));
        // shownTemp only means something when the key is a temperature; for a pressure key it is
        // left empty.
        if (key == 0)
            QCOMPARE(Text(StTabForm, "lblTemp"), shownTemp);
        QCOMPARE(Texts(UnitLabels), units_text);
        QVERIFY(m_forms->rec.messages.empty());
        QVERIFY(m_forms->rec.errors.isEmpty());
    }

    void queryResetsInputSide()
    {
        query(1, 0, QStringLiteral("100"));
        // After a lookup both groups lose their choice (ItemIndex -1), the prompt, unit text and
        // value empty, and only the unit group and Close stay enabled.
        QCOMPARE(enabledStates(), (QList<bool>{true, false, false, false, true}));
        QCOMPARE(StTabForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->ItemIndex(),
                 -1);
        QCOMPARE(StTabForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"))->ItemIndex(),
                 -1);
        QCOMPARE(Text(StTabForm, "lblEnter"), QString());
        QCOMPARE(Text(StTabForm, "lblUnits"), QString());
        QCOMPARE(Text(StTabForm, "Value"), QString());
    }

    void stateMachine()
    {
        // Enabling moves one control at a time: units enable the key group, a key enables the
        // field and sets the prompt, typing enables the button.
        QCOMPARE(enabledStates(), (QList<bool>{true, false, false, false, true}));
        Choose(StTabForm, "RadioGroup1", 1);
        QCOMPARE(enabledStates(), (QList<bool>{true, true, false, false, true}));
        Choose(StTabForm, "RadioGroup2", 1);
        QCOMPARE(enabledStates(), (QList<bool>{true, true, true, false, true}));
        QCOMPARE(Text(StTabForm, "lblEnter"), QStringLiteral("Enter Pressure"));
        QCOMPARE(Text(StTabForm, "lblUnits"), QStringLiteral("MPascal"));
        // Choosing a key also renames the field for accessibility from "Value" to the prompt.
        QCOMPARE(EditOf(StTabForm, "Value")->accessibleName(), QStringLiteral("Enter Pressure"));
        QTest::keyClicks(EditOf(StTabForm, "Value"), QStringLiteral("5"));
        QCOMPARE(enabledStates(), (QList<bool>{true, true, true, true, true}));
        // Emptying the entry leaves the button enabled.
        EditOf(StTabForm, "Value")->clear();
        QVERIFY(ButtonOf(StTabForm, "btGetProp")->isEnabled());
    }

    void focusEnteringKeyGroupOpensEntry()
    {
        Choose(StTabForm, "RadioGroup1", 0);
        auto *group = StTabForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"));
        QVERIFY(!EditOf(StTabForm, "Value")->isEnabled());
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // Focus entering the key group's first item is enough to enable the field, without
        // choosing a key.
        QApplication::sendEvent(group->Item(0), &focusIn);
        QVERIFY(EditOf(StTabForm, "Value")->isEnabled());
        QCOMPARE(Text(StTabForm, "lblEnter"), QString()); // no key chosen yet
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("shown");
        // Above the table's temperatures every value shows 0; in imperial units a zero pressure
        // and temperature convert to -14.7 psig and 32 °F.
        QTest::newRow("si") << 1 << "400" << QStringList(8, QStringLiteral("0"));
        QTest::newRow("imperial") << 0 << "800"
                                  << QStringList{"0", "0", "0", "0", "0", "0", "-14.7", "32"};
    }

    void outOfRange()
    {
        QFETCH(int, units);
        QFETCH(QString, value);
        QFETCH(QStringList, shown);
        query(units, 0, value);
        QCOMPARE(Texts(ValueLabels), shown);
        // Out of range is a message with caption "Try Again?", after which the input side is reset
        // as after a lookup.
        QCOMPARE(m_forms->rec.messages,
                 (std::vector<RecordedMessage>{{"Out of range of Steam Tables", "Try Again?"}}));
        QCOMPARE(enabledStates(), (QList<bool>{true, false, false, false, true}));
    }

    // Placed in the table, 1e308 MPa is beyond the double range: an arithmetic fault, not a
    // pressure outside the table.
    void keyThatOverflowsIsAnError()
    {
        query(1, 1, QStringLiteral("1e308"));
        // The overflow is recorded as an error, no message is posted and every value label stays
        // empty.
        QCOMPARE(m_forms->rec.errors, QStringList{"Floating point overflow"});
        QVERIFY(m_forms->rec.messages.empty());
        QCOMPARE(Texts(ValueLabels), QStringList(8, QString()));
    }

    // The message is carried whole: a NUL in the field shows as a sign, not as the end.
    void nulInFieldShowsWholeMessage()
    {
        Choose(StTabForm, "RadioGroup1", 1);
        Choose(StTabForm, "RadioGroup2", 1);
        // Qt shows the NUL as U+2400, the sign for null, so the text after it still appears in the
        // message.
        EditOf(StTabForm, "Value")->setText(QStringLiteral("1e3") + QChar(0) + QStringLiteral("5"));
        ButtonOf(StTabForm, "btGetProp")->click();
        QCOMPARE(m_forms->rec.errors,
                 QStringList{QStringLiteral("'1e3\u24005' is not a valid floating point value")});
    }

    void invalidTextChangesOnlyUnitLabels()
    {
        query(1, 0, QStringLiteral("100"));
        Choose(StTabForm, "RadioGroup1", 0);
        Choose(StTabForm, "RadioGroup2", 0);
        QTest::keyClicks(EditOf(StTabForm, "Value"), QStringLiteral("x"));
        // Typing then clearing leaves the button enabled, so the click parses an empty string.
        EditOf(StTabForm, "Value")->clear();
        ButtonOf(StTabForm, "btGetProp")->click();
        QCOMPARE(m_forms->rec.errors, QStringList{"'' is not a valid floating point value"});
        // Choosing the unit system already emptied the values and relabelled the units (lblRes8
        // now deg.F); the failed parse leaves every control enabled.
        QCOMPARE(Texts(ValueLabels), QStringList(8, QString())); // emptied by the unit choice
        QCOMPARE(Text(StTabForm, "lblRes8"), QStringLiteral("deg.F"));
        QCOMPARE(enabledStates(), (QList<bool>{true, true, true, true, true}));
        QCOMPARE(Text(StTabForm, "lblEnter"), QStringLiteral("Enter Temperature"));
    }

    void unitChangeKeepsStalePromptAndUnitLabels()
    {
        query(1, 0, QStringLiteral("100"));
        Choose(StTabForm, "RadioGroup1", 0);
        // The prompt and unit caption are set when a key is chosen; changing units afterwards
        // keeps "psig" although the value is then read as MPa, while the result unit captions
        // follow the new choice.
        Choose(StTabForm, "RadioGroup2", 1);
        QCOMPARE(Text(StTabForm, "lblUnits"), QStringLiteral("psig"));
        Choose(StTabForm, "RadioGroup1", 1);
        QCOMPARE(Text(StTabForm, "lblEnter"), QStringLiteral("Enter Pressure"));
        QCOMPARE(Text(StTabForm, "lblUnits"), QStringLiteral("psig"));
        QCOMPARE(Texts(ValueLabels), QStringList(8, QString()));
        QCOMPARE(Text(StTabForm, "lblRes1"), QStringLiteral("cu.m/kg"));
        QTest::keyClicks(EditOf(StTabForm, "Value"), QStringLiteral("1"));
        ButtonOf(StTabForm, "btGetProp")->click();
        QCOMPARE(Text(StTabForm, "lblPressure"), QStringLiteral("1")); // read as MPa
        QCOMPARE(Text(StTabForm, "lblRes7"), QStringLiteral("MPascal"));
    }

    void longEntryReadsFirst39Characters()
    {
        // 36 zeros and "10099" make 41 characters; only the first 39, 36 zeros and "100", are
        // read, so 100 °C is looked up.
        query(1, 0, QString(36, QLatin1Char('0')) + QStringLiteral("10099"));
        QCOMPARE(Text(StTabForm, "lblTemp"), QStringLiteral("100"));
    }

    void contentsSurviveClosing()
    {
        query(1, 0, QStringLiteral("100"));
        // Close only hides the window, so reopening shows the previous result.
        ButtonOf(StTabForm, "btClose")->click();
        QVERIFY(!StTabForm->isVisible());
        MainForm->OpenTool(ToolOf("smnStTab"));
        QCOMPARE(Text(StTabForm, "lblTemp"), QStringLiteral("100"));
    }

    void valueLabelsDescribeWhatTheyShow()
    {
        // Value labels and their unit captions carry descriptions, which is how other tests tell
        // values from captions.
        QCOMPARE(LabelOf(StTabForm, "lblLiqVol")->accessibleDescription(),
                 QStringLiteral("Specific Volume (Liq)"));
        QCOMPARE(LabelOf(StTabForm, "lblRes1")->accessibleDescription(),
                 QStringLiteral("Specific Volume (Liq) units"));
        QCOMPARE(LabelOf(StTabForm, "lblTemp")->accessibleName(), QString());
        QCOMPARE(EditOf(StTabForm, "Value")->accessibleName(), QStringLiteral("Value"));
    }
};

QTEST_MAIN(StTabTest)
#include "StTabTest.moc"
