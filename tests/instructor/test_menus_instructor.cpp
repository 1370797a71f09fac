// The instructor menu bar driven by clicks: run and halt by group, the log
// items, the exit path by station role, the items by station role, the
// windows it opens below itself, and the snapshot dialog.
#include "Menus_Instructor.h"
#include "Screenshots.h"
#include "Waits.h"
#include "SnapForm.h"

#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "ExerciseReset.h"
#include "Exit_form.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "Instructor_Windows.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "frm_intro_LNG.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

constexpr int32_t Green = 0x00FF00;

class MenusInstructor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_State();
        Instructor_PC = -1;
        Register_Framework_Windows();
        Register_Core_Windows();
        Register_Exit_Windows();
        Register_Instructor_Windows();
        // The group configuration window needs the network: a stand-in
        // shows where the menu puts it.
        Register_Panel("frm_config_NEW", [] {
            auto *w = new QWidget;
            w->setObjectName("frm_config_NEW");
            Place_Twips(w, 0, 0, 4000, 3000);
            return w;
        });
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Clear_State();
        Menus_Instructor::CommonDialog1() = savedChooser;
    }
    static void Clear_State()
    {
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Reset_Exercise_Log();
        Cycle_Hooks() = Model_Cycle_Hooks();
        Instructor_PC = Networked = This_PC_number = 0;
        Force_SI_Units = SI_Units = Advanced_Mode = 0;
        Snap_Save_Mode = 0;
    }

    Menus_Instructor *Open()
    {
        Load_Panel("Menus_form");
        auto *m = qobject_cast<Menus_Instructor *>(Load_Panel("Menus_Instructor"));
        m->show();
        return m;
    }
    static void Click(QWidget *item) { QTest::mouseClick(item, Qt::LeftButton); }

    Log_File_Chooser savedChooser = Menus_Instructor::CommonDialog1();
    TempInstall install;
    RecordingMessageBox boxes;
    RecordingSender sender;
};

TEST_F(MenusInstructor, RunAndHaltDriveTheGroupAndTheTimerColoursThem)
{
    PC_Group_number[0] = PC_Group_number[3] = 2;
    PC_Group_number[5] = 1;
    IO_Running = 0;
    auto *m = Open();
    Click(m->mnuRun);
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
    EXPECT_EQ(PC_Run[0], -1);
    EXPECT_EQ(PC_Run[3], -1);
    EXPECT_EQ(PC_Run[5], 0);
    EXPECT_EQ(IO_Running, 0);

    Group_Run_State = -1;
    m->Timer1_Timer();
    EXPECT_EQ(Get_BackColor(m->mnuRun), Green);
    EXPECT_NE(Get_BackColor(m->mnuHalt), Green);

    Click(m->mnuHalt);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(PC_Run[0], 0);
    EXPECT_EQ(PC_Run[3], 0);
    Group_Run_State = 0;
    ASSERT_TRUE(Wait_For_Timer(m)); // Timer1 itself
    EXPECT_EQ(Get_BackColor(m->mnuHalt), Green);
    EXPECT_NE(Get_BackColor(m->mnuRun), Green);
}

TEST_F(MenusInstructor, StartAndEndLogToggleTheLogAndEachOther)
{
    auto *m = Open();
    EXPECT_TRUE(m->mnuStartLog->isEnabled());
    EXPECT_FALSE(m->mnuEndLog->isEnabled());
    EXPECT_FALSE(m->mnuViewLog->isEnabled());

    Click(m->mnuStartLog);
    ASSERT_EQ(Log_File_Open, 255);
    const QString name = Log_File_Name;
    EXPECT_TRUE(QFile::exists(Log_Path + name));
    EXPECT_FALSE(m->mnuStartLog->isEnabled());
    EXPECT_TRUE(m->mnuEndLog->isEnabled());
    EXPECT_TRUE(m->mnuViewLog->isEnabled());
    Click(m->mnuStartLog); // disabled: no second log
    EXPECT_EQ(Log_File_Name, name);

    Click(m->mnuEndLog);
    EXPECT_EQ(Log_File_Open, 0);
    EXPECT_TRUE(m->mnuStartLog->isEnabled());
    EXPECT_FALSE(m->mnuEndLog->isEnabled());
    EXPECT_TRUE(m->mnuViewLog->isEnabled());
}

