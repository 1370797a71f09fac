// The main and emergency switchboards and the feeder panels on a student
// station (the host where "T" is tried): what their buttons, handles,
// paddles and hidden relays send, what their refresh shows from the plant
// arrays, and the windows on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "Dispatcher.h"
#include "GaugeCtl.h"
#include "Breaker_Drawings.h"
#include "Image_Control.h"
#include "NetCodec.h"
#include "Screenshots.h"
#include "Switchboards.h"
#include "electrical/Emerg_SB_Gauges.h"
#include "electrical/Emergency_swbd_Paddles.h"
#include "electrical/Main_SB.h"
#include "electrical/Main_SB_1_2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr int32_t Green = 0xFF00, Dark_Green = 0x6000, Red = 0xFF, Dark_Red = 0xA0;

QString Set_AI(int n, int v)
{
    // Both numbers are zero-padded to five digits, so Set_AI(46, 128) gives "#setAI#00046#00128#".
    return QString("#setAI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
}

void Set_State(int position, char c)
{
    // Positions count from 1 and the string from 0, so position 434 is written at offset 433.
    State_String[position - 1] = c;
}

// Breakers are numbered 1 to 66 across two panels: feeder i of Main_SB_1_2 is breaker i + 1, and
// feeder i of Emergency_swbd_Paddles is breaker i + 49. A breaker's state character stands at
// position 433 plus its number, so feeder 47 reads 481 and paddle 17 reads 499.
class Switchboards : public Panel_Fixture
{
protected:
    // Each breaker gets three numbers in a row. Breaker 48 has 2000 + 3 * 47 = 2141 to close, 2142
    // to open and 2143 to trip; breaker 66 ends the table with 2195 to 2197. The expectations
    // below are worked out from this formula, so changing it changes them all.
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // The breaker rows as the stand-in hands them over: close, open, trip.
        for (int b = 1; b <= 66; ++b)
            for (int w = 0; w <= 2; ++w)
                Breaker_DI_Table(w, b) = int16_t(2000 + 3 * (b - 1) + w);
        // Ties the first governor to potentiometer 46, the one the governor test moves and expects
        // to see sent back.
        Gen_Pot_DI[1] = 46;
        // These arrays are globals that a refresh writes, so they are cleared lest one test's
        // closed breakers decide what the next test's handles send.
        std::fill(std::begin(Breaker_state), std::end(Breaker_state), int16_t(0));
        Emerg_ACB_closed = 0;
    }
    void TearDown() override
    {
        Panel_Fixture::TearDown();
        // Both options are globals that change nameplates, so they go back to zero for whichever
        // test runs next.
        No_LNG = 0;
        Air_Ejector_Option = 0;
    }
    static void Student_Station(bool rights)
    {
        // Flags follow the -1 for true convention. Rights can be switched while a panel is open,
        // since the click handlers look at them at the time of the press.
        Instructor_PC = rights ? -1 : 0;
        Part_Task_Trainer = 0;
    }
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        // An index of -1 asks for a control that is not part of an array.
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    void Click(const char *name, int index = -1)
    {
        QWidget *w = C(name, index);
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on and
        // then usually fails on its list of sent messages.
        ASSERT_NE(w, nullptr) << name << " " << index;
        ASSERT_TRUE(w->isVisibleTo(panel)) << name << " " << index;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString Picture(const char *name, int index = -1) const
    {
        auto *img = C<Image_Control>(name, index);
        // A missing image yields a text no picture has, so the comparison fails with a readable
        // message instead of crashing.
        return img ? img->Picture() : QStringLiteral("<none>");
    }
    int32_t Back(const char *name, int index = -1) const
    {
        return Get_BackColor(C(name, index));
    }
    int32_t Fill(const char *name, int index = -1) const
    {
        return C<Shape>(name, index)->FillColor();
    }
    // The window the helpers search. A test that opens another panel must assign it here first, or
    // clicks and lookups still go to the earlier one.
    QWidget *panel = nullptr;
};

// ---------------------------------------------------------------------------
// Main_SB

TEST_F(Switchboards, ShoreOnOffSendsTheShoreCommandOnlyWithRights)
{
    for (bool rights : {true, false}) {
        Student_Station(rights);
        panel = Open<Main_SB>("Main_SB");
        ASSERT_NE(panel, nullptr);
        Refresh(panel);
        sender.sent.clear();
        Click("Shore_ONOF");
        // The second press sends the same 255 as the first: the panel sends a request, not an on
        // or off value, and the receiver turns the connection over.
        Click("Shore_ONOF");
        EXPECT_EQ(Pressed(), rights ? QStringList({"#SET_SHORE#00255#", "#SET_SHORE#00255#"})
                                    : QStringList())
            << rights;
        Refresh(panel);
        // Qt gives a widget focus only in an active window, which a test run may not have, so the
        // focus check is waived in that case.
        EXPECT_TRUE(C("dummybox")->hasFocus() || !panel->isActiveWindow());
    }
    // On a station that runs the model the request rides with the next step.
    I_am_running_model = -1;
    // The loop ended on a station without rights, so they are given back before clicking the panel
    // it left open.
    Student_Station(true);
    Click("Shore_ONOF");
    EXPECT_EQ(Shore_Connection, 255);
}

TEST_F(Switchboards, GovernorRelayFollowsThePotentiometerAndSendsItBack)
{
    Student_Station(false);
    Pot_Positions[46] = 128;
    panel = Open<Main_SB>("Main_SB");
    Refresh(panel); // the load's flags: the relays move once
    // The scroll bar runs opposite to the potentiometer: 255 - 128 = 127 here, and 255 - 140 = 115
    // below.
    EXPECT_EQ(C<QScrollBar>("VScroll1", 1)->value(), 127);
    EXPECT_TRUE(Pressed().contains(Set_AI(46, 128)));
    sender.sent.clear();

    Pot_Positions[46] = 140;
    // The new position alone is not enough; the refresh acts on this flag and clears it, so the
    // next refresh sends nothing.
    Pot_Changed[46] = -1;
    Refresh(panel);
    EXPECT_EQ(C<QScrollBar>("VScroll1", 1)->value(), 115);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 140)});
    EXPECT_EQ(Pot_Changed[46], 0);
    sender.sent.clear();
    Refresh(panel);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_EQ(C<QScrollBar>("VScroll1", 4)->value(), 0); // never moved
}

