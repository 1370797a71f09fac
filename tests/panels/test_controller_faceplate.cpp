// The drum-level, steam-temperature and feed-pump faceplates on a student
// station (their inputs become text commands) and on a station that runs a
// model (a recording model, then the stand-in at sea).
#include "Faceplate_Fixture.h"

#include "BackColour.h"
#include "Controller_Faceplate.h"
#include "EdgeGaugectl.h"
#include "FakeModel.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_form_Second_Screen.h"
#include "PIDHandOver.h"
#include "PointTexts.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Faceplate = Faceplate_Fixture;

TEST_F(Faceplate, HeldOutputKeySendsOneStepATickThenFollowsTheModel)
{
    STEAM_integers[33] = 1; // drum level stbd in MAN
    STEAM_reals[517] = 40;
    auto *f = Face("Controller_Drum_level_STBD");
    Refresh(f); // the local output takes the model's 40
    Press(f, Key::Output_Up);
    EXPECT_EQ(f->Keys[Key::Output_Up]->BorderStyle(), 0) << "pressed look";
    Refresh(f, 10);
    QStringList expected;
    for (int v = 41; v <= 50; ++v)
        expected << Cv(3, v);
    EXPECT_EQ(Pressed(), expected);

    Release(f, Key::Output_Up);
    EXPECT_EQ(f->Keys[Key::Output_Up]->BorderStyle(), 1);
    sender.sent.clear();
    STEAM_reals[517] = 47.2f; // what the model took
    Refresh(f, 3);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_EQ(f->Local_Output, 47);

    // Both keys held: up wins.
    Press(f, Key::Output_Down);
    Press(f, Key::Output_Up);
    Refresh(f, 2);
    EXPECT_EQ(Pressed(), (QStringList{Cv(3, 48), Cv(3, 49)}));
    Release(f, Key::Output_Up);
    Release(f, Key::Output_Down);

    // Pressed and released between two ticks: nothing.
    sender.sent.clear();
    Press(f, Key::Output_Up);
    Release(f, Key::Output_Up);
    Refresh(f);
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Faceplate, AModeChangeWhileAKeyIsHeldPausesTheRamp)
{
    STEAM_integers[35] = 1;
    STEAM_reals[521] = 10;
    auto *f = Face("Controller_Temp_STBD");
    Refresh(f);
    Press(f, Key::Output_Down);
    Refresh(f);
    STEAM_integers[35] = 2; // AUTO: the output keys rest, the flag stays
    Refresh(f, 2);
    STEAM_integers[35] = 3; // SP ramps the output again
    Refresh(f);
    EXPECT_EQ(Pressed(), (QStringList{Cv(13, 9), Cv(13, 8)}));
}

