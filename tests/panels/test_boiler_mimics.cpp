// The two boiler mimics, one design with the port numbers + 30: the gauge
// glass and drum level in both unit systems, flows, safety captions, the
// regulator pictures and the auxiliary-feed valve's colour ramp, the hidden
// potentiometer bar, the valve classes and their pop-ups, the alarm boxes,
// the faceplate buttons, the steam-only edition, and the stand-in at sea with
// the auxiliary feed ramped from its regulator pop-up.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "Alarm_set_point.h"
#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "Controller_Faceplate.h"
#include "DisplayUnits.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control_POTS.h"
#include "Value_Box.h"
#include "boilers/Stbd_Boiler.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <limits>

namespace {

// Both mimics are the same C++ class, told apart by the name they are opened under. The helpers
// work on whichever mimic was opened last, because Open_Boiler replaces the panel pointer they
// read.
class BoilerMimic : public Panel_Fixture
{
protected:
    Stbd_Boiler *Open_Boiler(const char *name = "Stbd_Boiler")
    {
        panel = Open<Stbd_Boiler>(name);
        return panel;
    }
    QString Box(const char *name, int index = -1) const
    {
        auto *b = Control<Value_Box>(panel, QString::fromLatin1(name), index);
        return b ? b->text() : QStringLiteral("<none>");
    }
    QString Text(const char *name, int index = -1) const
    {
        auto *l = Control<QLabel>(panel, QString::fromLatin1(name), index);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // The index in the "valve" array is the valve number itself on these mimics, so Valve(449) is
    // valve 449. The result is null for a number the open mimic does not have: the starboard mimic
    // is asked for 433 to 452, the port one for 471 to 481.
    TamskValveV1_2 *Valve(int n) const
    {
        return Control<TamskValveV1_2>(panel, QStringLiteral("valve"), n);
    }
    void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    void Click_Valve(int n) { Click(Valve(n)); }
    // The rows the alarm set-point editor shows, as (HH, H, L, LL) alarm
    // numbers, or all -1 while it is not open.
    Stbd_Boiler *panel = nullptr;
};

} // namespace

TEST_F(BoilerMimic, GaugeGlassDrumLevelFlowsAndSafetyCaptionsInBothUnitSystems)
{
    ASSERT_NE(Open_Boiler(), nullptr);
    // The rows agree with 50 + inches / 9 * 50, cut down to a whole percent and held to at least
    // 1. So 8.9999 gives 99.999 and shows 99, while -8.9999 gives 0.0006 and is raised to 1. A
    // level far below the glass and a NaN also end at 1.
    const struct {
        float inches;
        int percent;
    } glass[] = {{9.0f, 100}, {0, 50}, {-9.0f, 1}, {8.9999f, 99}, {-8.9999f, 0 + 1}, {-20, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto &g : glass) {
        STEAM_reals[115] = g.inches;
        Refresh(panel);
        EXPECT_EQ(Valve(0)->Level(), g.percent) << g.inches;
    }

    // The model values are metric and are converted for display: 36 * 2.2046 = 79.4 lb/s, 62 *
    // 14.504 = 899 psi, 515 * 1.8 + 32 = 959 degrees. The level is the exception, held in inches,
    // so it is the SI side that converts it: 2 * 25.4 = 50.8, shown as 51 mm.
    STEAM_reals[115] = 2.0f;
    STEAM_reals[490] = 36;
    STEAM_reals[881] = 1.5f;
    STEAM_reals[754] = 62;
    STEAM_reals[767] = 515;
    Refresh(panel);
    EXPECT_EQ(Box("Drum_water_level"), QStringLiteral("2.0 in"));
    EXPECT_EQ(Box("F_MAIN_stm"), QStringLiteral("79.4 lb/s"));
    EXPECT_EQ(Box("F_SSTG_stm"), QStringLiteral("3.31 lb/s"));
    EXPECT_EQ(Box("Psteam1"), QStringLiteral("899 psi"));
    EXPECT_EQ(Box("Tsteam5"), QStringLiteral("959") + Degree_Sign + "F");
    EXPECT_EQ(Text("P_Safety_Drum"), QStringLiteral("1015 psi"));
    EXPECT_EQ(Text("P_Safety_SuperHeat"), QStringLiteral("993 psi"));

    Set_SI_Units(true);
    // The SI set can show pressure in bar (factor 1) or MPa (factor 0.1). The factor is read after
    // the switch, so the expectations fit whichever of the two is in force.
    const bool mpa = Press_Factor <= 0.5f;
    Refresh(panel);
    EXPECT_EQ(Box("Drum_water_level"), QStringLiteral("51 mm"));
    EXPECT_EQ(Box("F_MAIN_stm"), QStringLiteral("36.0") + Flow_Unit);
    EXPECT_EQ(Box("F_SSTG_stm"), QStringLiteral("1.50") + Flow_Unit);
    EXPECT_EQ(Text("P_Safety_Drum"), mpa ? QStringLiteral("7.00 MPa") : QStringLiteral("70.0 Bar"));
    EXPECT_EQ(Text("P_Safety_SuperHeat"),
              mpa ? QStringLiteral("6.85 MPa") : QStringLiteral("68.5 Bar"));
    EXPECT_EQ(Box("Tsteam5"), QStringLiteral("515") + Degree_Sign + "C");
    // The other pressure unit of the SI set.
    Press_Factor = mpa ? 1.0f : 0.1f;
    // The captions must be rebuilt from Press_Factor by an ordinary refresh, without a new call of
    // Set_SI_Units or a reload of the panel.
    Refresh(panel);
    EXPECT_EQ(Text("P_Safety_Drum"), mpa ? QStringLiteral("70.0 Bar") : QStringLiteral("7.00 MPa"));
}

TEST_F(BoilerMimic, RegulatorPicturesAndTheAuxiliaryFeedValveColour)
{
    ASSERT_NE(Open_Boiler(), nullptr);
    // The rows sit on both sides of each change of picture: 0.5 still shows picture 0 and 0.51
    // shows 1, 49 shows 1 and 49.5 shows 2, 99 shows 2 and 99.5 shows 3. This agrees with rounding
    // to a whole percent first, halves to even. The closing 0 checks that the picture also goes
    // back.
    const struct {
        float p;
        int picture;
    } bands[] = {{0.5f, 0}, {0.51f, 1}, {49, 1}, {49.5f, 2}, {99, 2}, {99.5f, 3}, {0, 0}};
    for (const auto &b : bands) {
        STEAM_reals[340] = b.p;
        STEAM_reals[786] = b.p;
        Refresh(panel);
        EXPECT_EQ(Shown_Element(panel, "Feed_reg"), b.picture) << b.p;
        EXPECT_EQ(Shown_Element(panel, "Attemp_Reg"), b.picture) << b.p;
    }
    STEAM_reals[340] = 62.4f;
    Refresh(panel);
    EXPECT_EQ(Text("V_feed_pos", 1), QStringLiteral("62 %"));

    // Between the ends, red is 255 - 2.55 * p rounded and green is the rest of 255: at 1 that is
    // 252.45, so 252 and 3. The ends are set apart from the ramp. At 0.9 the valve is pure red
    // although the caption already rounds to 1 %, and at 99.5 it is pure green where the formula
    // would still leave a red of 1.
    const struct {
        float p;
        int32_t closed;
        const char *caption;
    } ramp[] = {{0.9f, RGB(255, 0, 0), "1 %"},
                {1, RGB(252, 3, 0), "1 %"},
                {50, RGB(128, 127, 0), "50 %"}, // 127.5 to even
                {99.5f, RGB(0, 255, 0), "100 %"}};
    for (const auto &r : ramp) {
        STEAM_reals[483] = r.p;
        Refresh(panel);
        EXPECT_EQ(Valve(449)->ColourClosed(), r.closed) << r.p;
        EXPECT_EQ(Text("VV_feed_aux_pos_STBD"), QString::fromLatin1(r.caption)) << r.p;
    }
    // Yellow behind it while its regulator pop-up holds it selected.
    Click_Valve(449);
    Refresh(panel);
    EXPECT_EQ(Valve(449)->BackColour(), 0xFFFF);
}

TEST_F(BoilerMimic, ThePotentiometerReachesTheModelThroughTheHiddenBarOnlyWhenItChanged)
{
    ASSERT_NE(Open_Boiler(), nullptr);
    auto *bar = Control<QScrollBar>(panel, "HScroll2");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Pot_Changed[4], -1) << "set by the load";

    // A position of 255 counts as 0, not as full travel. The refresh takes the change flag back to
    // 0 and sends nothing, as the bar stays at 0.
    Pot_Positions[4] = 255;
    Refresh(panel);
    EXPECT_EQ(Pot_Changed[4], 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(sender.sent.isEmpty());

    // A new position without its flag is ignored. Once the flag is -1, the position 252 puts the
    // bar at 1000 and sends 250, the top of the analogue input's range, so positions above 250 are
    // held there.
    Pot_Positions[4] = 252;
    Refresh(panel);
    EXPECT_TRUE(sender.sent.isEmpty()) << "no change flag, no sync";
    Pot_Changed[4] = -1;
    Refresh(panel);
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(sender.sent, QStringList{QStringLiteral("#setAI#00004#00250#")});
    // The flag is raised again with the position unchanged. A QScrollBar reports a change only
    // when its value differs, so no second message follows.
    Pot_Changed[4] = -1;
    Refresh(panel);
    EXPECT_EQ(sender.sent.size(), 1) << "the bar stood there already";

    // The port mimic follows potentiometer 5 into analogue input 5.
    sender.sent.clear();
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    Pot_Positions[5] = 25;
    Pot_Changed[5] = -1;
    Refresh(panel);
    EXPECT_EQ(sender.sent, QStringList{QStringLiteral("#setAI#00005#00025#")});
}

TEST_F(BoilerMimic, AStudentStationGetsNeitherTheInstructorValvesNorTheirValues)
{
    // Both flags are cleared before the mimic opens, since the visibility below is checked without
    // any refresh in between.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    ASSERT_NE(Open_Boiler(), nullptr);
    EXPECT_FALSE(Control<QWidget>(panel, "F_875_desup_boiler")->isVisible());
    EXPECT_FALSE(Control<QWidget>(panel, "V_attemp_pos", 1)->isVisible());
    EXPECT_TRUE(Control<QWidget>(panel, "P_875_desup_boiler")->isVisible());
    // On a student station a click on these valves must leave everything alone: no pop-up appears
    // and the selection does not move to them.
    for (int n : {447, 448, 452}) {
        Click_Valve(n);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_NE(Selected_Valve, n);
    }
    // Every station draws them.
    Set_Valve(448, 100);
    Refresh(panel);
    EXPECT_EQ(Valve(448)->ColourClosed(), RGB(0, 255, 0));

    Click_Valve(441);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 441);
    // The gauge glass is valve 0 of the same array, so a click on it selects valve number 0 like
    // any other.
    Click_Valve(0);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << "the gauge glass: valve 0";
    EXPECT_EQ(Selected_Valve, 0);

    // Valve 449 gets the regulator pop-up in place of the ordinary one, which must disappear. The
    // pop-up is set up through shared globals: channel 4, the starboard potentiometer, and real
    // 483, the position that also drives the valve's colour.
    Click_Valve(449);
    EXPECT_NE(Shown_Popup("Valve_Control_POTS"), nullptr);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Pot_Channel, 4);
    EXPECT_EQ(Pot_Real_Index, 483);
    EXPECT_EQ(Selected_Valve, 449);

