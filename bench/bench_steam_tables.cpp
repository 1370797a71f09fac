// Cost of the model library's seven steam-table operations, called through
// the loaded library as the Mollier chart and the steam calculator call them,
// and of the double-precision core's forward enthalpy h(p,T).
#include "IF97.h"
#include "modelapi/ModelApi.h"

#include <benchmark/benchmark.h>

#include <QLibrary>

#include <cstdio>
#include <cstdlib>

namespace {

QLibrary &model()
{
    static QLibrary lib(QString::fromUtf8(LNGSIM_MODEL_PATH));
    if (!lib.isLoaded() && !lib.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", LNGSIM_MODEL_PATH,
                     qPrintable(lib.errorString()));
        std::exit(1);
    }
    return lib;
}

template <typename F>
F op(const char *name)
{
    auto f = reinterpret_cast<F>(model().resolve(name));
    if (!f) {
        std::fprintf(stderr, "the model library has no operation %s\n", name);
        std::exit(1);
    }
    return f;
}

// A saturated state as every caller holds it before a state call.
struct Sat {
    float P, Tsat, hf, hfg, sf, sfg;
};

Sat sat(float P)
{
    Sat s{P, 0, 0, 0, 0, 0};
    op<ModelOp::get_Tsat>("get_Tsat")(&s.P, &s.Tsat);
    op<ModelOp::get_hf_hfg>("get_hf_hfg")(&s.P, &s.hf, &s.hfg);
    op<ModelOp::get_sf_sfg>("get_sf_sfg")(&s.P, &s.sf, &s.sfg);
    return s;
}

void BM_get_Psat(benchmark::State &state)
{
    auto f = op<ModelOp::get_Psat>("get_Psat");
    float P = 0, T = 250.3f;
    for (auto _ : state) {
        f(&P, &T);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_get_Psat);

void BM_get_Tsat(benchmark::State &state)
{
    auto f = op<ModelOp::get_Tsat>("get_Tsat");
    float P = 40.0f, T = 0;
    for (auto _ : state) {
        f(&P, &T);
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_get_Tsat);

void BM_get_hf_hfg(benchmark::State &state)
{
    auto f = op<ModelOp::get_hf_hfg>("get_hf_hfg");
    float P = 40.0f, hf = 0, hfg = 0;
    for (auto _ : state) {
        f(&P, &hf, &hfg);
        benchmark::DoNotOptimize(hfg);
    }
}
BENCHMARK(BM_get_hf_hfg);

void BM_get_sf_sfg(benchmark::State &state)
{
    auto f = op<ModelOp::get_sf_sfg>("get_sf_sfg");
    float P = 40.0f, sf = 0, sfg = 0;
    for (auto _ : state) {
        f(&P, &sf, &sfg);
        benchmark::DoNotOptimize(sfg);
    }
}
BENCHMARK(BM_get_sf_sfg);

// Superheated steam at 62.09 bar, 503.7 degC (the HP inlet state).
void BM_get_Hsteam(benchmark::State &state)
{
    auto f = op<ModelOp::get_Hsteam>("get_Hsteam");
    Sat s = sat(62.09f);
    float h = 0, T = 503.7f, x = 1, cp = 0;
    for (auto _ : state) {
        f(&s.P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_get_Hsteam);

// Temperature from enthalpy: superheated (backward equation and Newton
// refinement) and wet (LP outlet at 0.05 bar).
void BM_get_Tsteam(benchmark::State &state)
{
    auto f = op<ModelOp::get_Tsteam>("get_Tsteam");
    const bool wet = state.range(0) != 0;
    Sat s = sat(wet ? 0.05f : 62.09f);
    float h = wet ? 2254.0f : 3427.0f, T = 0, x = 0, cp = 0;
    for (auto _ : state) {
        f(&s.P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_get_Tsteam)->Arg(0)->Arg(1);

void BM_get_ssteam(benchmark::State &state)
{
    auto f = op<ModelOp::get_ssteam>("get_ssteam");
    Sat s = sat(62.09f);
    float sOut = 0, T = 503.7f, x = 1, cp = 0;
    for (auto _ : state) {
        f(&s.P, &s.Tsat, &sOut, &s.sf, &s.sfg, &T, &x, &cp);
        benchmark::DoNotOptimize(sOut);
    }
}
BENCHMARK(BM_get_ssteam);

// The core's forward h(p,T): compressed water (region 1) and steam (region 2).
void BM_core_h_pT(benchmark::State &state)
{
    const bool steam = state.range(0) != 0;
    double p = 6.209, T = steam ? 776.85 : 393.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::h_pT(p, T));
    }
}
BENCHMARK(BM_core_h_pT)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
