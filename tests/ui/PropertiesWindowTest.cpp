/*
 * Checks the steam properties window. calculate picks the units and the pair of known values,
 * types both values and presses CALCULATE; the tests then compare the labels with a
 * SteamProperties run on the same strings. Other tests cover errors, how choosing a pair names the
 * fields, Copy and CSV output, and entry from the keyboard alone.
 */
#include "PropUnit.h"
#include "ToolWindows.h"
#include "UiSupport.h"

#include "calc/Tools.h"
#include "ui/kit/ResultActions.h"

#include <QAction>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Result label texts in PropertyResults order, read from the "Res_" labels.
QStringList Values()
{
    QStringList texts;
    for (const ResultField &r : PropertyResults)
        texts << Text(PropForm, (QByteArray("Res_") + r.id).constData());
    return texts;
}

// Found by the standard Copy shortcut; null if no action carries it.
QAction *CopyAction()
{
    for (QAction *action : PropForm->actions())
        if (action->shortcut() == QKeySequence::Copy)
            return action;
    return nullptr;
}

} // namespace

class PropertiesWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

    // The pair is chosen before typing, since a new pair empties the fields. keyClicks types into
    // what a field already holds, so this suits empty fields only.
    void calculate(int units, int pair, const QString &first, const QString &second)
    {
        Choose(PropForm, "RadioGroup1", units);
        Choose(PropForm, "RadioGroup2", pair);
        QTest::keyClicks(EditOf(PropForm, "Value1"), first);
        QTest::keyClicks(EditOf(PropForm, "Value2"), second);
        ButtonOf(PropForm, "CalcBtn")->click();
    }

