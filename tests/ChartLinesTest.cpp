#include "calc/ChartLines.h"
#include "TestSupport.h"
#include "calc/ChartBox.h"
#include "calc/NozzleChart.h"
#include "calc/Tools.h"
#include "if97/If97.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const NozzleFields HighSuperheatSi{"10", "1", "150", "10", "0.01", "90"};
constexpr UnitSystem Systems[] = {UnitSystem::SI, UnitSystem::Imperial};

void ExpectFinite(const std::vector<ChartState> &line)
{
    for (const ChartState &p : line)
        EXPECT_TRUE(std::isfinite(p.entropy) && std::isfinite(p.enthalpy));
}

ChartState Shown(UnitSystem system, double s, double h)
{
    return {ToShown(Quantity::Entropy, system, s), ToShown(Quantity::Enthalpy, system, h)};
}

bool Inside(const ChartAxis &axis, double v)
{
    return axis.low < v && v < axis.high;
}

} // namespace

// The table model's saturation line is the rows the calculation loaded, in its units.
TEST(ChartLines, SaturationLineIsTheLoadedTable)
{
    RealTableDir dir;
    const std::vector<TableRow> rows = ReadRealTableRows();
    for (UnitSystem system : Systems) {
        const NozzleFields fields = system == UnitSystem::SI
                                        ? NozzleFields{"1", "1", "0", "10", "0.1", ""}
                                        : NozzleFields{"130", "1", "0", "0.5", "0", ""};
        const ToolResult result = ConvergentNozzle(system, ".", fields);
        ASSERT_TRUE(result.chart && result.chartRequest);
        const SaturationLine line = CompleteChart(*result.chart, *result.chartRequest).saturation;
        ASSERT_EQ(line.liquid.size(), std::size_t(TableRows));
        ASSERT_EQ(line.vapour.size(), std::size_t(TableRows));
        for (int k = 0; k < TableRows; ++k) {
            const ChartState liquid = Shown(system, rows[k][ColLiqEnt], rows[k][ColLiqEnh]);
            const ChartState vapour = Shown(system, rows[k][ColVapEnt], rows[k][ColVapEnh]);
            EXPECT_EQ(line.liquid[k].entropy, liquid.entropy);
            EXPECT_EQ(line.liquid[k].enthalpy, liquid.enthalpy);
            EXPECT_EQ(line.vapour[k].entropy, vapour.entropy);
            EXPECT_EQ(line.vapour[k].enthalpy, vapour.enthalpy);
        }
    }
}

// IF97's runs from the triple point (h and s of the liquid near 0) to the critical point, where
// both branches meet.
TEST(ChartLines, If97SaturationLineEndsAtTheCriticalPoint)
{
    const SaturationLine line = SaturationLineOf(SteamModel::If97, nullptr, UnitSystem::SI);
    ASSERT_GT(line.liquid.size(), std::size_t(100));
    ExpectFinite(line.liquid);
    ExpectFinite(line.vapour);
    EXPECT_NEAR(line.liquid.front().enthalpy, 0, 0.05); // -0.04 at 273.15 K
    EXPECT_NEAR(line.liquid.front().entropy, 0, 2e-4);
    EXPECT_NEAR(line.vapour.front().enthalpy, 2500.9, 0.1); // IF97 hg at 273.16 K
    EXPECT_NEAR(line.liquid.back().entropy, line.vapour.back().entropy, 1e-6);
    EXPECT_NEAR(line.liquid.back().enthalpy, line.vapour.back().enthalpy, 1e-3);
}

// The isobars of the inlet, throat and exit span the plot and rise with entropy (dh = T ds);
// the dryness lines lie inside the dome. Nothing in them is NaN or infinite.
TEST(ChartLines, IsobarsAndDrynessLinesSpanThePlot)
{
    RealTableDir dir;
    for (UnitSystem system : Systems) {
        const NozzleFields fields = system == UnitSystem::SI
                                        ? HighSuperheatSi
                                        : NozzleFields{"1436", "1", "270", "0.5", "-13", "90"};
        const ToolResult result = ConvergentDivergentNozzle(system, ".", fields);
        ASSERT_TRUE(result.chart && result.chartRequest);
        const ChartData c = CompleteChart(*result.chart, *result.chartRequest);
        const ChartBox box = MollierBox(c);
        ASSERT_EQ(c.isobars.size(), std::size_t(3));
        EXPECT_EQ(c.isobars[0].name,
                  system == UnitSystem::SI ? "Isobar 10 MPa, inlet" : "Isobar 1436 psig, inlet");
        for (const ChartLine &isobar : c.isobars) {
            SCOPED_TRACE(isobar.name);
            ExpectFinite(isobar.points);
            ASSERT_GT(isobar.points.size(), std::size_t(50));
            EXPECT_LE(isobar.points.front().entropy, box.x.low);
            EXPECT_GE(isobar.points.back().entropy, box.x.high);
            for (std::size_t k = 1; k < isobar.points.size(); ++k)
                EXPECT_GT(isobar.points[k].enthalpy, isobar.points[k - 1].enthalpy);
        }
        ASSERT_EQ(c.drynessLines.size(), std::size_t(3));
        EXPECT_EQ(c.drynessLines[1].name, "Dryness 0.9");
        for (const ChartLine &line : c.drynessLines) {
            ExpectFinite(line.points);
            EXPECT_GT(line.points.size(), std::size_t(100));
        }
    }
}

