/*
 * Builds a complete instructor station around each test and takes it down again. SetUp clears the
 * shared globals, registers the windows, loads the model library and puts Model_Spy's function
 * table in front of it, then provides the snapshot list and opens the log. A test then opens the
 * dialog through the menu, clicks rows, waits for the sequence to end and checks the counters, the
 * list file or the log. TearDown unloads the windows while the model and the log are still there,
 * and then restores the previous model table.
 */
#pragma once
// What the snapshot tests share: a stand-alone instructor station with the
// instructor menu, the stand-in model loaded the way the program loads it
// (its snapshot slots in the temporary installation) and watched by a spy
// that counts the snapshot and constant calls, an open exercise log, and the
// alarm reset request wired as the host window wires it.
#include "AlarmTable.h"
#include "ConsoleImages.h"
#include "ExerciseLog.h"
#include "ExerciseReset.h"
#include "Exit_form.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "InstructorActions.h"
#include "Instructor_Windows.h"
#include "LNGState.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PointTexts.h"
#include "SnapCompare.h"
#include "SnapForm.h"
#include "SnapInfoFile.h"
#include "SnapProgressForm.h"
#include "StationState.h"
#include "frm_intro_LNG.h"

#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

// Counts what reaches the stand-in, then passes it on.
struct Model_Spy {
    // The table entries are replaced by lambdas without captures, so the real table and the
    // counters have to be static for them to reach.
    static inline ModelApi real;
    static inline int snaps = 0;
    static inline int reloads = 0;
    static inline int constants = 0;

    // Copies the whole table and replaces three entries, so other calls go straight to the model.
    // The return value is the table that was active before, which the caller must keep to restore
    // it.
    static ModelApi Install(const ModelApi &api)
    {
        real = api;
        snaps = reloads = constants = 0;
        ModelApi spy = api;
        spy.VRX_SNAP = [](int16_t *s, int16_t *m, int16_t *n) {
            ++snaps;
            real.VRX_SNAP(s, m, n);
        };
        spy.VRX_RELSNAP = [](int16_t *s, int16_t *m, int16_t *n) {
            ++reloads;
            real.VRX_RELSNAP(s, m, n);
        };
        spy.set_CONSTANT = [](int32_t *n, float *v) {
            ++constants;
            real.set_CONSTANT(n, v);
        };
        return Set_Model_Api(spy);
    }
};

