// The LNG plant's step from the shipped cold state, in normal time (one
// balance pass) and at x1000 (1000 passes a step), the same with gas flowing
// from the tanks through both compressors to the burners and vents, and on a
// laden voyage burning 1 kg/s of boil-off gas in all four burners with every
// trip watching; the valve travel, the purge sequences, the 100 ms controls
// (also on the voyage), the burner steps, and the snapshot file taken and
// loaded whole.
#include "Laden_Voyage.h"
#include "LNGBurnerAutomation.h"
#include "LNGLightOff.h"
#include "LNGModel.h"
#include "LNGPurges.h"
#include "LNGState.h"
#include "LNGSteamDump.h"
#include "LNGValves.h"
#include "ModelCycle.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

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
    LNG_Cold_Start(fastTime);
}

void BM_Run_LNG_Model(benchmark::State &state)
{
    Cold_Start(int16_t(state.range(0)));
    for (auto _ : state)
        Run_LNG_Model();
    state.counters["passes"] = LNG_Loop_Count;
}
BENCHMARK(BM_Run_LNG_Model)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every valve from the tanks to the burners and vents open, both compressors
// running, the heater on steam, the BOG valves by hand.
void Working_Plant()
{
    for (int v : {40, 41, 42, 43, 60, 53, 54, 55, 56, 57, 19, 3, 21, 0, 23, 10, 20, 5, 8, 7, 9,
                  25, 28, 27, 29}) {
        LNG_Valve_State[v] = 3;
        LNG_Valve_Travel[v] = 2.0f;
    }
    LD_State[1] = LD_State[2] = 3;
    STEAM_reals[380] = 10;
    BOG_Valve_Position[1] = 60;
    BOG_Valve_Position[2] = 40;
    for (int i = 1; i <= 4; ++i)
        Gas_Flame[i] = -1;
}

void BM_Run_LNG_Model_Gas_Flowing(benchmark::State &state)
{
    Cold_Start(int16_t(state.range(0)));
    Working_Plant();
    for (auto _ : state)
        Run_LNG_Model();
    state.counters["passes"] = LNG_Loop_Count;
}
BENCHMARK(BM_Run_LNG_Model_Gas_Flowing)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The model step alone: the controllers stand, the voyage holds as it was.
void BM_Run_LNG_Model_Laden_Voyage(benchmark::State &state)
{
    Prepare();
    Laden_Voyage(int16_t(state.range(0)));
    state.counters["gas_kg_s"] = Gas_Flow[4] + Gas_Flow[5];
    for (auto _ : state)
        Run_LNG_Model();
    state.counters["passes"] = LNG_Loop_Count;
}
BENCHMARK(BM_Run_LNG_Model_Laden_Voyage)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Run_LNG_Controls_Laden_Voyage(benchmark::State &state)
{
    Prepare();
    Laden_Voyage(0);
    for (auto _ : state)
        Run_LNG_Controls();
}
BENCHMARK(BM_Run_LNG_Controls_Laden_Voyage)->Unit(benchmark::kNanosecond);

// Valves 0..65 stroking back and forth.
void BM_Move_LNG_Valves(benchmark::State &state)
{
    Cold_Start(0);
    int step = 0;
    for (auto _ : state) {
        if (step++ % 6 == 0) {
            for (int v = 0; v <= 65; ++v)
                (LNG_Valve_State[v] == 3 ? LNG_Valve_Close_Cmd : LNG_Valve_Open_Cmd)[v] = -1;
        }
        Move_LNG_Valves();
    }
}
BENCHMARK(BM_Move_LNG_Valves)->Unit(benchmark::kNanosecond);

// The seven purge sequences running, restarted as they end, and the
// permissives.
void BM_Purges(benchmark::State &state)
{
    Cold_Start(0);
    for (auto _ : state) {
        Main_Line_Purge_Active = -1;
        Header_Purge_Active[1] = Header_Purge_Active[2] = -1;
        for (int i = 1; i <= 4; ++i)
            Burner_Purge_Active[i] = -1;
        Run_Purge_Sequences();
        Update_Purge_Permissives();
    }
}
BENCHMARK(BM_Purges)->Unit(benchmark::kNanosecond);

// The 100 ms controls with both flow controllers in AUTO on a flowing
// plant: the purge sequences idle, the PID steps and the valve lags.
void BM_Run_LNG_Controls(benchmark::State &state)
{
    Cold_Start(0);
    Working_Plant();
    STEAM_reals[322] = 5;
    STEAM_reals[535] = STEAM_reals[536] = 120;
    for (int k = 1; k <= 2; ++k) {
        BOG_Auto[k] = -1;
        BOG_Setpoint[k] = 0.3f;
        Firing_Mode[k] = 2;
    }
    for (auto _ : state)
        Run_LNG_Controls();
}
BENCHMARK(BM_Run_LNG_Controls)->Unit(benchmark::kNanosecond);

// The burner steps of one model step with every part at work: the start
// permissives, four light-offs restarted as they end, both boilers in AUTO
// on steady DUAL with their second-burner timers running, the automatic
// purges and the steam dump on its lines.
void BM_Burner_Management(benchmark::State &state)
{
    Cold_Start(0);
    STEAM_reals[322] = 5;
    STEAM_reals[381] = 63.5f;
    STEAM_reals[193] = STEAM_reals[194] = 50;
    LNG_Valve_State[13] = 3;
    for (int i = 1; i <= 4; ++i) {
        FO_Flame[i] = -1;
        Gas_Flame[i] = i % 2 == 1 ? -1 : 0;
    }
    for (int b = 1; b <= 2; ++b) {
        Burner_Auto_Mode[b] = -1;
        Firing_Mode_Selected[b] = 2;
        BOG_Valve_Position[b] = 97;
    }
    int step = 0;
    for (auto _ : state) {
        const bool restart = step++ % 52 == 0; // a light-off lasts 51 steps
        for (int i = 1; i <= 4; ++i) {
            Burner_Gas_Start[i] = -1;
            if (restart)
                Light_Off_Timer[i] = 0;
        }
        Update_Start_Permissives();
        Burner_Light_Off();
        Burner_Auto_Step();
        Start_Auto_Purges();
        Steam_Dump_Step();
    }
}
BENCHMARK(BM_Burner_Management)->Unit(benchmark::kNanosecond);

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