TEST_F(Switchboards, MainSwitchboardShowsSourcesBreakersAndValues)
{
    panel = Open<Main_SB>("Main_SB");
    const struct {
        char c;
        const char *symbol;
        int32_t lamp;
    } generators[] = {
        {'0', "GEN_off", 0xC0C0C0}, {'1', "GEN_off", 0xFFFFFF},
        {'2', "GEN_on", 0xC0C0C0},  {'3', "GEN_on", 0xFFFFFF},
    };
    // The character carries two facts: '2' and '3' draw the generator as on, while the odd ones,
    // '1' and '3', light the lamp white.
    for (const auto &g : generators) {
        Set_State(427, g.c); // T/A 2
        Refresh(panel);
        EXPECT_EQ(Picture("ALT_image", 2), g.symbol) << g.c;
        EXPECT_EQ(Fill("Power_available", 2), g.lamp) << g.c;
    }
    // Only '1' counts as closed; a tripped breaker and the other characters are drawn open.
    for (const auto &[c, shown] : {std::pair{'1', "VBKR_closed"}, std::pair{'2', "VBKR_open"},
                                   std::pair{'3', "VBKR_open"}, std::pair{'0', "VBKR_open"}}) {
        Set_State(431, c);
        Refresh(panel);
        EXPECT_EQ(Picture("breaker", 2), shown) << c;
    }
    Set_State(422, '1');
    Set_State(415, '1');
    Set_State(409, '1');
    Set_State(394, '0');
    Refresh(panel);
    EXPECT_EQ(Picture("breaker", 6), "HBKR_closed");
    EXPECT_EQ(Picture("ALT_image", 5), "GEN_on");
    EXPECT_EQ(Picture("ALT_image", 0), "GEN_off");
    EXPECT_EQ(Fill("Power_available", 5), 0xFFFFFF);
    EXPECT_EQ(Back("Shore_ONOF"), 0xFF00);
    // Clearing this one position while the others stay set shows that the shore button's colour
    // hangs on 415 alone.
    Set_State(415, '0');
    Refresh(panel);
    EXPECT_EQ(Back("Shore_ONOF"), 0xC0C0C0);

    STEAM_reals[47] = 7203.4f;  // T/A 1 rpm
    // As a float, 0.825 lies just below its decimal value, so a plain two-decimal print would give
    // 0.82. The box must show 0.83, which guards the panel's own rounding.
    STEAM_reals[24] = 0.825f;   // T/A 1 power factor
    // Rounds up to 60.0, and the box must keep the trailing zero.
    STEAM_reals[577] = 59.96f;  // T/A 1 Hz
    STEAM_reals[34] = 449.6f;   // emergency busbar volts
    Refresh(panel);
    EXPECT_EQ(C<QLineEdit>("ALT_rpm", 3)->text(), "7203");
    EXPECT_EQ(C<QLineEdit>("oalt", 3)->text(), "0.83");
    EXPECT_EQ(C<QLineEdit>("HEALT", 3)->text(), "60.0");
    EXPECT_EQ(C<QLineEdit>("vebes")->text(), "450");
}

