// The faceplates without a controller mode on a student station: the
// fuel/air ratio faceplates, the plant master and the feed-pump set point.
// Their balance keys step a Byte on the horizontal gauge and send it every
// held tick; the set-point keys step the left gauge without a limit.
#include "Faceplate_Fixture.h"

#include "controllers/Balance_Faceplate.h"
#include "controllers/Controller_PLANT_MASTER.h"
#include "EdgeGaugectl.h"
#include "FakeModel.h"
#include "FormLayouts.h"
#include "HGauge.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_form_Second_Screen.h"
#include "PIDHandOver.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

class Balance : public Faceplate_Fixture
{
protected:
    Balance_Faceplate *Face(const char *name)
    {
        return Faceplate_Fixture::Face<Balance_Faceplate>(name);
    }
    // n held ticks of key k, then released.
    void Hold(Balance_Faceplate *f, Key k, int n)
    {
        Press(f, k);
        Refresh(f, n);
        Release(f, k);
    }
};

TEST_F(Balance, FuelAirBalanceShowsThePercentAndStaysAByteWhileSent)
{
    auto *f = Face("Controller_FUEL_AIR_STBD");
    EXPECT_EQ(f->H_gauge->Value(), 127) << "before the first tick";
    EXPECT_EQ(f->H_gauge->Scale_Mark(1), "2/1");
    EXPECT_EQ(f->H_gauge->Scale_Mark(3), "1/1");
    EXPECT_EQ(f->H_gauge->Scale_Mark(5), "1/2");
    for (auto [model, text] : {std::pair{127.0f, "49.8%"}, {255.0f, "100.0%"}, {0.0f, "0.0%"}}) {
        STEAM_reals[295] = model;
        Refresh(f);
        EXPECT_EQ(f->Balance_lbl->text(), text);
        EXPECT_EQ(f->H_gauge->Value(), int(model));
    }
    // At the top the value stays 255 and is sent on every tick; the label
    // keeps the model's value meanwhile.
    STEAM_reals[295] = 255;
    Refresh(f);
    STEAM_reals[295] = 200;
    Hold(f, Key::Output_Up, 3);
    EXPECT_EQ(Pressed(), (QStringList{Cv(53, 255), Cv(53, 255), Cv(53, 255)}));
    EXPECT_EQ(f->Balance_lbl->text(), "78.4%");

    // Both keys held: up wins. At 0 the down key sends 0 every tick.
    sender.sent.clear();
    STEAM_reals[295] = 0;
    Refresh(f);
    Hold(f, Key::Output_Down, 2);
    Press(f, Key::Output_Down);
    Press(f, Key::Output_Up);
    Refresh(f);
    Release(f, Key::Output_Up);
    Release(f, Key::Output_Down);
    EXPECT_EQ(Pressed(), (QStringList{Cv(53, 0), Cv(53, 0), Cv(53, 1)}));
    // A press released between two ticks sends nothing.
    sender.sent.clear();
    Press(f, Key::Output_Up);
    Release(f, Key::Output_Up);
    Refresh(f);
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Balance, PortBalanceStepsItsOwnVariableInEveryMode)
{
    for (int16_t &m : STEAM_integers)
        m = 4;
    auto *f = Face("Controller_FUEL_AIR_PORT");
    STEAM_reals[444] = 100;
    Refresh(f);
    Hold(f, Key::Output_Up, 2);
    EXPECT_EQ(Pressed(), (QStringList{Cv(54, 101), Cv(54, 102)}));
    // The ratio set point, whose keys never show: one step a tick from the
    // model's rounded value, sent as variable 52.
    EXPECT_TRUE(f->Keys[Key::Set_Point_Up]->isHidden());
    sender.sent.clear();
    STEAM_reals[442] = 254.6f;
    Refresh(f);
    f->Balance_Key_MouseDown(Key::Set_Point_Up);
    Refresh(f, 3);
    f->Balance_Key_MouseUp(Key::Set_Point_Up);
    EXPECT_EQ(Pressed(), (QStringList{Cv(52, 256), Cv(52, 257), Cv(52, 258)}));
}

