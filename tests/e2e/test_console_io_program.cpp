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

#include "Card_Exchanges.h"
#include "ModbusTestServer.h"
#include "Refused_Port.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// The states the lamp bit was written with to card 1 from request from on.
std::vector<bool> Lamp_Writes(const ModbusTestServer &card1, size_t from)
{
    std::vector<bool> written;
    const auto log = card1.Request_Log();
    for (size_t i = from; i < log.size(); ++i) {
        const int at = Lamp_Register - log[i].First;
        if (log[i].Function == 16 && at >= 0 && at < int(log[i].Values.size()))
            written.push_back((log[i].Values[size_t(at)] & Lamp_Bit) != 0);
    }
    return written;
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

    // An unaccepted alarm flashes its lamp tick to tick; accepted it is steady
    // (after the one write that an exchange under way may still carry).
    Send_Fault(1, 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_FLASH[Alarm] != 0; }));
    size_t from = card1.Request_Log().size();
    EXPECT_TRUE(Running_Program::Wait_Until([&] {
        const std::vector<bool> w = Lamp_Writes(card1, from);
        return std::count(w.begin(), w.end(), true) >= 2
               && std::count(w.begin(), w.end(), false) >= 2;
    }));
    auto *bar = program->Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Alarms), Qt::LeftButton);
    auto *alarms = program->Window<Alarm_form>("Alarm_form");
    ASSERT_NE(alarms, nullptr);
    QTest::mouseClick(alarms->Command6, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_STEADY[Alarm] != 0; }));
    from = card1.Request_Log().size();
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return Lamp_Writes(card1, from).size() >= 5; }));
    const std::vector<bool> steady = Lamp_Writes(card1, from);
    EXPECT_EQ(std::set<bool>(steady.begin() + 1, steady.end()), (std::set<bool>{true}));

    // DI 753 on card 2: block 48, byte 2 bit 1, register 193's high half.
    card2.Set_Input(193, 0x0200);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_words[12] == 1; }));
    EXPECT_EQ(DI[753], 255);
    // Card 2's potentiometer 46: block 21, byte 4, register 86's high half.
    card2.Set_Input(86, 0x9A00);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Pot_Positions[46] == 0x9A; }));

    // Meter 1, main steam on 0..80 bar: block 1, meter 1, register 5.
    const auto scaled = [] {
        return int(std::lround(std::clamp(STEAM_reals[788] / 80.0f, 0.0f, 1.0f) * 255));
    };
    EXPECT_GT(scaled(), 0);
    EXPECT_TRUE(Running_Program::Wait_Until([&] {
        const int meter = card1.Holding(5) >> 8, companion = card1.Holding(5) & 0xFF;
        return std::abs(meter - scaled()) <= 1
               && companion == (meter > 192 ? 255 : meter > 64 ? 128 : 0);
    })) << (card1.Holding(5) >> 8) << " for " << scaled();
    EXPECT_TRUE(Card_Boxes(program->Boxes()).isEmpty());

    End_Program_As_Exit();
    EXPECT_TRUE(Running_Program::Wait_Until(
        [this] { return !card1.Client_Connected() && !card2.Client_Connected(); }));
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
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return card1.Requests() > requests + 10; }))
        << "card 1 still polled";
    EXPECT_TRUE(card1.Client_Connected());
    EXPECT_TRUE(card2.Client_Connected());
    ASSERT_NE(Timer_IO(), nullptr);
    EXPECT_TRUE(Timer_IO()->isActive());
    EXPECT_TRUE(Card_Boxes(program->Boxes()).isEmpty());

    End_Program_As_Exit();
    EXPECT_TRUE(Running_Program::Wait_Until(
        [this] { return !card1.Client_Connected() && !card2.Client_Connected(); }));
    EXPECT_EQ(program->Exit_Code(), 0);
}