private slots:
    // A fresh fixture and an open properties tool for every test function and data row.
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        MainForm->OpenTool(ToolOf("smnProp"));
    }
    void cleanup() { m_forms.reset(); }

    // The numbers themselves, once: the rest compare the window with the calculation.
    void showsTheReferenceState()
    {
        // SI, pair 0, 1 MPa and 300 deg.C; the dash stands for the dryness fraction, which
        // superheated steam does not have.
        calculate(1, 0, "1", "300");
        QCOMPARE(m_forms->rec.errors, QStringList());
        QCOMPARE(Values(), (QStringList{"Superheated steam", "1", "300", "179.886", "-", "0.257979",
                                        "3.87628", "3051.7", "2793.72", "7.12471", "2.14083",
                                        "1.60814", "578.514", "20.2055"}));
    }

    void showsEveryProperty_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Units of the two inputs; a dryness fraction has none, so its unit label is empty.
        QTest::addColumn<QStringList>("inputUnits");
        QTest::newRow("superheatedSi") << 1 << 0 << "1"
                                       << "300" << QStringList{"(MPa)", "(deg.C)"};
        QTest::newRow("liquidByEnthalpySi") << 1 << 1 << "10"
                                            << "500" << QStringList{"(MPa)", "(kJ/kg)"};
        QTest::newRow("wetByEntropyImperial") << 0 << 2 << "100"
                                              << "1.2" << QStringList{"(psig)", "(Btu/lb R)"};
        // Pressure and dryness 0: saturated liquid at 0.5 MPa.
        QTest::newRow("saturatedLiquidByPressureSi") << 1 << 3 << "0.5"
                                                     << "0" << QStringList{"(MPa)", ""};
        QTest::newRow("wetImperialHasNoHeatCapacities") << 0 << 4 << "212"
                                                        << "0.5" << QStringList{"(deg.F)", ""};
    }

    // Every label shows what the calculation gives for the window's inputs, with its unit.
    void showsEveryProperty()
    {
        QFETCH(int, units);
        QFETCH(int, pair);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, inputUnits);
        calculate(units, pair, first, second);
        QCOMPARE(m_forms->rec.errors, QStringList());
        // Unlike the pipe tests, the core gets the test's own strings, since calculate types
        // exactly those into the fields.
        const ToolResult result = SteamProperties(units ? UnitSystem::SI : UnitSystem::Imperial,
                                                  KnownPairs[std::size_t(pair)].pair, ".",
                                                  first.toStdString(), second.toStdString());
        QCOMPARE(result.outcome, Outcome::Done);
        QCOMPARE(result.shown.size(), PropertyResults.size());
        for (const ShownQuantity &q : result.shown) {
            const QByteArray id(q.id);
            QCOMPARE(Text(PropForm, ("Res_" + id).constData()), QString::fromStdString(q.text));
            // The phase is text and has no unit label to compare.
            if (q.quantity != Quantity::Phase)
                QCOMPARE(Text(PropForm, ("Units_" + id).constData()),
                         QString::fromStdString(q.unit));
        }
        QCOMPARE((QStringList{Text(PropForm, "Units1"), Text(PropForm, "Units2")}), inputUnits);
        QVERIFY(CopyAction()->isEnabled());
    }

    // A failed calculation leaves no number of the one before it on screen, nor to copy.
    void anErrorClearsTheResults()
    {
        calculate(1, 0, QStringLiteral("1"), QStringLiteral("300"));
        QCOMPARE(Text(PropForm, "Res_phase"), QStringLiteral("Superheated steam"));
        // setText replaces the old value; 101 MPa is past the limit the error quotes.
        EditOf(PropForm, "Value1")->setText(QStringLiteral("101"));
        ButtonOf(PropForm, "CalcBtn")->click();
        QCOMPARE(m_forms->rec.errors.size(), 1);
        QVERIFY(m_forms->rec.errors.front().contains(QStringLiteral("100 MPa")));
        // The cast picks the QStringList constructor that repeats an empty string once per result.
        QCOMPARE(Values(), QStringList(qsizetype(PropertyResults.size()), QString()));
        QVERIFY(!CopyAction()->isEnabled());
    }

    // Choosing the pair by any means (here as a screen reader does, without a click) names the
    // fields and opens them; a new pair empties what they held.
    void choosingAPairNamesTheFields()
    {
        Choose(PropForm, "RadioGroup1", 1);
        auto *pairs = PropForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"));
        // After choosing units the pairs are enabled, but the value fields stay closed until a
        // pair is picked.
        QVERIFY(pairs->isEnabled());
        QVERIFY(!EditOf(PropForm, "Value1")->isEnabled());
        pairs->Item(1)->setChecked(true);
        QVERIFY(EditOf(PropForm, "Value1")->isEnabled());
        QCOMPARE(Text(PropForm, "Caption2"), QStringLiteral("Specific enthalpy"));
        QCOMPARE(Text(PropForm, "Units2"), QStringLiteral("(kJ/kg)"));
        // A screen reader hears what each label shows and what it is.
        QCOMPARE(LabelOf(PropForm, "Caption2")->accessibleDescription(),
                 QStringLiteral("Name of the second known value"));
        QCOMPARE(LabelOf(PropForm, "Units2")->accessibleDescription(),
                 QStringLiteral("Second known value units"));
        QCOMPARE(LabelOf(PropForm, "Res_viscosity")->accessibleDescription(),
                 QStringLiteral("Dynamic viscosity"));
        QCOMPARE(EditOf(PropForm, "Value2")->accessibleName(), QStringLiteral("Specific enthalpy"));
        EditOf(PropForm, "Value2")->setText(QStringLiteral("2000"));
        // Pair 3 makes the second value a dryness fraction and empties the 2000 typed for
        // enthalpy.
        pairs->Item(3)->setChecked(true);
        QCOMPARE(Text(PropForm, "Caption2"), QStringLiteral("Dryness fraction"));
        QCOMPARE(Text(PropForm, "Value2"), QString());
    }

    // Copy and Save carry the inputs and every shown result; no table file is named, as none
    // is read, and what the state lacks is a dash with no value.
    void copyAndSaveTheState()
    {
        calculate(1, 0, QStringLiteral("1"), QStringLiteral("300"));
        const QMimeData *copied = ActionsOf(PropForm)->Copy(); // the clipboard owns it
        const QStringList lines = copied->text().split(QLatin1Char('\n'));
        // Tab-separated name, value and unit; the phase line has no unit.
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"Steam properties, S.I.", "Pressure\t1\t(MPa)",
                              "Temperature\t300\t(deg.C)", "Phase\tSuperheated steam\t"}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state.csv"));
        QVERIFY(ActionsOf(PropForm)->SaveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        QVERIFY(csv.contains(QStringLiteral("\nSpecific enthalpy,3051.7,(kJ/kg),3051.7")));
        // A quantity the state lacks is saved as a dash with empty unit and value columns.
        QVERIFY(csv.contains(QStringLiteral("\nDryness fraction,-,,\n")));
        QVERIFY(!csv.contains(QStringLiteral("Steam table file")));
    }

    // The keyboard alone: Enter moves from field to field, then presses CALCULATE.
    void enterMovesOnThenCalculates()
    {
        PropForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(PropForm));
        Choose(PropForm, "RadioGroup1", 1);
        // Pair 3 with 1 MPa and dryness 1 is saturated steam; two Returns reach CALCULATE and a
        // third presses it.
        Choose(PropForm, "RadioGroup2", 3);
        EditOf(PropForm, "Value1")->setFocus();
        QTest::keyClicks(PropForm->focusWidget(), QStringLiteral("1"));
        QTest::keyClick(PropForm->focusWidget(), Qt::Key_Return);
        QTest::keyClicks(PropForm->focusWidget(), QStringLiteral("1"));
        QTest::keyClick(PropForm->focusWidget(), Qt::Key_Return);
        QCOMPARE(PropForm->focusWidget(), ButtonOf(PropForm, "CalcBtn"));
        QTest::keyClick(PropForm->focusWidget(), Qt::Key_Return);
        QCOMPARE(Text(PropForm, "Res_phase"), QStringLiteral("Saturated steam"));
    }
};

// Creates the application and runs every private slot with init and cleanup around each.
QTEST_MAIN(PropertiesWindowTest)
#include "PropertiesWindowTest.moc"
