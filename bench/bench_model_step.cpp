// One 250 ms step of the stand-in plant model, loaded as the program loads it,
// and the read-out that follows every step.
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

bool Load()
{
    static const bool loaded = [] {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        QString error;
        if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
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

void BM_ModelStep(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
    for (auto _ : state)
        Step_Once();
}
BENCHMARK(BM_ModelStep);

void BM_ModelStepAndReadOut(benchmark::State &state)
{
    if (!Load()) {
        state.SkipWithError("model library not loaded");
        return;
    }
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
