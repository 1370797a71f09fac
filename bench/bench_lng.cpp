// The LNG plant's step from the shipped cold state, in normal time (one
// balance pass) and at x1000 (1000 passes a step), and the snapshot file
// taken and loaded whole.
#include "LNGModel.h"
#include "LNGState.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *Scratch = nullptr;

// A scratch installation holding only the shipped slot 30.
void Prepare()
{
    if (Scratch)
        return;
    Scratch = new QTemporaryDir;
    const QString snapshots = Scratch->path() + QStringLiteral("/Snapshots");
    QDir().mkpath(snapshots);
    QFile::copy(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/Snapshots/LNG_SNAP_30.txt"),
                snapshots + QStringLiteral("/LNG_SNAP_30.txt"));
    Paths::Folders folders;
    folders.stationDir = folders.installDir = folders.networkDir = Scratch->path();
    Paths::Set_Folders(folders);
    Networked = 0;
}

void Cold_Start(int16_t fastTime)
{
    Prepare();
    Init_LNG_Model();
    STEAM_reals[57] = 20;
    Fast_Time_Mode = fastTime;
}

void BM_Run_LNG_Model(benchmark::State &state)
{
    Cold_Start(int16_t(state.range(0)));
    for (auto _ : state)
        Run_LNG_Model();
    state.counters["passes"] = LNG_Loop_Count;
}
BENCHMARK(BM_Run_LNG_Model)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Take_LNG_Snap(benchmark::State &state)
{
    Cold_Start(0);
    for (auto _ : state)
        Take_LNG_Snap(7);
}
BENCHMARK(BM_Take_LNG_Snap)->Unit(benchmark::kMicrosecond);

void BM_Load_LNG_Snap(benchmark::State &state)
{
    Cold_Start(0);
    Take_LNG_Snap(7);
    for (auto _ : state)
        Load_LNG_Snap(7);
}
BENCHMARK(BM_Load_LNG_Snap)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
