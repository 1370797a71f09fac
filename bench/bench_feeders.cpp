// One refresh of the main distribution board Main_SB_1_2 on the stand-in at
// sea, shown offscreen and painted: with every one of the 48 feeders changing
// (closed and tripped in turn: handle and lamp both redrawn) and with none.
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

QWidget *Feeders_At_Sea(benchmark::State &state)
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
    QWidget *panel = Load_Panel(QStringLiteral("Main_SB_1_2"));
    Show_And_Start(panel);
    Enable_Timer1(panel, false); // the benchmark gives the refreshes
    QCoreApplication::processEvents();
    return panel;
}

void Refresh(benchmark::State &state, bool changing)
{
    QWidget *panel = Feeders_At_Sea(state);
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    char c = '1';
    for (auto _ : state) {
        if (changing) {
            c = c == '1' ? '2' : '1';
            for (int i = 0; i < 48; ++i)
                State_String[433 + i] = c;
        }
        emit timer->fired();
        QCoreApplication::processEvents(); // the redrawn handles and lamps paint
    }
    Unload_Every_Window();
    QCoreApplication::processEvents();
}

void BM_Main_SB_1_2_Refresh_Every_Feeder_Changing(benchmark::State &state)
{
    Refresh(state, true);
}
BENCHMARK(BM_Main_SB_1_2_Refresh_Every_Feeder_Changing)->Unit(benchmark::kMicrosecond);

void BM_Main_SB_1_2_Refresh_None_Changing(benchmark::State &state)
{
    Refresh(state, false);
}
BENCHMARK(BM_Main_SB_1_2_Refresh_None_Changing)->Unit(benchmark::kMicrosecond);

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
