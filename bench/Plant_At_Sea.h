#pragma once
// The setting every panel benchmark starts from: the folders in a scratch copy
// of data/ (Scratch_Data.h), the stand-in model library loaded as the program
// loads it, the plant initialised and run a few ticks (as it stands at sea),
// the windows registered and the menu loaded; then the panel under test shown
// with its Timer1 stopped, so that the benchmark gives the refreshes itself.
#include "Scratch_Data.h"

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

// The model loaded, initialised and run six ticks; false (the benchmark
// skipped with the loader's error) where the library does not load.
inline bool Plant_At_Sea(QString *error)
{
    Use_Scratch_Folders();
    qputenv("LNGMODEL_DATA_DIR", (Scratch_Data() + QStringLiteral("/install/model")).toLocal8Bit());
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), error))
        return false;
    Install_VRX_Hooks();
    Model().INIT_VRX();
    Fill_Push_Button_Tables();
    Run_Flag_A = Run_Flag_B = 255;
    for (int i = 0; i < 6; ++i)
        Model_Cycle_Tick();
    return true;
}

inline bool Plant_At_Sea(benchmark::State &state)
{
    QString error;
    if (Plant_At_Sea(&error))
        return true;
    state.SkipWithError(error.toStdString().c_str());
    return false;
}

// Every window registered and the menu loaded, as the program does before
// it shows the first panel.
inline void Register_Windows_And_Menu()
{
    Register_Framework_Windows();
    Register_Popup_Controls();
    Register_Plant_Panels();
    Load_Panel(QStringLiteral("Menus_form"));
}

// The panel loaded and shown; its Timer1 stopped unless keep_timer1.
inline QWidget *Show_Panel(const QString &name, bool keep_timer1 = false)
{
    QWidget *panel = Load_Panel(name);
    if (!panel)
        return nullptr;
    Show_And_Start(panel);
    if (!keep_timer1)
        Enable_Timer1(panel, false);
    return panel;
}

// All of the above: the plant at sea and the named panel shown with its
// Timer1 stopped; nullptr (the benchmark skipped) where either fails.
inline QWidget *Panel_At_Sea(benchmark::State &state, const QString &name,
                             bool keep_timer1 = false)
{
    if (!Plant_At_Sea(state))
        return nullptr;
    Register_Windows_And_Menu();
    QWidget *panel = Show_Panel(name, keep_timer1);
    if (!panel)
        state.SkipWithError(("no " + name).toStdString().c_str());
    return panel;
}

// The windows unloaded and their deferred deletions run.
inline void Unload_All()
{
    Unload_Every_Window();
    QCoreApplication::processEvents();
}

// The benchmark program's main: offscreen, one application for all runs.
inline int Run_Benchmarks_Offscreen(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
