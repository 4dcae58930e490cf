/*
 * Checks the pipe tool's chart window against the calculation core. Each test gets a fresh
 * FormsFixture in init, opens the pipe tool, fills its fields with Calculate and opens the chart
 * with openChart. CoreChart then reads the same fields back from the window and runs PipeFlow with
 * a chart wanted, so drawn series, axes and table cells are compared with the core's points rather
 * than with fixed numbers. Other tests build chart data by hand, or check when the chart may be
 * shown, which keys and buttons reach it, whether saved images have content, and whether the
 * window fits the screen.
 */
#include "ChartSupport.h"
#include "ToolWindows.h"
#include "UiSupport.h"
#include "calc/Tools.h"
#include "pipe/PipeChartUnit.h"
#include "pipe/PipeUnit.h"
#include "ui/chart/ChartText.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <memory>

namespace {

// Edit names of the pipe window in entry order; the first five match PipeInputs entry for entry,
// and the last is the field whose meaning depends on what is asked, so both Calculate and
// CoreChart index it alongside Case::texts.
const char *const Fields[] = {"UpPress", "UpSup", "PipeDia", "PipeLen", "Roughness", "Given"};

// The inputs of one calculation, in the order of the window's fields; a null text keeps the
// field's default (the roughness).
struct Case
{
    // Index of the unit radio button: 1 means SI and 0 Imperial, the mapping CoreChart uses.
    int units = 1;
    // Index of the question radio button: 0 maps to PipeAsk::MassFlow and 1 to
    // PipeAsk::DownPressure.
    int ask = 0;
    // Texts go to Fields by position; a shorter list leaves the later fields as they are.
    QStringList texts;
};

// The radio buttons are set before any text, because a unit change empties every field and a new
// question empties the last one; setting them afterwards would erase the texts just typed.
void Calculate(const Case &c)
{
    Choose(PipeForm, "RadioGroup1", c.units);
    Choose(PipeForm, "RadioGroup2", c.ask);
    for (int i = 0; i < c.texts.size(); ++i)
        if (!c.texts[i].isNull())
            EditOf(PipeForm, Fields[i])->setText(c.texts[i]);
    // Clicking CALCULATE runs the window's own calculation, the path a user takes.
    ButtonOf(PipeForm, "CalcBtn")->click();
}

// What the core gives for the same inputs.
PipeChartData CoreChart(const Case &c)
{
    // The inputs are read back from the window rather than taken from the Case, so a field left at
    // its default, such as the roughness, reaches the core with the same text the window used.
    PipeFields f;
    const PipeAsk ask = c.ask ? PipeAsk::DownPressure : PipeAsk::MassFlow;
    for (std::size_t i = 0; i < std::size(Fields); ++i) {
        // For i from 0 to 4 the input is PipeInputs[i]; at i = 5 it is the field for the given
        // value, which depends on the question. The pointer to member then stores the text in that
        // field of PipeFields.
        const PipeInput &input = i + 1 < std::size(Fields) ? PipeInputs[i] : GivenInput(ask);
        f.*input.field = Text(PipeForm, Fields[i]).toStdString();
    }
    const ToolResult result
        = PipeFlow(c.units ? UnitSystem::SI : UnitSystem::Imperial, ask, ".", f, ChartWanted::Yes);
    // A result without a chart gives empty data, which the callers' point-count check then
    // rejects.
    return result.pipeChart.value_or(PipeChartData{});
}

// SI with mass flow asked: 1 MPa upstream, 50 K superheat, a 50 mm bore, 100 m of pipe, the
// default roughness and 0.8 MPa downstream. Several tests use it as a flow that always yields a
// chart.
const Case UnchokedSi{1, 0, {"1", "50", "50", "100", QString(), "0.8"}};

// The action is found by its text, mnemonic ampersand included; callers dereference the result
// without a null check.
QAction *ShowChartAction()
{
    for (QAction *action : PipeForm->actions())
        if (action->text() == QLatin1String("Show C&hart"))
            return action;
    return nullptr;
}

} // namespace

// Registering Case lets it be a column in QTest data tables.
Q_DECLARE_METATYPE(Case)

class PipeChartTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

    // Returns null when the button opened no chart. Pending events are handled before the window
    // is returned, so tests read it after the posted events have run.
    TPipeChartForm *openChart(const Case &c)
    {
        Calculate(c);
        ButtonOf(PipeForm, "ChartBtn")->click();
        TPipeChartForm *chart = PipeForm->Chart();
        if (chart)
            QCoreApplication::processEvents();
        return chart;
    }

