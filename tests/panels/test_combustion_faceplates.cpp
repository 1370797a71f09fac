// The fuel, air and boiler-master faceplates on a student station (their
// inputs become text commands): the output keys, the set point that only
// follows the model, lamps and highlight, the jumps to the fuel-oil and
// combustion-air panels, "Low Fire Setting", and the combustion group as
// the menu places it.
#include "Faceplate_Fixture.h"

#include "AlarmSetPoint.h"
#include "Alarm_Set_Point_Opener.h"
#include "Alarm_Windows.h"
#include "BackColour.h"
#include "controllers/Combustion_Faceplate.h"
#include "FakeModel.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_form_Second_Screen.h"
#include "PIDHandOver.h"
#include "PointTexts.h"
#include "Screenshots.h"
#include "Alarm_set_point.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// These four carry a Big_Label, a jump button and four mode buttons. The masters have neither the
// label nor the jump button and hide two of the modes, which is why the tests loop over the two
// groups separately.
const char *const Fuel_And_Air[] = {"Controller_FUEL_STBD", "Controller_FUEL_PORT",
                                    "Controller_AIR_STBD", "Controller_AIR_PORT"};
const char *const Masters[] = {"Controller_MASTER_STBD", "Controller_MASTER_PORT"};

class Combustion : public Faceplate_Fixture
{
protected:
    // Declaring Face here hides the base template of the same name, so the call has to name
    // Faceplate_Fixture explicitly.
    Combustion_Faceplate *Face(const char *name)
    {
        return Faceplate_Fixture::Face<Combustion_Faceplate>(name);
    }
};

TEST_F(Combustion, FuelPortRampsItsOutputFromTheModelsRoundedValue)
{
    STEAM_integers[38] = 1;
    STEAM_reals[526] = 40.5f;
    auto *f = Face("Controller_FUEL_PORT");
    Refresh(f);
    EXPECT_EQ(f->Local_Output, 40) << "40.5 rounds to the even 40";
    // While the key is held, each refresh sends one step. Nothing changes STEAM_reals[526] here,
    // so the sequence 41, 42, 43 shows that the ramp counts on from the faceplate's own value and
    // does not reread the model's 40.5 each time.
    Press(f, Key::Output_Up);
    Refresh(f, 3);
    Release(f, Key::Output_Up);
    EXPECT_EQ(Pressed(), (QStringList{Cv(24, 41), Cv(24, 42), Cv(24, 43)}));
}

TEST_F(Combustion, TheSetPointOnlyFollowsTheModelOnAllSix)
{
    for (const char *name : {"Controller_FUEL_STBD", "Controller_FUEL_PORT", "Controller_AIR_STBD",
                             "Controller_AIR_PORT", "Controller_MASTER_STBD",
                             "Controller_MASTER_PORT"}) {
        SCOPED_TRACE(name);
        auto *f = Face(name);
        // The indices come from the faceplate's own constants, which lets one loop serve six
        // controllers that read different places in the arrays.
        const int16_t M = f->Constants().mode_index;
        EXPECT_TRUE(f->Keys[Key::Set_Point_Up]->isHidden());
        EXPECT_TRUE(f->Keys[Key::Set_Point_Down]->isHidden());
        for (int16_t mode : {2, 4}) {
            STEAM_integers[M] = mode;
            // The value differs by mode, so a set point left over from the previous pass cannot
            // satisfy the check: 63.5 rounds to 64 in mode 2 and 65.5 rounds to 66 in mode 4.
            STEAM_reals[f->Constants().set_point_index] = 61.5f + mode;
            sender.sent.clear();
            // Only visible keys are pressed, as a user could do no more, yet all four are released
            // below so that none stays held into the next pass.
            for (int k = 0; k < 4; ++k) {
                if (f->Keys[k]->isVisible())
                    Press(f, Key(k));
            }
            // The refreshes must fall between press and release, because a held key sends its
            // commands from the refresh.
            Refresh(f, 2);
            for (int k = 0; k < 4; ++k)
                Release(f, Key(k));
            EXPECT_TRUE(Pressed().isEmpty()) << mode;
            EXPECT_EQ(f->Local_Set_Point, CInt(61.5 + mode)) << mode;
        }
    }
}