    // Safety valves: only the notice, for anyone, at the mimic's Left.
    for (int n : {442, 446, 451}) {
        Click_Valve(n);
        QWidget *notice = Shown_Popup("Valve_Control_P_Relief");
        ASSERT_NE(notice, nullptr) << n;
        EXPECT_EQ(Shown_Popup("Valve_Control_POTS"), nullptr);
        EXPECT_EQ(Popup_Caller_Left, CLng(Left_Of(panel)));
        // Unloaded after each valve, so that the next pass proves its own click opened the notice.
        Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    }
    // Covers all the clicks above: opening pop-ups sends no input, and a valve that is refused is
    // refused without a message.
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(BoilerMimic, SafetyValvesLiftExactlyWhileTheirLogicalsAreSet)
{
    ASSERT_NE(Open_Boiler(), nullptr);
    const struct {
        int valve, logical;
    } safety[] = {{442, 80}, {446, 89}, {451, 91}};
    for (const auto &s : safety) {
        for (uint8_t v : {uint8_t(255), uint8_t(0)}) {
            STEAM_logicals[s.logical] = v;
            Refresh(panel);
            // All three valves are checked after each change of one logical, so two valves with
            // their logicals swapped would be caught, not just one that fails to lift.
            for (const auto &o : safety) {
                const bool lifted = o.valve == s.valve && v != 0;
                EXPECT_EQ(Valve(o.valve)->OpenTopLeft(), lifted) << o.valve;
                EXPECT_EQ(Valve(o.valve)->OpenBtmRight(), lifted) << o.valve;
            }
        }
    }
    // The port panel: 472, 476, 481 on logicals 81, 90, 92.
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    // Logical 80 belongs to starboard valve 442. It is set here to show that port valve 472, which
    // reads 81, stays shut.
    STEAM_logicals[80] = 255;
    STEAM_logicals[90] = 255;
    Refresh(panel);
    EXPECT_FALSE(Valve(472)->OpenTopLeft());
    EXPECT_TRUE(Valve(476)->OpenBtmRight());
    EXPECT_FALSE(Valve(481)->OpenTopLeft());
}

TEST_F(BoilerMimic, ValueBoxesOpenTheirAlarmRowsAndLightByThem)
{
    Register_Alarm_Windows();
    ASSERT_NE(Open_Boiler(), nullptr);
    // The rows are the HH, H, L and LL alarm numbers, with 0 where the box has no such alarm.
    // Psteam1 thus has a high alarm 4 and a low alarm 12, and Tsteam5 only a high alarm.
    const struct {
        const char *box;
        std::array<int, 4> rows;
    } stbd[] = {
        {"Psteam1", {0, 4, 12, 0}},  {"Drum_water_level", {0, 5, 13, 0}},
        {"Psteam5", {0, 6, 14, 0}},  {"Tsteam5", {0, 7, 0, 0}},
        {"P_875_desup_boiler", {0, 0, 15, 0}},
    };
    for (const auto &c : stbd) {
        // With the editor gone before each click, the rows read afterwards must come from this
        // click and not from the box before.
        Unload_Panel(QStringLiteral("Alarm_set_point"));
        Click(Control<QWidget>(panel, c.box));
        EXPECT_EQ(Editor_Rows(), c.rows) << c.box;
    }
    auto *editor = qobject_cast<Alarm_set_point *>(Panel("Alarm_set_point"));
    ASSERT_NE(editor, nullptr);
    // The last box clicked has just a low alarm, 15, so only row 2 may show its label. isVisibleTo
    // asks about the label within the editor, whether or not the editor itself is on screen.
    for (int row = 0; row < Setpoint_Rows; ++row)
        EXPECT_EQ(editor->Label1[row]->isVisibleTo(editor), row == 2) << row;
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    Click(Control<QWidget>(panel, "P_875_desup"));
    EXPECT_EQ(Editor_Rows()[0], -1) << "the desuperheated main opens nothing";

    // Lamps: red with white text while an alarm of the box stands.
    alarm_[13] = 255;
    // Alarm 13 is the low alarm of the drum level, so that box turns red while Psteam1, with
    // alarms 4 and 12, stays green.
    Refresh(panel);
    auto *level = Control<QWidget>(panel, "Drum_water_level");
    EXPECT_EQ(Get_BackColor(level), RGB(255, 0, 0));
    EXPECT_EQ(Get_ForeColor(level), RGB(255, 255, 255));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Psteam1")), RGB(0, 255, 0));
    alarm_[13] = 0;

    // The port boxes and their alarms.
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    const struct {
        const char *box;
        std::array<int, 4> rows;
    } port[] = {
        {"Psteam101", {0, 53, 61, 0}}, {"Drum_water_level", {0, 52, 60, 0}},
        {"Psteam105", {0, 51, 59, 0}}, {"Tsteam105", {0, 50, 0, 0}},
        {"P_875_desup_boiler", {0, 0, 58, 0}},
    };
    // Here the editor is not unloaded between clicks, so an editor that is already open must take
    // over the rows of the next box.
    for (const auto &c : port) {
        Click(Control<QWidget>(panel, c.box));
        EXPECT_EQ(Editor_Rows(), c.rows) << c.box;
    }
}

TEST_F(BoilerMimic, TheFaceplateButtonsOpenTheirFaceplateHighlightedOverTheMimic)
{
    const struct {
        const char *panel, *button, *faceplate;
        int code;
    } cases[] = {
        {"Port_Boiler", "Command6", "Controller_Drum_level_PORT", 8},
        {"Port_Boiler", "Command5", "Controller_Temp_PORT", 6},
        {"Stbd_Boiler", "Command6", "Controller_Drum_level_STBD", 7},
        {"Stbd_Boiler", "Command5", "Controller_Temp_STBD", 5},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Boiler(c.panel), nullptr);
        // The mimic is moved first, so that the position checks below show the faceplate following
        // it and not merely opening at some default place.
        Set_Left(panel, 3000);
        Set_Top(panel, 600);
        Click(Control<QPushButton>(panel, c.button));
        auto *f = qobject_cast<Controller_Faceplate *>(Panel(QString::fromLatin1(c.faceplate)));
        ASSERT_NE(f, nullptr) << c.faceplate;
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(Timer1_Enabled(f));
        EXPECT_DOUBLE_EQ(Left_Of(f), Left_Of(panel)) << c.faceplate;
        EXPECT_DOUBLE_EQ(Top_Of(f), Top_Of(panel)) << c.faceplate;
        EXPECT_TRUE(f->Exit_cmd->isVisible());
        EXPECT_EQ(Opened_Controller_Code, c.code);
        // The highlight is checked after a refresh of the faceplate itself, not straight after the
        // click.
        Refresh(f);
        EXPECT_EQ(Get_BackColor(f->Big_Label), Controller_Faceplate::Highlight);
        EXPECT_TRUE(panel->isVisible()) << "the mimic stays";
        EXPECT_TRUE(Timer1_Enabled(panel));
        Hide_Panel(f);
    }
}

