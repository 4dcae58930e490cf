/*
 * Qt Test cases for the nozzle chart window. Before each case, init builds a fresh
 * ToolWindowsFixture, and openChart runs a calculation in the convergent or convergent-divergent
 * tool window and opens its chart. Checks then read the chart's series, axes, legend entries,
 * point names, table cells and saved files. Most compare against the core's own result for the
 * same fields, recomputed with ConvergentNozzle or ConvergentDivergentNozzle and completed by
 * CompleteChart. Others feed a hand-built ChartData straight to a TChartForm. Layout-dependent
 * checks need the events processed after ShowChart, which openChart does.
 */
#include "ChartSupport.h"
#include "MainUnit.h"
#include "UiSupport.h"
#include "calc/NozzleChart.h"
#include "calc/Tools.h"
#include "ui/chart/ChartLegend.h"
#include "ui/chart/ChartPalette.h"
#include "ui/chart/ChartText.h"
#include "ui/kit/Services.h"
#include "ui/nozzle/ChartUnit.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "units/NumberText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace {

// Any name other than "NozConForm" gives the convergent-divergent window.
TNozConForm *Window(const QString &name)
{
    return name == QLatin1String("NozConForm") ? NozConForm : NozDivForm;
}

// The colour a state's marker is seen in: its fill, or its ring when hollow.
QColor MarkerColour(QXYSeries *series)
{
    return series->brush().style() == Qt::NoBrush ? series->pen().color() : series->brush().color();
}

// The action is matched on its full text, mnemonic ampersand included. Null is returned if no
// action carries that text.
QAction *ShowChartAction(TNozConForm *window)
{
    for (QAction *action : window->actions())
        if (action->text() == QLatin1String("Show C&hart"))
            return action;
    return nullptr;
}

// A chart made by hand: the other model's states, and values beyond drawing.
ChartData HandMade()
{
    // The hand-made chart has search points, a throat, both exits and the other model's states.
    // The saturation line has only two points.
    ChartData c;
    c.inlet = {6.5, 2800};
    c.throat = {6.5, 2700};
    c.idealExit = ChartState{6.5, 2300};
    c.actualExit = ChartState{6.7, 2350};
    c.efficiency = 90;
    c.other = ChartComparison{
        "IAPWS-IF97", {6.5, 2690}, 0.56, ChartState{6.5, 2280}, ChartState{6.72, 2330}};
    c.search = {{0.5, 4000, 1}, {0.6, 4100, 1}};
    c.throatPressure = 0.55;
    c.throatMassVelocity = 4150;
    c.downPressure = 0.1;
    c.saturation.vapour = {{6.0, 2790}, {7.0, 2700}};
    return c;
}

QStringList LegendNames(QChartView *view)
{
    QStringList names;
    // The legend is read through its ChartLegend child, in entry order.
    for (const ChartLegend::Entry &e : view->chart()->findChild<ChartLegend *>()->Entries())
        names << e.text->text();
    return names;
}

QString Number(double value, int digits)
{
    // This is the reference text every number check compares against. It uses the same separator
    // the program uses, which initTestCase refreshes.
    return QString::fromStdString(FormatGeneral(value, digits, DecimalSeparator()));
}

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ToolWindowsFixture> m_forms;

    // openChart returns null when ShowChart opened no chart. Events are processed only when a
    // chart exists.
    TChartForm *openChart(TNozConForm *window, int units, const NozzleFields &fields)
    {
        CalculateNozzle(window, units, fields);
        window->ShowChart();
        TChartForm *chart = window->Chart();
        if (chart)
            QCoreApplication::processEvents(); // lays the charts out, which places the names
        return chart;
    }

