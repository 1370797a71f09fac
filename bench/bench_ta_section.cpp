// The turbo-alternator section on the stand-in at sea: one 500 ms refresh of
// Main_SB_Gauges (thirteen gauges, three power-factor meters, both knobs
// re-synced and sent back), without and with the window painted, and one
// 50 ms tick of the phasor synchroscope window on line with all six phasor
// lines and its captions, the window painted at once, the incoming machine
// live and slipping.
#include "Plant_At_Sea.h"

#include "StationState.h"

#include "electrical/Main_SB_Gauges.h"
#include "electrical/frm_synch.h"

namespace {

// painted: 1 also paints the window after each refresh.
void BM_Main_SB_Gauges_Refresh(benchmark::State &state)
{
    const bool painted = state.range(0) != 0;
    auto *panel = qobject_cast<Main_SB_Gauges *>(
        Panel_At_Sea(state, QStringLiteral("Main_SB_Gauges")));
    if (!panel)
        return;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Pot_Changed[44] = Pot_Changed[45] = -1;
        emit panel->Timer1->fired();
        if (painted)
            panel->repaint();
    }
    Unload_All();
}
BENCHMARK(BM_Main_SB_Gauges_Refresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_frm_synch_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    Register_Windows_And_Menu();
    auto *w = qobject_cast<frm_synch *>(Load_Panel(QStringLiteral("frm_synch")));
    if (!w) {
        state.SkipWithError("no frm_synch");
        return;
    }
    w->show();
    QCoreApplication::processEvents();
    w->Timer1->setEnabled(false); // the benchmark gives the ticks
    frm_synch::Scope_on_line = -1;
    frm_synch::Phasor_view = 0;
    w->setup_screen();
    // An incoming machine live, 0.3 Hz fast of the busbar, followed.
    STEAM_reals[714] = 450;
    STEAM_reals[715] = 60.3f;
    VRX_logicals[9] = VRX_logicals[10] = VRX_logicals[13] = VRX_logicals[19] = 255;
    for (auto _ : state) {
        w->Timer1_Tick();
        w->repaint();
    }
    Unload_All();
}
BENCHMARK(BM_frm_synch_Tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