// A calculation leaves the other model's run and the lines to the request beside its chart;
// the chart is plain data, and asking twice gives the same chart.
TEST(ChartLines, AddedOnlyWhenAsked)
{
    RealTableDir dir;
    const ToolResult result = ConvergentDivergentNozzle(UnitSystem::SI, ".", HighSuperheatSi);
    ASSERT_TRUE(result.chart && result.chartRequest);
    const ChartData &c = *result.chart;
    EXPECT_FALSE(c.other);
    EXPECT_TRUE(c.saturation.liquid.empty() && c.saturation.vapour.empty());
    EXPECT_TRUE(c.isobars.empty() && c.drynessLines.empty());
    const ChartData once = CompleteChart(c, *result.chartRequest);
    ASSERT_TRUE(once.other);
    EXPECT_EQ(once.other->model, "IAPWS-IF97");
    EXPECT_EQ(once.isobars.size(), std::size_t(3));
    EXPECT_EQ(CompleteChart(c, *result.chartRequest), once);
    EXPECT_EQ(CompleteChart(once, *result.chartRequest), once);
    EXPECT_FALSE(
        ConvergentNozzle(UnitSystem::SI, ".", HighSuperheatSi, ChartWanted::No).chartRequest);
}

// Under IAPWS-IF97 the chart's table-model markers need the table only when first shown; a table
// gone or damaged by then leaves them out, and the program goes on (never the end a calculation
// that cannot open its table comes to).
TEST(ChartLines, TableGoneByTheShowingLeavesOutItsMarkers)
{
    for (const char *bytes : {"", "not a table"}) {
        ScopedTableDir dir;
        const ToolResult result = ConvergentDivergentNozzle(UnitSystem::SI, ".", HighSuperheatSi,
                                                            ChartWanted::Yes, SteamModel::If97);
        ASSERT_TRUE(result.chart && result.chartRequest);
        if (*bytes)
            dir.WriteBytes(bytes);
        MessageRecorder recorder;
        const ChartData c = CompleteChart(*result.chart, *result.chartRequest);
        EXPECT_FALSE(c.other) << bytes;
        EXPECT_EQ(c.isobars.size(), std::size_t(3));
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(TStmData::PinnedTable(), nullptr);
    }
}

struct BoxCase
{
    const char *name;
    ChartData chart;
    friend void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }
};

ChartData Stroke(UnitSystem system)
{
    ChartData c;
    c.system = system;
    c.inlet = Shown(system, 6.586, 2778);
    c.throat = Shown(system, 6.586, 2660);
    c.search = {{ToShown(Quantity::Pressure, system, 0.9), 4000, 1},
                {ToShown(Quantity::Pressure, system, 0.0007), 100, 1}};
    c.throatPressure = ToShown(Quantity::Pressure, system, 0.58);
    c.throatMassVelocity = 4100;
    c.downPressure = ToShown(Quantity::Pressure, system, 0.0007);
    return c;
}

ChartData WithOther()
{
    ChartData c = Stroke(UnitSystem::SI);
    c.idealExit = ChartState{6.586, 2000};
    c.actualExit = ChartState{6.8, 2080};
    c.other = ChartComparison{
        "IAPWS-IF97", {6.586, 2650}, 0.58, ChartState{6.586, 1950}, ChartState{6.9, 2030}};
    return c;
}

ChartData Undrawable()
{
    ChartData c = Stroke(UnitSystem::SI);
    c.inlet.enthalpy = 1e300;
    c.throat.entropy = NAN;
    c.search.push_back({INFINITY, NAN, 1});
    return c;
}

class ChartBoxes : public testing::TestWithParam<BoxCase>
{};

// Every drawable state strictly inside, the ends on ticks, no span below the least that reads,
// the pressure axis from zero absolute at the lowest, the mass velocity from zero.
TEST_P(ChartBoxes, HoldEveryDrawableState)
{
    const ChartData &c = GetParam().chart;
    const ChartBox box = MollierBox(c);
    for (const ChartAxis &axis : {box.x, box.y}) {
        EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high) && axis.low < axis.high);
        const double ticks = (axis.high - axis.low) / axis.step;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-9);
        EXPECT_LE(ticks, 12);
    }
    EXPECT_GE(box.x.high - box.x.low, ToShown(Quantity::Entropy, c.system, 0.8));
    EXPECT_GE(box.y.high - box.y.low, ToShown(Quantity::Enthalpy, c.system, 300));
    for (const MarkedState &s : MarkedStates(c)) {
        if (Drawable(s.state)) {
            EXPECT_TRUE(Inside(box.x, s.state.entropy));
            EXPECT_TRUE(Inside(box.y, s.state.enthalpy));
        }
    }
    const ChartBox flow = MassVelocityBox(c);
    EXPECT_GE(flow.x.low, ToShown(Quantity::Pressure, c.system, 0));
    EXPECT_LT(flow.x.low, ToShown(Quantity::Pressure, c.system, 0.0007));
    EXPECT_EQ(flow.y.low, 0);
    EXPECT_TRUE(std::isfinite(flow.x.high) && std::isfinite(flow.y.high));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartBoxes,
                         testing::Values(BoxCase{"shortStrokeSi", Stroke(UnitSystem::SI)},
                                         BoxCase{"shortStrokeImperial",
                                                 Stroke(UnitSystem::Imperial)},
                                         BoxCase{"otherModelInside", WithOther()},
                                         BoxCase{"undrawableLeftOut", Undrawable()}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChartBoxes, UndrawableStatesAreNotMarked)
{
    EXPECT_FALSE(Drawable(NAN));
    EXPECT_FALSE(Drawable(INFINITY));
    EXPECT_FALSE(Drawable(1e300));
    EXPECT_TRUE(Drawable(-1e6));
    const ChartData c = Undrawable();
    const ChartBox box = MollierBox(c);
    EXPECT_LT(box.y.high, 5000); // the huge inlet does not stretch the plot
}
