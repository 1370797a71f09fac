// One whole tick of the host's model timer on the stand-in model: group
// rebuild, model step, LNG step every second tick, read-out, derivations,
// shared memory, alarm scan and relay byte; with the model step, without it
// (the step replaced by a no-op), and halted.
#include "AlarmTable.h"
#include "GroupTables.h"
#include "LNGModel.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "Paths.h"
#include "Scratch_Data.h"
#include "PlantArrays.h"
#include "RelayCard.h"
#include "SharedMemory.h"
#include "StationState.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The function table as the library gave it, kept so that each benchmark can install a known table
// whatever ran before it.
ModelApi withStep;

// Runs its body once for the whole process, since the three benchmarks share one loaded model and
// one set of plant arrays. ready is set only at the very end, so after a failed load the next
// benchmark tries again instead of running on a half-made host.
bool Prepare() {
    static bool ready = false;
    if (ready)
        return true;
    const QString data = Scratch_Data();
    // Static because the folders and the snapshot variables set below keep pointing into it after
    // this function returns; it is removed at program exit.
    static QTemporaryDir station;
    Paths::Folders folders;
    folders.stationDir = station.path();
    folders.installDir = data + QStringLiteral("/install");
    folders.networkDir = station.path();
    folders.modelLibrary = QStringLiteral(LNGSIM_MODEL_PATH);
    Paths::Set_Folders(folders);
    qputenv("LNGMODEL_SNAP_DIR", station.path().toLocal8Bit());
    qputenv("LNGMODEL_SHARED_SNAP_DIR", station.path().toLocal8Bit());
    QString error;
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    withStep = Model();
    Install_Alarm_Cycle_Hooks();
    Install_LNG_Cycle_Hooks();
    Read_Alarm_Text_File();

    // A stand-alone host, initialised, then running past the first four ticks.
    This_PC_number = 0;
    Host_PC = -1;
    Networked = 0;
    Relay_Card_Handle = 0; // the no-card driver takes the byte and drops it
    share_memory(255, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);
    // Raised for INIT_VRX and the first step, then cleared below, so that no timed tick starts
    // with them set.
    for (uint8_t &f : Model_Init_Flags)
        f = 255;
    Model().INIT_VRX();
    Step_Model();
    for (uint8_t &f : Model_Init_Flags)
        f = 0;
    Fill_Push_Button_Tables();
    Run_Flag_A = Run_Flag_B = 255;
    Run_Tick_Count = 10;
    ready = true;
    return true;
}

// Nothing is reset between iterations: the plant runs on from tick to tick, and the reported time
// is the mean of ticks with and without the LNG step.
void Ticks(benchmark::State &state) {
    for (auto _ : state) {
        Model_Cycle_Tick();
        benchmark::DoNotOptimize(STEAM_reals[0]);
    }
}

void BM_HostTick_WithModelStep(benchmark::State &state) {
    if (!Prepare())
        return state.SkipWithError("stand-in model not loaded");
    Set_Model_Api(withStep);
    Run_Flag_A = Run_Flag_B = 255;
    Ticks(state);
}

void BM_HostTick_ModelStepExcluded(benchmark::State &state) {
    if (!Prepare())
        return state.SkipWithError("stand-in model not loaded");
    // Changes a copy, so withStep keeps the real step. Only this one entry is replaced; the
    // read-out still calls the library, and the difference from the benchmark above is roughly the
    // cost of the step.
    ModelApi noStep = withStep;
    noStep.D_MODEL_VRX = [](uint8_t *, uint8_t *, uint8_t *, uint8_t *, uint8_t *, uint8_t *,
                            uint8_t *, uint8_t *, uint8_t *, uint8_t *, uint8_t *, uint8_t *,
                            uint8_t *, uint8_t *) {};
    Set_Model_Api(noStep);
    Run_Flag_A = Run_Flag_B = 255;
    Ticks(state);
    Set_Model_Api(withStep);
}

void BM_HostTick_Halted(benchmark::State &state) {
    if (!Prepare())
        return state.SkipWithError("stand-in model not loaded");
    Set_Model_Api(withStep);
    Run_Flag_A = Run_Flag_B = 0;
    Ticks(state);
    // Leaves the host running again, as Prepare left it.
    Run_Flag_A = Run_Flag_B = 255;
}

} // namespace

BENCHMARK(BM_HostTick_WithModelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostTick_ModelStepExcluded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostTick_Halted)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