TEST_F(Balance, ModelValuesOutsideTheGaugeAreHeldToIt)
{
    auto *f = Face("Controller_FUEL_AIR_STBD");
    for (auto [model, byte] : {std::pair{300.0f, 255}, {-20.0f, 0}, {126.5f, 127}, {NAN, 0},
                               {INFINITY, 255}, {1e30f, 255}}) {
        STEAM_reals[295] = model;
        Refresh(f);
        EXPECT_EQ(f->H_gauge->Value(), byte) << model;
    }
    // A set point held at the top of the 16-bit range stays there.
    STEAM_reals[293] = 40000;
    Refresh(f);
    f->Balance_Key_MouseDown(Key::Set_Point_Up);
    Refresh(f, 2);
    EXPECT_EQ(Pressed(), (QStringList{Cv(51, 32767), Cv(51, 32767)}));
}

TEST_F(Balance, PlantMasterStepsBalanceAndSetPointAndFollowsTheModelAfterRelease)
{
    auto *f = Face("Controller_PLANT_MASTER");
    EXPECT_EQ(f->H_gauge->Scale_Mark(1), "Stbd");
    EXPECT_EQ(f->H_gauge->Scale_Mark(3), "Both");
    EXPECT_EQ(f->H_gauge->Scale_Mark(5), "Port");
    STEAM_reals[292] = 255;
    STEAM_reals[290] = 200;
    STEAM_reals[291] = 199.4f;
    Refresh(f);
    EXPECT_EQ(f->Balance_lbl->text(), "100.0%");
    EXPECT_FLOAT_EQ(f->EdgeGaugectl2->Value(), 199.4f);
    Hold(f, Key::Output_Up, 2);
    EXPECT_EQ(Pressed(), (QStringList{Cv(62, 255), Cv(62, 255)}));

    sender.sent.clear();
    EXPECT_TRUE(f->Keys[Key::Set_Point_Up]->isVisible());
    Press(f, Key::Set_Point_Up);
    for (int v = 201; v <= 203; ++v) {
        Refresh(f);
        EXPECT_FLOAT_EQ(f->EdgeGaugectl1->Value(), float(v));
    }
    Release(f, Key::Set_Point_Up);
    EXPECT_EQ(Pressed(), (QStringList{Cv(61, 201), Cv(61, 202), Cv(61, 203)}));
    Refresh(f);
    EXPECT_FLOAT_EQ(f->EdgeGaugectl1->Value(), 200.0f) << "back to the model's value";
}

TEST_F(Balance, PlantMasterButtonsOpenTheirWindowsBesideTheSecondMenu)
{
    FakeModel model;
    auto *second = qobject_cast<QWidget *>(Load_Panel("Menus_form_Second_Screen"));
    ASSERT_NE(second, nullptr);
    Set_Left(second, 30000);
    auto *f = qobject_cast<Controller_PLANT_MASTER *>(Face("Controller_PLANT_MASTER"));
    ASSERT_NE(f, nullptr);
    QWidget *first = Panel("Menus_form");
    for (auto [left, menu] : {std::pair{33000.0, second}, {5000.0, first}}) {
        Set_Left(f, left);
        QTest::mouseClick(f->Command4, Qt::LeftButton);
        QWidget *status = Panel("Controller_Status");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible() && Timer1_Enabled(status));
        EXPECT_NEAR(Left_Of(status), Left_Of(menu) + Width_Of(menu), 15) << left;

        QTest::mouseClick(f->Command3, Qt::LeftButton);
        QWidget *editor = Panel("PID_constants");
        ASSERT_NE(editor, nullptr);
        EXPECT_NEAR(Left_Of(editor), Left_Of(menu) + Width_Of(menu), 15) << left;
    }
    EXPECT_EQ(PID_Controller_Number, 11);
    EXPECT_EQ(PID_Ti_Index, 172);
    EXPECT_EQ(PID_Pb_Index, 173);
    ASSERT_FALSE(model.pidConstants.empty());
    EXPECT_EQ(model.pidConstants.front(), (FakeModel::Pid_Call{0, 0.0f, 11}));
    QWidget *editor = Panel("PID_constants");
    Refresh(editor);
    EXPECT_EQ(Control<QLabel>(editor, "Title_label")->text(), "Plant Master");
}

