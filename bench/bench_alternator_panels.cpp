// One refresh of the turbo alternators' local panel SSTG_NEW on the stand-in
// at sea, shown offscreen and painted: with the speeds, openings and the
// regulators' states changing at every refresh, and with nothing changing.
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VRXmodule.h"

#include "Menus_form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QWidget *SSTG_At_Sea(benchmark::State &state)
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
    QWidget *panel = Load_Panel(QStringLiteral("SSTG_NEW"));
    Show_And_Start(panel);
    Enable_Timer1(panel, false); // the benchmark gives the refreshes
    QCoreApplication::processEvents();
    return panel;
}

void Refresh(benchmark::State &state, bool changing)
{
    QWidget *panel = SSTG_At_Sea(state);
    if (!panel)
        return;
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
    Unload_Every_Window();
    QCoreApplication::processEvents();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
