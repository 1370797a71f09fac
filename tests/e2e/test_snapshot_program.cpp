// Snapshots on the real program, stand-alone with the stand-in model: the
// instructor saves slot 7 through "Take Snap", changes the plant, and
// restores slot 7 through "Load Snap"; the plant comes back as saved and
// runs on.
#include "Program_Fixture.h"
#include "Snapshot_Steps.h"

#include "CommandPath.h"
#include "ExerciseLog.h"
#include "InstructorActions.h"
#include "Menus_Instructor.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "SnapForm.h"
#include "SnapInfoFile.h"
#include "SnapProgressForm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

constexpr int Pump_42_State = 250 + 42;
constexpr int16_t Pump_42_Start = 3031;

QString Log_Of_The_Exercise()
{
    return Load_Log_Text(Log_Path + Log_File_Name) ? Log_View_Text : QString();
}

} // namespace

TEST(SnapshotProgram, SaveSlotSevenThenRestoreItThroughTheMenu)
{
    // The model's folders follow this program's installation copy.
    for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"})
        qunsetenv(name);
    auto program = std::make_unique<Running_Program>();
    ASSERT_TRUE(program->Started()) << "exit code " << program->Start().exitCode;
    ASSERT_TRUE(program->Accept());
    auto *bar = program->Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Run), Qt::LeftButton);
    ASSERT_TRUE(program->Wait_Model_Ticks(6));
    ASSERT_EQ(State_Char(Pump_42_State), '0');

    // Save slot 7 with a description.
    SnapForm *f = Open_Snap_Dialog(*program, Menus_Instructor::Take_Snap);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    ASSERT_EQ(f->List1->count(), 25);
    Choose_Row(f, 6);
    ASSERT_EQ(f->SnapNumSelected->text(), " 7");
    QTest::keyClicks(f->Text1, "Pump 42 stopped");
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    const QString slotFile = program->Install().installDir() + "/Snapshots/SNAP_07.dat";
    EXPECT_TRUE(QFile::exists(slotFile));
    QFile info(Snapshot_Info_File());
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString record = QString::fromLatin1(info.readAll().mid(6 * 200, 200));
    EXPECT_EQ(record.mid(74, 15), "Pump 42 stopped");

    // The plant moves on: pump 42 starts.
    Send_PC_Digital_Input(Pump_42_Start);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(Pump_42_State) == '3'; }));

    // Restore slot 7: halted during the steps, then running with pump 42
    // stopped again.
    f = Open_Snap_Dialog(*program, Menus_Instructor::Load_Snap);
    ASSERT_NE(f, nullptr);
    Choose_Row(f, 6);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    auto *box = program->Window<SnapProgressForm>("SnapProgressForm");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text1->text(), "Reloading Snapshot Number  7");
    EXPECT_EQ(Run_Flag_A, 0);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Snap_Sequence_Running == 0; }));
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(program->Window("SnapForm"), nullptr);
    ASSERT_TRUE(program->Wait_Model_Ticks(2));
    EXPECT_EQ(State_Char(Pump_42_State), '0');

    const QString log = Log_Of_The_Exercise();
    EXPECT_TRUE(log.contains("   INSTRUCTOR SAVED SNAPSHOT Number 7\n"));
    EXPECT_TRUE(log.contains("   INSTRUCTOR LOADED SNAPSHOT Number 7\n"));
    EXPECT_LT(log.indexOf("SAVED SNAPSHOT"), log.indexOf("LOADED SNAPSHOT"));
}