// ---------------------------------------------------------------------------
// Emerg_SB_Gauges

TEST_F(Switchboards, EmergencyAlternatorBreakerGoesOnlyTheWayTheLastRefreshAllows)
{
    Student_Station(false);
    panel = Open<Emerg_SB_Gauges>("Emerg_SB_Gauges");
    // Before any refresh the breaker counts as open.
    Click("ACB_Open_cmd", 0);
    // Open and Close both send 748, so the message itself only turns the breaker over. The guard
    // gives it a direction: the open press just before this sent nothing.
    Click("ACB_Close_cmd", 0);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(748)});
    // Only '1' counts as closed, so after '2' the close button sends just as it does after '0'.
    for (char c : {'1', '0', '2'}) {
        Set_State(396, c);
        Refresh(panel);
        sender.sent.clear();
        Click("ACB_Close_cmd", 0);
        EXPECT_EQ(Pressed(), c == '1' ? QStringList() : QStringList{Pcdi(748)}) << c;
        sender.sent.clear();
        Click("ACB_Open_cmd", 0);
        EXPECT_EQ(Pressed(), c == '1' ? QStringList{Pcdi(748)} : QStringList()) << c;
    }
    // The other buttons have no guard: each press is sent.
    sender.sent.clear();
    for (const char *b : {"Emerg_START_cmd", "Emerg_STOP_cmd", "EDA_Auto_cmd"})
        Click(b);
    for (int i : {5, 6}) {
        Click("ACB_Close_cmd", i);
        Click("ACB_Open_cmd", i);
    }
    // The list follows the order of the clicks: breaker 5 closes with 751 and opens with 752,
    // breaker 6 uses 749 and 750.
    EXPECT_EQ(Pressed(), QStringList({Pcdi(746), Pcdi(745), Pcdi(747), Pcdi(751), Pcdi(752),
                                      Pcdi(749), Pcdi(750)}));

    sender.sent.clear();
    auto *test = C("SHORE_Phase_Test");
    // Press and release are separate events because the button acts while held: down sends TRUE,
    // up sends FALSE.
    QTest::mousePress(test, Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{"#setDI#00753#TRUE#"});
    QTest::mouseRelease(test, Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList({"#setDI#00753#TRUE#", "#setDI#00753#FALSE#"}));
}