// The exercise log's text, empty when it cannot be read.
QString Exercise_Log_Text()
{
    QFile log(Log_Path + Log_File_Name);
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// Whether the card's last exchange has ended: its last request is the read of
// its last input range (card 1's potentiometers at 200, card 2's at 80).
bool Exchange_Ended(const ModbusTestServer &card, int lastRead)
{
    const auto log = card.Request_Log();
    return !log.empty() && log.back().Function == 4 && log.back().First == lastRead;
}

// A card gone: its box once, in the exercise log a line naming the card, its
// address and the cause and one saying that the other console is off too
// and what brings them back, the same in the status box, and the exercise
// runs on without the cards.
TEST_F(ConsoleProgram, ADroppedCardShowsTheDriverErrorOnceAndConsoleIoStops)
{
    auto program = Start_With_Cards();
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(program->Accept_And_Run());
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return card2.Requests() > 50; }));
    card2.Drop();
    const QString stop =
        QStringLiteral("Console I/O stopped: card 2 (Electrical) at 127.0.0.1:%1: ")
            .arg(card2.Port());
    const QString off = QStringLiteral("Console I/O: card 1 (MECD) is off too; only a restart "
                                       "of the station brings both consoles back");
    auto *menu = program->Window<Menus_form>("Menus_form");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until([&] {
        return Exercise_Log_Text().contains(off)
               && menu->Group_label->text() == "Consoles off:\ncard 2 failed;\nrestart station";
    })) << menu->Group_label->text().toStdString();
    const auto boxes = Card_Boxes(program->Boxes());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
    ASSERT_NE(Timer_IO(), nullptr);
    EXPECT_FALSE(Timer_IO()->isActive());
    const QString lines = Exercise_Log_Text();
    EXPECT_EQ(lines.count(stop), 1) << lines.toStdString();
    EXPECT_EQ(lines.count(stop + "the card closed the connection"), 1) << lines.toStdString();
    EXPECT_EQ(lines.count(off), 1) << lines.toStdString();
    EXPECT_EQ(menu->Status_label->text(), "RUN");
    Running_Program::Save_Screen(QStringLiteral("console_io_stopped"));

    // Card 1's exchange of the last cycle ends, and then the card hears no
    // more while the station runs on.
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return Exchange_Ended(card1, 200); }));
    const int requests = card1.Requests();
    ASSERT_TRUE(program->Wait_Model_Ticks(4));
    EXPECT_EQ(card1.Requests(), requests);
    EXPECT_EQ(Card_Boxes(program->Boxes()).size(), 1);
}

// Cards that answer 150 ms late fail the cycle: the GUI thread never waits
// for them (no cycle takes as long as one answer), and the model steps on.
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
    ASSERT_TRUE(Running_Program::Wait_Until([&cycles] { return cycles >= 2; }));
    card1.Set_Answer_Delay(150);
    card2.Set_Answer_Delay(150);
    const int before = cycles;
    ASSERT_TRUE(Running_Program::Wait_Until([this] { return !Timer_IO()->isActive(); }));
    ASSERT_TRUE(program->Wait_Model_Ticks(2)) << "the model steps on";
    RecordProperty("longest_cycle_ns", QString::number(longest).toStdString());
    RecordProperty("cycles", cycles);
    EXPECT_GT(cycles, before);
    EXPECT_LT(longest, 150'000'000) << longest << " ns in one cycle, " << cycles << " cycles";
    const auto boxes = Card_Boxes(program->Boxes());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Applicom Driver Inacessable");
}