class SnapStation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because it also zeroes Instructor_PC and empties the hooks that the
        // following lines set.
        Clear_State();
        Instructor_PC = -1;
        Instructor_Name = QStringLiteral("Smith");
        Class_Name = QStringLiteral("Class A");
        Course_Title = QStringLiteral("Steam 1");
        Register_Framework_Windows();
        Register_Core_Windows();
        Register_Exit_Windows();
        Register_Instructor_Windows();
        Exercise_Reset_Hooks().Request_Alarm_Reset = [] { Reset_Alarms = -1; };

        // Set ahead of the load, so the library finds the temporary folders no matter when it
        // reads these variables.
        qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(install.installDir() + "/model"));
        qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(Stand_In_Slots()));
        const ModelApi before = Model();
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
        // Loading has made the library's table the active one. Putting the old table back returns
        // the loaded one, so that the spy can wrap it and previousApi receives the table from
        // before the test.
        const ModelApi loaded = Set_Model_Api(before);
        previousApi = Model_Spy::Install(loaded);
        Model().INIT_VRX();
        // As Accept starts the exercise: the log opened, the station's
        // snapshot list copied from the shipped one.
        QDir().mkpath(Log_Folder());
        Provide_Snap_Info_File();
        Open_Session_Log();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Close_Session_Log();
        Set_Model_Api(previousApi);
        Clear_State();
    }
    // Runs before and after each test, so neither the state of an earlier test nor that of this
    // one carries over. A global that a new snapshot test changes has to be reset here too.
    static void Clear_State()
    {
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Reset_Exercise_Log();
        Reset_Snap_Compare();
        Clear_Alarm_Table();
        // Assigning a newly made object drops every hook an earlier test installed.
        Cycle_Hooks() = Model_Cycle_Hooks();
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        Instructor_PC = Networked = This_PC_number = 0;
        Part_Task_Trainer = -1;
        Split_Mode = 0;
        Snap_Save_Mode = 0;
        Snap_Sequence_Running = 0;
        Reserved_Snap_Allowed = 0;
        Refresh_Instructor_Params = 0;
        std::fill(std::begin(Pot_Changed), std::end(Pot_Changed), int16_t(0));
        std::fill(std::begin(DI), std::end(DI), uint8_t(0));
        std::fill(std::begin(AI), std::end(AI), uint8_t(0));
        std::fill(std::begin(DO), std::end(DO), uint8_t(0));
        BOG_Auto[1] = BOG_Auto[2] = 0;
        BOG_Auto_Shown[1] = BOG_Auto_Shown[2] = 0;
    }

    QString Stand_In_Slots() const { return install.installDir() + "/Snapshots"; }
    QString Stand_In_Slot(int n) const
    {
        // The number is padded to two digits: slot 3 is SNAP_03.dat.
        return Stand_In_Slots() + QStringLiteral("/SNAP_%1.dat").arg(n, 2, 10, QLatin1Char('0'));
    }

    Menus_Instructor *Menu()
    {
        Load_Panel(QStringLiteral("Menus_form"));
        auto *m = qobject_cast<Menus_Instructor *>(Load_Panel(QStringLiteral("Menus_Instructor")));
        m->show();
        return m;
    }
    // Opens the dialog through the menu's "Take Snap" or "Load Snap".
    SnapForm *Open_Dialog(bool save)
    {
        Menus_Instructor *m = Menu();
        QTest::mouseClick(m->Item_Label(save ? Menus_Instructor::Take_Snap
                                             : Menus_Instructor::Load_Snap),
                          Qt::LeftButton);
        return Panel_As<SnapForm>(QStringLiteral("SnapForm"));
    }
    // The row is scrolled into view first, because visualItemRect gives viewport coordinates and a
    // click outside the viewport would miss the item.
    static void Click_Row(SnapForm *f, int row)
    {
        QListWidgetItem *item = f->List1->item(row);
        ASSERT_NE(item, nullptr);
        f->List1->scrollToItem(item);
        QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                          f->List1->visualItemRect(item).center());
    }
    // Events are processed while waiting, so timers keep running. False means that the sequence
    // was still running after 10 seconds.
    static bool Wait_For_Sequence_End()
    {
        return QTest::qWaitFor([] { return Snap_Sequence_Running == 0; }, 10000);
    }
    // Load_Log_Text leaves its result in the global Log_View_Text. If the log cannot be read, the
    // answer is an empty string and not the text of an earlier call.
    QString Log_Text() const
    {
        return Load_Log_Text(Log_Path + Log_File_Name) ? Log_View_Text : QString();
    }
    static QByteArray Info_Bytes()
    {
        QFile f(Snapshot_Info_File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A slot of the stand-in saved straight from the model, with the console
    // images it is to hold.
    void Store_Slot(int16_t n, const uint8_t *di, const uint8_t *ai)
    {
        uint8_t diImage[3072] = {};
        uint8_t aiImage[256] = {};
        if (di)
            std::copy(di, di + 3072, diImage);
        // Copies indices 0 to 200; the rest of the 256 bytes stays zero. A null image stores zeros
        // throughout.
        if (ai)
            std::copy(ai, ai + 201, aiImage);
        Model().set_steam_DI(diImage);
        Model().set_steam_AI(aiImage);
        int16_t mode = 1, shared = 0;
        Model().VRX_SNAP(&n, &mode, &shared);
        // This save went through the spy as well. Setting the count back lets a test count from 0
        // after preparing its slots.
        Model_Spy::snaps = 0;
    }

    TempInstall install;
    RecordingMessageBox boxes;
    RecordingSender sender;
    ModelApi previousApi;
};