TEST_F(Switchboards, EmergencySwitchboardGaugesButtonsAndLamps)
{
    panel = Open<Emerg_SB_Gauges>("Emerg_SB_Gauges");
    EXPECT_EQ(C<QLabel>("kW_Hour_label")->text(), "0063459");
    EXPECT_EQ(C<GaugeCtl>("kW_EMERG_gauge")->Legend(5), "250");
    EXPECT_EQ(C<GaugeCtl>("V_ALT_gauge", 1)->Legend(3), "300");
    // Gauge values run from 0 to 255. With 500 V at full scale, 600 would give 306 and is held at
    // 255, a negative reading is held at 0, and 250 V gives 127.5.
    STEAM_reals[34] = 600;  // beyond the scale
    STEAM_reals[36] = -20;  // reverse power
    STEAM_reals[39] = 250;
    STEAM_reals[44] = 125;
    Refresh(panel);
    EXPECT_EQ(C<GaugeCtl>("V_EMERG_gauge")->Value(), 255);
    EXPECT_EQ(C<GaugeCtl>("kW_EMERG_gauge")->Value(), 0);
    EXPECT_FLOAT_EQ(C<GaugeCtl>("V_ALT_gauge", 0)->Value(), 127.5f);
    EXPECT_FLOAT_EQ(C<GaugeCtl>("kW_ALT_gauge", 1)->Value(), 127.5f);

    // Each lamp follows its own word and lights only at 1; both 0 and 2 leave it dark.
    for (const auto &[w12, w13, cw, acw] :
         {std::tuple{1, 1, Green, Red}, std::tuple{2, 2, Dark_Green, Dark_Red},
          std::tuple{1, 0, Green, Dark_Red}}) {
        STEAM_words[12] = int16_t(w12);
        STEAM_words[13] = int16_t(w13);
        Refresh(panel);
        EXPECT_EQ(Fill("Phase_Direction_Clockwise"), cw) << w12;
        EXPECT_EQ(Fill("Phase_Direction_Anti_Clockwise"), acw) << w13;
    }
    for (char c : {'1', '0'}) {
        const bool on = c == '1';
        for (int p : {394, 395, 396, 409, 410, 421, 422})
            Set_State(p, c);
        Refresh(panel);
        EXPECT_EQ(Back("Emerg_START_cmd"), on ? Green : Dark_Green);
        // STOP is lit when the set is not running, the reverse of START, and the open buttons
        // mirror the close buttons likewise.
        EXPECT_EQ(Back("Emerg_STOP_cmd"), on ? Dark_Red : Red);
        EXPECT_EQ(Back("EDA_Auto_cmd"), on ? 0xFF00FF : 0x800080);
        for (int i : {0, 5, 6}) {
            EXPECT_EQ(Back("ACB_Close_cmd", i), on ? Green : Dark_Green) << i;
            EXPECT_EQ(Back("ACB_Open_cmd", i), on ? Dark_Red : Red) << i;
        }
        EXPECT_EQ(Fill("Power_Available", 0), on ? 0xFFFFFF : 0x808080);
        EXPECT_EQ(Fill("Power_Available", 5), on ? 0xFFFFFF : 0x808080);
        // The refresh also stores the breaker's state in this global, as -1 for closed.
        EXPECT_EQ(Emerg_ACB_closed, on ? -1 : 0);
    }
}

// ---------------------------------------------------------------------------
// Main_SB_1_2

