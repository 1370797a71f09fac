// The console cards in the real program: a station whose Steam.ini fits the
// consoles and names two Modbus TCP servers (test servers on loopback) drives
// them from Timer_IO; the shipped station drives none.
#include "Program_Fixture.h"

#include "Alarm_form.h"
#include "CommandPath.h"
#include "ConsoleImages.h"
#include "Housekeeping.h"
#include "IoDriver.h"
#include "Menus_Instructor.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "SimulatedIoDriver.h"
#include "StationState.h"
#include "frm_HOST_NOT_MDI.h"

#include "ModbusTestServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The boxes of the cards ("Error"); a station without sound shows others.
QList<RecordingMessageBox::Box> Card_Boxes(const RecordingMessageBox &boxes)
{
    QList<RecordingMessageBox::Box> cards;
    for (const auto &b : boxes.boxes) {
        if (b.title == "Error")
            cards << b;
    }
    return cards;
}

// Alarm 3 (raised by fault 3) is lamp 3 of card 1: flash byte DO 6, steady
// byte DO 7, block 60 byte 0 bit 3, so register 240's high half, bit 3.
constexpr int16_t Alarm = 3;
constexpr int Lamp_Register = 240;
constexpr uint16_t Lamp_Bit = 0x0800;

QByteArray Steam_Ini_With_Cards(uint16_t port1, uint16_t port2)
{
    return "Network drive:U\r\nHardware consoles fitted: yes\r\nForce SI units: no\r\n"
           "Names required: no\r\nPressure in MPa: no\r\n"
           "Console card 1 (MECD): 127.0.0.1:" + QByteArray::number(port1) + "\r\n"
           "Console card 2 (Electrical): 127.0.0.1:" + QByteArray::number(port2) + "\r\n";
}

// The values the lamp bit takes over ms of ticks.
std::set<bool> Lamp_States(const ModbusTestServer &card1, int ms)
{
    std::set<bool> seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        seen.insert((card1.Holding(Lamp_Register) & Lamp_Bit) != 0);
        QTest::qWait(20);
    }
    return seen;
}

class ConsoleProgram : public ::testing::Test
{
protected:
    std::unique_ptr<Running_Program> Start_With_Cards()
    {
        return std::make_unique<Running_Program>(
            QStringLiteral("station"), QStringList{}, [this](const TempInstall &install) {
                install.writeStationFile("Steam.ini",
                                         Steam_Ini_With_Cards(card1.Port(), card2.Port()));
            });
    }
    QTimer *Timer_IO() const
    {
        QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
        return host ? host->findChild<QTimer *>(QStringLiteral("Timer_IO")) : nullptr;
    }

    ModbusTestServer card1, card2;
};

TEST_F(ConsoleProgram, ConsolesInUseExchangeLampsSwitchesPotsAndMetersAndExitClosesTheCards)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started()) << "exit code " << program->Start().exitCode;
    EXPECT_EQ(Part_Task_Trainer, 0);
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return card2.Requests() > 100; }));
    EXPECT_EQ(IO_Cards_OK, -1);
    EXPECT_TRUE(card1.Client_Connected());
    EXPECT_TRUE(card2.Client_Connected());

    // An unaccepted alarm flashes its lamp tick to tick; accepted it is steady.
    Send_Fault(1, 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_FLASH[Alarm] != 0; }));
    EXPECT_EQ(Lamp_States(card1, 1500), (std::set<bool>{false, true}));
    auto *bar = program->Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Alarms), Qt::LeftButton);
    auto *alarms = program->Window<Alarm_form>("Alarm_form");
    ASSERT_NE(alarms, nullptr);
    QTest::mouseClick(alarms->Command6, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_STEADY[Alarm] != 0; }));
    ASSERT_TRUE(program->Wait_Model_Ticks(2));
    EXPECT_EQ(Lamp_States(card1, 1000), (std::set<bool>{true}));

    // DI 753 on card 2: block 48, byte 2 bit 1, register 193's high half.
    card2.Set_Input(193, 0x0200);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_words[12] == 1; }));
    EXPECT_EQ(DI[753], 255);
    // Card 2's potentiometer 46: block 21, byte 4, register 86's high half.
    card2.Set_Input(86, 0x9A00);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Pot_Positions[46] == 0x9A; }));

    // Meter 1, main steam on 0..80 bar: block 1, meter 1, register 5.
    ASSERT_TRUE(program->Wait_Model_Ticks(2));
    const int scaled = int(std::lround(std::clamp(STEAM_reals[788] / 80.0f, 0.0f, 1.0f) * 255));
    EXPECT_GT(scaled, 0);
    EXPECT_NEAR(card1.Holding(5) >> 8, scaled, 1);
    EXPECT_EQ(card1.Holding(5) & 0xFF, scaled > 192 ? 255 : scaled > 64 ? 128 : 0);
    EXPECT_TRUE(Card_Boxes(program->Boxes()).isEmpty());

    End_Program_As_Exit();
    EXPECT_TRUE(Running_Program::Wait_Until(
        [this] { return !card1.Client_Connected() && !card2.Client_Connected(); }, 3000));
    EXPECT_EQ(program->Exit_Code(), 0);
}

