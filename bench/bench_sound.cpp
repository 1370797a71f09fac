// One running tick of the sound engine on OpenAL Soft's null device: the
// triggers and about 80 operations on the twenty channels, with the plant at
// sea (turbo alternators, shaft, pump, fans and feed pumps sounding).
#include "PlantArrays.h"
#include "SoundConfig.h"
#include "SoundOpenAL.h"
#include "Sound_Windows.h"
#include "Sounds.h"
#include "StationState.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

void At_Sea()
{
    std::memset(State_String, '0', sizeof State_String);
    State_String[254] = '3'; // FD fan 1
    State_String[266] = '2'; // FD fan 2
    STEAM_reals[46] = STEAM_reals[47] = 7200;
    STEAM_reals[80] = 82;
    STEAM_reals[398] = STEAM_reals[399] = 0.9f;
    STEAM_logicals[100] = 255;
}

void BM_SoundWhenModelRunning(benchmark::State &state)
{
    OpenAL_Sound_Control al;
    Install_Sound_Control(&al);
    Install_Sound_Hooks();
    Sound_Engine_Hooks().Load_Sound_Window = nullptr;
    Sounds_On = 255;
    InitialiseSounds();
    if (al.Error_Code() != 0) {
        state.SkipWithError("the null sound device did not open");
        return;
    }
    At_Sea();
    SoundWhenModelRunning(); // the looping channels start
    for (auto _ : state)
        SoundWhenModelRunning();
    state.counters["channels playing"] = [&] {
        int playing = 0;
        for (int16_t n = 1; n <= Sound_Channel_Count; ++n) {
            int32_t status = 0;
            al.Channel(n);
            al.Status(status);
            playing += status;
        }
        return double(playing);
    }();
    Install_Sound_Control(nullptr);
}
BENCHMARK(BM_SoundWhenModelRunning)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
