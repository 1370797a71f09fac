// The hardware test window in the real program: "/HARDWARETEST" on the
// command line opens it after Accept on the shipped station, with the model
// halted, and it drives the station's simulated cards.
#include "Program_Fixture.h"

#include "ConsoleImages.h"
#include "Controls.h"
#include "DataBase.h"
#include "Housekeeping.h"
#include "IoDriver.h"
#include "ModelCycle.h"
#include "SimulatedIoDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Click_Left(QWidget *c)
{
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

int Boxes_Titled(RecordingMessageBox &boxes, const QString &title)
{
    int n = 0;
    for (const auto &b : boxes.boxes)
        n += b.title == title;
    return n;
}

// Waits until the overview page shows, a second after Accept: the last
// window the hand-over opens.
bool Overview_Shown(const Running_Program &program)
{
    const bool shown = Running_Program::Wait_Until([&program] {
        QWidget *overview = program.Window("OverView");
        return overview && overview->isVisible();
    });
    QCoreApplication::processEvents(); // what the overview's showing set off
    return shown;
}

} // namespace

TEST(HardwareTestProgram, OpensInFrontWithTheModelHaltedAndDrivesTheCards)
{
    Running_Program program(QStringLiteral("station"), {QStringLiteral("/HARDWARETEST")});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Accept());
    QWidget *w = program.Window("FrmHardwareTest");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return w->isVisible(); }));
    // past the overview page, which shows a second after Accept
    ASSERT_TRUE(Overview_Shown(program));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(IO_Running, 0);
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));

    auto *cards = dynamic_cast<SimulatedIoDriver *>(&IO_Driver());
    ASSERT_NE(cards, nullptr);
    Control<QTabBar>(w, "TabStrip1")->setCurrentIndex(1);
    Click_Left(Control<QRadioButton>(w, "Option1", 0)); // "On - Single Module ", block 60
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    EXPECT_EQ(cards->Output_Block(1, 60), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(cards->Output_Block(1, 61), (std::vector<uint8_t>{0, 0, 0, 0}));

    // A lamp from the shipped database's list.
    Click_Left(Control<QRadioButton>(w, "DOOptAllOne", 1));
    auto *kind = Control<QComboBox>(w, "Combo1");
    auto *points = Control<QComboBox>(w, "Combo2");
    ASSERT_TRUE(kind->isVisible());
    kind->setCurrentIndex(kind->findText("Description"));
    ASSERT_GT(points->count(), 100);
    const int lamp = points->findText("Stbd Burner FO Temperature High Lamp");
    ASSERT_GE(lamp, 0);
    EXPECT_EQ(points->itemData(lamp), QVariant(7));
    points->setCurrentIndex(lamp);
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    EXPECT_EQ(DO[7], 255);
    EXPECT_EQ(cards->Output_Block(1, 60), (std::vector<uint8_t>{8, 0, 0, 0}));
    EXPECT_EQ(Boxes_Titled(program.Boxes(), "I/O Point Database"), 0);
    EXPECT_EQ(Boxes_Titled(program.Boxes(), "Error"), 0);

    // Without the database: its box, and the window goes on.
    ASSERT_TRUE(QFile::remove(IO_Database_File()));
    kind->setCurrentIndex(kind->findText("Drawing Reference"));
    EXPECT_EQ(Boxes_Titled(program.Boxes(), "I/O Point Database"), 1);
    EXPECT_EQ(points->count(), 0);
    EXPECT_TRUE(Running_Program::Refreshed(w, 2));
    EXPECT_TRUE(w->isVisible());
}

TEST(HardwareTestProgram, WithoutTheSwitchTheWindowStaysClosed)
{
    Running_Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Accept());
    ASSERT_TRUE(Overview_Shown(program)); // the last of what Accept opens
    EXPECT_EQ(program.Window("FrmHardwareTest"), nullptr);
}

// The four pages on the screen (saved with LNGSIM_SCREENSHOT_DIR set): a
// switch closed, the lamp page with its point lists, the potentiometers, the
// meters.
TEST(HardwareTestProgram, FourPagesOnTheScreen)
{
    Running_Program program(QStringLiteral("station"), {QStringLiteral("/HARDWARETEST")});
    ASSERT_TRUE(program.Accept());
    QWidget *w = program.Window("FrmHardwareTest");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Overview_Shown(program));
    auto *cards = dynamic_cast<SimulatedIoDriver *>(&IO_Driver());
    ASSERT_NE(cards, nullptr);
    cards->Set_Input_Block(1, 80, {32, 0, 0, 0}); // switch 5
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    Running_Program::Save_Screen(QStringLiteral("hardware_test_switches"));
    auto *tabs = Control<QTabBar>(w, "TabStrip1");
    tabs->setCurrentIndex(1);
    Click_Left(Control<QRadioButton>(w, "DOOptAllOne", 1));
    auto *kind = Control<QComboBox>(w, "Combo1");
    kind->setCurrentIndex(kind->findText("Description"));
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    Running_Program::Save_Screen(QStringLiteral("hardware_test_lamps"));
    tabs->setCurrentIndex(2);
    cards->Set_Input_Block(1, 50, {200, 0, 90, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    Running_Program::Save_Screen(QStringLiteral("hardware_test_pots"));
    tabs->setCurrentIndex(3);
    Click_Left(Control<QRadioButton>(w, "optAOOption", 3));
    ASSERT_TRUE(Running_Program::Refreshed(w, 2));
    Running_Program::Save_Screen(QStringLiteral("hardware_test_meters"));
    EXPECT_TRUE(w->isVisible());
}