// The text of the newest exercise log of the installation, empty for none.
QString Newest_Exercise_Log(const TempInstall &install)
{
    const QDir logs(install.installDir() + "/Logs");
    const QStringList files = logs.entryList({QStringLiteral("L*.log")}, QDir::Files, QDir::Time);
    QFile log(files.isEmpty() ? QString() : logs.filePath(files.first()));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// The model's initial condition of the installation with one more line.
void Add_Initial_Condition_Line(const TempInstall &install, const QByteArray &line)
{
    QFile file(install.installDir() + "/model/InitialCondition.txt");
    ASSERT_TRUE(file.open(QIODevice::Append)) << file.fileName().toStdString();
    file.write(line + "\r\n");
}

// The program a user runs, with the consoles fitted and both cards on
// loopback: a lamp and a meter reach the cards and a switch acts; both cards
// as late as they may be (card 1's answers 20 ms, card 2's 25 ms,
// hardware/README.md) keep their 250 ms cycle and their lamps' 250/250 ms
// flash for 30 s; a card killed shows its box once, says what stopped and what brings
// the consoles back on standard error, in the exercise log and in the status
// box, and the station runs on.
TEST(ConsoleLngsim, DrivesTheCardsAndRunsOnWhenOneIsKilled)
{
    ModbusTestServer card1, card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(card1.Port(), card2.Port()));
    // A flashing lamp on card 2 too (its block 25, lamp 0: register 100's
    // high half, bit 0) while T/A 1's breaker is closed, as at sea.
    Add_Initial_Condition_Line(install, "lamp 1280 state 432 1");
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString run =
        QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run));
    ASSERT_EQ(lngsim.Ask(run), "ok " + run);

    // Meter 1, main steam: register 5's high half.
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return (card1.Holding(5) >> 8) != 0; }));
    // Fault 103 (the drum level transmitter reading low) raises alarm 13,
    // whose lamp flashes: card 1 block 60, byte 1 bit 5, register 240's low
    // half.
    for (const char *step : {"show frm_faults", "row frm_faults FaultTypes 0",
                             "row frm_faults Description 2", "click frm_faults FaultEnterCommand"})
        ASSERT_TRUE(lngsim.Ask(QString::fromLatin1(step)).startsWith("ok")) << step;
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return (card1.Holding(240) & 0x0020) != 0; }));
    // DI 753 on card 2 (register 193's high half, bit 1): the emergency
    // switchboard's phase lamp goes green.
    ASSERT_EQ(lngsim.Ask("show Emerg_SB_Gauges"), "ok show Emerg_SB_Gauges");
    const QString phase = QStringLiteral("colour Emerg_SB_Gauges Phase_Direction_Clockwise");
    const QString dark = lngsim.Ask(phase);
    card2.Set_Input(193, 0x0200);
    EXPECT_NE(lngsim.Ask_Until(phase, [&dark](const QString &a) { return a != dark; }), dark);

    // Every answer that late, for 120 cycles (30 s): each card's exchange
    // whole (five or four requests, ended by the read of its
    // potentiometers) every 250 ms, and its flashing lamp (card 1's of alarm
    // 13) changing with every write, 250 ms lit and 250 ms dark.
    ASSERT_TRUE(Running_Program::Wait_Until([&] {
        return (card2.Holding(100) & 0x0100) != 0 && Exchange_Ended(card1, 200)
               && Exchange_Ended(card2, 80);
    }));
    card1.Set_Answer_Delay(20);
    card2.Set_Answer_Delay(25);
    const size_t logged1 = card1.Request_Log().size(), logged2 = card2.Request_Log().size();
    const struct {
        const ModbusTestServer &card;
        size_t from;
        int lamp;
        uint16_t bit;
        int lastRead, requests;
    } cards[] = {{card1, logged1, 240, 0x0020, 200, 5}, {card2, logged2, 100, 0x0100, 80, 4}};
    const auto seen = [&](const auto &c) {
        return Read_Card_Exchanges(c.card.Request_Log(), c.from, c.lamp, c.bit, c.lastRead);
    };
    const QString stopped = QStringLiteral("Console I/O stopped");
    EXPECT_TRUE(Running_Program::Wait_Until(
        [&] {
            return lngsim.Standard_Error().contains(stopped)
                   || (seen(cards[0]).Whole() > 120 && seen(cards[1]).Whole() > 120);
        },
        120000));
    EXPECT_FALSE(lngsim.Standard_Error().contains(stopped))
        << lngsim.Standard_Error().toStdString();
    for (const auto &c : cards) {
        SCOPED_TRACE(c.requests == 5 ? "card 1" : "card 2");
        const Card_Exchanges e = seen(c);
        // A busy machine may hold a tick back past an exchange now and then.
        const int slack = e.Whole() / 40;
        EXPECT_EQ(e.Most_Requests, c.requests);
        EXPECT_NEAR(e.Median_Cycle_Ms, 250, 25);
        EXPECT_LE(e.Late_Exchanges, slack);
        EXPECT_LE(e.Same_Phase, slack);
        EXPECT_NEAR(e.Median_Phase_Ms, 250, 25);
    }
    card1.Set_Answer_Delay(0);
    card2.Set_Answer_Delay(0);

    card2.Kill();
    const QString stop =
        QStringLiteral("Console I/O stopped: card 2 (Electrical) at 127.0.0.1:%1: ")
            .arg(card2.Port());
    const QString off = QStringLiteral("Console I/O: card 1 (MECD) is off too; only a restart "
                                       "of the station brings both consoles back");
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return lngsim.Standard_Error().contains(off); }))
        << lngsim.Standard_Error().toStdString();
    const QString note = QStringLiteral("text Consoles off:\\ncard 2 failed;\\nrestart station");
    EXPECT_EQ(lngsim.Ask_Until_Answer("text Menus_form Group_label", note), note);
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
    EXPECT_EQ(said.count(off), 1) << said.toStdString();
    ASSERT_TRUE(lngsim.Quit());
    const QString log = Newest_Exercise_Log(install);
    EXPECT_EQ(log.count(stop), 1);
    EXPECT_EQ(log.count(off), 1);
}

