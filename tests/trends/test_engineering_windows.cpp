// The engineering test windows driven with QTest: compressed air's inputs and
// read-outs, the real-PID selection on and off the network, the synchroscope
// test's relays, frequency and console exchange, and the UDP test on loopback
// against a test socket.
#include "Trend_Fixture.h"
#include "Udp_Flood.h"
#include "Waits.h"

#include "ClassroomPorts.h"
#include "ConsoleImages.h"
#include "Engineering_Tests.h"
#include "FakeModel.h"
#include "Housekeeping.h"
#include "LP_Logicals.h"
#include "ModelCycle.h"
#include "PopupControls.h"
#include "Real_PID.h"
#include "RecordingSender.h"
#include "SnapCompare.h"
#include "StationNetwork.h"
#include "TEST_SCOPE.h"
#include "VB.h"
#include "Window_Frame.h"
#include "Winsock_udp.h"
#include "comp_air.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QUdpSocket>

#include <iostream>

namespace {

// Drives the engineering test windows through clicks and hand-fired timer ticks, and checks what
// they show and what they send. Commands to the network are caught by a recording sender, calls to
// the model library by a fake model, and message boxes by the recorder of the base fixture. The
// UDP tests use real sockets on loopback, with ports shifted by a claimed offset that must be set
// before the window opens. The windows read and write shared plant and station variables, so each
// fixture level puts back those it touches.
template <typename T>
T *Open_Window(const char *name)
{
    auto *w = qobject_cast<T *>(Load_Panel(QString::fromLatin1(name)));
    if (w)
        w->show();
    return w;
}

} // namespace

// Adds to the trend fixture a recorder for the commands a station sends, and resets the shared
// variables these windows use.
class Engineering_Windows : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        // Comes after the base SetUp, whose reset of the station state could otherwise undo it.
        I_am_running_model = 0; // a student station: inputs travel as commands
    }
    void TearDown() override
    {
        // The windows are unloaded first, so that none of their ticks or closing steps can write
        // to the variables after they have been reset.
        Trend_Fixture::TearDown();
        I_am_running_model = 0;
        IO_Running = 0;
        std::fill(std::begin(LP_Logicals), std::end(LP_Logicals), 0);
        // The table of 8 rows by 7 columns lies in one block, so it is cleared as 56 elements from
        // its first.
        std::fill(&Real_PID_Selection_Table[0][0], &Real_PID_Selection_Table[0][0] + 8 * 7, 0);
        std::fill(std::begin(Real_PID_State_Table), std::end(Real_PID_State_Table), 0);
        Scope_Test_Frequency = 0;
        // The last answer to a message box is shared; the offline test leaves Cancel in it.
        Msg_Result = MsgResult::OK;
    }
    // Keeps only the input presses, in the order they were sent, so that other commands a window
    // may send don't disturb the comparisons.
    QStringList Pressed() const
    {
        return sender.sent.filter(QStringLiteral("#SET_PCDI#"));
    }

    // As a member it exists before SetUp and until after TearDown, and so records everything a
    // window sends in its whole life.
    RecordingSender sender;
};

// ---- Compressed air ---------------------------------------------------------------------------