TEST_F(Switchboards, MainDistributionHandlesToggleAndTripNeedsRights)
{
    Student_Station(false);
    panel = Open<Main_SB_1_2>("Main_SB_1_2");
    // Before the first refresh every handle closes.
    for (int i : {0, 47}) {
        sender.sent.clear();
        Click("Breaker", i);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(2000 + 3 * i)}) << i;
    }
    Set_State(481, '1'); // feeder 47 closed
    Set_State(434, '2'); // feeder 0 tripped
    Set_State(435, '3'); // feeder 1: any other character is open
    Refresh(panel);
    EXPECT_EQ(Picture("Breaker", 47), "Breaker_UP");
    EXPECT_EQ(Picture("TRIP", 47), "imgBtn_darkRed");
    EXPECT_EQ(Breaker_state[47], -1);
    EXPECT_EQ(Picture("Breaker", 0), "Breaker_Down");
    EXPECT_EQ(Picture("TRIP", 0), "imgBtn_red");
    EXPECT_EQ(Picture("Breaker", 1), "Breaker_Down");
    EXPECT_EQ(Picture("TRIP", 1), "imgBtn_darkRed");
    sender.sent.clear();
    Click("Breaker", 47);
    Click("Breaker", 0);
    Click("Breaker", 1);
    // A closed feeder sends its open number, 2141 + 1 = 2142. Tripped and open feeders send their
    // close numbers, 2000 and 2003.
    EXPECT_EQ(Pressed(), QStringList({Pcdi(2142), Pcdi(2000), Pcdi(2003)}));

    sender.sent.clear();
    Click("TRIP", 47);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_FALSE(C("Trip_IT", 0)->isVisibleTo(panel)); // a student has no "T"
    Student_Station(true);
    // The same window is still open; only the rights have changed, and the lamp now sends feeder
    // 47's trip number.
    Click("TRIP", 47);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(2143)});
}

TEST_F(Switchboards, NameplatesFollowTheEditionAndTheCondenserOption)
{
    const struct {
        bool noLNG, ejectors;
        const char *plates[5]; // feeders 8, 10, 16, 28, 29
    } cases[] = {
        {false, false,
         {"T/G # 1 WINDING HTR", "T/G # 2 WINDING HTR", "BALLAST PUMP", "MAIN VAC PUMP #1",
          "MAIN VAC PUMP #2"}},
        {true, true,
         {"T/G WINDING HTR", "BALLAST PUMP # 2", "BALLAST PUMP # 1", "SANITARY PUMP # 1",
          "SANITARY PUMP # 2"}},
    };
    for (const auto &c : cases) {
        // The options are set before the panel is opened, so the window of the previous case is
        // unloaded first and the new one is built with the new values.
        Unload_Every_Window();
        Load_Panel(QStringLiteral("Menus_form"));
        No_LNG = c.noLNG ? -1 : 0;
        Air_Ejector_Option = c.ejectors ? 255 : 0;
        panel = Open<Main_SB_1_2>("Main_SB_1_2");
        const int feeders[] = {8, 10, 16, 28, 29};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Nameplate_Text(Picture("imgLabel", feeders[k])), c.plates[k])
                << feeders[k];
        // These plates read the same in both cases, whatever the options.
        EXPECT_EQ(Nameplate_Text(Picture("imgLabel", 0)), "SW SERVICE PUMP # 2");
        EXPECT_EQ(Nameplate_Text(Picture("imgLabel", 47)), "CARGO PANEL # 2");
        EXPECT_EQ(Nameplate_Text(Picture("imgLabel_consumers")), "MAIN S/B CONSUMERS");
    }
    EXPECT_EQ(panel->windowTitle(), "Form1");
}

TEST_F(Switchboards, OlderMainDistributionIsTheSamePanelWithInertImages)
{
    Student_Station(false);
    panel = Open<Main_SB_1_2_OLD>("Main_SB_1_2_OLD");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), "Form1");
    ASSERT_NE(C("LIVE", 47), nullptr);
    ASSERT_NE(C("OFF", 0), nullptr);
    // The images exist but carry no picture; the handle below still toggles as on the newer panel.
    EXPECT_TRUE(Picture("LIVE", 47).isEmpty());
    Set_State(481, '1');
    Refresh(panel);
    Click("Breaker", 47);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(2142)});
}

// ---------------------------------------------------------------------------
// Emergency_swbd_Paddles