// The program a user runs with card 1 not there at start-up: its box, its
// line and the line that card 2, connected, is off too, on standard error
// and (once the log opens) in the exercise log, and the status box; card 2
// is never polled.
TEST(ConsoleLngsim, ACardNotReachedAtStartUpIsToldAsAStopIs)
{
    const uint16_t gone = Refused_Loopback_Port();
    ModbusTestServer card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(gone, card2.Port()));
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString stop =
        QStringLiteral("Console I/O stopped: card 1 (MECD) at 127.0.0.1:%1: not reached at "
                       "start-up: Connection refused")
            .arg(gone);
    const QString off = QStringLiteral("Console I/O: card 2 (Electrical) is off too; only a "
                                       "restart of the station brings both consoles back");
    const QString said = lngsim.Standard_Error();
    EXPECT_EQ(said.count(stop), 1) << said.toStdString();
    EXPECT_EQ(said.count(off), 1) << said.toStdString();
    EXPECT_EQ(said.count("IO Card A failed to initialise"), 1) << said.toStdString();
    const QString note = QStringLiteral("text Consoles off:\\ncard 1 failed;\\nrestart station");
    EXPECT_EQ(lngsim.Ask_Until_Answer("text Menus_form Group_label", note), note);
    // Card 2 opened and read its inputs once; running, the station polls it
    // no more.
    EXPECT_TRUE(Running_Program::Wait_Until(
        [&] { return card2.Client_Connected() && card2.Requests() == 2; }));
    const QString run =
        QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run));
    ASSERT_EQ(lngsim.Ask(run), "ok " + run);
    const auto before = lngsim.Plant();
    ASSERT_TRUE(before);
    EXPECT_TRUE(lngsim.Plant_Until(
        [&](const Shared_Plant_Block &b) { return b.sequence >= before->sequence + 8; }));
    EXPECT_EQ(card2.Requests(), 2);
    EXPECT_EQ(lngsim.Ask("text Menus_form Status_label"), "text RUN");
    ASSERT_TRUE(lngsim.Quit());
    const QString log = Newest_Exercise_Log(install);
    EXPECT_EQ(log.count(stop), 1);
    EXPECT_EQ(log.count(off), 1);
}