TEST_F(MenusInstructor, ViewLogShowsTheChosenFileInTheViewer)
{
    auto *m = Open();
    Click(m->mnuStartLog);
    Log_File_Dialog asked;
    Menus_Instructor::CommonDialog1() = [&](const Log_File_Dialog &d) {
        asked = d;
        return d.folder + d.fileName;
    };
    Click(m->mnuViewLog);
    EXPECT_EQ(asked.fileName, Log_File_Name);
    QWidget *viewer = Panel("frm_LogView");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->findChild<QTextEdit *>("RichTextBox1")->toPlainText().isEmpty());
    EXPECT_EQ(Log_File_Open, 255); // the log goes on

    Unload_Panel("frm_LogView");
    Menus_Instructor::CommonDialog1() = [](const Log_File_Dialog &) { return QString(); };
    Click(m->mnuViewLog); // cancelled: no viewer
    EXPECT_EQ(Panel("frm_LogView"), nullptr);
}

TEST_F(MenusInstructor, ExitAsksByStationRole)
{
    const struct {
        int16_t networked, pc;
        const char *shown, *notShown;
        bool logClosed;
    } cases[] = {
        {0, 0, "Save_Log_Files_form", "Exit_form", true},
        {-1, 0, "Save_Log_Files_form", "Exit_form", true},
        {-1, 3, "Exit_form", "Save_Log_Files_form", false},
        {0, 3, "Save_Log_Files_form", "Exit_form", true}, // stand-alone numbering
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("networked %1 pc %2").arg(c.networked).arg(c.pc).toStdString());
        Networked = c.networked;
        This_PC_number = c.pc;
        auto *m = Open();
        QDir().mkpath(Log_Folder());
        Open_Session_Log();
        ASSERT_EQ(Log_File_Open, 255);
        Click(m->mnuExit);
        QWidget *dialog = Panel(c.shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_NEAR(Top_Of(dialog), Top_Of(m) + Height_Of(m), 15);
        EXPECT_EQ(Panel(c.notShown), nullptr);
        EXPECT_EQ(Log_File_Open == 0, c.logClosed);
        Unload_Every_Window();
        Close_Session_Log();
    }
}

TEST_F(MenusInstructor, ItemsFollowTheStationRole)
{
    const struct {
        int16_t instructor, networked;
        bool items, pcConfig;
    } cases[] = {
        {-1, 0, true, false},
        {-1, -1, true, true},
        {0, -1, false, false},
        {0, 0, false, false},
    };
    for (const auto &c : cases) {
        Instructor_PC = c.instructor;
        Networked = c.networked;
        auto *m = Open();
        for (QWidget *item : {(QWidget *)m->mnuInitialise, (QWidget *)m->mnuRun,
                              (QWidget *)m->mnuLoadSnap, (QWidget *)m->mnuConstants,
                              (QWidget *)m->mnuMetric, (QWidget *)m->mnuAdvanced,
                              (QWidget *)m->mnuStartLog, (QWidget *)m->mnuViewLog})
            EXPECT_EQ(item->isVisible(), c.items) << item->objectName().toStdString();
        EXPECT_EQ(m->PC_Config->isVisible(), c.pcConfig);
        EXPECT_TRUE(m->mnuExit->isVisible());
        EXPECT_EQ(m->windowTitle(), "Instructor Menu");
        EXPECT_TRUE(Instructor_Menu_Shown);
        EXPECT_NEAR(Instructor_Menu_Height, Height_Of(m), 1);
        EXPECT_NEAR(Instructor_Menu_Width, Width_Of(m), 1);
        m->hide();
        EXPECT_FALSE(Instructor_Menu_Shown);
        Unload_Every_Window();
    }
}

