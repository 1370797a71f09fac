// The console cards in the real program: a station whose Steam.ini fits the
// consoles and names two Modbus TCP servers (test servers on loopback) drives
// them from Timer_IO; the shipped station drives none. In this process, and
// as build/bin/lngsim.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"

#include "Alarm_form.h"
#include "CommandPath.h"
#include "ConsoleImages.h"
#include "ExerciseLog.h"
#include "Housekeeping.h"
#include "IoDriver.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "SimulatedIoDriver.h"
#include "StationState.h"
#include "frm_HOST_NOT_MDI.h"

#include "ModbusTestServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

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

// The host window's close box (or the window manager's close) while the
// exercise runs: the window stays up and loaded, the cards stay open and
// polled, no box of the cards shows; only the program's end closes them.
TEST_F(ConsoleProgram, ClosingTheHostWindowWhileRunningLeavesItUpAndTheCardsPolled)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return card1.Requests() > 20; }));
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->isVisible());

    EXPECT_FALSE(host->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel(QStringLiteral("frm_HOST_NOT_MDI")), host);
    EXPECT_TRUE(host->isVisible());
    const int requests = card1.Requests();
    ASSERT_TRUE(program->Wait_Model_Ticks(4));
    EXPECT_GT(card1.Requests(), requests + 2) << "card 1 still polled";
    EXPECT_TRUE(card1.Client_Connected());
    EXPECT_TRUE(card2.Client_Connected());
    ASSERT_NE(Timer_IO(), nullptr);
    EXPECT_TRUE(Timer_IO()->isActive());
    EXPECT_TRUE(Card_Boxes(program->Boxes()).isEmpty());

    End_Program_As_Exit();
    EXPECT_TRUE(Running_Program::Wait_Until(
        [this] { return !card1.Client_Connected() && !card2.Client_Connected(); }, 3000));
    EXPECT_EQ(program->Exit_Code(), 0);
}

// A card gone: its box once, a line in the exercise log naming the card, its
// address and the cause, "Console I/O stopped" in the status box, and the
// exercise runs on without the cards.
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

    QFile log(Log_Path + Log_File_Name);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QString lines = QString::fromLatin1(log.readAll());
    const QString stop =
        QStringLiteral("Console I/O stopped: card 2 (Electrical) at 127.0.0.1:%1: ")
            .arg(card2.Port());
    EXPECT_EQ(lines.count(stop), 1) << lines.toStdString();
    EXPECT_EQ(lines.count(stop + "the card closed the connection"), 1) << lines.toStdString();
    auto *menu = program->Window<Menus_form>("Menus_form");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [menu] { return menu->Group_label->text() == "Console I/O stopped"; }))
        << menu->Group_label->text().toStdString();
    Running_Program::Save_Screen(QStringLiteral("console_io_stopped"));
}

// Cards that answer 150 ms late fail the cycle: the GUI thread never waits
// for them, and the model steps four times a second as before.
TEST_F(ConsoleProgram, LateCardsNeverStallTheStation)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(program->Accept_And_Run());
    // The GUI thread's time in every console I/O cycle from now on.
    qint64 longest = 0;
    int cycles = 0;
    auto &cycle = Housekeeping_Hooks().IO_Cycle;
    const auto inner = cycle;
    const auto restore = qScopeGuard([&cycle, inner] { cycle = inner; });
    cycle = [inner, &longest, &cycles] {
        QElapsedTimer clock;
        clock.start();
        const bool ok = inner();
        longest = std::max(longest, clock.nsecsElapsed());
        ++cycles;
        return ok;
    };
    ASSERT_TRUE(program->Wait_Model_Ticks(2));
    card1.Set_Answer_Delay(150);
    card2.Set_Answer_Delay(150);
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    auto *model = host->findChild<QTimer *>(QStringLiteral("Timer1"));
    int steps = 0;
    const auto counting = QObject::connect(model, &QTimer::timeout, [&steps] { ++steps; });
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(4000);
    QObject::disconnect(counting);
    const double perSecond = steps * 1000.0 / double(clock.elapsed());
    RecordProperty("steps_per_second", QString::number(perSecond).toStdString());
    RecordProperty("longest_cycle_ns", QString::number(longest).toStdString());
    RecordProperty("cycles", cycles);
    EXPECT_GE(perSecond, 3.5) << steps << " steps in " << clock.elapsed() << " ms";
    EXPECT_GE(cycles, 3);
    EXPECT_LT(longest, 5'000'000) << longest << " ns in one cycle, " << cycles << " cycles";
    const auto boxes = Card_Boxes(program->Boxes());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_FALSE(Timer_IO()->isActive());
}

