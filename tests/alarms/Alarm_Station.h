#pragma once
// The fixture of the alarm window tests: a temporary installation, the alarm
// windows registered, and a stand-alone station whose stand-in plant model is
// loaded the way the program loads it and stepped by the model cycle's own
// tick, so that a fault inserted through the command path raises its alarm
// in the active list as in the program.
#include "AlarmLog.h"
#include "AlarmTable.h"
#include "Alarm_Windows.h"
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "List_Clicks.h"
#include "Log_List.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "StationState.h"
#include "TempInstall.h"

#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

class Alarm_Station : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool loaded = false;
        if (!loaded) {
            QString error;
            loaded = Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error);
            ASSERT_TRUE(loaded) << error.toStdString();
        }
        qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(install.installDir() + "/model"));
        qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(install.installDir() + "/Snapshots"));
        Reset_Station_State();
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Clear_Plant_Arrays();
        Clear_Alarm_Table();
        Instructor_PC = -1;
        English_Language = 255;
        SI_Units = 0;
        Press_Factor = 14.502f;
        Clear_Alarm_Log_File();
        Register_Alarm_Windows();
        Install_Alarm_Cycle_Hooks();
    }

    void TearDown() override
    {
        Unload_Every_Window();
        Reset_Model_Cycle_State();
        Reset_Station_State();
        Clear_Alarm_Table();
        SI_Units = 0;
        Press_Factor = 14.502f;
        English_Language = 0;
    }

    // Initialises the stand-in and runs the cycle up to its first read-out.
    void Start_Plant()
    {
        Model().INIT_VRX();
        Run_Flag_A = Run_Flag_B = 255;
        Tick(5);
    }

    // n ticks of the model timer.
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Model_Cycle_Tick();
    }

    // The window of that name, loaded and shown with its Timer1 running, as a
    // menu opens it.
    template <class T>
    static T *Open(const char *name)
    {
        auto *w = qobject_cast<T *>(Load_Panel(QString::fromLatin1(name)));
        if (w)
            Show_And_Start(w);
        return w;
    }

    static QStringList Rows(const QListWidget *list) { return List_Rows(list); }
    static QStringList Rows(const Log_List *list) { return list->Rows(); }

    // Inserts (on) or clears fault f through the command path.
    void Fault(int16_t f, bool on) { Send_Fault(on ? 1 : 0, f); }

    TempInstall install;
    RecordingMessageBox boxes;
};
