// The IF97 engine's cost per state: every property from (p, T), and the inverse pairs.

#include "if97/If97.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StatePT(benchmark::State &state, double p, double T)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::StatePT(p, T));
}
BENCHMARK_CAPTURE(BM_StatePT, Region1, 3.0, 300.0);
BENCHMARK_CAPTURE(BM_StatePT, Region2, 0.0035, 700.0);
BENCHMARK_CAPTURE(BM_StatePT, Region2Dense, 30.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePT, Region3Liquid, 25.0, 640.0);
BENCHMARK_CAPTURE(BM_StatePT, Region3Vapour, 19.0, 640.0);
BENCHMARK_CAPTURE(BM_StatePT, Region3Supercritical, 50.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePT, Region3NearCritical, 22.1, 647.2);
BENCHMARK_CAPTURE(BM_StatePT, Region5, 30.0, 1500.0);

// The forward equation alone, without the state's saturation temperature and viscosity.
void BM_PropertiesPT(benchmark::State &state, double p, double T)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::PropertiesPT(p, T));
}
BENCHMARK_CAPTURE(BM_PropertiesPT, Region1, 3.0, 300.0);
BENCHMARK_CAPTURE(BM_PropertiesPT, Region2, 0.0035, 700.0);

// The volume alone, as the pipe's integral takes it: in region 3 from no guess, and from the
// density of a state 1 kPa above on the same isotherm.
void BM_VolumePT(benchmark::State &state, double p, double T, double guessFrom)
{
    const double guess = guessFrom > 0 ? If97::PropertiesPT(guessFrom, T).rho : 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::VolumePT(p, T, guess));
}
BENCHMARK_CAPTURE(BM_VolumePT, Region2, 0.0035, 700.0, 0.0);
BENCHMARK_CAPTURE(BM_VolumePT, Region3Vapour, 19.0, 640.0, 0.0);
BENCHMARK_CAPTURE(BM_VolumePT, Region3VapourFromNeighbour, 19.0, 640.0, 19.001);
BENCHMARK_CAPTURE(BM_VolumePT, Region3NearCriticalFromNeighbour, 22.0, 647.0, 22.001);

// h and s come from a (p, T) state outside the timed loop.
void BM_StatePH(benchmark::State &state, double p, double T)
{
    const double h = If97::StatePT(p, T).h;
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::StatePH(p, h));
}
BENCHMARK_CAPTURE(BM_StatePH, Region1, 3.0, 300.0);
BENCHMARK_CAPTURE(BM_StatePH, Region2, 1.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePH, Region3Liquid, 25.0, 640.0);
BENCHMARK_CAPTURE(BM_StatePH, Region3Supercritical, 50.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePH, Region5, 30.0, 1500.0);

void BM_StatePS(benchmark::State &state, double p, double T)
{
    const double s = If97::StatePT(p, T).s;
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::StatePS(p, s));
}
BENCHMARK_CAPTURE(BM_StatePS, Region1, 3.0, 300.0);
BENCHMARK_CAPTURE(BM_StatePS, Region2, 1.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePS, Region3Liquid, 25.0, 640.0);
BENCHMARK_CAPTURE(BM_StatePS, Region3Supercritical, 50.0, 700.0);
BENCHMARK_CAPTURE(BM_StatePS, Region5, 30.0, 1500.0);

void BM_StatePH_Wet(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::StatePH(1, 2000));
}
BENCHMARK(BM_StatePH_Wet);

void BM_StateTX_Region3(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(If97::StateTX(640, 0.5));
}
BENCHMARK(BM_StateTX_Region3);

} // namespace

BENCHMARK_MAIN();