TEST_F(MenusInstructor, UnitsAndAdvancedMode)
{
    Force_SI_Units = -1;
    auto *m = Open();
    EXPECT_EQ(SI_Units, -1); // forced at load
    EXPECT_EQ(Temp_Unit, "C");
    Click(m->mnuImperial);
    EXPECT_EQ(SI_Units, 0);
    EXPECT_EQ(Temp_Unit, "F");
    EXPECT_EQ(Flow_Unit, " lbs/hr");
    Click(m->mnuMetric);
    EXPECT_EQ(SI_Units, -1);
    EXPECT_EQ(Flow_Unit, " kg/s");
    Click(m->mnuAdvanced);
    EXPECT_NE(Advanced_Mode, 0);
    Click(m->mnuAdvanced);
    EXPECT_EQ(Advanced_Mode, 0);
}

TEST_F(MenusInstructor, ConstantsAndPcConfigOpenBelowTheMenu)
{
    Networked = -1;
    auto *m = Open();
    Save_Screenshot(m, "Menus_Instructor");
    for (auto [item, name] : {std::pair{m->mnuConstants, "Model_Constants"},
                              std::pair{m->PC_Config, "frm_config_NEW"}}) {
        Click(item);
        QWidget *w = Panel(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible());
        EXPECT_NEAR(Left_Of(w), Left_Of(m), 15);
        EXPECT_NEAR(Top_Of(w), Top_Of(m) + Height_Of(m), 15);
        // Moved away and clicked again: the same window comes back below.
        Place_Twips(w, 3000, 6000, Width_Of(w), Height_Of(w));
        Click(item);
        EXPECT_EQ(Panel(name), w);
        EXPECT_NEAR(Top_Of(w), Top_Of(m) + Height_Of(m), 15);
    }
}

TEST_F(MenusInstructor, SnapFormReloadsAndSavesTheChosenSlot)
{
    FakeModel model;
    auto *m = Open();
    Click(m->mnuLoadSnap);
    auto *snap = qobject_cast<SnapForm *>(Panel("SnapForm"));
    ASSERT_NE(snap, nullptr);
    EXPECT_TRUE(snap->isVisible());
    EXPECT_EQ(snap->windowTitle(), "Load Snapshot");
    EXPECT_EQ(snap->Command1->text(), "Load Snapshot");
    EXPECT_NEAR(Top_Of(snap), Top_Of(m) + Height_Of(m), 15);
    Save_Screenshot(snap, "SnapForm");

    // A refused entry keeps the dialog, with a message.
    for (const char *bad : {"", "abc", "0", "26", "2.5"}) {
        snap->Text1->setText(bad);
        Click(snap->Command1);
    }
    EXPECT_EQ(boxes.boxes.size(), 5);
    EXPECT_TRUE(model.calls.isEmpty());
    EXPECT_EQ(Panel("SnapForm"), snap);

    Run_Flag_A = Run_Flag_B = 255;
    snap->Text1->clear();
    QTest::keyClicks(snap->Text1, "3");
    Click(snap->Command1);
    EXPECT_EQ(model.Count("VRX_RELSNAP"), 1);
    EXPECT_EQ(Snap_Number, 3);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Panel("SnapForm"), nullptr);

    // Take Snap while the dialog is open turns it into the save dialog.
    Click(m->mnuLoadSnap);
    Click(m->mnuTakeSnap);
    snap = qobject_cast<SnapForm *>(Panel("SnapForm"));
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->Command1->text(), "Save Snapshot");
    snap->Text1->setText("12");
    Click(snap->Command1);
    EXPECT_EQ(model.Count("VRX_SNAP"), 1);

    Click(m->mnuLoadSnap);
    snap = qobject_cast<SnapForm *>(Panel("SnapForm"));
    snap->Text1->setText("4");
    Click(snap->Command2); // Cancel
    EXPECT_EQ(Panel("SnapForm"), nullptr);
    EXPECT_EQ(model.Count("VRX_RELSNAP"), 1);
}

} // namespace
