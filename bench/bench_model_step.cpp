// One 250 ms step of the stand-in plant model, loaded as the program loads it,
// in normal and in fast time (the balances ten times a step), and the read-out
// that follows every step. LNGSIM_MODEL_LIBRARY names another build of the
// model to measure beside this one, and LNGMODEL_DATA_DIR its initial
// condition.
//
// Instructions a step, as model/README.md gives them: valgrind --tool=callgrind
// --toggle-collect=D_MODEL_VRX, the total over the calls to D_MODEL_VRX.
// valgrind 3.19 cannot read the debug information of a RelWithDebInfo build
// (split into .dwo files, with a gdb index): it measures copies of the
// benchmark and the library made by objcopy --strip-debug, which keep their
// symbols.
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

bool Load()
{
    static const bool loaded = [] {
        // The shipped initial condition, unless LNGMODEL_DATA_DIR names
        // another (that of the other build's own tree).
        if (qEnvironmentVariableIsEmpty("LNGMODEL_DATA_DIR"))
            qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        QString path = qEnvironmentVariable("LNGSIM_MODEL_LIBRARY");
        if (path.isEmpty())
            path = QStringLiteral(LNGSIM_MODEL_PATH);
        QString error;
        if (!Load_Model_Library(path, &error))
            return false;
        Model().INIT_VRX();
        return true;
    }();
    return loaded;
}

void Step_Once()
{
    uint8_t f[14] = {};
    f[10] = f[11] = 255;
    Model().D_MODEL_VRX(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                        &f[10], &f[11], &f[12], &f[13]);
}

// The instructor's "Normal Time" or "Fast Time" (logical 5).
void Set_Fast_Time(bool fast)
{
    int16_t logical = 5;
    uint8_t value = fast ? 255 : 0;
    Model().set_STEAM_logicals(&logical, &value);
}

void BM_ModelStep(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    Set_Fast_Time(false);
    for (auto _ : state)
        Step_Once();
}
BENCHMARK(BM_ModelStep);

void BM_ModelStepFastTime(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    Set_Fast_Time(true);
    for (auto _ : state)
        Step_Once();
    Set_Fast_Time(false);
}
BENCHMARK(BM_ModelStepFastTime);

void BM_ModelStepAndReadOut(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    Set_Fast_Time(false);
    for (auto _ : state) {
        Step_Once();
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
        benchmark::DoNotOptimize(STEAM_reals[0]);
    }
}
BENCHMARK(BM_ModelStepAndReadOut);

} // namespace

BENCHMARK_MAIN();