TEST_F(Switchboards, EmergencyPaddlesCloseOpenAndTripWithRights)
{
    for (bool rights : {true, false}) {
        Student_Station(rights);
        panel = Open<Emergency_swbd_Paddles>("Emergency_swbd_Paddles");
        EXPECT_FALSE(C("Trip_IT", 17)->isVisibleTo(panel));
        Set_State(499, '2'); // feeder 17 tripped
        Refresh(panel);
        EXPECT_EQ(Picture("TRIP", 17), "imgBtn_red");
        EXPECT_EQ(Picture("Breaker", 17), "Breaker_Down");
        EXPECT_EQ(Breaker_state[66], 0);
        sender.sent.clear();
        Click("LIVE", 17);
        Click("OFF", 17);
        Click("TRIP", 17);
        EXPECT_EQ(Pressed(), rights ? QStringList({Pcdi(2195), Pcdi(2196), Pcdi(2197)})
                                    : QStringList())
            << rights;
        // The pressed looks: a paddle's stays, the lamp's lasts to the refresh.
        EXPECT_EQ(Picture("LIVE", 17), "imgBtn_darkGreen_down");
        EXPECT_EQ(Picture("OFF", 17), "imgBtn_grey_down");
        EXPECT_EQ(Picture("TRIP", 17), "imgBtn_red_down");
        Refresh(panel);
        EXPECT_EQ(Picture("TRIP", 17), "imgBtn_red");
        EXPECT_EQ(Picture("LIVE", 17), "imgBtn_darkGreen_down");
        Set_State(499, '1');
        Refresh(panel);
        // The button is held down while the picture is read, since it is the pressed look over a
        // closed breaker's dark lamp that is wanted.
        QTest::mousePress(C("TRIP", 17), Qt::LeftButton);
        EXPECT_EQ(Picture("TRIP", 17), "imgBtn_darkRed_down");
        QTest::mouseRelease(C("TRIP", 17), Qt::LeftButton);
        // The middle of the handle, between the paddles, toggles with no check.
        sender.sent.clear();
        auto *handle = C("Breaker", 17);
        QTest::mouseClick(handle, Qt::LeftButton, {}, handle->rect().center());
        // Feeder 17 was just refreshed as closed, so the toggle sends open, 2196, in the pass
        // without rights too.
        EXPECT_EQ(Pressed(), QStringList{Pcdi(2196)});
        EXPECT_EQ(Nameplate_Text(Picture("imgLabel", 17)), "NAVIGATION AIDS");
        // The paddle's pressed look outlives a refresh, so the next pass needs a freshly built
        // window to prove its own presses.
        Unload_Every_Window();
        Load_Panel(QStringLiteral("Menus_form"));
    }
}

TEST_F(Switchboards, HostShowsTripButtonsInPlaceOfPaddlesAndTripsBreakersInItsGroup)
{
    Host_PC = -1;
    Instructor_PC = -1;
    for (const char *name : {"Main_SB_1_2", "Emergency_swbd_Paddles"}) {
        panel = Open<QWidget>(name);
        EXPECT_TRUE(C("Trip_IT", 0)->isVisibleTo(panel)) << name;
        // The check applies only where the panel has a LIVE paddle; a panel without one is passed
        // over.
        if (QWidget *live = C("LIVE", 0))
            EXPECT_FALSE(live->isVisibleTo(panel));
    }
    // The host runs no model for the group: the trip travels as a command.
    sender.sent.clear();
    Click("Trip_IT", 17);
    // The panel left open by the loop is the emergency one, so button 17 names breaker 17 + 49 =
    // 66.
    EXPECT_EQ(Pressed(), QStringList{"#SET_TRIP_BREAKER#00066#00255#"});
    // A student station may ask for the shore, not trip a breaker.
    EXPECT_TRUE(Student_May_Send(QStringLiteral("SET_SHORE")));
    EXPECT_FALSE(Student_May_Send(QStringLiteral("SET_TRIP_BREAKER")));
    Shore_Connection = 0;
    EXPECT_TRUE(Dispatch_Text(QStringLiteral("#SET_SHORE#00255#")));
    EXPECT_EQ(Shore_Connection, 255);
}

