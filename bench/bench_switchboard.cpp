// The diesel-alternator section of the main switchboard on the stand-in at
// sea: one 500 ms refresh (selector, knob, meters, breaker, switches, earths)
// and one 50 ms synchroscope tick with the dial painted at once, the
// incoming machine live and slipping, so the pointer moves every tick.
#include "GaugeCtl.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "Synchroscope.h"
#include "VRXmodule.h"

#include "electrical/Main_SB_SSDG.h"
#include "electrical/Switchboard_Section.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

Main_SB_SSDG *Section_At_Sea(benchmark::State &state)
{
    qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR "/data/install/model"));
    QString error;
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return nullptr;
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
    auto *panel = qobject_cast<Main_SB_SSDG *>(Load_Panel(QStringLiteral("Main_SB_SSDG")));
    if (!panel) {
        state.SkipWithError("no Main_SB_SSDG");
        return nullptr;
    }
    Show_And_Start(panel);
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

void Done()
{
    Unload_Every_Window();
    QCoreApplication::processEvents();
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
    Done();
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
    Done();
}
BENCHMARK(BM_Synchroscope_Tick_And_Dial)->Unit(benchmark::kMicrosecond);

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
