// Start-up of a stand-alone station up to the moment Accept can show: the
// start-up window's load step, then its pre-load, which loads the menus, the
// host window (model initialised) and every panel hidden. Runs offscreen on
// the shipped station files and the stand-in model.
#include "Alarm_Windows.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "Register_Windows.h"
#include "Paths.h"
#include "Scratch_Data.h"
#include "StationState.h"
#include "Trend_Windows.h"
#include "frm_intro_LNG.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_StartUpToAccept(benchmark::State &state)
{
    const QString data = Scratch_Data();
    Paths::Configure({"bench", "--station-dir", data + "/station", "--install-dir",
                      data + "/install", "--network-dir", data + "/network"});
    QString error;
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    Register_All_Windows();
    for (auto _ : state) {
        Reset_Station_State();
        auto *intro = new frm_intro_LNG;
        intro->Form_Load({});
        intro->show();
        intro->Timer3_Timer();
        intro->Timer1_Timer();
        state.PauseTiming();
        if (intro->Accept[0]->isHidden() || !Panel("frm_HOST_NOT_MDI") || !Panel("Alarm_LOG")) {
            state.SkipWithError("the pre-load did not finish");
            break;
        }
        state.counters["windows"] = double(Open_Windows().size());
        delete intro;
        Unload_Every_Window();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToAccept)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The event loop the program's main chooses (app/main.cpp).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    // Message boxes go to standard error rather than waiting for an answer.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