// ---------------------------------------------------------------------------
// On the stand-in

TEST_F(Switchboards, OnTheStandInHandlesShoreAndTheEmergencyAlternatorAnswer)
{
    // Makes the Trip_IT buttons visible, which the trip step below clicks.
    Host_PC = -1;
    Start_Plant_At_Sea();
    auto *feeders = Open<Main_SB_1_2>("Main_SB_1_2");
    panel = feeders;
    Refresh(panel);
    ASSERT_EQ(Picture("Breaker", 5), "Breaker_UP");
    Click("Breaker", 5);
    // The click only leaves a request; the model must step before the state characters change, and
    // the refresh must come after that to draw them.
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Picture("Breaker", 5), "Breaker_Down");
    Click("Breaker", 5);
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Picture("Breaker", 5), "Breaker_UP");
    Click("Trip_IT", 0); // in this station's model, without a command
    EXPECT_TRUE(Pressed().isEmpty());
    Tick(1);
    // Position 434 is breaker 1, feeder 0, now marked tripped by the model itself.
    EXPECT_EQ(State_Char(434), '2');
    Refresh(panel);
    EXPECT_EQ(Picture("TRIP", 0), "imgBtn_red");
    Save_Screenshot(panel, "Main_SB_1_2");

    auto *sb = Open<Main_SB>("Main_SB");
    panel = sb;
    Refresh(panel);
    EXPECT_EQ(Picture("breaker", 6), "HBKR_closed");
    EXPECT_EQ(Picture("ALT_image", 5), "GEN_off");
    Click("Shore_ONOF");
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Picture("ALT_image", 5), "GEN_on");
    EXPECT_EQ(Back("Shore_ONOF"), 0xFF00);
    // The same press now takes the shore supply off again, as the model turns the connection over
    // on each request.
    Click("Shore_ONOF");
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Picture("ALT_image", 5), "GEN_off");
    Save_Screenshot(panel, "Main_SB");

    panel = Open<Emerg_SB_Gauges>("Emerg_SB_Gauges");
    Refresh(panel);
    EXPECT_EQ(Back("Emerg_START_cmd"), Dark_Green);
    EXPECT_EQ(Back("EDA_Auto_cmd"), 0xFF00FF);
    EXPECT_EQ(Back("ACB_Close_cmd", 6), Green);
    // Started by hand, the alternator is cranked and runs up to speed before
    // its START shows it running (10 s of 250 ms model steps).
    Click("Emerg_START_cmd");
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Back("Emerg_START_cmd"), Dark_Green);
    Tick(40);
    Refresh(panel);
    EXPECT_EQ(Back("Emerg_START_cmd"), Green);
    // On the 0 to 255 scale with 500 V at the end, 200 stands for about 392 V, so the alternator
    // must have built up its voltage.
    EXPECT_GT(C<GaugeCtl>("V_ALT_gauge", 0)->Value(), 200);
    QTest::mousePress(C("SHORE_Phase_Test"), Qt::LeftButton);
    // The ticks run while the button is still held; once it is released the model drops the phase
    // lamp again.
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Fill("Phase_Direction_Clockwise"), Green);
    QTest::mouseRelease(C("SHORE_Phase_Test"), Qt::LeftButton);
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Fill("Phase_Direction_Clockwise"), Dark_Green);
    Save_Screenshot(panel, "Emerg_SB_Gauges");

    panel = Open<Emergency_swbd_Paddles>("Emergency_swbd_Paddles");
    Refresh(panel);
    EXPECT_EQ(Picture("Breaker", 0), "Breaker_UP");
    Save_Screenshot(panel, "Emergency_swbd_Paddles");
}

} // namespace