// A restore that the model or the LNG reader refuses says so, names the slot
// and the file, logs "NOT LOADED", and the plant runs on as it was; with the
// LNG file alone refused the steam plant is restored and the LNG plant kept.
TEST(SnapshotProgram, ARestoreThatIsRefusedSaysSoAndThePlantRunsOn)
{
    for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"})
        qunsetenv(name);
    auto program = std::make_unique<Running_Program>();
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_EQ(State_Char(Pump_42_State), '0');
    const QString snaps = program->Install().installDir() + "/Snapshots/";

    // Slots 8 and 9 saved with pump 42 stopped; then cut short, one of them
    // in its model file, the other in its LNG file.
    for (int row : {7, 8}) {
        SnapForm *f = Open_Snap_Dialog(*program, Menus_Instructor::Take_Snap);
        ASSERT_NE(f, nullptr);
        Choose_Row(f, row);
        QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    }
    auto cut = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(f.resize(f.size() / 2));
    };
    cut(snaps + "SNAP_08.dat");
    cut(snaps + "LNG_SNAP_09.txt");
    QFile::remove(snaps + "SNAP_05.dat");
    QFile::remove(snaps + "LNG_SNAP_05.txt");

    Send_PC_Digital_Input(Pump_42_Start);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(Pump_42_State) == '3'; }));

    const struct {
        int row;
        const char *said;   // in the message
        const char *logged; // the log line's end
        char pump;          // pump 42 after the restore
    } cases[] = {
        {4, "SNAP_05.dat does not exist: the slot was never saved", "SNAPSHOT Number 5 NOT LOADED\n", '3'},
        {7, "SNAP_08.dat was refused by the plant model", "SNAPSHOT Number 8 NOT LOADED\n", '3'},
        {8, "LNG_SNAP_09.txt", "SNAPSHOT Number 9 NOT LOADED (STEAM PLANT LOADED, LNG PLANT KEPT)\n", '0'},
    };
    for (const auto &c : cases) {
        program->Boxes().boxes.clear();
        if (State_Char(Pump_42_State) != '3') {
            Send_PC_Digital_Input(Pump_42_Start);
            ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(Pump_42_State) == '3'; }));
        }
        SnapForm *f = Open_Snap_Dialog(*program, Menus_Instructor::Load_Snap);
        ASSERT_NE(f, nullptr);
        Choose_Row(f, c.row);
        QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
        ASSERT_TRUE(Running_Program::Wait_Until([] { return Snap_Sequence_Running == 0; }));
        ASSERT_EQ(program->Boxes().boxes.size(), 1) << c.row;
        const QString text = program->Boxes().boxes.first().text;
        EXPECT_TRUE(text.contains(QStringLiteral("Snapshot Number %1").arg(c.row + 1)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.said))) << text.toStdString();
        EXPECT_EQ(Run_Flag_A, 255) << c.row; // the plant runs on
        ASSERT_TRUE(program->Wait_Model_Ticks(2));
        EXPECT_EQ(State_Char(Pump_42_State), c.pump) << c.row;
        EXPECT_TRUE(Log_Of_The_Exercise().contains(QLatin1String(c.logged))) << c.logged;
    }
    EXPECT_TRUE(program->Boxes().boxes.first().text.contains(
        QLatin1String("the steam plant was restored, the LNG plant was not")));
    EXPECT_FALSE(Log_Of_The_Exercise().contains(QLatin1String("LOADED SNAPSHOT Number 5")));
    EXPECT_FALSE(Log_Of_The_Exercise().contains(QLatin1String("LOADED SNAPSHOT Number 8")));

    // A good slot still restores.
    program->Boxes().boxes.clear();
    SnapForm *f = Open_Snap_Dialog(*program, Menus_Instructor::Take_Snap);
    ASSERT_NE(f, nullptr);
    Choose_Row(f, 9);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    f = Open_Snap_Dialog(*program, Menus_Instructor::Load_Snap);
    ASSERT_NE(f, nullptr);
    Choose_Row(f, 9);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Snap_Sequence_Running == 0; }));
    EXPECT_TRUE(program->Boxes().boxes.isEmpty());
    EXPECT_TRUE(Log_Of_The_Exercise().contains(QLatin1String("   INSTRUCTOR LOADED SNAPSHOT Number 10\n")));
}