TEST_F(Balance, PlantMasterTopFollowsTheInstructorBar)
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 975;
    auto *f = Face("Controller_PLANT_MASTER");
    EXPECT_NEAR(Width_Of(f), 3735, 15);
    Resize_Window_Twips(f, 3735, 4230); // any resize places the Top again
    EXPECT_NEAR(Top_Of(f), Top_Of(Panel("Menus_form")) + 975, 15);
}

TEST_F(Balance, FeedPumpSetPointStepsFromItsLoadValue)
{
    auto *f = Face("Controller_feed_pump_Balance");
    EXPECT_EQ(f->H_gauge->Value(), 127);
    EXPECT_EQ(f->Balance_lbl, nullptr);
    EXPECT_EQ(Control<QLabel>(f, "Label3")->text(), "psi");
    Set_SI_Units(true); // the unit is fixed
    Hold(f, Key::Output_Up, 10);
    QStringList expected;
    for (int v = 128; v <= 137; ++v)
        expected << Cv(210, v);
    EXPECT_EQ(Pressed(), expected);
    EXPECT_EQ(Control<QLabel>(f, "Label3")->text(), "psi");

    sender.sent.clear();
    STEAM_reals[485] = 0;
    Refresh(f);
    Hold(f, Key::Output_Down, 3);
    EXPECT_EQ(Pressed(), (QStringList{Cv(210, 0), Cv(210, 0), Cv(210, 0)}));
    // Released before the model took the last value: the model's again.
    STEAM_reals[485] = 96.4f;
    Refresh(f);
    EXPECT_EQ(f->H_gauge->Value(), 96);
}

// ---- On the stand-in at sea --------------------------------------------------

TEST_F(Balance, OnTheStandInTheSentBalancesComeBackAndTheGaugesFollowThem)
{
    Start_Plant_At_Sea();
    struct Case {
        const char *name;
        int real;
    } cases[] = {{"Controller_FUEL_AIR_STBD", 295}, {"Controller_feed_pump_Balance", 485},
                 {"Controller_PLANT_MASTER", 292}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *f = Face(c.name);
        Refresh(f);
        const int start = f->H_gauge->Value();
        EXPECT_EQ(start, Balance_Faceplate::Gauge_Byte(STEAM_reals[c.real])) << "at sea";
        Hold(f, Key::Output_Up, 3);
        Tick();
        EXPECT_FLOAT_EQ(STEAM_reals[c.real], float(start + 3));
        Refresh(f);
        EXPECT_EQ(f->H_gauge->Value(), start + 3);
    }
    EXPECT_TRUE(Pressed().isEmpty()) << "the model took them on this station";
}

// At sea, none of them opened from the menu: each picture shows the face in
// the background colour, the balance gauge filled in its bar colour, and the
// balance in figures where the faceplate shows them.
TEST_F(Balance, ThePicturesShowTheBalanceGaugeAndItsFigures)
{
    Start_Plant_At_Sea();
    for (const char *name : {"Controller_FUEL_AIR_STBD", "Controller_PLANT_MASTER",
                             "Controller_feed_pump_Balance"}) {
        SCOPED_TRACE(name);
        auto *f = Face(name);
        Refresh(f);
        const QImage picture = Expect_Faceplate_Picture(f, QString::fromLatin1(name), false, -1);
        ASSERT_NE(f->H_gauge, nullptr);
        ASSERT_GT(f->H_gauge->Value(), 0);
        const QColor bar = Resolve_VB_Colour(f->H_gauge->BarColor());
        EXPECT_LT(Drawn_On(picture, f, f->H_gauge, bar), f->H_gauge->width() * f->H_gauge->height())
            << "the gauge filled";
        if (f->Balance_lbl && f->Balance_lbl->isVisibleTo(f) && !f->Balance_lbl->text().isEmpty())
            EXPECT_GT(Drawn_On(picture, f, f->Balance_lbl, Shown_Colour(picture, f, f->Balance_lbl)),
                      0)
                << "the figures " << f->Balance_lbl->text().toStdString();
    }
}

} // namespace
