// Cost of the model library's seven steam-table operations, called through
// the loaded library as the Mollier chart and the steam calculator call them,
// and of the double-precision core: its forward call, its refined backward
// temperatures, and its plant-unit operations beside the term-by-term sums it
// replaced (IF97_Reference, the tests' reference), on the same machine.
#include "IF97.h"
#include "IF97_Reference.h"
#include "modelapi/ModelApi.h"

#include <benchmark/benchmark.h>

#include <QLibrary>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The library loads on the first call, and the static keeps the one handle for the whole run, so
// the addresses that op() resolves stay valid from benchmark to benchmark. Later calls find
// isLoaded() true and skip the load.
QLibrary &model()
{
    static QLibrary lib(QString::fromUtf8(LNGSIM_MODEL_PATH));
    if (!lib.isLoaded() && !lib.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", LNGSIM_MODEL_PATH,
                     qPrintable(lib.errorString()));
        // A failed load ends the whole process, so the benchmarks of the core that would have
        // followed do not run either.
        std::exit(1);
    }
    return lib;
}

// F must be the pointer type that belongs to the named operation. resolve() gives an untyped
// address and the cast checks nothing, so a ModelOp type paired with another operation's name
// still compiles and goes wrong only when called.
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

// Each call reads the pressure and fills its own fields. The callers do this before their timed
// loops, so neither the symbol lookups nor the saturation calls count in their figures.
Sat sat(float P)
{
    // The values go in by position, so the pressure must stay the first field of Sat.
    Sat s{P, 0, 0, 0, 0, 0};
    op<ModelOp::get_Tsat>("get_Tsat")(&s.P, &s.Tsat);
    op<ModelOp::get_hf_hfg>("get_hf_hfg")(&s.P, &s.hf, &s.hfg);
    op<ModelOp::get_sf_sfg>("get_sf_sfg")(&s.P, &s.sf, &s.sfg);
    return s;
}

void BM_get_Psat(benchmark::State &state)
{
    auto f = op<ModelOp::get_Psat>("get_Psat");
    // T is the input here and P the result, although P comes first in the call, as it does in
    // get_Tsat. Saturation at 250.3 degC is close to 40 bar, so this benchmark and the next work
    // at nearly the same point.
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
    // Arg(0) is the superheated case and Arg(1) the wet one. At 0.05 bar hf is about 138 and hfg
    // about 2423, so 2254 lies between hf and hf + hfg (about 2561): a wet state, roughly 87% dry.
    const bool wet = state.range(0) != 0;
    Sat s = sat(wet ? 0.05f : 62.09f);
    float h = wet ? 2254.0f : 3427.0f, T = 0, x = 0, cp = 0;
    for (auto _ : state) {
        // The arguments stand in the same order as for get_Hsteam, but here h is given and T is
        // read back.
        f(&s.P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_get_Tsteam)->Arg(0)->Arg(1);

void BM_get_ssteam(benchmark::State &state)
{
    auto f = op<ModelOp::get_ssteam>("get_ssteam");
    // The entropy call takes sf and sfg where the enthalpy calls take hf and hfg; sat() fills both
    // pairs.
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
    // The core works in MPa and kelvin, the library in bar and degC: 62.09 bar is 6.209, 503.7
    // degC is 776.85 and 120 degC is 393.15.
    double p = 6.209, T = steam ? 776.85 : 393.15;
    for (auto _ : state) {
        // This makes the compiler assume p may have changed, so it cannot work out the result once
        // and reuse it on every pass.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::h_pT(p, T));
    }
}
BENCHMARK(BM_core_h_pT)->Arg(0)->Arg(1);

// Forward call giving h, s and cp: feed water at 120 degC and HP inlet steam,
// both at 62.09 bar; Arg(2) is the reference's full evaluation.
void BM_core_hsc(benchmark::State &state)
{
    const bool steam = state.range(0) != 0;
    double p = 6.209, T = steam ? 776.85 : 393.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        const if97::Hsc r = steam ? if97::region2_hsc(p, T) : if97::region1_hsc(p, T);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_core_hsc)->Arg(0)->Arg(1);

void BM_reference_forward(benchmark::State &state)
{
    const bool steam = state.range(0) != 0;
    double p = 6.209, T = steam ? 776.85 : 393.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        // The states are those of BM_core_hsc, so the two sets of figures can be set side by side.
        const auto r = steam ? if97_reference::region2(p, T) : if97_reference::region1(p, T);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_reference_forward)->Arg(0)->Arg(1);

// Refined T(p,h): region 1 (feed water), 2a (LP bleed, 1.718 bar), 2b (HP
// inlet, 62.09 bar), 2c (160 bar near saturation); and refined T(p,s) of
// region 1.
struct Backward {
    const char *name;
    double p, T;
    // The benchmarks test only for 1; any other value takes the region 2 functions. 2a, 2b and 2c
    // all carry 2, since the backward call gets no sub-region from here.
    int region;
};
// The benchmark argument indexes this table. A row added here runs only if both DenseRange(0, 3)
// registrations are extended as well.
const Backward backward[] = {
    {"1", 6.209, 393.15, 1}, {"2a", 0.1718, 612.65, 2}, {"2b", 6.209, 776.85, 2},
    {"2c", 16.0, 640.0, 2},
};

void BM_core_T_ph(benchmark::State &state)
{
    const Backward &c = backward[state.range(0)];
    double p = c.p;
    // The enthalpy comes from the forward equation at the row's temperature, outside the timing,
    // so the backward call has a known answer: c.T.
    const double h = c.region == 1 ? if97::region1(c.p, c.T).h : if97::region2(c.p, c.T).h;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(c.region == 1 ? if97::t_ph_region1_exact(p, h)
                                               : if97::t_ph_region2_exact(p, h));
    }
    state.SetLabel(c.name);
}
BENCHMARK(BM_core_T_ph)->DenseRange(0, 3);

void BM_reference_T_ph(benchmark::State &state)
{
    const Backward &c = backward[state.range(0)];
    double p = c.p;
    // The core's forward call is used here too, so both backward solvers start from exactly the
    // same enthalpy.
    const double h = c.region == 1 ? if97::region1(c.p, c.T).h : if97::region2(c.p, c.T).h;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(c.region == 1 ? if97_reference::t_ph_region1_exact(p, h)
                                               : if97_reference::t_ph_region2_exact(p, h));
    }
    state.SetLabel(c.name);
}
BENCHMARK(BM_reference_T_ph)->DenseRange(0, 3);