TEST_F(Faceplate, ModesDecideWhichKeysTakeAPressAndWhichLampIsLit)
{
    struct Case {
        int16_t mode;
        bool output, set_point; // keys that take a press
        int lit;                 // lamp lit: 0 MAN .. 3 VLV
    } cases[] = {
        {0, false, false, 2}, // before the model runs: the design's SP lamp
        {1, true, false, 0},
        {2, false, true, 1},
        {3, true, false, 2},
        {4, false, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Unload_Panel("Controller_Drum_level_PORT");
        STEAM_integers[34] = c.mode;
        auto *f = Face("Controller_Drum_level_PORT");
        Refresh(f);
        for (int k = 0; k < 4; ++k) {
            Press(f, Key(k));
            const bool takes = k <= Key::Output_Down ? c.output : c.set_point;
            EXPECT_EQ(f->Held[k], takes) << k;
            EXPECT_EQ(f->Keys[k]->BorderStyle(), takes ? 0 : 1) << k;
            Release(f, Key(k));
            EXPECT_FALSE(f->Held[k]);
        }
        Refresh(f);
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(Back(f->Mode_cmd[m]), m == c.lit ? 0xFF00 : 0x8000) << m;
    }
}

TEST_F(Faceplate, ValuesRoundHalfToEvenAndSaturateAtTheIntegerRange)
{
    STEAM_integers[33] = 1;
    auto *f = Face("Controller_Drum_level_STBD");
    for (auto [model, local] : {std::pair{52.5f, 52}, {53.5f, 54}, {40000.0f, 32767},
                                {-1e9f, -32768}, {NAN, 0}}) {
        STEAM_reals[517] = model;
        Refresh(f);
        EXPECT_EQ(f->Local_Output, local) << model;
    }
    // The left gauge is the value as "##0" writes it, the right one as it is.
    STEAM_reals[270] = 127.6f;
    STEAM_reals[271] = 127.6f;
    Refresh(f);
    EXPECT_FLOAT_EQ(f->EdgeGaugectl1->Value(), 128.0f);
    EXPECT_FLOAT_EQ(f->EdgeGaugectl2->Value(), 127.6f);

    // Held at the top of the range the output stays there and is sent.
    STEAM_reals[517] = 32767;
    Refresh(f);
    Press(f, Key::Output_Up);
    Refresh(f, 2);
    EXPECT_EQ(Pressed(), (QStringList{Cv(3, 32767), Cv(3, 32767)}));
}

TEST_F(Faceplate, ModeButtonsSendTheirInputsEvenInTheirOwnMode)
{
    STEAM_integers[33] = 1;
    auto *dls = Face("Controller_Drum_level_STBD");
    QTest::mouseClick(dls->Mode_cmd[0], Qt::LeftButton);
    EXPECT_TRUE(dls->Refocus_Request);
    Refresh(dls);
    EXPECT_FALSE(dls->Refocus_Request) << "served by the tick";
    auto *fpp = Face("Controller_FEED_PUMP_PORT");
    QTest::mouseClick(fpp->Mode_cmd[1], Qt::LeftButton);
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(52), Pcdi(132)}));
    // The exercise log names the mode inputs by their texts.
    for (auto [n, text] : {std::pair{52, "Stbd Drum Level Controller Manual"},
                           {132, "Port Feed Pump Controller Auto"},
                           {140, "Port Steam Temperature Controller Valve"}}) {
        QString t;
        Get_DI_Text(n, t);
        EXPECT_EQ(t.trimmed(), text);
    }

    // The feed pumps are MAN/AUTO controllers without set-point keys; the
    // port one carries the group's heading on its wider window.
    for (QWidget *w : {static_cast<QWidget *>(fpp->Mode_cmd[2]),
                       static_cast<QWidget *>(fpp->Mode_cmd[3]),
                       static_cast<QWidget *>(fpp->Keys[Key::Set_Point_Up])})
        EXPECT_TRUE(w->isHidden());
    EXPECT_NEAR(Width_Of(fpp), 7275, 15);
    auto *heading = Control<QLabel>(fpp, "Label12");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Boiler Controllers");
}

TEST_F(Faceplate, HighlightFollowsTheOpenedControllerCode)
{
    auto *f = Face("Controller_Temp_PORT");
    for (auto [code, lit] : {std::pair{6, true}, {5, false}, {0, false}}) {
        Opened_Controller_Code = int16_t(code);
        Refresh(f);
        EXPECT_EQ(Back(f->Big_Label), lit ? 0xFFFF : Background_Colour) << code;
        EXPECT_EQ(f->Shape1->BorderColor(), lit ? 0xFFFF : 0) << code;
    }
}

TEST_F(Faceplate, ExitUnloadsAndTheNextOpeningIsFresh)
{
    STEAM_integers[33] = 1;
    auto *f = Face("Controller_Drum_level_STBD");
    Press(f, Key::Output_Up);
    f->Exit_cmd->setVisible(true); // as a boiler mimic opens it
    QTest::mouseClick(f->Exit_cmd, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("Controller_Drum_level_STBD"), nullptr);
    auto *again = Face("Controller_Drum_level_STBD");
    EXPECT_TRUE(again->Exit_cmd->isHidden());
    EXPECT_FALSE(again->Held[Key::Output_Up]);
}

