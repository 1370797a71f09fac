// The turbo-alternator section on the stand-in at sea: one 500 ms refresh of
// Main_SB_Gauges (thirteen gauges, three power-factor meters, both knobs
// re-synced and sent back), without and with the window painted, and one 50 ms tick of the phasor synchroscope
// window on line with all six phasor lines and its captions, the window
// painted at once, the incoming machine live and slipping.
#include "Menus_form.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "VRXmodule.h"

#include "electrical/Main_SB_Gauges.h"
#include "electrical/frm_synch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

bool Plant_At_Sea(benchmark::State &state)
{
    qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR "/data/install/model"));
    QString error;
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return false;
    }
    Install_VRX_Hooks();
    Model().INIT_VRX();
    Fill_Push_Button_Tables();
    Run_Flag_A = Run_Flag_B = 255;
    for (int i = 0; i < 6; ++i)
        Model_Cycle_Tick();
    Register_Framework_Windows();
    Register_Popup_Controls();
    Register_Plant_Panels();
    Load_Panel(QStringLiteral("Menus_form"));
    return true;
}

void Done()
{
    Unload_Every_Window();
    QCoreApplication::processEvents();
}

// painted: 1 also paints the window after each refresh.
void BM_Main_SB_Gauges_Refresh(benchmark::State &state)
{
    const bool painted = state.range(0) != 0;
    if (!Plant_At_Sea(state))
        return;
    auto *panel = qobject_cast<Main_SB_Gauges *>(Load_Panel(QStringLiteral("Main_SB_Gauges")));
    if (!panel) {
        state.SkipWithError("no Main_SB_Gauges");
        return;
    }
    Show_And_Start(panel);
    QCoreApplication::processEvents();
    Enable_Timer1(panel, false); // the benchmark gives the refreshes
    for (auto _ : state) {
        Pot_Changed[44] = Pot_Changed[45] = -1;
        emit panel->Timer1->fired();
        if (painted)
            panel->repaint();
    }
    Done();
}
BENCHMARK(BM_Main_SB_Gauges_Refresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_frm_synch_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    auto *w = qobject_cast<frm_synch *>(Load_Panel(QStringLiteral("frm_synch")));
    if (!w) {
        state.SkipWithError("no frm_synch");
        return;
    }
    w->show();
    QCoreApplication::processEvents();
    w->Timer1->setEnabled(false);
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
    Done();
}
BENCHMARK(BM_frm_synch_Tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