TEST_F(ConsoleProgram, ADroppedCardShowsTheDriverErrorOnceAndConsoleIoStops)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return card2.Requests() > 50; }));
    card2.Drop();
    ASSERT_TRUE(Running_Program::Wait_Until(
        [&] { return !Card_Boxes(program->Boxes()).isEmpty(); }));
    ASSERT_TRUE(program->Wait_Model_Ticks(8));
    const auto boxes = Card_Boxes(program->Boxes());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
    ASSERT_NE(Timer_IO(), nullptr);
    EXPECT_FALSE(Timer_IO()->isActive());
    const int requests = card1.Requests();
    ASSERT_TRUE(program->Wait_Model_Ticks(4));
    EXPECT_EQ(card1.Requests(), requests);
}

// The console's push buttons and pots act as their screen counterparts: the
// MECD's alarm accept (DI 93: block 82, byte 3 bit 5, register 329's low
// half) accepts the alarm in the alarm window, its cross-over damper PORT
// (DI 109: block 83, byte 1 bit 5, register 332's low half) moves the
// damper, and pot AI 4 (block 51, byte 0, register 204's high half) the
// starboard auxiliary-feed valve.
TEST_F(ConsoleProgram, ConsoleAlarmAcceptDamperAndPotActAsTheirScreenCounterparts)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started()) << "exit code " << program->Start().exitCode;
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return card2.Requests() > 100; }));

    Send_Fault(1, 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_FLASH[Alarm] != 0; }));
    auto *bar = program->Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Alarms), Qt::LeftButton);
    auto *alarms = program->Window<Alarm_form>("Alarm_form");
    ASSERT_TRUE(alarms && alarms->isVisible());
    auto marker = [alarms] {
        alarms->Rebuild();
        for (int i = 0; i < alarms->List2->count(); ++i) {
            const QString row = alarms->List2->item(i)->text();
            if (row.mid(11, 8) == QStringLiteral("  003   "))
                return row.left(3);
        }
        return QStringLiteral("none");
    };
    std::set<QString> blinking;
    for (int i = 0; i < 4; ++i)
        blinking.insert(marker());
    EXPECT_EQ(blinking.size(), 2U) << "unaccepted, its marker blinks";
    Running_Program::Save_Screen(QStringLiteral("Console_alarm_unaccepted"));

    card1.Set_Input(329, 0x0020);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_STEADY[Alarm] != 0; }));
    card1.Set_Input(329, 0);
    ASSERT_TRUE(program->Wait_Model_Ticks(1));
    EXPECT_EQ(marker(), QStringLiteral("   "));
    EXPECT_EQ(marker(), QStringLiteral("   ")) << "accepted, it stands";
    Running_Program::Save_Screen(QStringLiteral("Console_alarm_accepted"));

    EXPECT_FLOAT_EQ(STEAM_reals[438], 6) << "the cross-over damper in the middle";
    card1.Set_Input(332, 0x0020);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[438] == 12; }));
    card1.Set_Input(332, 0);

    card1.Set_Input(204, 125 << 8);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[483] == 50; }));
    EXPECT_EQ(Pot_Positions[4], 125);
    EXPECT_TRUE(Card_Boxes(program->Boxes()).isEmpty());
}

TEST(ConsoleProgramShipped, TheShippedStationDrivesNoCards)
{
    Running_Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Accept_And_Run());
    ASSERT_TRUE(program.Wait_Model_Ticks(4));
    EXPECT_EQ(Part_Task_Trainer, -1);
    EXPECT_EQ(IO_Cards_OK, 0);
    auto *cards = dynamic_cast<SimulatedIoDriver *>(&IO_Driver());
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->Log().empty());
    EXPECT_TRUE(Card_Boxes(program.Boxes()).isEmpty());
}

} // namespace