TEST_F(Engineering_Windows, CompressedAirPressesItsFixedInputsAndShowsTheUnfilledTables)
{
    auto *w = Open_Window<comp_air>("comp_air");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Compressed Air");
    // The input number is sent with five digits, so 161 goes out as 00161. Captions are compared
    // exactly, including the double blank in the fourth.
    const struct {
        int button;
        const char *caption;
        const char *sent; // nullptr: nothing
    } buttons[] = {{1, "PCDI(161) = CA08 valve", "#SET_PCDI#00161#"},
                   {2, "PCDI(33) = Comp#1 ON/OFF", "#SET_PCDI#00033#"},
                   {3, "PCDI(19) = MELO#1 Start/Stop", "#SET_PCDI#00019#"},
                   {4, "PCDI(724) =  MSTARTSW(1)", "#SET_PCDI#00724#"},
                   {5, "CA08 valve", nullptr}}; // its table is unfilled: input 0
    for (const auto &b : buttons) {
        // Emptied for each button, so that the list compared holds the presses of that click
        // alone.
        sender.sent.clear();
        EXPECT_EQ(w->Command[b.button]->text(), b.caption);
        Click(w->Command[b.button]);
        // For a button that sends nothing the expected list is empty, so an unexpected press fails
        // as surely as a missing one.
        EXPECT_EQ(Pressed(), b.sent ? QStringList{QString::fromLatin1(b.sent)} : QStringList{})
            << b.caption;
    }

    // The tick is fired by hand, so the test need not wait for the timer and knows when the
    // read-outs were refreshed.
    emit w->Timer1->fired();
    EXPECT_EQ(w->Text[1]->text(), "0");
    // This text and the fourth keep their first contents through the tick.
    EXPECT_EQ(w->Text[2]->text(), "Text2");
    EXPECT_EQ(w->Text[3]->text(), "MSTARTLP(1) =  0       MDA_1_ACB_closedLP = 0");
    EXPECT_EQ(w->Text[4]->text(), "Text4");
    EXPECT_EQ(w->Text[5]->text(), "PML10 = 0.0");
    // The element shown as MSTARTLP(1); the second figure on the same line must stay 0, which
    // shows that the two are read from different places.
    LP_Logicals[8] = 255;
    // Shown with one decimal, rounded: 2.46 reads 2.5.
    PML10_Real = 2.46f;
    emit w->Timer1->fired();
    EXPECT_EQ(w->Text[3]->text(), "MSTARTLP(1) =  255       MDA_1_ACB_closedLP = 0");
    EXPECT_EQ(w->Text[5]->text(), "PML10 = 2.5");
    // Put back here, as it is not among the variables this class's TearDown resets by name.
    PML10_Real = 0;
}

// ---- Real PID -------------------------------------------------------------------------------------

TEST_F(Engineering_Windows, RealPidOffTheNetworkSaysSoAndSendsNothing)
{
    // Catches inputs passed straight to the model, so that the test can rule out this way as well
    // as the network.
    FakeModel model;
    // Label 1 has an input, so the silence checked below comes from being off the network and not
    // from an empty entry.
    Real_PID_Selection_Table[0][0] = 501;
    auto *w = Open_Window<Real_PID>("Real_PID");
    ASSERT_NE(w, nullptr);
    Networked = 0;
    // Queued before the click, since the message box is answered while the click is still being
    // handled.
    boxes.answer(MsgResult::Cancel);
    QTest::mouseClick(w->PID_label[1], Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "OFF LINE. Can not select the REAL PID");
    EXPECT_EQ(boxes.boxes[0].title, "Information");
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OKCancel);
    // Cancel differs from the OK that TearDown leaves behind, so this shows that the answer itself
    // was stored.
    EXPECT_EQ(Msg_Result, MsgResult::Cancel);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_TRUE(model.pcdi.empty());
}