private slots:
    void initTestCase() { RefreshDecimalSeparator(); } // as the program does at start-up
    // Each test gets new tool windows, and cleanup destroys them, so no chart or result carries
    // over between tests.
    void init() { m_forms = std::make_unique<ToolWindowsFixture>(); }
    void cleanup() { m_forms.reset(); }

    void calculations_data()
    {
        // In the data rows, units 1 means SI and 0 means Imperial, as mapped below. The six fields
        // are passed as typed.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("units");
        QTest::addColumn<NozzleFields>("fields");
        const NozzleFields si{"1", "1", "0", "10", "0.1", "90"};
        const NozzleFields imperial{"130", "1", "0", "0.5", "0", "90"};
        QTest::newRow("convergentChokedSi") << "NozConForm" << 1 << si;
        QTest::newRow("convergentUnchokedSi")
            << "NozConForm" << 1 << NozzleFields{"1", "1", "0", "10", "0.8", ""};
        QTest::newRow("convergentChokedImperial") << "NozConForm" << 0 << imperial;
        QTest::newRow("convergentUnchokedImperial")
            << "NozConForm" << 0 << NozzleFields{"130", "0.9", "0", "0.5", "100", ""};
        QTest::newRow("divergentSuperheatedSi")
            << "NozDivForm" << 1 << NozzleFields{"1", "1", "50", "10", "0.1", "90"};
        QTest::newRow("divergentImperial") << "NozDivForm" << 0 << imperial;
        // The inlet far above the exit: the range comes from every state, not the last.
        QTest::newRow("divergentHighSuperheatSi")
            << "NozDivForm" << 1 << NozzleFields{"10", "1", "150", "10", "0.01", "90"};
        QTest::newRow("divergentHighSuperheatImperial")
            << "NozDivForm" << 0 << NozzleFields{"1436", "1", "270", "0.5", "-13", "90"};
    }

    void seriesAreTheCoreNumbers_data() { calculations_data(); }
    void seriesAreTheCoreNumbers()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(NozzleFields, fields);
        TNozConForm *window = Window(form);
        TChartForm *chart = openChart(window, units, fields);
        QVERIFY(chart && chart->isVisible());
        QVERIFY(!chart->accessibleName().isEmpty());

        const UnitSystem system = units ? UnitSystem::SI : UnitSystem::Imperial;
        // The core result is recomputed from the same fields with "." as the separator. The fields
        // in these rows contain no separator that would differ.
        const ToolResult core = window == NozConForm
                                    ? ConvergentNozzle(system, ".", fields)
                                    : ConvergentDivergentNozzle(system, ".", fields);
        QVERIFY(core.chart && core.chartRequest);
        // CompleteChart fills in what the window adds before drawing. Without it, the lines and
        // search points could differ from what the chart shows.
        const ChartData c = CompleteChart(*core.chart, *core.chartRequest); // as the window asks

        const QList<QPointF> search
            = SeriesNamed(chart->MassVelocity(), "Points of the throat search")->points();
        // There is one series point per core search point, in order, so pressure and mass velocity
        // are compared index by index.
        QCOMPARE(search.size(), qsizetype(c.search.size()));
        for (qsizetype i = 0; i < search.size(); ++i) {
            QCOMPARE(search[i].x(), c.search[i].pressure);
            QCOMPARE(search[i].y(), c.search[i].massVelocity);
        }
        QCOMPARE(SeriesNamed(chart->MassVelocity(), "Throat")->points().first(),
                 QPointF(c.throatPressure, c.throatMassVelocity));
        QCOMPARE(SeriesNamed(chart->MassVelocity(), "Downstream pressure")->points().first().x(),
                 c.downPressure);
        QVERIFY(chart->MassVelocity()->chart()->title().endsWith(c.choked ? "choked flow"
                                                                          : "unchoked flow"));
        QCOMPARE(SeriesNamed(chart->Mollier(), "Inlet")->points().first(),
                 QPointF(c.inlet.entropy, c.inlet.enthalpy));
        QCOMPARE(SeriesNamed(chart->Mollier(), "Throat")->points().first(),
                 QPointF(c.throat.entropy, c.throat.enthalpy));
        if (c.actualExit)
            QVERIFY(SeriesNamed(chart->Mollier(), "Exit, efficiency 90 %"));
        // The diagram's lines, as many as cross the plot.
        QVERIFY(SeriesNamed(chart->Mollier(), "Saturation line"));
        // There are two isobars, plus one more when an actual exit exists. The dryness lines are
        // always three.
        QCOMPARE(c.isobars.size(), std::size_t(2 + bool(c.actualExit))); // inlet, throat, exit
        QCOMPARE(c.drynessLines.size(), std::size_t(3));
        const QString unit = units ? QStringLiteral("(kJ/kg)") : QStringLiteral("(Btu/lb)");
        QVERIFY(Axis(chart->Mollier(), Qt::Vertical)->titleText().contains(unit));
        // The table lists the same points, the other model's throat and exits among them.
        auto states = [](const auto &s) {
            return 1 + (s.actualExit ? 2 : 0);
        };
        QCOMPARE(chart->Points()->model()->rowCount(),
                 int(c.search.size()) + 1 + states(c) + (c.other ? states(*c.other) : 0));
        QVERIFY(chart->Note().isEmpty());
    }

    // Every state inside the plot with a margin; every line cut at the plot's edges (so that an
    // SVG, whose writer ignores clipping, shows nothing beyond them); the pressure axis never
    // below zero absolute.
    void rangeHoldsEveryPoint_data() { calculations_data(); }
    void rangeHoldsEveryPoint()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(NozzleFields, fields);
        TChartForm *chart = openChart(Window(form), units, fields);
        QVERIFY(chart);
        for (QChartView *view : {chart->Mollier(), chart->MassVelocity()}) {
            const QValueAxis *x = Axis(view, Qt::Horizontal);
            const QValueAxis *y = Axis(view, Qt::Vertical);
            // The rectangle spans the axes' ranges, and inner trims 3 % from each side. An x axis
            // of 6 to 8 gives an inner span of 6.06 to 7.94.
            const QRectF range(x->min(), y->min(), x->max() - x->min(), y->max() - y->min());
            const QRectF inner = range.adjusted(0.03 * range.width(), 0.03 * range.height(),
                                                -0.03 * range.width(), -0.03 * range.height());
            for (QAbstractSeries *series : view->chart()->series()) {
                // Only the Mollier scatter series, the states, must keep that margin. Lines may
                // reach the plot's edges but not cross them.
                const bool state
                    = view == chart->Mollier() && qobject_cast<QScatterSeries *>(series);
                for (const QPointF &p : static_cast<QXYSeries *>(series)->points()) {
                    QVERIFY2(range.contains(p), qPrintable(series->name()));
                    if (state)
                        QVERIFY2(inner.contains(p), qPrintable(series->name()));
                }
            }
        }
        // Zero absolute pressure is converted into the shown unit, and the pressure axis may start
        // no more than 1e-9 below it. The mass velocity axis starts at exactly 0.
        const double zero
            = ToShown(Quantity::Pressure, units ? UnitSystem::SI : UnitSystem::Imperial, 0);
        QVERIFY(Axis(chart->MassVelocity(), Qt::Horizontal)->min() >= zero - 1e-9);
        QCOMPARE(Axis(chart->MassVelocity(), Qt::Vertical)->min(), 0.0);
    }

    // Each name beside a point stays inside the plot (off the title and the legend) and covers no
    // line, no marker and no other name.
    void namesCoverNothing_data() { calculations_data(); }
    void namesCoverNothing()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(NozzleFields, fields);
        TChartForm *chart = openChart(Window(form), units, fields);
        QVERIFY(chart);
        QChart *mollier = chart->Mollier()->chart();
        QSet<QGraphicsItem *> legend;
        for (const ChartLegend::Entry &e : mollier->findChild<ChartLegend *>()->Entries())
            legend << e.text;
        QList<QRectF> names;
        // Names are the visible simple text items of the chart that are not legend entries. Their
        // boxes are mapped into the chart's coordinates to match mapToPosition.
        for (QGraphicsItem *item : mollier->childItems())
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
                text && text->isVisible() && !legend.contains(text))
                names.append(text->mapRectToParent(text->boundingRect()));
        QVERIFY(names.size() >= 2); // the inlet and the throat at least find a place
        // Lines are widened to a 2-pixel band, and each marker is taken as a circle of radius 6
        // around its position. A name may touch neither.
        QPainterPathStroker stroker;
        stroker.setWidth(2);
        for (qsizetype k = 0; k < names.size(); ++k) {
            QVERIFY(mollier->plotArea().contains(names[k]));
            // Each name is compared with every earlier one, so every pair is checked once.
            for (qsizetype j = 0; j < k; ++j)
                QVERIFY(!names[k].intersects(names[j]));
            for (QAbstractSeries *series : mollier->series()) {
                const QList<QPointF> points = static_cast<QXYSeries *>(series)->points();
                QPainterPath path;
                for (const QPointF &p : points) {
                    const QPointF at = mollier->mapToPosition(p, series);
                    if (qobject_cast<QScatterSeries *>(series))
                        path.addEllipse(at, 6, 6);
                    else if (path.elementCount() == 0)
                        path.moveTo(at);
                    else
                        path.lineTo(at);
                }
                const QPainterPath covered
                    = qobject_cast<QScatterSeries *>(series) ? path : stroker.createStroke(path);
                QVERIFY2(!covered.intersects(names[k]), qPrintable(series->name()));
            }
        }
    }

    // One colour per state in every chart of both windows, from the palette; the other model's
    // states hollow in the same colours, named in the legend.
    void coloursAreFixedPerState()
    {
        QList<QColor> inlets, throats;
        // Both windows run the same SI fields, so their inlet and throat markers must match the
        // palette.
        for (TNozConForm *window :
             {static_cast<TNozConForm *>(NozConForm), static_cast<TNozConForm *>(NozDivForm)}) {
            TChartForm *chart
                = openChart(window, 1, NozzleFields{"1", "1", "0", "10", "0.1", "90"});
            QVERIFY(chart);
            inlets << MarkerColour(SeriesNamed(chart->Mollier(), "Inlet"));
            throats << MarkerColour(SeriesNamed(chart->Mollier(), "Throat"))
                    << MarkerColour(SeriesNamed(chart->MassVelocity(), "Throat"));
        }
        for (const QColor &c : inlets)
            QCOMPARE(c, ColourOf(Ink::Inlet));
        for (const QColor &c : throats)
            QCOMPARE(c, ColourOf(Ink::Throat));
        // The throat's colour must also differ from the saturation line's, so the two stay apart
        // on the Mollier chart.
        QVERIFY(ColourOf(Ink::Throat) != ColourOf(Ink::SaturationLine));

        // A chart shown without any calculation draws exactly the hand-made data.
        TChartForm chart(QStringLiteral("Convergent-divergent nozzle"), nullptr);
        ChartData handMade = HandMade();
        chart.ShowData(handMade);
        const struct
        {
            const char *name;
            Ink ink;
        } states[] = {{"Throat", Ink::Throat},
                      {"Exit, isentropic", Ink::IdealExit},
                      {"Exit, efficiency 90 %", Ink::ActualExit}};
        for (const auto &s : states) {
            QXYSeries *own = SeriesNamed(chart.Mollier(), QString::fromLatin1(s.name));
            // The other model's series carries the state's name followed by ", IAPWS-IF97", which
            // is the comparison name set in HandMade.
            QXYSeries *other
                = SeriesNamed(chart.Mollier(), QString::fromLatin1(s.name) + ", IAPWS-IF97");
            QVERIFY2(own && other, s.name);
            QCOMPARE(MarkerColour(own), ColourOf(s.ink));
            QCOMPARE(MarkerColour(other), ColourOf(s.ink));
            QCOMPARE(other->brush().style(), Qt::NoBrush);
            QVERIFY(LegendNames(chart.Mollier()).contains(other->name()));
        }
    }

    // Values beyond drawing are left out and named; no axis, point or cell holds NaN or INF.
    void undrawableValuesAreLeftOut()
    {
        // Three values cannot be drawn: an enthalpy of 1e300, an infinite entropy on the other
        // model's actual exit, and a search point with NaN pressure. Each must be dropped and
        // listed in the note, the search point as a count.
        ChartData c = HandMade();
        c.inlet.enthalpy = 1e300;
        c.other->actualExit->entropy = INFINITY;
        c.search.push_back({NAN, 4000, 1});
        TChartForm chart(QStringLiteral("Convergent-divergent nozzle"), nullptr);
        chart.ShowData(c);
        VerifyAllFinite(chart.Mollier());
        VerifyAllFinite(chart.MassVelocity());
        QVERIFY(!SeriesNamed(chart.Mollier(), "Inlet"));
        QVERIFY(chart.Note().contains("Inlet"));
        QVERIFY(chart.Note().contains("Exit, efficiency 90 %, IAPWS-IF97"));
        QVERIFY(chart.Note().contains("1 points of the throat search"));
        const QAbstractItemModel *table = chart.Points()->model();
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < table->columnCount(); ++col) {
                const QString cell = table->index(row, col).data().toString().toLower();
                QVERIFY2(!cell.contains("nan") && !cell.contains("inf"), qPrintable(cell));
            }
        // As typed into the window: a superheat too large for any steam.
        CalculateNozzle(NozDivForm, 1, NozzleFields{"1", "1", "1e300", "10", "0.1", "90"});
        // The comma operator asks for the chart and then takes it. If none opens, the checks are
        // skipped.
        if (TChartForm *real = (NozDivForm->ShowChart(), NozDivForm->Chart())) {
            VerifyAllFinite(real->Mollier());
            VerifyAllFinite(real->MassVelocity());
        }
    }

    // The chart draws the table the calculation loaded: a damaged file copied in afterwards
    // changes nothing.
    void saturationLineIsTheLoadedTable()
    {
        CalculateNozzle(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        // Every row's liquid enthalpy is set to infinity in the copy. Rows are contiguous doubles,
        // so the offset is row * sizeof(TableRow) + ColLiqEnh * sizeof(double).
        std::string damaged = ReadRealTable();
        const double inf = INFINITY;
        for (int row = 0; row < TableRows; ++row)
            std::memcpy(damaged.data() + row * sizeof(TableRow) + ColLiqEnh * sizeof(double), &inf,
                        sizeof inf);
        // The damaged file is written after the calculation, so only a fresh load would see it.
        // The chart must still be finite.
        m_forms->dir.WriteBytes(damaged);
        NozConForm->ShowChart();
        VerifyAllFinite(NozConForm->Chart()->Mollier());
        // Each point of the line is a row of the real table, or where the plot's edge cuts it.
        QSet<QPair<double, double>> rows;
        // Both the liquid and the vapour point of each real row are allowed line points.
        for (const TableRow &row : ReadRealTableRows()) {
            rows.insert({row[ColLiqEnt], row[ColLiqEnh]});
            rows.insert({row[ColVapEnt], row[ColVapEnh]});
        }
        const QValueAxis *x = Axis(NozConForm->Chart()->Mollier(), Qt::Horizontal);
        const QValueAxis *y = Axis(NozConForm->Chart()->Mollier(), Qt::Vertical);
        // A point counts as on an edge when it lies within a millionth of the axis span from
        // either end of the axis.
        auto onEdge = [](double v, const QValueAxis *axis) {
            const double hair = 1e-6 * (axis->max() - axis->min());
            return std::abs(v - axis->min()) < hair || std::abs(v - axis->max()) < hair;
        };
        int fromRows = 0;
        for (QAbstractSeries *series : NozConForm->Chart()->Mollier()->chart()->series()) {
            if (series->name() != QLatin1String("Saturation line"))
                continue;
            for (const QPointF &p : static_cast<QXYSeries *>(series)->points()) {
                if (rows.contains({p.x(), p.y()}))
                    ++fromRows;
                else
                    QVERIFY(onEdge(p.x(), x) || onEdge(p.y(), y));
            }
        }
        // More than five points must come from real rows, so a line made only of edge cuts fails.
        QVERIFY(fromRows > 5);
    }

    void savedImagesAreNotEmpty()
    {
        openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        QTemporaryDir dir;
        for (const char *name : {"chart.png", "chart.svg"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QVERIFY(NozConForm->Chart()->SaveImage(path));
            // A file of 1000 bytes or fewer is taken as an empty image.
            QVERIFY2(QFileInfo(path).size() > 1000, name);
        }
    }

    // The type chosen in the dialog decides the format, and the name gets its ending.
    void chosenTypeDecidesTheFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("saved");
        const QString svg = QStringLiteral("SVG image (*.svg)");
        const QString png = QStringLiteral("PNG image (*.png)");
        QTest::newRow("svgChosenNoEnding") << "chart" << svg << "chart.svg";
        QTest::newRow("svgChosenEndingInCapitals") << "chart.SVG" << svg << "chart.SVG";
        QTest::newRow("pngChosenNoEnding") << "chart" << png << "chart.png";
        QTest::newRow("pngChosenOverAnSvgEnding") << "chart.svg" << png << "chart.svg.png";
    }

    void chosenTypeDecidesTheFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(QString, saved);
        openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        QTemporaryDir dir;
        // ImagePath decides the name from the chosen type. A matching ending in any case is kept;
        // otherwise the type's ending is appended, as in "chart.svg.png".
        const QString path = TPlotWindow::ImagePath(dir.filePath(typed), type);
        QCOMPARE(path, dir.filePath(saved));
        QVERIFY(NozConForm->Chart()->SaveImage(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray start = file.read(8);
        // The first bytes must show the chosen format, not the typed ending.
        QCOMPARE(start.startsWith("<?xml"), type.startsWith(QLatin1String("SVG")));
        QCOMPARE(start.startsWith("\x89PNG"), type.startsWith(QLatin1String("PNG")));
    }

    // Drawn into a canvas three times its size, the saved SVG paints nothing outside its box.
    void savedSvgIsClipped()
    {
        TChartForm *chart
            = openChart(NozDivForm, 1, NozzleFields{"10", "1", "150", "10", "0.01", "90"});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        QVERIFY(chart->SaveImage(path));
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        const QSize size = chart->Mollier()->size();
        // The canvas is three times the chart's size, and the SVG is drawn into its middle cell at
        // offset (width, height). Any opaque pixel outside that cell was painted beyond the box.
        QImage canvas(size * 3, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            svg.render(&painter, QRectF(QPointF(size.width(), size.height()), size));
        }
        const QRect box(QPoint(size.width(), size.height()), size);
        int outside = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (!box.adjusted(-1, -1, 1, 1).contains(x, y) && qAlpha(canvas.pixel(x, y)) != 0)
                    ++outside;
        QCOMPARE(outside, 0);
    }

    void escapeAndCloseCloseIt()
    {
        // Each way of closing runs on a freshly opened chart. openChart recalculates and reopens
        // it each time.
        for (const bool escape : {true, false}) {
            TChartForm *chart
                = openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
            QVERIFY(chart->isVisible());
            // Key clicks reach the chart only once it is the active window.
            QApplication::setActiveWindow(chart);
            QVERIFY(QTest::qWaitForWindowActive(chart));
            if (escape)
                QTest::keyClick(chart->Points(), Qt::Key_Escape);
            else
                chart->CloseButton()->click();
            QVERIFY(!chart->isVisible());
        }
    }

    // From the points' table, Tab reaches both buttons and comes round again.
    void tabLeavesThePointsTable()
    {
        TChartForm *chart = openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        QApplication::setActiveWindow(chart);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        chart->Tabs()->setCurrentWidget(chart->Points());
        chart->Points()->setFocus();
        QVERIFY(chart->Points()->hasFocus());
        // The Save button is enabled so that Tab can land on it, since a disabled button takes no
        // focus.
        chart->SaveButton()->setEnabled(true);
        QSet<QWidget *> reached;
        // Ten Tab presses are enough to pass both buttons and return to the table.
        for (int k = 0; k < 10; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QVERIFY(reached.contains(chart->CloseButton()));
        QVERIFY(reached.contains(chart->Points()));
        QVERIFY(reached.size() > 2);
    }

    // A unit change or a calculation that stops clears the chart: the open window goes, and
    // Copy, Save and Show Chart wait for the next result.
    void stoppedCalculationForgetsTheChart_data()
    {
        QTest::addColumn<NozzleFields>("fields");
        QTest::addColumn<bool>("unitChange");
        // The unit-change row leaves its fields empty, because no calculation is run.
        QTest::newRow("unitChange") << NozzleFields{} << true;
        QTest::newRow("downstreamAboveUpstream")
            << NozzleFields{"1", "1", "0", "10", "2", ""} << false;
        QTest::newRow("notANumber") << NozzleFields{"1", "1", "0", "ten", "0.1", ""} << false;
    }
    void stoppedCalculationForgetsTheChart()
    {
        QFETCH(NozzleFields, fields);
        QFETCH(bool, unitChange);
        TChartForm *chart = openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        QVERIFY(chart->isVisible());
        QVERIFY(ShowChartAction(NozConForm)->isEnabled());
        // This picks option 0 of the unit group, which changes the units of the SI calculation
        // above.
        if (unitChange)
            Choose(NozConForm, "RadioGroup1", 0);
        else
            CalculateNozzle(NozConForm, 1, fields);
        QVERIFY(!chart->isVisible());
        QVERIFY(!ShowChartAction(NozConForm)->isEnabled());
        QVERIFY(!ActionsOf(NozConForm)->copyAction()->isEnabled());
        QVERIFY(!ActionsOf(NozConForm)->saveAction()->isEnabled());
    }

    void chartFollowsEachCalculation()
    {
        openChart(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        const QPointF first
            = SeriesNamed(NozConForm->Chart()->Mollier(), "Inlet")->points().first();
        CalculateNozzle(NozConForm, 1, NozzleFields{"5", "1", "0", "10", "0.1", ""});
        // The open chart follows a new calculation without another ShowChart, so the inlet point
        // moves.
        QVERIFY(SeriesNamed(NozConForm->Chart()->Mollier(), "Inlet")->points().first() != first);
    }

    // Run on a 1280 x 1024 screen at scale 2 too: the sixteen entries of a convergent-divergent
    // chart with the other model's states, each named once, whole, inside the chart and apart,
    // all below the plot (so never taking its width).
    void legendIsWholeBelowThePlot()
    {
        TChartForm *chart
            = openChart(NozDivForm, 1, NozzleFields{"1", "1", "50", "10", "0.1", "90"});
        QVERIFY(chart);
        for (QChartView *view : {chart->Mollier(), chart->MassVelocity()}) {
            chart->Tabs()->setCurrentWidget(view);
            QCoreApplication::processEvents();
            QChart *plot = view->chart();
            QSet<QString> named;
            for (QAbstractSeries *series : plot->series())
                named.insert(series->name());
            const QList<ChartLegend::Entry> &entries = plot->findChild<ChartLegend *>()->Entries();
            // There must be one legend entry per distinct series name.
            QCOMPARE(entries.size(), qsizetype(named.size()));
            if (view == chart->Mollier())
                QVERIFY(entries.size() > 12); // more than a column beside the plot held
            QList<QRectF> taken;
            for (const ChartLegend::Entry &e : entries) {
                QVERIFY(e.text->isVisible());
                QVERIFY(named.contains(e.text->text()));
                // An entry's box is its text together with its sample. It must lie within the
                // chart, below the plot area, and clear of every earlier entry.
                const QRectF box = e.text->mapRectToParent(e.text->boundingRect())
                                       .united(e.sample->mapRectToParent(e.sample->boundingRect()));
                QVERIFY2(QRectF(QPointF(0, 0), plot->size()).contains(box),
                         qPrintable(e.text->text()));
                QVERIFY2(box.top() >= plot->plotArea().bottom(), qPrintable(e.text->text()));
                for (const QRectF &other : taken)
                    QVERIFY2(!box.intersects(other), qPrintable(e.text->text()));
                taken << box;
            }
        }
    }

    // Axes, hover tips and the points' table write numbers as every label does, with the user's
    // separator (run under a German locale too); a cell reads aloud what it shows, and sorts by
    // its value.
    void numbersAreTheProgramsText()
    {
        // Under a German locale, the separator must be a comma.
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de")))
            QCOMPARE(DecimalSeparator(), std::string(","));
        // The downstream pressure is typed with the current separator, so the calculation accepts
        // it.
        const std::string tenth = "0" + DecimalSeparator() + "1";
        TChartForm *chart
            = openChart(NozDivForm, 1, NozzleFields{"1", "1", "50", "10", tenth, "90"});
        QVERIFY(chart);
        bool separated = false;
        for (QChartView *view : {chart->Mollier(), chart->MassVelocity()})
            for (QAbstractAxis *axis : view->chart()->axes()) {
                auto *ticks = qobject_cast<QCategoryAxis *>(axis);
                QVERIFY(ticks);
                for (const QString &label : ticks->categoriesLabels()) {
                    // Each tick label must equal the text of its own end value at AxisDigits. At
                    // least one label must contain the separator.
                    QCOMPARE(label, Number(ticks->endValue(label), AxisDigits));
                    separated |= label.contains(QString::fromStdString(DecimalSeparator()));
                }
            }
        QVERIFY(separated);
        QXYSeries *throat = SeriesNamed(chart->MassVelocity(), "Throat");
        const QPointF at = throat->points().first();
        // Emitting hovered stands in for the mouse. The tip's second line, after ": ", must be the
        // throat's pressure at TipDigits.
        emit throat->hovered(at, true);
        QCOMPARE(QToolTip::text().split(QLatin1Char('\n')).at(1).section(QStringLiteral(": "), 1),
                 Number(at.x(), TipDigits));
        QToolTip::hideText();

        chart->Tabs()->setCurrentWidget(chart->Points());
        const QAbstractItemModel *table = chart->Points()->model();
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(chart->Points());
        QVERIFY(access && access->tableInterface());
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 1; col < table->columnCount(); ++col) {
                const QModelIndex cell = table->index(row, col);
                const QVariant value = cell.data(TPlotWindow::ValueRole);
                const QString shown = cell.data().toString();
                // Only cells whose sort value is a double are compared as numbers. Every cell must
                // read aloud exactly what it shows.
                if (value.typeId() == QMetaType::Double)
                    QCOMPARE(shown, Number(value.toDouble(), CellDigits));
                QAccessibleInterface *read = access->tableInterface()->cellAt(row, col);
                QVERIFY(read);
                QCOMPARE(read->text(QAccessible::Name), shown);
            }
        QVERIFY(!table->index(0, 1).data().toString().isEmpty());
    }

    // Every row names its pressure, the states' too, and the table fits the window's width.
    void pointsTableShowsEveryPressureWhole()
    {
        for (int model : {0, 1}) {
            // Both models are chosen in turn through the window's model group before the
            // calculation.
            Choose(NozDivForm, "ModelGroup", model);
            TChartForm *chart
                = openChart(NozDivForm, 1, NozzleFields{"1", "1", "50", "10", "0.1", "90"});
            QVERIFY(chart);
            chart->Tabs()->setCurrentWidget(chart->Points());
            QCoreApplication::processEvents();
            const QAbstractItemModel *table = chart->Points()->model();
            for (int row = 0; row < table->rowCount(); ++row)
                QVERIFY2(!table->index(row, 1).data().toString().isEmpty(),
                         qPrintable(table->index(row, 0).data().toString()));
            // A horizontal scroll bar whose maximum is 0 means the table fits the window's width.
            QCOMPARE(chart->Points()->horizontalScrollBar()->maximum(), 0);
        }
    }

    // IF97's few search points lie on its drawn curve of mass velocity against pressure, which
    // peaks at the throat.
    void if97MassVelocityIsACurve()
    {
        Choose(NozDivForm, "ModelGroup", 1);
        TChartForm *chart
            = openChart(NozDivForm, 1, NozzleFields{"1", "1", "50", "10", "0.1", "90"});
        QVERIFY(chart);
        QXYSeries *curve
            = SeriesNamed(chart->MassVelocity(), "Isentropic expansion from the inlet");
        QVERIFY(curve);
        QVERIFY(curve->points().size() > 50);
        const QPointF throat = SeriesNamed(chart->MassVelocity(), "Throat")->points().first();
        // The curve's highest mass velocity must match the throat's within 0.1 % of the throat
        // value.
        double highest = 0;
        for (const QPointF &p : curve->points())
            highest = std::max(highest, p.y());
        QVERIFY(std::abs(highest - throat.y()) < 1e-3 * throat.y());
    }

    // Run on a 1280 x 1024 screen at scale 2 too (see CMakeLists): whole, frame included, with
    // both buttons on it.
    void windowFitsTheScreen()
    {
        for (TNozConForm *window :
             {static_cast<TNozConForm *>(NozConForm), static_cast<TNozConForm *>(NozDivForm)}) {
            TChartForm *chart
                = openChart(window, 1, NozzleFields{"1", "1", "0", "10", "0.1", "90"});
            QVERIFY(chart);
            // The available geometry leaves out the screen's reserved areas, so the whole frame
            // must fit inside what the user can see.
            const QRect area = chart->screen()->availableGeometry();
            QVERIFY2(area.contains(chart->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                    .arg(chart->frameGeometry().width())
                                    .arg(chart->frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
            for (QWidget *button : {static_cast<QWidget *>(chart->SaveButton()),
                                    static_cast<QWidget *>(chart->CloseButton())})
                QVERIFY(chart->rect().contains(
                    QRect(button->mapTo(chart, QPoint(0, 0)), button->size())));
        }
    }
};

// QTEST_MAIN builds the application that the windows and charts need, then runs every private slot
// as a test.
QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
