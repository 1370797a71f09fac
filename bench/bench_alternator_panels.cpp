// One refresh of the turbo alternators' local panel SSTG_NEW on the stand-in
// at sea, shown offscreen and painted: with the speeds, openings and the
// regulators' states changing at every refresh, and with nothing changing.
#include "Plant_At_Sea.h"

namespace {

void Refresh(benchmark::State &state, bool changing)
{
    QWidget *panel = Panel_At_Sea(state, QStringLiteral("SSTG_NEW"));
    if (!panel)
        return;
    QCoreApplication::processEvents();
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    bool flip = false;
    for (auto _ : state) {
        if (changing) {
            flip = !flip;
            STEAM_reals[46] = STEAM_reals[47] = flip ? 3000.0f : 7200.0f;
            STEAM_reals[392] = STEAM_reals[297] = flip ? 20.0f : 68.0f;
            State_String[310] = State_String[311] = flip ? '2' : '3';
        }
        emit timer->fired();
        QCoreApplication::processEvents(); // what the refresh changed paints
    }
    Unload_All();
}

void BM_SSTG_NEW_Refresh_Changing(benchmark::State &state)
{
    Refresh(state, true);
}
BENCHMARK(BM_SSTG_NEW_Refresh_Changing)->Unit(benchmark::kMicrosecond);

void BM_SSTG_NEW_Refresh_None_Changing(benchmark::State &state)
{
    Refresh(state, false);
}
BENCHMARK(BM_SSTG_NEW_Refresh_None_Changing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