// The hardware test window of the program a user runs, with card 1 not
// there at start-up: its first write to that card shows the driver's box
// for a card not opened once, saying what this system needs (the card's
// line in Steam.ini, its server, a restart), and the window stays up.
TEST(ConsoleLngsim, TheHardwareTestWindowSaysWhatACardNotOpenedNeeds)
{
    const uint16_t gone = Refused_Loopback_Port();
    ModbusTestServer card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(gone, card2.Port()));
    Lngsim_Process lngsim(install, QStringLiteral("station"), {QStringLiteral("/HARDWARETEST")});
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString box = QStringLiteral(
        "Error: Applicom dialogue Software Not Resident in Memory\r\nPlease check the card's "
        "address in Steam.ini and its server, then restart the station\n");
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return lngsim.Standard_Error().contains(box); }))
        << lngsim.Standard_Error().toStdString();
    EXPECT_EQ(lngsim.Ask("shown FrmHardwareTest"), "shown 1");
    const QString said = lngsim.Standard_Error();
    EXPECT_EQ(said.count(box), 1) << said.toStdString();
    EXPECT_EQ(said.count("IO Card A failed to initialise"), 1) << said.toStdString();
    ASSERT_TRUE(lngsim.Quit());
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
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return marker() == QStringLiteral("   "); }));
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