TEST_F(Engineering_Windows, RealPidOnTheNetworkPressesOnlyFilledEntries)
{
    auto *w = Open_Window<Real_PID>("Real_PID");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Real PID Selection");
    // Labels count from 1, and the first element only fills index 0. The captions are compared as
    // the window has them, missing blanks included.
    const char *const labels[9] = {nullptr,           "MELO Temperature", "Scavenge AirTemperature",
                                   "FO Viscosity",    "NONE Selected",    "HTCWTemperature",
                                   "LTCWTemperature", "SW Temperature",   "NONE Selected"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(w->PID_label[k]->text(), labels[k]) << k;
    Networked = -1;
    // The shipped tables are empty: no label presses anything.
    for (int k = 1; k <= 8; ++k)
        QTest::mouseClick(w->PID_label[k], Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    // An unfilled entry is passed over silently: neither a command nor a message.
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Filled for labels 1, 3 and 8: the chosen one's input, then the others'
    // input + 1 in label order.
    Real_PID_Selection_Table[0][0] = 501;
    // Label k uses row k - 1 and its first column, so this is the entry of label 3.
    Real_PID_Selection_Table[2][0] = 503;
    Real_PID_Selection_Table[7][0] = 508;
    QTest::mouseClick(w->PID_label[3], Qt::LeftButton);
    // Label 3 sends its own 503 first, then label 1 sends 501 + 1 = 502 and label 8 sends 508 + 1
    // = 509. The chosen one is not also deselected, and the unfilled rows send nothing.
    EXPECT_EQ(Pressed(), (QStringList{"#SET_PCDI#00503#", "#SET_PCDI#00502#", "#SET_PCDI#00509#"}));
    sender.sent.clear();
    QTest::mouseClick(w->PID_label[2], Qt::LeftButton); // an unfilled label: only deselections
    // Label 2 has input 0, so neither 0 nor 1 is sent for it, while the three filled labels are
    // all deselected: 502, 504 and 509.
    EXPECT_EQ(Pressed(), (QStringList{"#SET_PCDI#00502#", "#SET_PCDI#00504#", "#SET_PCDI#00509#"}));
}

TEST_F(Engineering_Windows, RealPidLightsTheLampsOfStateFour)
{
    auto *w = Open_Window<Real_PID>("Real_PID");
    ASSERT_NE(w, nullptr);
    // States count from 1 like the lamps. Lamp 5 is given 3 to show that it takes exactly 4, and
    // not just a value other than 0, to light one.
    Real_PID_State_Table[2] = 4;
    Real_PID_State_Table[5] = 3;
    emit w->Timer1->fired();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(w->PID_lamp[k]->FillColor(), k == 2 ? RGB(255, 255, 255) : RGB(192, 192, 192))
            << k;
    // The window's outer size.
    EXPECT_NEAR(Outer_Geometry(w).width() * Twips_Per_Pixel_X(), Real_PID::Window_Width, 16);
    // Sizes are compared in twips. At the usual 96 dots an inch a pixel is 15 twips, so the
    // tolerance of 16 allows about one pixel.
    EXPECT_NEAR(Outer_Geometry(w).height() * Twips_Per_Pixel_Y(), Real_PID::Window_Height, 16);
}

// ---- Synchroscope test --------------------------------------------------------------------------

class Scope_Test : public Engineering_Windows
{
protected:
    // Builds the relay states as the library gets them, 255 for energised and 0 for not, from
    // relay numbers counted from 1. Relays({1, 2, 3}) gives three times 255 and then four zeros.
    static std::array<uint8_t, 7> Relays(std::initializer_list<int> energised)
    {
        std::array<uint8_t, 7> r{};
        for (int k : energised)
            r[size_t(k - 1)] = 255;
        return r;
    }
    // A member, so that it is still there when TearDown unloads a window that may call it.
    FakeModel model;
};

TEST_F(Scope_Test, LoadSwitchesTheExchangeOnAndClosingPutsBackWhatItFound)
{
    // Runs with both values, since a close that simply wrote 0 would pass with the first alone.
    for (uint8_t found : {uint8_t(0), uint8_t(255)}) {
        // Set before the window opens, because the load is what remembers the value and then
        // overwrites it.
        IO_Running = found;
        // Drops the calls of the round before, so that exactly one call can be expected from the
        // load.
        model.Clear();
        auto *w = Open_Window<TEST_SCOPE>("TEST_SCOPE");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Synchro-Scope and Synchro-Lamp Test");
        EXPECT_EQ(IO_Running, 255);
        EXPECT_EQ(w->VScroll1->value(), 0);
        ASSERT_EQ(model.scopeTests.size(), 1u);
        // The load passes a frequency of 0 with the first three relays energised, although the
        // scroll bar at 0 stands for -1.00 once a tick has run.
        EXPECT_EQ(model.scopeTests[0], (FakeModel::Scope_Call{0.0f, Relays({1, 2, 3})}));
        w->close();
        // The window is gone after close, so only shared state and the registry are looked at from
        // here on.
        EXPECT_EQ(IO_Running, found) << int(found);
        EXPECT_EQ(Panel(QStringLiteral("TEST_SCOPE")), nullptr);
    }
}

TEST_F(Scope_Test, TheScrollBarSetsTheFrequencyTheLibraryGetsNegated)
{
    auto *w = Open_Window<TEST_SCOPE>("TEST_SCOPE");
    ASSERT_NE(w, nullptr);
    // The bar's 0 to 100 is mapped to -1 to 1 by (value - 50) / 50: 75 gives 0.50 and 51 gives
    // 0.02. The library column holds the same figure with its sign turned.
    const struct {
        int value;
        const char *text;
        float library;
    } cases[] = {{75, "Frequency difference = 0.50", -0.5f},
                 {0, "Frequency difference = -1.00", 1.0f},
                 {100, "Frequency difference = 1.00", -1.0f},
                 {51, "Frequency difference = 0.02", -0.02f}};
    for (const auto &c : cases) {
        w->VScroll1->setValue(c.value);
        // The text and the library call are checked after a tick, which passes the frequency on.
        emit w->Timer1->fired();
        EXPECT_EQ(w->Text1->text(), c.text);
        ASSERT_FALSE(model.scopeTests.empty());
        EXPECT_FLOAT_EQ(model.scopeTests.back().frequency, c.library) << c.value;
    }
    // A relay button passes the frequency as it is.
    w->VScroll1->setValue(75);
    // No tick is fired after the bar has moved, so the call checked is the button's own. It
    // carries +0.5, where a tick would have passed -0.5.
    Click(w->Command[1]);
    EXPECT_FLOAT_EQ(model.scopeTests.back().frequency, 0.5f);
}

TEST_F(Scope_Test, EachRelayButtonInvertsItsRelayAndTheListShowsAllSeven)
{
    auto *w = Open_Window<TEST_SCOPE>("TEST_SCOPE");
    ASSERT_NE(w, nullptr);
    // Buttons and relays are numbered differently: button 7 works relay 1, and buttons 1 to 6 work
    // relays 2 to 7.
    const struct {
        int button;
        const char *caption;
        int relay;
    } buttons[] = {{7, "SCOPE ON/OFF", 1},     {1, "LOCK RELAY", 2},
                   {2, "PARK ALL RELAY", 3},   {3, "PARK SCOPE RELAY", 4},
                   {4, "TOP LAMP RELAY", 5},   {5, "LEFT LAMP RELAY", 6},
                   {6, "RIGHT LAMP RELAY", 7}};
    for (const auto &b : buttons) {
        EXPECT_EQ(w->Command[b.button]->text(), b.caption);
        // A copy of the states in the latest call. The load has already made one, so the list is
        // not empty even for the first button.
        const std::array<uint8_t, 7> before = model.scopeTests.back().relays;
        Click(w->Command[b.button]);
        std::array<uint8_t, 7> expected = before;
        // 255 becomes 0 and 0 becomes 255. The whole array is compared, so a button that also
        // moved another relay would fail.
        expected[size_t(b.relay - 1)] = uint8_t(255 - before[size_t(b.relay - 1)]);
        EXPECT_EQ(model.scopeTests.back().relays, expected) << b.caption;
        // Each button is undone before the next, so the list below starts from the states the load
        // set.
        Click(w->Command[b.button]); // back as it was
    }
    // "LOCK RELAY" twice: energised again.
    Click(w->Command[1]);
    Click(w->Command[1]);
    Click(w->Command[3]); // park scope on
    AI[47] = 128;
    emit w->Timer1->fired();
    // Seven relays with two lines each, a blank one before every state.
    ASSERT_EQ(w->Scope_list->count(), 14);
    const QStringList expected = {
        " ", "SCOPE ON/OFF           = ON   (Energised)",
        " ", "LOCK       RELAY       = ON   (Energised)",
        " ", "PARK ALL   RELAY       = ON   (Energised)",
        " ", "PARK SCOPE RELAY       = ON   (Energised)",
        " ", "TOP   LAMP RELAY       = OFF  (De-energised)",
        " ", "LEFT  LAMP RELAY       = OFF  (De-energised)",
        " ", "RIGHT LAMP RELAY       = OFF  (De-energised)"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(w->Scope_list->item(i)->text(), expected[i]) << i;
    // The columns are lined up with blanks, which works only in a font whose characters are all
    // equally wide.
    EXPECT_TRUE(w->Scope_list->font().fixedPitch());
    EXPECT_EQ(w->Phase_diff->text(), "AI(47) = 128");
    // The value was put there by the test and is cleared before the next one reads it.
    AI[47] = 0;
}

// ---- UDP test --------------------------------------------------------------------------------------

class Udp_Test : public Engineering_Windows
{
protected:
    void SetUp() override
    {
        Engineering_Windows::SetUp();
        // When no free ports could be claimed, the failed assertion in SetUp keeps the test body
        // from running, though TearDown still runs.
        ASSERT_TRUE(ports.Claimed());
        offset = ports.Offset();
        // The window works out its ports when it opens, so the offset has to be in force before
        // any test opens one.
        Set_Port_Offset(offset);
        // Two different loopback addresses, so that a test can tell which of the two stations was
        // chosen as the peer.
        Station_IP_Address[1] = QStringLiteral("127.0.0.1");
        Station_IP_Address[2] = QStringLiteral("127.0.0.3");
    }
    void TearDown() override
    {
        // The windows are unloaded while the offset still holds; only then does it go back to 0.
        Engineering_Windows::TearDown();
        Set_Port_Offset(0);
    }
    // Waits until the window's Text1 has grown to the length given.
    static bool Wait_For_Text(Winsock_udp *w, int length)
    {
        QElapsedTimer t;
        t.start();
        // Waiting through qWait keeps the event loop running, without which the window would never
        // read its socket. The time limit ends the loop when nothing arrives.
        while (w->Text1->toPlainText().size() < length && t.elapsed() < Long_Wait_Ms)
            QTest::qWait(10);
        // The text is measured again, so a last arrival during the final wait still counts.
        return w->Text1->toPlainText().size() >= length;
    }
    static QByteArray Wait_For_Datagram(QUdpSocket &s)
    {
        QElapsedTimer t;
        t.start();
        while (!s.hasPendingDatagrams() && t.elapsed() < Long_Wait_Ms)
            QTest::qWait(10);
        // On a timeout the result is empty, just as for an empty datagram, so the tests that use
        // this send something with content.
        return s.hasPendingDatagrams() ? s.receiveDatagram().data() : QByteArray();
    }

    // Holds the claim on the port range for the life of the fixture, which spans SetUp, the test
    // and TearDown.
    const Free_Ports ports{Udp_Test_Ports};
    int offset = 0;
};

TEST_F(Udp_Test, SetPcNameChoosesThePeerByTheExactName)
{
    auto *w = Open_Window<Winsock_udp>("Winsock_udp");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "WinSock UDP");
    EXPECT_EQ(w->PC_name->text(), "PC02");
    // Only the exact name PC02 gives the first station's address with local port 2000. Another
    // case, a trailing blank or another name all lead to the second set, with local port 2001. The
    // port numbers are those before the offset is added.
    const struct {
        const char *name;
        const char *host;
        int local, remote, peer; // peer: the port the peer's datagrams come from
    } cases[] = {{nullptr, "127.0.0.1", 2000, 2001, 2001}, // as loaded
                 {"pc02", "127.0.0.3", 2001, 2002, 2000},
                 {"PC02", "127.0.0.1", 2000, 2001, 2001},
                 {"PC02 ", "127.0.0.3", 2001, 2002, 2000},
                 {"PC01", "127.0.0.3", 2001, 2002, 2000}};
    for (const auto &c : cases) {
        // The first row has no name and checks the window as loaded, without a click.
        if (c.name) {
            w->PC_name->setText(QString::fromLatin1(c.name));
            Click(w->Command2);
        }
        EXPECT_EQ(w->Remote_Host(), QHostAddress(QString::fromLatin1(c.host))) << c.name;
        EXPECT_EQ(w->Local_Port(), c.local + offset) << c.name;
        EXPECT_EQ(w->Remote_Port(), c.remote + offset) << c.name;
        EXPECT_EQ(w->Peer_Port(), c.peer + offset) << c.name;
        // Asks the socket itself, so that the port really bound is compared and not only the
        // number the window keeps.
        EXPECT_EQ(w->Winsock1->localPort(), c.local + offset) << c.name;
    }
    // A port that could not be bound would have brought a message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Udp_Test, ArrivalsFromThePeerAreShownAsLinesOfAHundredCharacters)
{
    auto *w = Open_Window<Winsock_udp>("Winsock_udp");
    ASSERT_NE(w, nullptr);
    QUdpSocket peer, stranger, otherPort;
    // The address and source port from which the window, as loaded, accepts datagrams.
    ASSERT_TRUE(peer.bind(QHostAddress(QStringLiteral("127.0.0.1")), quint16(2001 + offset)));
    // Port 0 lets the system choose a free one; what matters here is the other address.
    ASSERT_TRUE(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    ASSERT_TRUE(otherPort.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QHostAddress to(QStringLiteral("127.0.0.1"));
    const quint16 port = quint16(2000 + offset);

    // Longer than a line, to show that the excess is cut off and not carried over to a second
    // line.
    const QByteArray longer(120, 'x');
    stranger.writeDatagram("not for us", to, port); // another address: dropped
    otherPort.writeDatagram("nor this", to, port);  // the peer's address, not its port
    peer.writeDatagram("abc", to, port);
    peer.writeDatagram(longer, to, port);
    // The peer's last: once it shows, everything sent before it was read.
    peer.writeDatagram("end", to, port);
    // Three accepted datagrams of 100 characters each. The two refused ones were sent first, so
    // had they been shown they would stand in front.
    ASSERT_TRUE(Wait_For_Text(w, 300));
    const QString shown = w->Text1->toPlainText();
    // The lines follow each other without a separator: "abc" is filled up with 97 blanks, and of
    // the 120 characters 100 remain.
    EXPECT_EQ(shown, QStringLiteral("abc") + QString(97, QLatin1Char(' ')) + QString(100, 'x')
                         + QStringLiteral("end") + QString(97, QLatin1Char(' ')));
    Click(w->clear);
    EXPECT_TRUE(w->Text1->toPlainText().isEmpty());

    // Covers both sides of the limit: 100 characters pass unchanged and of 101 the last is
    // dropped. A tab counts as one character.
    const struct {
        QByteArray datagram;
        QString line;
    } lines[] = {{"", QString(100, QLatin1Char(' '))},
                 {QByteArray(100, 'y'), QString(100, 'y')},
                 {QByteArray(101, 'z'), QString(100, 'z')},
                 {"a\tb", QStringLiteral("a\tb") + QString(97, QLatin1Char(' '))}};
    for (const auto &l : lines)
        EXPECT_EQ(Datagram_Line(l.datagram), l.line);
}

TEST_F(Udp_Test, AFloodFromThePeerIsReadAHundredAPassAndShowsTheLastHundred)
{
    auto *w = Open_Window<Winsock_udp>("Winsock_udp");
    ASSERT_NE(w, nullptr);
    const QHostAddress local(QStringLiteral("127.0.0.1"));
    const quint16 port = quint16(2000 + offset);
    // The flood below is sent from this port, and the window would drop all of it if the peer's
    // port were another.
    ASSERT_EQ(w->Peer_Port(), 2001 + offset);
    QUdpSocket stranger, otherPort;
    ASSERT_TRUE(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    ASSERT_TRUE(otherPort.bind(local, 0)); // the peer's address, another port

    // The model cycle's stand-in: a 250 ms timer whose longest gap is told.
    QTimer cycle;
    cycle.setInterval(250);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    // The gap is the time since the timeout before. A window that kept the event loop to itself
    // would delay this timer and so lengthen the gap.
    QObject::connect(&cycle, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    cycle.start();
    int passes = 0;
    QTimer pass; // counts the event loop's passes during the flood
    QObject::connect(&pass, &QTimer::timeout, [&passes] { ++passes; });
    // A timer of interval 0 fires whenever the event loop comes round, so its count shows whether
    // the loop kept turning during the flood.
    pass.start(0);
    {
        Udp_Flood flood(local, quint16(2001 + offset), local, port, 20000, 350);
        // The foreign datagrams are mixed into the running flood. Each begins with S, which the
        // check of the lines below would notice, and each wait lets the window read in between.
        for (int i = 0; i < 50; ++i) {
            stranger.writeDatagram("S from another address", local, port);
            otherPort.writeDatagram("S from another port", local, port);
            QTest::qWait(5);
        }
        ASSERT_TRUE(QTest::qWaitFor([&flood] { return flood.Done(); }, Long_Wait_Ms));
        ASSERT_TRUE(flood.Bound());
        EXPECT_GT(flood.Sent(), 0);
    }
    ASSERT_TRUE(
        QTest::qWaitFor([w] { return !w->Winsock1->hasPendingDatagrams(); }, Long_Wait_Ms));
    // The cycle ticks on after the flood, its gaps still counted.
    int after = 0;
    // A second connection to the same timer, so the gap goes on being measured while two more
    // ticks are awaited, including one that spans the end of the flood.
    QObject::connect(&cycle, &QTimer::timeout, [&after] { ++after; });
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after >= 2; }, Long_Wait_Ms));
    pass.stop();
    cycle.stop();
    std::cout << "UDP flood: longest gap of the 250 ms cycle " << longest << " ms, "
              << passes << " passes of the event loop" << std::endl;
    // The longest gap is printed and recorded with the test's result but not held to a limit.
    RecordProperty("longest_cycle_gap_ms", int(longest));

    EXPECT_LE(w->Largest_Pass(), Winsock_udp::Datagrams_Per_Pass);
    // More than one pass shows that the window gave the event loop back between its portions.
    EXPECT_GT(passes, 1);
    const QString shown = w->Text1->toPlainText();
    // Must hold before the loop cuts the text into lines: the window keeps a fixed number of
    // arrivals, each of the same length.
    ASSERT_EQ(shown.size(), Winsock_udp::Shown_Arrivals * Datagram_Line_Length);
    int previous = 0;
    for (int k = 0; k < Winsock_udp::Shown_Arrivals; ++k) {
        const QString line = shown.mid(k * Datagram_Line_Length, Datagram_Line_Length);
        ASSERT_TRUE(line.startsWith('P')) << line.toStdString(); // the peer's only
        // The number stands in the six characters after the P. Text that is not a number gives 0,
        // which fails the comparison below, since previous starts at 0.
        const int n = line.mid(1, 6).toInt();
        // The numbers must rise but need not be consecutive, because UDP may lose datagrams when
        // they come faster than they are read.
        EXPECT_GT(n, previous);
        previous = n;
    }
}

TEST_F(Udp_Test, SendAndSendArrayReachThePeersPort)
{
    QUdpSocket peer;
    // Bound before anything is sent, as a datagram to a port without a listener is lost.
    ASSERT_TRUE(peer.bind(QHostAddress(QStringLiteral("127.0.0.1")), quint16(2001 + offset)));
    auto *w = Open_Window<Winsock_udp>("Winsock_udp");
    ASSERT_NE(w, nullptr);
    w->Text3->setText(QStringLiteral("hello"));
    Click(w->Command1);
    EXPECT_EQ(Wait_For_Datagram(peer), "hello");
    EXPECT_EQ(w->Command3->text(), "Send  ARRAY");
    Click(w->Command3);
    // The expected bytes are given as a C string, which works only because none of them is zero.
    EXPECT_EQ(Wait_For_Datagram(peer), QByteArray("\x29\x2a\x2b\x2c\x2d\x2e"));
    EXPECT_EQ(w->Text2->text(), "1.567  2.567  3.567");
    EXPECT_EQ(w->Text4->text(), "42  43  44");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Udp_Test, ABusyPortAndAFailingSendAreToldWithThePort)
{
    QUdpSocket holder;
    // Holds the window's local port on all IPv4 addresses and refuses to share it, so that the
    // window's own bind must fail.
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, quint16(2000 + offset),
                            QAbstractSocket::DontShareAddress));
    // Emptied before the window opens, since the peer chosen at load is this station.
    Station_IP_Address[1].clear(); // test PC 1 without an address
    auto *w = Open_Window<Winsock_udp>("Winsock_udp");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Only the port number is looked for, which leaves the wording of the message free. This one
    // names the local port that could not be bound.
    EXPECT_TRUE(boxes.boxes[0].text.contains(QString::number(2000 + offset)))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(boxes.boxes[0].title, "WinSock UDP");
    Click(w->Command1);
    ASSERT_EQ(boxes.boxes.size(), 2);
    // The failing send names the remote port, 2001 plus the offset, and not the local one of the
    // first message.
    EXPECT_TRUE(boxes.boxes[1].text.contains(QString::number(2001 + offset)))
        << boxes.boxes[1].text.toStdString();
}