TEST_F(BoilerMimic, NavigationAndTheSteamOnlyEdition)
{
    // Set before the mimic opens, as the hidden shapes are checked straight after opening. It
    // stays 0 for the port mimic at the end of the test, whose shape 8 is hidden for the same
    // reason.
    LNG_Enabled = 0;
    ASSERT_NE(Open_Boiler(), nullptr);
    for (int i : {2, 3})
        EXPECT_FALSE(Control<QWidget>(panel, "Boiler_shape", i)->isVisible()) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(Control<QWidget>(panel, "FG_label", i)->isVisible()) << i;
    for (int i : {4, 5})
        EXPECT_TRUE(Control<QWidget>(panel, "Boiler_shape", i)->isVisible()) << i;
    // Coloured all the same.
    Gas_Flame[1] = -1;
    // Flame flags hold -1 for true, the model's logicals 255. Gas burner 1 turns shape 2 green and
    // oil burner 2 turns shape 5 green, while shapes 3 and 4, whose flames are out, are red.
    FO_Flame[2] = -1;
    STEAM_logicals[15] = 255;
    Refresh(panel);
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 2)->FillColor(), RGB(0, 255, 0));
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 3)->FillColor(), RGB(255, 0, 0));
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 4)->FillColor(), RGB(255, 0, 0));
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 5)->FillColor(), RGB(0, 255, 0));
    EXPECT_EQ(Control<Shape>(panel, "Burner_tip", 0)->FillColor(), 0x4080);
    EXPECT_EQ(Control<Shape>(panel, "Burner_tip", 1)->FillColor(), 0x80FF);
    EXPECT_EQ(Control<Shape>(panel, "Blue_shape", 0)->FillColor(), Background_Colour);

    const struct {
        const char *button, *target;
    } nav[] = {{"Command3", "SSTG_NEW"},
               {"Command4", "Turbines_and_Aux_Steam"},
               {"Command8", "Turbines_and_Aux_Steam"}};
    for (const auto &n : nav) {
        // Opened again on each pass, because the button before it hid the mimic.
        ASSERT_NE(Open_Boiler(), nullptr);
        Click(Control<QPushButton>(panel, n.button));
        QWidget *t = Panel(QString::fromLatin1(n.target));
        ASSERT_NE(t, nullptr) << n.target;
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(Timer1_Enabled(t));
        EXPECT_FALSE(panel->isVisible());
    }
    // The port mimic has its own lamps for the port flames.
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    EXPECT_EQ(Control<QWidget>(panel, "Blue_shape", 0), nullptr);
    // The flame arrays run on across both boilers: oil flames 1 and 2 belong to the starboard
    // shapes 4 and 5, and flame 3 lights shape 10 on the port mimic.
    FO_Flame[3] = -1;
    Refresh(panel);
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 10)->FillColor(), RGB(0, 255, 0));
    EXPECT_FALSE(Control<QWidget>(panel, "Boiler_shape", 8)->isVisible());
}