// The text of the newest exercise log of the installation, empty for none.
QString Newest_Exercise_Log(const TempInstall &install)
{
    const QDir logs(install.installDir() + "/Logs");
    const QStringList files = logs.entryList({QStringLiteral("L*.log")}, QDir::Files, QDir::Time);
    QFile log(files.isEmpty() ? QString() : logs.filePath(files.first()));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// The program a user runs, with the consoles fitted and both cards on
// loopback: a lamp and a meter reach the cards and a switch acts; a card
// killed shows its box once, says what stopped on standard error, in the
// exercise log and in the status box, and the station runs on.
TEST(ConsoleLngsim, DrivesTheCardsAndRunsOnWhenOneIsKilled)
{
    ModbusTestServer card1, card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(card1.Port(), card2.Port()));
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString run =
        QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run));
    ASSERT_EQ(lngsim.Ask(run), "ok " + run);

    // Meter 1, main steam: register 5's high half.
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return (card1.Holding(5) >> 8) != 0; }));
    // Fault 107 raises alarm 13, whose lamp flashes: card 1 block 60, byte 1
    // bit 5, register 240's low half.
    for (const char *step : {"show frm_faults", "row frm_faults FaultTypes 0",
                             "row frm_faults Description 4", "click frm_faults FaultEnterCommand"})
        ASSERT_TRUE(lngsim.Ask(QString::fromLatin1(step)).startsWith("ok")) << step;
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return (card1.Holding(240) & 0x0020) != 0; }));
    // DI 753 on card 2 (register 193's high half, bit 1): the emergency
    // switchboard's phase lamp goes green.
    ASSERT_EQ(lngsim.Ask("show Emerg_SB_Gauges"), "ok show Emerg_SB_Gauges");
    const QString phase = QStringLiteral("colour Emerg_SB_Gauges Phase_Direction_Clockwise");
    const QString dark = lngsim.Ask(phase);
    card2.Set_Input(193, 0x0200);
    EXPECT_NE(lngsim.Ask_Until(phase, [&dark](const QString &a) { return a != dark; }), dark);

    // Every answer 40 ms late: the cycle holds, each card's exchange (ended
    // by the read of its potentiometers) five or four requests.
    card1.Set_Answer_Delay(40);
    card2.Set_Answer_Delay(40);
    const size_t logged1 = card1.Request_Log().size(), logged2 = card2.Request_Log().size();
    QTest::qWait(6000);
    EXPECT_FALSE(lngsim.Standard_Error().contains("Console I/O stopped"))
        << lngsim.Standard_Error().toStdString();
    for (const auto &[card, from, last] :
         {std::tuple{&card1, logged1, 200}, std::tuple{&card2, logged2, 80}}) {
        const auto log = card->Request_Log();
        int requests = 0, most = 0, exchanges = 0;
        for (size_t i = from; i < log.size(); ++i) {
            ++requests;
            if (log[i].Function == 4 && log[i].First == last) {
                most = std::max(most, requests);
                requests = 0;
                ++exchanges;
            }
        }
        EXPECT_LE(most, 6);
        EXPECT_GE(exchanges, 8);
    }
    card1.Set_Answer_Delay(0);
    card2.Set_Answer_Delay(0);

    card2.Kill();
    const QString stop =
        QStringLiteral("Console I/O stopped: card 2 (Electrical) at 127.0.0.1:%1: ")
            .arg(card2.Port());
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return lngsim.Standard_Error().contains(stop); }))
        << lngsim.Standard_Error().toStdString();
    EXPECT_EQ(lngsim.Ask_Until_Answer("text Menus_form Group_label", "text Console I/O stopped"),
              "text Console I/O stopped");
    // The station runs on, and the cards hear no more.
    const int requests = card1.Requests();
    const auto before = lngsim.Plant();
    ASSERT_TRUE(before);
    EXPECT_TRUE(lngsim.Plant_Until(
        [&](const Shared_Plant_Block &b) { return b.sequence >= before->sequence + 8; }));
    EXPECT_EQ(card1.Requests(), requests);
    const QString said = lngsim.Standard_Error();
    EXPECT_EQ(said.count(stop), 1) << said.toStdString();
    EXPECT_EQ(said.count(stop + "Connection reset by peer"), 1) << said.toStdString();
    EXPECT_EQ(said.count("Error: Applicom Driver Inacessable"), 1) << said.toStdString();
    ASSERT_TRUE(lngsim.Quit());
    EXPECT_EQ(Newest_Exercise_Log(install).count(stop), 1);
}

// The program a user runs with card 1 not there at start-up: its box, its
// line on standard error and (once the log opens) in the exercise log, and
// the status box.
TEST(ConsoleLngsim, ACardNotReachedAtStartUpIsToldAsAStopIs)
{
    uint16_t gone = 0;
    {
        ModbusTestServer closed;
        gone = closed.Port();
    }
    ModbusTestServer card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(gone, card2.Port()));
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString stop =
        QStringLiteral("Console I/O stopped: card 1 (MECD) at 127.0.0.1:%1: not reached at "
                       "start-up: Connection refused")
            .arg(gone);
    const QString said = lngsim.Standard_Error();
    EXPECT_EQ(said.count(stop), 1) << said.toStdString();
    EXPECT_EQ(said.count("IO Card A failed to initialise"), 1) << said.toStdString();
    EXPECT_EQ(lngsim.Ask_Until_Answer("text Menus_form Group_label", "text Console I/O stopped"),
              "text Console I/O stopped");
    ASSERT_TRUE(lngsim.Quit());
    EXPECT_EQ(Newest_Exercise_Log(install).count(stop), 1);
}

// One server under two names in Steam.ini is one address: a read error of
// the file naming the line, and the program ends with code 2.
TEST(ConsoleLngsim, OneServerUnderTwoNamesIsAReadErrorOfSteamIni)
{
    TempInstall install;
    QByteArray ini = Steam_Ini_With_Cards(1502, 1502);
    ini.replace("Console card 1 (MECD): 127.0.0.1", "Console card 1 (MECD): localhost");
    install.writeStationFile("Steam.ini", ini);
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    EXPECT_EQ(lngsim.Run_To_End(), 2);
    const QString said = lngsim.Standard_Error();
    EXPECT_TRUE(said.contains("line 7: console card 2 at 127.0.0.1:1502 has card 1's address "
                              "localhost:1502"))
        << said.toStdString();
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
