// The diesel-alternator section of the main switchboard on the stand-in at
// sea: one 500 ms refresh (selector, knob, meters, breaker, switches, earths)
// and one 50 ms synchroscope tick with the dial painted at once, the
// incoming machine live and slipping, so the pointer moves every tick.
#include "Plant_At_Sea.h"

#include "GaugeCtl.h"
#include "StationState.h"
#include "Synchroscope.h"

#include "electrical/Main_SB_SSDG.h"
#include "electrical/Switchboard_Section.h"

namespace {

Main_SB_SSDG *Section_At_Sea(benchmark::State &state)
{
    auto *panel = qobject_cast<Main_SB_SSDG *>(
        Panel_At_Sea(state, QStringLiteral("Main_SB_SSDG"), true));
    if (!panel)
        return nullptr;
    QCoreApplication::processEvents();
    // The benchmark gives the ticks (no events run between them); Timer1
    // stays enabled for the synchroscope, which ticks only while it is.
    panel->Section->Timer3->setEnabled(false);
    // The D/A live on its own, 0.3 Hz fast of the busbar, synchroscope on.
    STEAM_reals[714] = 450;
    STEAM_reals[715] = 60.3f;
    VRX_logicals[9] = VRX_logicals[10] = VRX_logicals[12] = VRX_logicals[19] = 255;
    return panel;
}

void BM_Main_SB_SSDG_Refresh(benchmark::State &state)
{
    Main_SB_SSDG *panel = Section_At_Sea(state);
    if (!panel)
        return;
    Enable_Timer1(panel, false);
    for (auto _ : state) {
        Pot_Changed[46] = -1; // the knob re-synced and sent back too
        emit panel->Timer1->fired();
    }
    Unload_All();
}
BENCHMARK(BM_Main_SB_SSDG_Refresh)->Unit(benchmark::kMicrosecond);

void BM_Synchroscope_Tick_And_Dial(benchmark::State &state)
{
    Main_SB_SSDG *panel = Section_At_Sea(state);
    if (!panel)
        return;
    GaugeCtl *dial = panel->Section->Gauge_SYNCH;
    for (auto _ : state) {
        panel->Section->Timer3_Timer();
        dial->repaint();
    }
    Unload_All();
}
BENCHMARK(BM_Synchroscope_Tick_And_Dial)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