TEST_F(Faceplate, PidSettingsPutsTheEditorBesideTheMenuOfItsScreen)
{
    FakeModel model;
    auto *second = qobject_cast<QWidget *>(Load_Panel("Menus_form_Second_Screen"));
    ASSERT_NE(second, nullptr);
    Set_Left(second, 30000);
    QWidget *first = Panel("Menus_form");
    auto *f = Face("Controller_Drum_level_STBD");
    struct Case {
        double left;
        bool second_screen;
    } cases[] = {{30000, true}, {31000, true}, {29985, false}, {3000, false}};
    for (const Case &c : cases) {
        Set_Left(f, c.left);
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        QWidget *editor = Panel("PID_constants");
        ASSERT_NE(editor, nullptr);
        QWidget *menu = c.second_screen ? second : first;
        EXPECT_NEAR(Left_Of(editor), Left_Of(menu) + Width_Of(menu), 15) << c.left;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(Timer1_Enabled(editor));
    }
    EXPECT_EQ(PID_Controller_Number, 1);
    EXPECT_EQ(PID_Ti_Index, 83);
    EXPECT_EQ(PID_Pb_Index, 85);
    // The station's own library hears of it, with constant 0; nothing else.
    ASSERT_FALSE(model.pidConstants.empty());
    EXPECT_EQ(model.pidConstants.front(), (FakeModel::Pid_Call{0, 0.0f, 1}));
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Faceplate, TheBoilerGroupStandsAroundTheScreenMiddleAtTheRealSizes)
{
    Screen_Divisor = 2;
    auto *menu = qobject_cast<Navigation_Menu *>(Panel("Menus_form"));
    ASSERT_NE(menu, nullptr);
    menu->Menu_label_Click(43); // "Boiler  Ctrlls"
    auto P = [](const char *n) { return Panel(QString::fromLatin1(n)); };
    QWidget *fps = P("Controller_FEED_PUMP_STBD"), *fpp = P("Controller_FEED_PUMP_PORT");
    QWidget *bal = P("Controller_feed_pump_Balance");
    QWidget *host = Panel("frm_HOST_NOT_MDI");
    const double M = (host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips()) / 2;
    EXPECT_NEAR(Width_Of(fps), 3135, 15);
    EXPECT_NEAR(Width_Of(fpp), 7275, 15);
    EXPECT_NEAR(Left_Of(fps), M - 3135 - Width_Of(bal) / 2, 15);
    EXPECT_NEAR(Left_Of(fpp), M + Width_Of(bal) / 2, 15);
    for (auto [upper, lower] : {std::pair{"Controller_FEED_PUMP_STBD", "Controller_Drum_level_STBD"},
                                {"Controller_FEED_PUMP_PORT", "Controller_Drum_level_PORT"},
                                {"Controller_Drum_level_PORT", "Controller_Temp_PORT"}}) {
        EXPECT_NEAR(Left_Of(P(lower)), Left_Of(P(upper)), 15) << lower;
        EXPECT_NEAR(Top_Of(P(lower)), Top_Of(P(upper)) + 1.05 * 4275, 15) << lower;
        EXPECT_TRUE(P(lower)->isVisible() && Timer1_Enabled(P(lower))) << lower;
    }
}

// ---- A station that runs a model ------------------------------------------------

TEST_F(Faceplate, OnTheModelStationTheKeysReachTheLibrary)
{
    FakeModel model;
    I_am_running_model = -1;
    STEAM_integers[33] = 1;
    STEAM_reals[517] = 40;
    auto *f = Face("Controller_Drum_level_STBD");
    Refresh(f);
    Press(f, Key::Output_Up);
    Refresh(f);
    EXPECT_EQ(model.controllerVars, (std::vector<std::pair<int16_t, int>>{{3, 41}}));
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Faceplate, OnTheStandInModesSetPointsAndOutputsComeBack)
{
    Start_Plant_At_Sea();
    auto *f = Face("Controller_Temp_STBD");
    Refresh(f);
    EXPECT_EQ(Back(f->Mode_cmd[1]), 0xFF00) << "AUTO at sea";
    QTest::mouseClick(f->Mode_cmd[0], Qt::LeftButton);
    Tick();
    Refresh(f);
    EXPECT_EQ(STEAM_integers[35], 1);
    EXPECT_EQ(Back(f->Mode_cmd[0]), 0xFF00);
    EXPECT_EQ(Back(f->Mode_cmd[1]), 0x8000);

    // In AUTO the set-point keys ramp the set point the model reports.
    QTest::mouseClick(f->Mode_cmd[1], Qt::LeftButton);
    Tick();
    Refresh(f);
    const float start = STEAM_reals[519];
    Press(f, Key::Set_Point_Up);
    Refresh(f, 3);
    Release(f, Key::Set_Point_Up);
    Tick();
    EXPECT_FLOAT_EQ(STEAM_reals[519], start + 3);
    Refresh(f);
    EXPECT_EQ(f->Local_Set_Point, int(start) + 3);
}

// At sea, the starboard drum level's faceplate opened from the menu, in
// manual: its picture shows it highlighted, MAN lit, its columns filled.
TEST_F(Faceplate, ThePictureShowsTheHighlightTheModeLampsAndTheColumns)
{
    Start_Plant_At_Sea();
    STEAM_integers[33] = 1;
    auto *f = Face("Controller_Drum_level_STBD");
    Opened_Controller_Code = 7;
    Refresh(f);
    Expect_Faceplate_Picture(f, "faceplate_drum_level_stbd", true, 0);
    // Opened from elsewhere, in AUTO: the face in the background colour,
    // AUTO lit.
    STEAM_integers[33] = 2;
    Opened_Controller_Code = 0;
    Refresh(f);
    Expect_Faceplate_Picture(f, "faceplate_drum_level_stbd_auto", false, 1);
}

} // namespace