TEST_F(Combustion, MastersAreManAutoControllersThatRampInModeThreeOnly)
{
    auto *f = Face("Controller_MASTER_STBD");
    EXPECT_TRUE(f->Mode_cmd[2]->isHidden() && f->Mode_cmd[3]->isHidden());
    EXPECT_EQ(f->Big_Label, nullptr);
    STEAM_reals[537] = 70;
    // Mode 3 is neither MAN nor AUTO, so both lamps stay dark green (0x8000), and yet this is the
    // mode in which the output keys work.
    STEAM_integers[41] = 3;
    Refresh(f);
    EXPECT_EQ(Back(f->Mode_cmd[0]), 0x8000);
    EXPECT_EQ(Back(f->Mode_cmd[1]), 0x8000);
    Press(f, Key::Output_Down);
    Refresh(f, 2);
    Release(f, Key::Output_Down);
    EXPECT_EQ(Pressed(), (QStringList{Cv(43, 69), Cv(43, 68)}));

    sender.sent.clear();
    // In mode 4 the same keys must do nothing, neither sending a command nor taking on the pressed
    // look. The list is cleared first because the ramp above left two commands in it.
    STEAM_integers[41] = 4;
    for (int k = 0; k < 4; ++k) {
        if (f->Keys[k]->isVisible())
            Press(f, Key(k));
    }
    Refresh(f, 2);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_EQ(f->Keys[Key::Output_Up]->BorderStyle(), 1) << "no pressed look";

    // The modes the masters offer, with their texts in the exercise log.
    QTest::mouseClick(f->Mode_cmd[0], Qt::LeftButton);
    // The starboard MAN button and the port AUTO button are clicked, which covers both buttons and
    // both masters with two inputs, 72 and 144.
    QTest::mouseClick(Face("Controller_MASTER_PORT")->Mode_cmd[1], Qt::LeftButton);
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(72), Pcdi(144)}));
}

TEST_F(Combustion, ModeInputsAreNamedInTheExerciseLog)
{
    // A port number cannot be had by adding a fixed offset to the starboard one. Starboard runs
    // fuel, air, master (58, 66, 73), while port runs master, air, fuel (143, 152, 155).
    const struct {
        int16_t input;
        const char *text;
    } cases[] = {
        {58, "Stbd Fuel Oil Controller Manual"},   {61, "Stbd Fuel Oil Controller Valve"},
        {66, "Stbd Combustion Air Controller Set Point"},
        {73, "Stbd Boiler Master Controller Auto"}, {143, "Port Boiler Master Controller Manual"},
        {152, "Port Combustion Air Controller Valve"},
        {155, "Port Fuel Oil Controller Manual"},  {158, "Port Fuel Oil Controller Valve"},
    };
    for (const auto &c : cases) {
        QString t;
        // The text comes back through the reference argument and is trimmed before comparing, so
        // padding around it does not count.
        Get_DI_Text(c.input, t);
        EXPECT_EQ(t.trimmed(), c.text) << c.input;
    }
}

TEST_F(Combustion, BeforeTheModelRunsOnlyFuelPortShowsItsSpDark)
{
    for (const char *name : Fuel_And_Air) {
        auto *f = Face(name);
        Refresh(f);
        // With no mode set by the test, three of the faceplates light the third button (0xFF00)
        // and the port fuel one does not. Making the four behave alike would fail here.
        const bool dark = QLatin1String(name) == QLatin1String("Controller_FUEL_PORT");
        EXPECT_EQ(Back(f->Mode_cmd[2]), dark ? 0x8000 : 0xFF00) << name;
        for (int m : {0, 1, 3})
            EXPECT_EQ(Back(f->Mode_cmd[m]), 0x8000) << name << m;
    }
}

TEST_F(Combustion, OnlyTheFaceplateOfTheOpenedCodeIsYellowAndMastersNever)
{
    // Code 2 comes first and 0 second, so the second pass also proves that the highlight is taken
    // off again.
    for (int16_t code : {2, 0}) {
        Opened_Controller_Code = code;
        for (const char *name : Fuel_And_Air) {
            auto *f = Face(name);
            Refresh(f);
            const bool lit = code == 2 && QString(name) == "Controller_FUEL_PORT";
            EXPECT_EQ(Back(f->Big_Label), lit ? 0xFFFF : Background_Colour) << name << code;
            EXPECT_EQ(f->Shape1->BorderColor(), lit ? 0xFFFF : 0) << name << code;
        }
        for (const char *name : Masters) {
            auto *f = Face(name);
            Refresh(f);
            EXPECT_EQ(f->Shape1->BorderColor(), 0) << name << code;
            // Looked up by object name as well, so the label must be absent from the window itself
            // and not merely unset in the member.
            EXPECT_EQ(f->findChild<QLabel *>("Big_Label"), nullptr) << name;
        }
    }
}