TEST_F(BoilerMimic, OnlyThePortMimicAsksForTheControlStation)
{
    Control_PC_Number = 3; // another station has the control
    Control_PC_OK = 0;
    ASSERT_NE(Open_Boiler(), nullptr);
    Click_Valve(441);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << "the starboard mimic acts at once";
    Unload_Panel(QStringLiteral("Valve_Control"));
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    Click_Valve(471);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no message";
    // The same click is repeated with the control now at this station, which shows that the
    // station check alone had held it back.
    Control_PC_Number = This_PC_number;
    Click_Valve(471);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 471);
}

TEST_F(BoilerMimic, AtSeaThePopUpsMoveThePlantAndTheMimicFollows)
{
    Start_Plant_At_Sea();
    ASSERT_NE(Open_Boiler(), nullptr);
    Refresh(panel);
    EXPECT_EQ(Box("Psteam1"), QStringLiteral("899 psi"));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Psteam1")), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Drum_water_level")), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Tsteam5")), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "P_875_desup_boiler")), RGB(0, 255, 0));
    EXPECT_EQ(Shown_Element(panel, "Feed_reg"), 2);
    EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", 4)->FillColor(), RGB(0, 255, 0));
    // Steam out and feed in, the vents shut.
    for (int n : {438, 435, 434, 448, 452})
        EXPECT_EQ(Valve(n)->ColourClosed(), RGB(3, 252, 0)) << n;
    for (int n : {441, 444, 445, 433, 437, 443})
        EXPECT_EQ(Valve(n)->ColourClosed(), RGB(255, 0, 0)) << n;
    Save_Screenshot(panel, "Stbd_Boiler_at_sea");

    // The auxiliary feed ramped open from its regulator pop-up: the stand-in
    // reports the position and the valve turns from red toward green.
    Click_Valve(449);
    auto *pots = qobject_cast<Valve_Control_POTS *>(Shown_Popup("Valve_Control_POTS"));
    ASSERT_NE(pots, nullptr);
    EXPECT_EQ(Valve(449)->ColourClosed(), RGB(255, 0, 0));
    // The click starts the movement, and the timer handler is then called directly, so the ten
    // steps need no waiting.
    QTest::mouseClick(Control<QWidget>(pots, "Right_arrow"), Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        pots->Timer1_Timer();
    // The plant has to run before the refresh, since the mimic draws the position the plant
    // reports in real 483 and not the pop-up's own setting. At 20 percent red is 255 - 51 = 204
    // and green 51.
    Tick(2);
    Refresh(panel);
    EXPECT_FLOAT_EQ(STEAM_reals[483], 20.0f) << "ten steps of 5 = 50 of 250";
    EXPECT_EQ(Valve(449)->ColourClosed(), RGB(204, 51, 0));
    EXPECT_EQ(Text("VV_feed_aux_pos_STBD"), QStringLiteral("20 %"));

    Set_SI_Units(true);
    Refresh(panel);
    Save_Screenshot(panel, "Stbd_Boiler_at_sea_SI");
    ASSERT_NE(Open_Boiler("Port_Boiler"), nullptr);
    Refresh(panel);
    EXPECT_EQ(Shown_Element(panel, "Feed_reg"), 2);
    Save_Screenshot(panel, "Port_Boiler_at_sea_SI");
}
