// The boiler test bench: one running step of a bench in use (a fast-time
// tick leaves 10 ms for it) and one build of its running display.
#include "Bench_Model.h"
#include "ModelLibrary.h"

#include <benchmark/benchmark.h>

namespace {

bool Load()
{
    static const bool loaded = [] {
        QString error;
        return Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error);
    }();
    return loaded;
}

// Two model minutes from cold with both boilers firing into the turbine.
void Run_In(Bench_Model &b)
{
    b.Bench_dt = 0.25;
    b.Cold_Start();
    b.Bench_Valve_Open[1] = b.Bench_Valve_Open[2] = 1;
    b.Burner_On[1] = b.Burner_On[2] = 255;
    b.Firing_Rate[1] = b.Firing_Rate[2] = 20000;
    b.Pump2_Running[1] = b.Pump2_Running[2] = b.Pump2_Running[3] = true;
    b.V_ahead_pos = 100;
    for (int i = 0; i < 480; ++i)
        b.Step();
}

void BM_BenchStep(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    Mollier_Point_Table_Type mollier;
    Bench_Model bench(mollier);
    Run_In(bench);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Step());
        if (Bench_Running == 0) {
            state.SkipWithError("the bench halted");
            return;
        }
    }
}
BENCHMARK(BM_BenchStep)->Unit(benchmark::kMicrosecond);

void BM_BenchDisplay(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    Mollier_Point_Table_Type mollier;
    Bench_Model bench(mollier);
    Run_In(bench);
    for (auto _ : state) {
        for (const auto &c : Bench_Display_Controls) {
            const QString name = QString::fromLatin1(c.Name);
            if (c.List)
                benchmark::DoNotOptimize(bench.Display_Lines(name, c.Index));
            else
                benchmark::DoNotOptimize(bench.Display_Caption(name, c.Index));
        }
    }
}
BENCHMARK(BM_BenchDisplay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