// The measure behind the answer times of hardware/README.md, by hand, not in
// the suite: the program a user runs with both cards on loopback, every
// answer of card 1 LNGSIM_CARD1_MS late and of card 2 LNGSIM_CARD2_MS (20 and
// 25 by default), for as long as an exercise (LNGSIM_CARD_RUN_S seconds, 600
// by default), on a machine as busy as the README says. For each card: its
// whole exchanges, the longest as its server saw it (first request to last
// answer), and the holds, what of an exchange the machine took beyond the
// answers' own lateness; whether a card failed. Run it with
// --gtest_also_run_disabled_tests and a filter for it.
TEST(ConsoleLngsim, DISABLED_ExchangesForAsLongAsAnExercise)
{
    const auto setting = [](const char *name, int otherwise) {
        const int v = qEnvironmentVariableIntValue(name);
        return v > 0 ? v : otherwise;
    };
    const int seconds = setting("LNGSIM_CARD_RUN_S", 600);
    ModbusTestServer card1, card2;
    TempInstall install;
    install.writeStationFile("Steam.ini", Steam_Ini_With_Cards(card1.Port(), card2.Port()));
    Lngsim_Process lngsim(install, QStringLiteral("station"));
    ASSERT_TRUE(lngsim.Start()) << lngsim.Standard_Error().toStdString();
    const QString run =
        QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run));
    ASSERT_EQ(lngsim.Ask(run), "ok " + run);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [&] { return Exchange_Ended(card1, 200) && Exchange_Ended(card2, 80); }));
    const struct {
        ModbusTestServer &card;
        int delayMs, lastRead;
    } cards[] = {{card1, setting("LNGSIM_CARD1_MS", 20), 200},
                 {card2, setting("LNGSIM_CARD2_MS", 25), 80}};
    // LNGSIM_CARD_SETTLE_S seconds first with the answers on time, so that
    // a load started beside the station has set in.
    QThread::sleep(unsigned(setting("LNGSIM_CARD_SETTLE_S", 0)));
    for (auto c : cards)
        c.card.Set_Answer_Delay(c.delayMs);
    const size_t from[2] = {card1.Request_Log().size(), card2.Request_Log().size()};
    QElapsedTimer running;
    running.start();
    double loadLow = 1e9, loadHigh = 0;
    while (running.elapsed() < qint64(seconds) * 1000
           && !lngsim.Standard_Error().contains(QLatin1String("Console I/O stopped"))) {
        QThread::msleep(1000);
        double load = 0;
        if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
            if (std::fscanf(f, "%lf", &load) != 1)
                load = 0;
            std::fclose(f);
        }
        loadLow = std::min(loadLow, load);
        loadHigh = std::max(loadHigh, load);
        lngsim.Ask(QStringLiteral("shown Menus_form")); // its standard error read
    }
    const bool held = !lngsim.Standard_Error().contains(QLatin1String("Console I/O stopped"));
    std::printf("[ cards ] %.0f s, answers %d and %d ms late, load %.1f to %.1f, %s\n",
                running.elapsed() / 1000.0, cards[0].delayMs, cards[1].delayMs, loadLow, loadHigh,
                held ? "no card failed" : "a card failed");
    for (int k = 0; k < 2; ++k) {
        const auto log = cards[k].card.Request_Log();
        // Of each whole exchange: its length as the server saw it (first
        // request to last answer), and what of it the machine held back
        // beyond the answers' lateness: in the program (from an answer sent
        // to the next request) and in the server (from a request to its
        // answer, beyond the delay).
        int exchanges = 0;
        double longest = 0;
        std::vector<double> holds, programHolds, serverHolds;
        size_t first = from[k];
        for (size_t i = from[k]; i < log.size(); ++i) {
            if (log[i].Function != 4 || log[i].First != cards[k].lastRead)
                continue;
            if (log[i].Answered == Card_Exchanges::Clock::time_point{})
                break;
            const double ms = Ms_Between(log[first].At, log[i].Answered);
            double program = 0, server = 0;
            for (size_t r = first; r <= i; ++r) {
                server += Ms_Between(log[r].At, log[r].Answered) - cards[k].delayMs;
                if (r > first)
                    program += Ms_Between(log[r - 1].Answered, log[r].At);
            }
            longest = std::max(longest, ms);
            holds.push_back(ms - double(i + 1 - first) * cards[k].delayMs);
            programHolds.push_back(program);
            serverHolds.push_back(server);
            ++exchanges;
            first = i + 1;
        }
        // The longest single holds of the whole run, the exchange a failure
        // cut short included.
        double programGap = 0, serverGap = 0;
        for (size_t r = from[k]; r < log.size(); ++r) {
            if (log[r].Answered == Card_Exchanges::Clock::time_point{})
                break;
            serverGap =
                std::max(serverGap, Ms_Between(log[r].At, log[r].Answered) - cards[k].delayMs);
            const bool ends = log[r].Function == 4 && log[r].First == cards[k].lastRead;
            if (!ends && r + 1 < log.size())
                programGap = std::max(programGap, Ms_Between(log[r].Answered, log[r + 1].At));
        }
        for (auto *v : {&holds, &programHolds, &serverHolds})
            std::sort(v->begin(), v->end());
        const auto at = [](const std::vector<double> &v, double q) {
            return v.empty() ? 0.0 : v[size_t(q * double(v.size() - 1))];
        };
        std::printf("[ cards ] card %d: %d exchanges, longest %.0f ms; holds at most %.0f ms "
                    "(99.9%% within %.0f, 99%% within %.0f), of which in the program at most "
                    "%.0f ms, in the server at most %.0f ms; the longest single wait in the "
                    "program %.0f ms, in the server %.0f ms\n",
                    k + 1, exchanges, longest, at(holds, 1), at(holds, 0.999), at(holds, 0.99),
                    at(programHolds, 1), at(serverHolds, 1), programGap, serverGap);
    }
    EXPECT_TRUE(held) << lngsim.Standard_Error()
                             .split(QLatin1Char('\n'))
                             .filter(QLatin1String("Console I/O"))
                             .join(QLatin1Char('\n'))
                             .toStdString();
    EXPECT_TRUE(lngsim.Quit());
}
