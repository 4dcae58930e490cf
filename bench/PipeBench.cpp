// One pipe-flow calculation as the window and the command line make it, choke analysis included:
// the integrals of dp/v (adaptive 8-point Gauss-Legendre on IF97's volume alone in region 2,
// region 3's closed form) and the searches (Brent from the ideal gas's choke, Newton for G and the
// outlet, each integrating from the last pressure it tried) dominate. No table: runs from any
// folder.
#include "calc/Tools.h"

#include <benchmark/benchmark.h>

namespace {

const PipeFields Steam10Bar{.upPressure = "1",
                            .superheat = "50",
                            .diameter = "50",
                            .length = "100",
                            .roughness = "0.045",
                            .downPressure = "0.8",
                            .massFlow = "0.3"};

void BM_PipeFlow(benchmark::State &state, PipeAsk ask, PipeFields fields)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PipeFlow(UnitSystem::SI, ask, ".", fields, ChartWanted::No));
}
BENCHMARK_CAPTURE(BM_PipeFlow, MassFlow, PipeAsk::MassFlow, Steam10Bar);
BENCHMARK_CAPTURE(BM_PipeFlow, DownPressure, PipeAsk::DownPressure, Steam10Bar);
// Saturated at 200 bar: region 3 down to the 2-3 boundary, region 2 below it.
BENCHMARK_CAPTURE(BM_PipeFlow, AcrossB23, PipeAsk::MassFlow,
                  PipeFields{.upPressure = "20",
                             .superheat = "0",
                             .diameter = "100",
                             .length = "200",
                             .roughness = "0.045",
                             .downPressure = "12"});
// Next to the critical point, a short pipe, close to what its inlet passes: the outlet's search
// stays in region 3.
BENCHMARK_CAPTURE(BM_PipeFlow, NearCritical, PipeAsk::DownPressure,
                  PipeFields{.upPressure = "22",
                             .superheat = "0",
                             .diameter = "100",
                             .length = "0.5",
                             .roughness = "0.045",
                             .massFlow = "36"});
// Dense steam next to saturation, a long pipe, close to its most: the outlet far down.
BENCHMARK_CAPTURE(BM_PipeFlow, NearTheMost, PipeAsk::DownPressure,
                  PipeFields{.upPressure = "10",
                             .superheat = "3",
                             .diameter = "25",
                             .length = "2000",
                             .roughness = "0.045",
                             .massFlow = "0.24"});

} // namespace

BENCHMARK_MAIN();