private slots:
    // A new fixture for every test function and data row, so no result, chart or recorded error
    // carries over from one to the next.
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        MainForm->OpenTool(ToolOf("smnPipe"));
    }
    void cleanup() { m_forms.reset(); }

    // One table shared by the two data-driven chart tests, through their _data slots.
    void calculations_data()
    {
        QTest::addColumn<Case>("given");
        QTest::newRow("unchokedSi") << UnchokedSi;
        // A downstream pressure of 0 is a discharge to vacuum, which chokes the flow.
        QTest::newRow("chokedToVacuumSi") << Case{1, 0, {"1", "50", "50", "100", QString(), "0"}};
        QTest::newRow("downstreamPressureSi")
            << Case{1, 1, {"1", "50", "50", "100", QString(), "0.3"}};
        QTest::newRow("unchokedImperial")
            << Case{0, 0, {"130", "90", "2", "300", QString(), "100"}};
        // The Imperial rows mirror the SI ones with a 130 psig upstream pressure, unchoked at 100
        // psig downstream and choked at 0.
        QTest::newRow("chokedImperial") << Case{0, 0, {"130", "90", "2", "300", QString(), "0"}};
        // Dry saturated steam at 20 MPa: the expansion starts in IF97's region 3.
        QTest::newRow("saturatedNearCriticalSi")
            << Case{1, 0, {"20", "0", "50", "100", QString(), "0"}};
    }

    // Each profile is the core's points, the choke pressure a line across the whole pipe, and
    // the table the same points; the axes name the chosen units.
    void seriesAreTheCoreNumbers_data() { calculations_data(); }
    // The window must open visibly with no recorded error before its series are compared with a
    // fresh core run.
    void seriesAreTheCoreNumbers()
    {
        QFETCH(Case, given);
        TPipeChartForm *chart = openChart(given);
        QVERIFY(chart && chart->isVisible());
        QCOMPARE(m_forms->rec.errors, QStringList());
        const PipeChartData core = CoreChart(given);
        // More than ten points, starting at distance 0 and ending exactly at the pipe length, so
        // both ends of the pipe are drawn.
        QVERIFY(core.points.size() > 10);
        QCOMPARE(core.points.front().distance, 0.0);
        QCOMPARE(core.points.back().distance, core.length);

        // Each plot is paired with the series name it must hold and the member of PipeChartPoint
        // that series draws, so one loop checks all three.
        const struct
        {
            QChartView *view;
            const char *name;
            double PipeChartPoint::*value;
        } profiles[] = {{chart->Pressure(), "Pressure", &PipeChartPoint::pressure},
                        {chart->Velocity(), "Velocity", &PipeChartPoint::velocity},
                        {chart->Mach(), "Mach number", &PipeChartPoint::mach}};
        for (const auto &profile : profiles) {
            const QList<QPointF> drawn
                = SeriesNamed(profile.view, QString::fromLatin1(profile.name))->points();
            // Same count first, so the point-by-point loop cannot index past the end of the core's
            // points.
            QCOMPARE(drawn.size(), qsizetype(core.points.size()));
            for (qsizetype i = 0; i < drawn.size(); ++i)
                QCOMPARE(drawn[i], QPointF(core.points[i].distance, core.points[i].*profile.value));
            // The title suffix follows the core's choked flag, and the distance axis names metres
            // or feet according to the chosen units.
            QVERIFY(profile.view->chart()->title().endsWith(core.choked ? ": choked flow"
                                                                        : ": unchoked flow"));
            QVERIFY(Axis(profile.view, Qt::Horizontal)
                        ->titleText()
                        .endsWith(given.units ? QStringLiteral("(m)") : QStringLiteral("(ft)")));
        }
        // The choke pressure is drawn as a line of exactly two points, from distance 0 to the pipe
        // length.
        const QList<QPointF> choke = SeriesNamed(chart->Pressure(), "Choke pressure")->points();
        QCOMPARE(choke,
                 (QList<QPointF>{{0, core.chokePressure}, {core.length, core.chokePressure}}));
        QVERIFY(Axis(chart->Pressure(), Qt::Vertical)
                    ->titleText()
                    .endsWith(given.units ? QStringLiteral("(MPa)") : QStringLiteral("(psig)")));
        QVERIFY(Axis(chart->Velocity(), Qt::Vertical)
                    ->titleText()
                    .endsWith(given.units ? QStringLiteral("(m/s)") : QStringLiteral("(ft/s)")));
        // At the choke the outlet is at the choke pressure.
        if (core.choked)
            QCOMPARE(core.points.back().pressure, core.chokePressure);

        // The table keeps the raw number under ValueRole and a formatted text under the display
        // role; column 0 is distance, 1 pressure and 3 Mach number, checked here on the last row.
        const QAbstractItemModel *table = chart->Points()->model();
        QCOMPARE(table->rowCount(), int(core.points.size()));
        QCOMPARE(table->columnCount(), 4);
        const int last = table->rowCount() - 1;
        QCOMPARE(table->index(last, 0).data(TPlotWindow::ValueRole).toDouble(), core.length);
        QCOMPARE(table->index(last, 1).data(TPlotWindow::ValueRole).toDouble(),
                 core.points.back().pressure);
        QCOMPARE(table->index(last, 3).data(TPlotWindow::ValueRole).toDouble(),
                 core.points.back().mach);
        // Shown as every label writes a number.
        QCOMPARE(table->index(last, 1).data().toString(),
                 ChartNumber(core.points.back().pressure, CellDigits));
        // An empty note means no value was left out of the drawing.
        QVERIFY(chart->Note().isEmpty());
    }

    // Every point inside its plot; the distance exactly 0 to the length; pressure never below
    // zero absolute, velocity and Mach number from zero.
    void rangeHoldsEveryPoint_data() { calculations_data(); }
    // Uses the same rows as the series test, so every chart that test draws is also range-checked
    // here.
    void rangeHoldsEveryPoint()
    {
        QFETCH(Case, given);
        TPipeChartForm *chart = openChart(given);
        QVERIFY(chart);
        const PipeChartData core = CoreChart(given);
        for (QChartView *view : {chart->Pressure(), chart->Velocity(), chart->Mach()}) {
            // No axis limit or point may be NaN or infinite, in all three plots.
            VerifyAllFinite(view);
            const QValueAxis *x = Axis(view, Qt::Horizontal);
            const QValueAxis *y = Axis(view, Qt::Vertical);
            QCOMPARE(x->min(), 0.0);
            QCOMPARE(x->max(), core.length);
            for (QAbstractSeries *series : view->chart()->series())
                for (const QPointF &p : static_cast<QXYSeries *>(series)->points()) {
                    QVERIFY2(p.x() >= x->min() && p.x() <= x->max(), qPrintable(series->name()));
                    // Distances may lie on the axis ends, which are exactly 0 and the length,
                    // while values must lie strictly inside the vertical range, so no curve
                    // touches the top or bottom edge.
                    QVERIFY2(p.y() > y->min() && p.y() < y->max(), qPrintable(series->name()));
                }
        }
        // Zero pressure converted to the shown units; the 1e-9 slack absorbs rounding in that
        // conversion.
        const double zero
            = ToShown(Quantity::Pressure, given.units ? UnitSystem::SI : UnitSystem::Imperial, 0);
        QVERIFY(Axis(chart->Pressure(), Qt::Vertical)->min() >= zero - 1e-9);
        QCOMPARE(Axis(chart->Velocity(), Qt::Vertical)->min(), 0.0);
        QCOMPARE(Axis(chart->Mach(), Qt::Vertical)->min(), 0.0);
    }

    // Values beyond drawing are left out and named; no axis, point or cell holds NaN or INF.
    void undrawableValuesAreLeftOut()
    {
        // Hand-made data with no pipe window involved; each point is distance, pressure, velocity
        // and Mach number, the order the note's counts bear out.
        PipeChartData c;
        // Velocities NaN and 1e300 make "2 velocities", the infinite Mach number makes "1 Mach
        // numbers", and the NaN choke pressure adds the last item; 1e300 is finite yet still
        // counts as too large to draw.
        c.points = {{0, 1, 20, 0.04}, {50, 0.9, NAN, 0.05}, {80, 0.85, 25, INFINITY}};
        c.points.push_back({100, 0.8, 1e300, 0.06});
        c.length = 100;
        c.chokePressure = NAN;
        // A chart window with no parent, created on the stack and fed directly through ShowData.
        TPipeChartForm chart(nullptr);
        chart.ShowData(c);
        for (QChartView *view : {chart.Pressure(), chart.Velocity(), chart.Mach()})
            VerifyAllFinite(view);
        QCOMPARE(chart.Note(), QStringLiteral("Too large to draw, left out: 2 velocities; "
                                              "1 Mach numbers; the choke pressure."));
        // With its pressure left out, no choke line is drawn at all.
        QVERIFY(!SeriesNamed(chart.Pressure(), "Choke pressure"));
        const QAbstractItemModel *table = chart.Points()->model();
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < table->columnCount(); ++col) {
                // Lower-casing catches "NaN", "nan", "inf" and "INF" alike.
                const QString cell = table->index(row, col).data().toString().toLower();
                QVERIFY2(!cell.contains("nan") && !cell.contains("inf"), qPrintable(cell));
            }
    }

    // Show Chart waits for a result with a flow; a unit change, a new question or a calculation
    // that stops closes the open chart and disables it (and Copy, Save) until the next result.
    void stoppedCalculationForgetsTheChart_data()
    {
        // change is "units", "ask" or a null string, which means calculate the next case;
        // copyStays says whether Copy and Save stay enabled afterwards.
        QTest::addColumn<QString>("change");
        QTest::addColumn<Case>("next");
        QTest::addColumn<bool>("copyStays");
        QTest::newRow("unitChange") << "units" << Case{} << false;
        QTest::newRow("askChange") << "ask" << Case{} << false;
        // An upstream pressure of 23 MPa is above the critical pressure, so the calculation fails
        // with an error.
        QTest::newRow("error") << QString() << Case{1, 0, {"23", "50", "50", "100", QString(), "0"}}
                               << false;
        // With mass flow asked as 1 kg/s, more than the pipe can carry, the calculation ends in a
        // message.
        QTest::newRow("massFlowAboveTheMost")
            << QString() << Case{1, 1, {"1", "50", "50", "100", QString(), "1"}} << false;
        // A result, but no flow to draw.
        QTest::newRow("noPressureDrop")
            << QString() << Case{1, 0, {"1", "50", "50", "100", QString(), "1"}} << true;
        // A downstream pressure of 2 MPa against 1 MPa upstream is refused.
        QTest::newRow("downstreamAboveUpstream")
            << QString() << Case{1, 0, {"1", "50", "50", "100", QString(), "2"}} << false;
    }
    void stoppedCalculationForgetsTheChart()
    {
        QFETCH(QString, change);
        QFETCH(Case, next);
        QFETCH(bool, copyStays);
        // Before the first result, the action and the button are both disabled.
        QVERIFY(!ShowChartAction()->isEnabled());
        QVERIFY(!ButtonOf(PipeForm, "ChartBtn")->isEnabled());
        TPipeChartForm *chart = openChart(UnchokedSi);
        QVERIFY(chart && chart->isVisible());
        QVERIFY(ShowChartAction()->isEnabled());
        QVERIFY(ButtonOf(PipeForm, "ChartBtn")->isEnabled());
        // Each branch is one way of invalidating the chart; the unit and question branches only
        // flip a radio button, without calculating.
        if (change == QLatin1String("units"))
            Choose(PipeForm, "RadioGroup1", 0);
        else if (change == QLatin1String("ask"))
            Choose(PipeForm, "RadioGroup2", 1);
        else
            Calculate(next);
        // Closed, with both ways of opening it disabled.
        QVERIFY(!chart->isVisible());
        QVERIFY(!ShowChartAction()->isEnabled());
        QVERIFY(!ButtonOf(PipeForm, "ChartBtn")->isEnabled());
        // Copy and Save stay on only when a result, though one with no flow, replaced the old one.
        QCOMPARE(ActionsOf(PipeForm)->copyAction()->isEnabled(), copyStays);
        QCOMPARE(ActionsOf(PipeForm)->saveAction()->isEnabled(), copyStays);
        ButtonOf(PipeForm, "ChartBtn")->click(); // disabled: nothing opens
        // Both ways of opening are tried, and the chart must stay closed.
        ShowChartAction()->trigger();
        QVERIFY(!chart->isVisible());
    }

    // Recalculating with the chart open updates it in place, with no second click on the chart
    // button.
    void chartFollowsEachCalculation()
    {
        TPipeChartForm *chart = openChart(UnchokedSi);
        EditOf(PipeForm, "Given")->setText(QStringLiteral("0.5"));
        ButtonOf(PipeForm, "CalcBtn")->click();
        QVERIFY(chart->isVisible());
        // CoreChart reads only units and ask from the Case, and takes the texts from the window,
        // so an empty list still gives the run just shown.
        const PipeChartData core = CoreChart({1, 0, {}});
        QCOMPARE(SeriesNamed(chart->Pressure(), "Pressure")->points().last().y(),
                 core.points.back().pressure);
        // Unchoked flow ends at the given downstream pressure, here 0.5 MPa.
        QCOMPARE(core.points.back().pressure, 0.5);
    }

    // Ctrl+G, as in the nozzle windows, and the button in the tab order after CALCULATE.
    void shortcutAndTabOrder()
    {
        Calculate(UnchokedSi);
        QCOMPARE(ShowChartAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(ButtonOf(PipeForm, "CalcBtn")->nextInFocusChain(), ButtonOf(PipeForm, "ChartBtn"));
        QCOMPARE(ButtonOf(PipeForm, "ChartBtn")->nextInFocusChain(),
                 ButtonOf(PipeForm, "CloseBtn"));
        // The shortcut reaches the action only when the pipe window is active, so the test waits
        // for activation before pressing Ctrl+G.
        PipeForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(PipeForm));
        QTest::keyClick(PipeForm, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(PipeForm->Chart() && PipeForm->Chart()->isVisible());
    }

    void savedImagesAreNotEmpty()
    {
        TPipeChartForm *chart = openChart(UnchokedSi);
        // The temporary directory and its files are removed when the test ends.
        QTemporaryDir dir;
        for (const char *name : {"chart.png", "chart.svg"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QVERIFY(chart->SaveImage(path));
            // More than 1000 bytes for both PNG and SVG, as a sign that the image holds a drawing
            // rather than an empty file.
            QVERIFY2(QFileInfo(path).size() > 1000, name);
        }
    }

    // Esc and Close close it; from the points' table, Tab reaches the buttons and comes round.
    void keyboardLeavesAndClosesIt()
    {
        TPipeChartForm *chart = openChart(UnchokedSi);
        QApplication::setActiveWindow(chart);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        chart->Tabs()->setCurrentWidget(chart->Points());
        chart->Points()->setFocus();
        // Save is enabled here so it can take focus and join the Tab cycle.
        chart->SaveButton()->setEnabled(true);
        QSet<QWidget *> reached;
        // Ten presses of Tab collect every widget focus passes through; reaching both Close and
        // the table again shows the cycle wraps round.
        for (int k = 0; k < 10; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QVERIFY(reached.contains(chart->CloseButton()));
        QVERIFY(reached.contains(chart->Points()));
        QTest::keyClick(chart->Points(), Qt::Key_Escape);
        QVERIFY(!chart->isVisible());
        // The chart button reopens the same window object after Escape closed it.
        ButtonOf(PipeForm, "ChartBtn")->click();
        QVERIFY(chart->isVisible());
        chart->CloseButton()->click();
        QVERIFY(!chart->isVisible());
    }

    // Run on a 1280 x 1024 screen at scale 2 too (see CMakeLists): whole, frame included, with
    // both buttons on it.
    void windowFitsTheScreen()
    {
        TPipeChartForm *chart = openChart(UnchokedSi);
        QVERIFY(chart);
        const QRect area = chart->screen()->availableGeometry();
        // The frame, title bar included, must lie within the screen's available area; the message
        // gives both sizes when it does not.
        QVERIFY2(area.contains(chart->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(chart->frameGeometry().width())
                                .arg(chart->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        // Each button's rectangle, mapped into chart coordinates, must lie inside the chart window
        // so neither is cut off.
        for (QWidget *button : {static_cast<QWidget *>(chart->SaveButton()),
                                static_cast<QWidget *>(chart->CloseButton())})
            QVERIFY(
                chart->rect().contains(QRect(button->mapTo(chart, QPoint(0, 0)), button->size())));
        QVERIFY(area.contains(PipeForm->frameGeometry()));
    }
};

// Creates the application and runs every private slot, each with init before and cleanup after.
QTEST_MAIN(PipeChartTest)
#include "PipeChartTest.moc"
