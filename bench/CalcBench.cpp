// Run from data/, where BINPSTM.BIN lies (scripts/bench does).
#include "calc/NozzleChart.h"
#include "calc/Tools.h"
#include "nozzle/Exit.h"
#include "nozzle/Throat.h"
#include "steam/SettingsScope.h"
#include "steam/StmData.h"

#include "CalcRun.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <cstdio>
#include <memory>

namespace {

// The floor of any calculation that reads the table afresh: open, one read, close.
void BM_FileReadBaseline(benchmark::State &state)
{
    static char buffer[21000];
    for (auto _ : state) {
        std::FILE *f = std::fopen("BINPSTM.BIN", "rb");
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, f));
        std::fclose(f);
    }
}
BENCHMARK(BM_FileReadBaseline);

// The soundness check every load makes, alone.
void BM_TableCheck(benchmark::State &state)
{
    auto store = std::make_unique<TStmData>();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableDamage(store->Table, sizeof store->Table));
}
BENCHMARK(BM_TableCheck);

void BM_LookupByPressure(benchmark::State &state)
{
    auto store = std::make_unique<TStmData>();
    TSatState out;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetSatState(out, TableKey::Pressure, 15.0));
}
BENCHMARK(BM_LookupByPressure);

void BM_SteamTableQuery(benchmark::State &state)
{
    for (auto _ : state) {
        auto store = std::make_unique<TStmData>();
        TSatState out;
        benchmark::DoNotOptimize(store->GetSatState(out, TableKey::Pressure, 1.0));
    }
}
BENCHMARK(BM_SteamTableQuery);

void BM_ConvergentNozzle(benchmark::State &state)
{
    for (auto _ : state) {
        auto store = std::make_unique<TStmData>();
        TSatState sat;
        double p, x, v, g;
        benchmark::DoNotOptimize(NozzleThroat(*store, sat, 1.0, 1.0, 0, 0.1, p, x, v, g));
    }
}
BENCHMARK(BM_ConvergentNozzle);

void BM_ConvergentDivergentNozzle(benchmark::State &state)
{
    for (auto _ : state) {
        auto store = std::make_unique<TStmData>();
        TSatState sat;
        double p, x, v, g;
        NozzleThroat(*store, sat, 1.0, 1.0, 0, 0, p, x, v, g);
        benchmark::DoNotOptimize(NozzleExit(*store, p, x, g * v, g, 0.1, 0.9, 10));
    }
}
BENCHMARK(BM_ConvergentDivergentNozzle);

// The three table tools as a window calls them, the chart's states and table path included (its
// completion, at Show Chart, is BM_CompleteChart): each reads the table afresh, so each is
// measured against BM_FileReadBaseline in the same run.
const NozzleFields SaturatedAtOneMPa = {.upPressure = "1",
                                        .dryness = "1",
                                        .superheat = "0",
                                        .throatDiameter = "10",
                                        .downPressure = "0.1",
                                        .efficiency = "90"};

void BM_ToolSteamTableQuery(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SteamTableQuery(UnitSystem::SI, TableKey::Pressure, ".", "1"));
}
BENCHMARK(BM_ToolSteamTableQuery);

void BM_ToolConvergentNozzle(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvergentNozzle(UnitSystem::SI, ".", SaturatedAtOneMPa));
}
BENCHMARK(BM_ToolConvergentNozzle);

void BM_ToolConvergentDivergentNozzle(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvergentDivergentNozzle(UnitSystem::SI, ".", SaturatedAtOneMPa));
}
BENCHMARK(BM_ToolConvergentDivergentNozzle);

// What Show Chart adds to a window's calculation: the other model's run and the diagram's lines.
// Arg 0: convergent; arg 1: convergent-divergent. Each pass completes a fresh copy of one
// window's chart; the copy, of the states alone, costs a small part of it.
void BM_CompleteChart(benchmark::State &state)
{
    const ToolResult result
        = state.range(0) == 0 ? ConvergentNozzle(UnitSystem::SI, ".", SaturatedAtOneMPa)
                              : ConvergentDivergentNozzle(UnitSystem::SI, ".", SaturatedAtOneMPa);
    for (auto _ : state) {
        const ChartData chart = CompleteChart(*result.chart, *result.chartRequest);
        benchmark::DoNotOptimize(chart.isobars.data());
    }
}
BENCHMARK(BM_CompleteChart)->Arg(0)->Arg(1);

// The IAPWS-IF97 model reads no table: the throat search and the exit from the engine's states.
// Arg 0: dry at 1 MPa; arg 1: 200 K of superheat at 12 MPa; arg 2: 35 K of superheat at 1 MPa,
// whose throat is the saturated vapour on its isentrope. The goal is 50 us at most.
void BM_If97ConvergentDivergentNozzle(benchmark::State &state)
{
    NozzleFields fields = SaturatedAtOneMPa;
    if (state.range(0) == 1) {
        fields.upPressure = "12";
        fields.superheat = "200";
        fields.downPressure = "1.2";
    } else if (state.range(0) == 2) {
        fields.superheat = "35";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvergentDivergentNozzle(UnitSystem::SI, ".", fields,
                                                           ChartWanted::No, SteamModel::If97));
}
BENCHMARK(BM_If97ConvergentDivergentNozzle)->Arg(0)->Arg(1)->Arg(2);

// What the chart needs, collected or not, on a table already loaded: arg 1 collects the points
// the search visited and the states of the expansion.
void BM_NozzleCalculationChartPath(benchmark::State &state)
{
    const auto store = std::make_unique<TStmData>();
    const bool collect = state.range(0) != 0;
    for (auto _ : state) {
        TSatState sat;
        TSearchPath search;
        TExitPath exit;
        double p, x, v, g;
        NozzleThroat(*store, sat, 1.0, 1.0, 0, 0, p, x, v, g, collect ? &search : nullptr);
        benchmark::DoNotOptimize(
            NozzleExit(*store, p, x, g * v, g, 0.1, 0.9, 10, collect ? &exit : nullptr));
    }
}
BENCHMARK(BM_NozzleCalculationChartPath)->Arg(0)->Arg(1);

// calderix-calc's batch mode, CSV in and CSV out, streamed a case at a time: convergent-divergent
// cases per second. (scripts/bench also measures the program's memory on long batches.)
void BM_BatchConvergentDivergent(benchmark::State &state)
{
    const int cases = 2000;
    std::string csv = "up-pressure,dryness,superheat,throat-diameter,down-pressure,efficiency\n";
    for (int i = 0; i < cases; ++i)
        csv += "1," + std::to_string(0.9 + 0.1 * (i % 10) / 10) + ",0,10,"
               + std::to_string(0.05 + 0.4 * i / cases) + ",90\n";
    const char *args[]
        = {"calderix-calc", "con-div", "--units", "si", "--batch", "-", "--format", "csv"};
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCalc(8, const_cast<char **>(args), in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_BatchConvergentDivergent)->Unit(benchmark::kMillisecond);

// calderix-calc state, CSV in and out: (p, T) states per second over the whole IF97 range below
// 800 deg C, region 3 included.
void BM_BatchState(benchmark::State &state)
{
    const int cases = 2000;
    std::string csv = "pressure,temperature\n";
    for (int i = 0; i < cases; ++i)
        csv += std::to_string(0.01 + 99.9 * (i % 97) / 97) + ","
               + std::to_string(1 + 798.0 * i / cases) + "\n";
    const char *args[]
        = {"calderix-calc", "state", "--units", "si", "--batch", "-", "--format", "csv"};
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCalc(8, const_cast<char **>(args), in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_BatchState)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const CoreSettingsScope silent(SilentMessages());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