TEST_F(Combustion, BurnerValveOnTheSecondScreenOpensTheFuelPanelBesideTheSecondMenu)
{
    auto *second = qobject_cast<QWidget *>(Load_Panel("Menus_form_Second_Screen"));
    ASSERT_NE(second, nullptr);
    Set_Left(second, 30000);
    second->show();
    auto *f = Face("Controller_FUEL_STBD");
    ASSERT_NE(f->Command5, nullptr);
    EXPECT_EQ(f->Command5->text(), "Burner Valve");
    // The faceplate stands to the right of the second menu, 33000 against 30000 twips, so the
    // panel has to open on that screen, at that menu's right edge.
    Set_Left(f, 33000);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    QWidget *panel = Panel("FO_Service_and_Burners");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Timer1_Enabled(panel));
    EXPECT_NEAR(Left_Of(panel), Left_Of(second) + Width_Of(second), 15);
    EXPECT_EQ(Top_Of(panel), 0);
    // The leading space is part of the caption.
    EXPECT_EQ(Screen2_Panel_Caption, " Fuel Oil Service System");
    // The jump also records which controller it came from: 1 for starboard fuel here, and 4 for
    // port air in the next test.
    EXPECT_EQ(Opened_Controller_Code, 1);
    EXPECT_FALSE(f->isVisible()) << "the group is hidden";
}

TEST_F(Combustion, DamperWithTheInstructorBarOpensCombustionAirBelowIt)
{
    Instructor_Menu_Shown = true;
    // The bar's height pushes the panel down by the same amount: its top must be 975 twips below
    // the top of the menu, with the 15 twips of slack being one pixel at 96 dpi.
    Instructor_Menu_Height = 975;
    auto *f = Face("Controller_AIR_PORT");
    EXPECT_EQ(f->Command5->text(), "Damper");
    EXPECT_EQ(Back(f->Command5), 0xC0FFFF);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    QWidget *panel = Panel("Forced_Draft");
    QWidget *menu = Panel("Menus_form");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NEAR(Top_Of(panel), Top_Of(menu) + 975, 15);
    EXPECT_NEAR(Left_Of(panel), Left_Of(menu) + Width_Of(menu), 15);
    EXPECT_EQ(Screen1_Panel_Caption, "Combustion Air");
    EXPECT_EQ(Opened_Controller_Code, 4);
    // The masters have no jump button.
    EXPECT_EQ(Face("Controller_MASTER_PORT")->Command5, nullptr);
}