void BM_core_T_ps_region1(benchmark::State &state)
{
    double p = 6.209;
    const double s = if97::region1(p, 393.15).s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::t_ps_region1_exact(p, s));
    }
}
BENCHMARK(BM_core_T_ps_region1);

// The plant-unit operations of the core and of the reference, on the states
// of the library benchmarks above: Arg(0) fast, Arg(1) reference.
template <typename Core>
void plantOps(benchmark::State &state, int which)
{
    // Both saturated states are found before the loop, so cases 3 to 6 time only the state call;
    // case 2 times the saturation call itself.
    const typename Core::Saturation s62 = Core::saturation(62.09);
    const typename Core::Saturation s005 = Core::saturation(0.05);
    double P = 62.09, P2 = 0.05, T = 503.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(P2);
        switch (which) {
        case 0: benchmark::DoNotOptimize(Core::Psat(250.3)); break;
        case 1: benchmark::DoNotOptimize(Core::Tsat(P)); break;
        case 2: benchmark::DoNotOptimize(Core::saturation(P)); break;
        case 3: benchmark::DoNotOptimize(Core::hsteam(P, s62.Tsat, s62.hf, s62.hfg, T, 1.0)); break;
        case 4: benchmark::DoNotOptimize(Core::tsteam(P, s62.Tsat, 3427.0, s62.hf, s62.hfg)); break;
        // The wet case needs P2 together with s005. Pressure and saturation values must belong to
        // the same state.
        case 5: benchmark::DoNotOptimize(Core::tsteam(P2, s005.Tsat, 2254.0, s005.hf, s005.hfg)); break;
        case 6: benchmark::DoNotOptimize(Core::ssteam(P, s62.Tsat, s62.sf, s62.sfg, T, 1.0)); break;
        }
    }
}

// plantOps needs a type as its template argument and if97::plant is a namespace, so this wraps its
// functions as static members. The parameters are all double, so two swapped in a forwarding call
// would still compile.
struct FastPlant {
    using Saturation = if97::plant::Saturation;
    static double Psat(double T) { return if97::plant::Psat(T); }
    static double Tsat(double P) { return if97::plant::Tsat(P); }
    static Saturation saturation(double P) { return if97::plant::saturation(P); }
    static auto hsteam(double P, double Ts, double hf, double hfg, double T, double x)
    {
        return if97::plant::hsteam(P, Ts, hf, hfg, T, x);
    }
    static auto tsteam(double P, double Ts, double h, double hf, double hfg)
    {
        return if97::plant::tsteam(P, Ts, h, hf, hfg);
    }
    static auto ssteam(double P, double Ts, double sf, double sfg, double T, double x)
    {
        return if97::plant::ssteam(P, Ts, sf, sfg, T, x);
    }
};

// The names and parameter orders must match FastPlant, because plantOps calls both through the
// same code.
struct ReferencePlant {
    using Saturation = if97_reference::plant::Saturation;
    static double Psat(double T) { return if97_reference::plant::Psat(T); }
    static double Tsat(double P) { return if97_reference::plant::Tsat(P); }
    static Saturation saturation(double P) { return if97_reference::plant::saturation(P); }
    static auto hsteam(double P, double Ts, double hf, double hfg, double T, double x)
    {
        return if97_reference::plant::hsteam(P, Ts, hf, hfg, T, x);
    }
    static auto tsteam(double P, double Ts, double h, double hf, double hfg)
    {
        return if97_reference::plant::tsteam(P, Ts, h, hf, hfg);
    }
    static auto ssteam(double P, double Ts, double sf, double sfg, double T, double x)
    {
        return if97_reference::plant::ssteam(P, Ts, sf, sfg, T, x);
    }
};

// The order follows the case numbers in plantOps. A new operation needs a case, a name here and a
// value in the ArgsProduct list.
const char *const opNames[] = {"Psat",          "Tsat",          "hf_hfg+sf_sfg", "Hsteam",
                               "Tsteam steam",  "Tsteam wet",    "ssteam"};

void BM_plant_op(benchmark::State &state)
{
    // The first argument picks the operation and the second the implementation, so 4 with 1 runs
    // tsteam on the reference and is labelled "Tsteam steam reference".
    const int which = static_cast<int>(state.range(0));
    if (state.range(1) == 0)
        plantOps<FastPlant>(state, which);
    else
        plantOps<ReferencePlant>(state, which);
    state.SetLabel(std::string(opNames[which]) + (state.range(1) == 0 ? " fast" : " reference"));
}
// Seven operations on two implementations give fourteen runs.
BENCHMARK(BM_plant_op)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}});

} // namespace

// The model library is loaded only when a get_ benchmark first asks for it, so a filter that
// selects just the core and reference benchmarks runs without it.
BENCHMARK_MAIN();
