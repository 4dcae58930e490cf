#include "ChartUnit.h"
#include "MainUnit.h"
#include "NozConUnit.h"
#include "NozDivUnit.h"
#include "UiSupport.h"
#include "calc/Tools.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <memory>

Q_DECLARE_METATYPE(NozzleFields)

namespace {

QXYSeries *SeriesNamed(QChartView *view, const QString &name)
{
    for (QAbstractSeries *series : view->chart()->series())
        if (series->name() == name)
            return static_cast<QXYSeries *>(series);
    return nullptr;
}

TNozConForm *Window(const QString &name)
{
    return name == QLatin1String("NozConForm") ? NozConForm : NozDivForm;
}

void Calculate(TNozConForm *window, int units, const NozzleFields &f)
{
    Choose(window, "RadioGroup1", units);
    for (const auto &[name, text] :
         QList<QPair<const char *, std::string>>{{"UpPress", f.upPressure},
                                                 {"UpDf", f.dryness},
                                                 {"UpSup", f.superheat},
                                                 {"ThDia", f.throatDiameter},
                                                 {"DPres", f.downPressure}})
        EditOf(window, name)->setText(QString::fromStdString(text));
    if (window == NozDivForm)
        EditOf(window, "NozEffy")->setText(QString::fromStdString(f.efficiency));
    ButtonOf(window, "CalcBtn")->click();
}

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ToolWindowsFixture> m_forms;

private slots:
    void init() { m_forms = std::make_unique<ToolWindowsFixture>(); }
    void cleanup() { m_forms.reset(); }

    void seriesAreTheCoreNumbers_data()
    {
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
    }

    void seriesAreTheCoreNumbers()
    {
        QFETCH(QString, form);
        QFETCH(int, units);
        QFETCH(NozzleFields, fields);
        TNozConForm *window = Window(form);
        Calculate(window, units, fields);
        window->ShowChart();
        TChartForm *chart = window->Chart();
        QVERIFY(chart && chart->isVisible());
        QVERIFY(!chart->accessibleName().isEmpty());

        const UnitSystem system = units ? UnitSystem::SI : UnitSystem::Imperial;
        const ToolResult core = window == NozConForm
                                    ? ConvergentNozzle(system, ".", fields)
                                    : ConvergentDivergentNozzle(system, ".", fields);
        QVERIFY(core.chart);
        const ChartData &c = *core.chart;

        const QList<QPointF> search
            = SeriesNamed(chart->MassVelocity(), "Points of the throat search")->points();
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
        // The dome: every row of the table, in the units of the window.
        QCOMPARE(SeriesNamed(chart->Mollier(), "Saturated liquid")->count(), 375);
        QCOMPARE(SeriesNamed(chart->Mollier(), "Saturated vapour")->count(), 375);
        const QString unit = units ? QStringLiteral("(kJ/kg)") : QStringLiteral("(Btu/lb)");
        QVERIFY(static_cast<QValueAxis *>(chart->Mollier()->chart()->axes(Qt::Vertical).first())
                    ->titleText()
                    .contains(unit));
        // The table lists the same points.
        QCOMPARE(chart->Points()->model()->rowCount(),
                 int(c.search.size()) + 2 + (c.actualExit ? 2 : 0));
    }

    // A short or damaged table: a chart of what is there, no crash.
    void saturationLineOfWhatIsThere()
    {
        const std::string real = ReadRealTable();
        std::string damaged = real;
        const double nan = NAN;
        std::memcpy(damaged.data() + 200 * 56 + 2 * 8, &nan, sizeof nan); // row 200 liquid h
        QTemporaryDir dir;
        for (const auto &[bytes, liquid] : {std::pair{real.substr(0, 5600), 100},
                                            std::pair{damaged, 374}, std::pair{std::string(), 0}}) {
            const QString path = dir.filePath(QStringLiteral("table.bin"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), qint64(bytes.size()));
            file.close();
            const SaturationLine line = ReadSaturationLine(path.toStdString(), UnitSystem::SI);
            QCOMPARE(int(line.liquid.size()), liquid);
            TChartForm chart(QStringLiteral("Convergent nozzle"), nullptr);
            chart.ShowData(ChartData{}, line);
            QCOMPARE(SeriesNamed(chart.Mollier(), "Saturated liquid")->count(), liquid);
        }
    }

    void savedImagesAreNotEmpty()
    {
        Calculate(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        NozConForm->ShowChart();
        QTemporaryDir dir;
        for (const char *name : {"chart.png", "chart.svg"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QVERIFY(NozConForm->Chart()->SaveImage(path));
            QVERIFY2(QFileInfo(path).size() > 1000, name);
        }
    }

    void chartFollowsEachCalculation()
    {
        Calculate(NozConForm, 1, NozzleFields{"1", "1", "0", "10", "0.1", ""});
        NozConForm->ShowChart();
        const QPointF first
            = SeriesNamed(NozConForm->Chart()->Mollier(), "Inlet")->points().first();
        Calculate(NozConForm, 1, NozzleFields{"5", "1", "0", "10", "0.1", ""});
        QVERIFY(SeriesNamed(NozConForm->Chart()->Mollier(), "Inlet")->points().first() != first);
        // A unit change clears the results: no chart to open until the next calculation.
        Choose(NozConForm, "RadioGroup1", 0);
        bool enabled = true;
        for (QAction *action : NozConForm->actions())
            if (action->text() == QLatin1String("Show C&hart"))
                enabled = action->isEnabled();
        QVERIFY(!enabled);
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