TEST_F(Combustion, LowFireSettingShowsTheLowRowOfItsAlarmAlone)
{
    Register_Alarm_Windows();
    // With the editor already set to a row, the click must replace that choice and not add to it.
    // A leftover 12 would spoil the zero sum below and keep row 1 visible.
    Open_Alarm_Set_Point(0, 12, 0, 0); // a HIGH row of another panel
    auto *f = Face("Controller_MASTER_PORT");
    ASSERT_TRUE(f->Command4->isVisible());
    EXPECT_EQ(f->Command4->text(), "Low Fire Setting");
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    auto *editor = qobject_cast<Alarm_set_point *>(Panel("Alarm_set_point"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Setpoint_Alarm_L, 255);
    EXPECT_EQ(Setpoint_Alarm_HH + Setpoint_Alarm_H + Setpoint_Alarm_LL, 0);
    // The rows run HH, H, L, LL from index 0, so index 2 is the low one.
    for (int row = 0; row < Setpoint_Rows; ++row)
        EXPECT_EQ(editor->Label1[row]->isVisibleTo(editor), row == 2) << row;
    // The fuel and air faceplates carry the button hidden.
    for (const char *name : Fuel_And_Air)
        EXPECT_TRUE(Face(name)->Command4->isHidden()) << name;
}

TEST_F(Combustion, PidSettingsHandsOverEachController)
{
    FakeModel model;
    // Within each controller the second index lies two above the first, as in 119 and 121, and
    // port lies one above starboard. The numbers are written out so that a wrong pair shows up by
    // itself.
    const struct {
        const char *name;
        int16_t n, ti, pb;
    } cases[] = {{"Controller_FUEL_STBD", 5, 119, 121},   {"Controller_FUEL_PORT", 6, 120, 122},
                 {"Controller_AIR_STBD", 7, 137, 139},    {"Controller_AIR_PORT", 8, 138, 140},
                 {"Controller_MASTER_STBD", 9, 155, 157}, {"Controller_MASTER_PORT", 10, 156, 158}};
    for (const auto &c : cases) {
        QTest::mouseClick(Face(c.name)->Command3, Qt::LeftButton);
        EXPECT_EQ(PID_Controller_Number, c.n) << c.name;
        EXPECT_EQ(PID_Ti_Index, c.ti) << c.name;
        EXPECT_EQ(PID_Pb_Index, c.pb) << c.name;
    }
}

TEST_F(Combustion, TheMenuGroupStandsAroundThePlantMasterAtTheRealSizes)
{
    Screen_Divisor = 2;
    auto *menu = qobject_cast<Navigation_Menu *>(Panel("Menus_form"));
    ASSERT_NE(menu, nullptr);
    menu->Menu_label_Click(44); // "Comb Ctrlls"
    auto P = [](const char *n) { return Panel(QString::fromLatin1(n)); };
    QWidget *pm = P("Controller_PLANT_MASTER"), *ms = P("Controller_MASTER_STBD");
    QWidget *mp = P("Controller_MASTER_PORT"), *fs = P("Controller_FUEL_STBD");
    QWidget *fp = P("Controller_FUEL_PORT");
    // The port master is more than twice as wide as the starboard one, 7440 against 3015, because
    // its window also holds the group's heading.
    const struct {
        QWidget *w;
        double width, height;
    } sizes[] = {{pm, 3735, 4215}, {ms, 3015, 4215}, {mp, 7440, 4185}, {fs, 3015, 4215},
                 {fp, 2955, 4215}, {P("Controller_AIR_STBD"), 3015, 4335},
                 {P("Controller_FUEL_AIR_PORT"), 3015, 3855}};
    for (const auto &s : sizes) {
        EXPECT_NEAR(Width_Of(s.w), s.width, 15) << s.w->objectName().toStdString();
        EXPECT_NEAR(Height_Of(s.w), s.height, 15) << s.w->objectName().toStdString();
    }
    // Positions are checked relative to a neighbour, as the layout places them. The starboard
    // master ends where the plant master begins, and the port master begins at its right edge, an
    // eighth of its height lower (4215 / 8 is about 527 twips).
    EXPECT_NEAR(Left_Of(ms), Left_Of(pm) - 3015, 15);
    EXPECT_NEAR(Left_Of(mp), Left_Of(pm) + 3735, 15);
    EXPECT_NEAR(Top_Of(mp), Top_Of(pm) + 4215 / 8.0, 15);
    // The shift is half of 3015, about 1508 twips, and not half of this faceplate's own width of
    // 2955.
    EXPECT_NEAR(Left_Of(fp), Left_Of(mp) - 3015 / 2.0, 15);
    EXPECT_NEAR(Top_Of(fp), Top_Of(mp) + 4185, 15);
    EXPECT_NEAR(Left_Of(P("Controller_AIR_PORT")), Left_Of(fp) + 2955, 15);
    // One tenth of a faceplate height is left as a gap: 1.1 times 4215 puts the top about 4637
    // twips lower.
    EXPECT_NEAR(Top_Of(P("Controller_FUEL_AIR_STBD")), Top_Of(fs) + 1.1 * 4215, 15);
    // The port master's heading stands right of its faceplate, inside its window.
    auto *heading = Control<QLabel>(mp, "Label12");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Combustion Controllers");
    EXPECT_GE(Get_Twips(heading).Left, 3195 - 15);
    EXPECT_LE(Get_Twips(heading).Left + Get_Twips(heading).Width, 7440 + 15);
    // The list also holds windows that are loaded but hidden, so the visibility test decides which
    // ones must have a running timer.
    for (QWidget *w : Open_Windows()) {
        if (w->objectName().startsWith("Controller_") && w->isVisible()) {
            EXPECT_TRUE(Timer1_Enabled(w)) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(Opened_Controller_Code, 0);
}

// At sea with the port fuel controller opened from the menu and in manual:
// the pictures show that faceplate highlighted with MAN lit, and the others
// in their background colour with the lamp of their mode lit.
TEST_F(Combustion, ThePicturesShowTheOpenedControllerAndEachModeLamp)
{
    Start_Plant_At_Sea();
    // Set after the plant has started, so that manual mode and the opened code are what the
    // pictures show.
    STEAM_integers[38] = 1;
    Opened_Controller_Code = 2;
    const struct {
        const char *name;
        bool highlighted;
        int litMode; // 0 MAN, 1 AUTO
    } cases[] = {
        {"Controller_FUEL_PORT", true, 0},
        {"Controller_MASTER_PORT", false, 1},
        {"Controller_AIR_STBD", false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *f = Face(c.name);
        Refresh(f);
        Expect_Faceplate_Picture(f, QString::fromLatin1(c.name), c.highlighted, c.litMode);
    }
}

} // namespace
