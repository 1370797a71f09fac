// The PID constants editor: what it reads and sends for the controller handed
// over, its limits and labels, its life as a companion window, and the
// hand-over from a PID constant received over the network.
#include "Panel_Fixture.h"

#include "Controller_Faceplate.h"
#include "Dispatcher.h"
#include "FakeModel.h"
#include "Hold_To_Repeat_Key.h"
#include "PIDHandOver.h"
#include "controllers/PID_constants.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The tests drive the editor by hand: its timer is stopped and Refresh() stands for a tick, so the
// sent messages can be compared as one exact list. The controller number and its two message
// numbers live outside the window, which is why SetUp() clears them before the base fixture's
// state is used.
class PID_Editor : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        PID_Controller_Number = 0;
        PID_Ti_Index = PID_Pb_Index = 0;
        PID_Ti_Value = PID_Pb_Value = 0;
    }
    // The editor as "PID Settings" of a faceplate opens it.
    PID_constants *Open_From(const char *faceplate)
    {
        // Goes through the faceplate's own button, so the hand-over of controller number and
        // indices is tested too. The result is nullptr if the faceplate or the editor does not
        // come up; callers assert on it before use.
        auto *f = Open<Controller_Faceplate>(faceplate);
        if (!f)
            return nullptr;
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        auto *e = qobject_cast<PID_constants *>(Panel("PID_constants"));
        // With Timer1 running, a real tick could slip in between two Refresh() calls and add a
        // message.
        if (e)
            Enable_Timer1(e, false); // the test gives the ticks
        return e;
    }
    // Press and release are separate because a held key repeats on ticks, and the tests need to
    // place ticks between the two.
    static void Hold(Hold_To_Repeat_Key *key) { QTest::mousePress(key, Qt::LeftButton); }
    static void Let_Go(Hold_To_Repeat_Key *key) { QTest::mouseRelease(key, Qt::LeftButton); }
    static QString Pid(int k, const char *v, int c)
    {
        // Both numbers are padded to five digits: Pid(86, "0.260", 2) gives
        // "#SET_PID_constant#00086#0.260#00002#". The value is passed as text so that its three
        // decimals are compared exactly.
        return QString("#SET_PID_constant#%1#%2#%3#")
            .arg(k, 5, 10, QChar('0'))
            .arg(QLatin1String(v))
            .arg(c, 5, 10, QChar('0'));
    }
};

TEST_F(PID_Editor, ControllerTwoReadsItsRealsAndSendsItsConstants)
{
    STEAM_reals[402] = 58;
    // The proportional band is held as a fraction and shown as a percentage: 0.25 reads "25.0 %".
    // The messages carry the fraction.
    STEAM_reals[403] = 0.25f;
    auto *e = Open_From("Controller_Drum_level_PORT");
    ASSERT_NE(e, nullptr);
    Refresh(e);
    EXPECT_EQ(e->Title_label->text(), "Drum Level PORT");
    EXPECT_EQ(e->Ti_label->text(), "58.0 sec");
    EXPECT_EQ(e->Pband_label->text(), "25.0 %");
    EXPECT_EQ(e->Td_label->text(), "0.0 sec");

    // Three ticks give three steps of 0.01 from 0.25. The test does not write the real in between,
    // yet the steps add up.
    Hold(e->INC_label[PID_constants::Pb]);
    Refresh(e, 3);
    Let_Go(e->INC_label[PID_constants::Pb]);
    EXPECT_EQ(Pressed(), (QStringList{Pid(86, "0.260", 2), Pid(86, "0.270", 2),
                                      Pid(86, "0.280", 2)}));
    EXPECT_EQ(e->Pband_label->text(), "25.0 %") << "not rewritten while held";

    // The integral time stops at 60 and is sent on every tick all the same.
    sender.sent.clear();
    // Steps of 1 from 58: 59, 60, then held at 60 for the last two ticks.
    Hold(e->INC_label[PID_constants::Ti]);
    Refresh(e, 4);
    Let_Go(e->INC_label[PID_constants::Ti]);
    EXPECT_EQ(Pressed(), (QStringList{Pid(84, "59.000", 2), Pid(84, "60.000", 2),
                                      Pid(84, "60.000", 2), Pid(84, "60.000", 2)}));

    // From 0 the down key sends 0 on every tick; both keys: up wins.
    sender.sent.clear();
    STEAM_reals[402] = 0;
    // A refresh with no key held lets the editor take up the new 0 before the down key starts
    // stepping.
    Refresh(e);
    Hold(e->DEC_label[PID_constants::Ti]);
    Refresh(e, 2);
    // The down key is still held here, so the 1.000 that ends the list shows which key wins.
    Hold(e->INC_label[PID_constants::Ti]);
    Refresh(e);
    EXPECT_EQ(Pressed(),
              (QStringList{Pid(84, "0.000", 2), Pid(84, "0.000", 2), Pid(84, "1.000", 2)}));
}

TEST_F(PID_Editor, LabelsTitlesAndControllersOutsideTheTable)
{
    auto *e = Open_From("Controller_FEED_PUMP_STBD");
    ASSERT_NE(e, nullptr);
    // These are the numbers used in the messages, not positions in STEAM_reals: this controller's
    // values are read from 422 and 423.
    EXPECT_EQ(PID_Ti_Index, 193);
    EXPECT_EQ(PID_Pb_Index, 195);
    STEAM_reals[422] = 12.34f;
    STEAM_reals[423] = 0.005f;
    Refresh(e);
    EXPECT_EQ(e->Ti_label->text(), "12.3 sec");
    EXPECT_EQ(e->Pband_label->text(), "0.5 %");
    EXPECT_EQ(e->Title_label->text(), "Feed Pump STBD");

    // 14 is no controller: the title stays; its reals (426, 427) still read.
    PID_Controller_Number = 14;
    // Controller 2 reads 402 and 403, controller 14 reads 426 and 427, so the integral time of
    // controller n is at 398 + 2n. By that rule number 300 below would need real 998.
    STEAM_reals[426] = 7;
    Refresh(e);
    EXPECT_EQ(e->Title_label->text(), "Feed Pump STBD");
    EXPECT_EQ(e->Ti_label->text(), "7.0 sec");
    // A number whose reals lie beyond the array leaves the rows alone.
    PID_Controller_Number = 300;
    Refresh(e);
    EXPECT_EQ(e->Ti_label->text(), "7.0 sec");

    for (auto [n, title] : {std::pair{5, "Fuel Oil STBD"}, {8, "Combustion Air PORT"},
                            {11, "Plant Master"}, {13, "Feed Pump PORT"}})
        EXPECT_EQ(PID_constants::Title_Of(int16_t(n)), title);
}

TEST_F(PID_Editor, APressAndReleaseBetweenTicksSendsNothing)
{
    auto *e = Open_From("Controller_Temp_STBD");
    ASSERT_NE(e, nullptr);
    // The press changes the border at once, but a step is sent by a tick that finds the key held.
    // Here the release comes before the first tick.
    Hold(e->INC_label[PID_constants::Pb]);
    EXPECT_EQ(e->INC_label[PID_constants::Pb]->BorderStyle(), 0);
    Let_Go(e->INC_label[PID_constants::Pb]);
    EXPECT_EQ(e->INC_label[PID_constants::Pb]->BorderStyle(), 1);
    Refresh(e, 3);
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(PID_Editor, ACompanionWindowRunsFromLoadUntilItsCloseBox)
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 600;
    // Loaded directly and not through Open_From(), which would have switched off the timer that is
    // checked next.
    auto *e = qobject_cast<PID_constants *>(Load_Panel("PID_constants"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Timer1_Enabled(e)) << "running from its load";
    EXPECT_NEAR(Top_Of(e), Top_Of(Panel("Menus_form")) + 600, 15);
    e->show();
    Hide_All_Panels();
    EXPECT_TRUE(e->isVisible()) << "navigation leaves it open";
    EXPECT_TRUE(Timer1_Enabled(e));
    // The key is still down when the window closes, so a held flag that outlived the window would
    // show up in the second load.
    Hold(e->INC_label[PID_constants::Ti]);
    e->close();
    // Deletion after close() is a posted event; it is delivered here so that the lookup below
    // finds the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("PID_constants"), nullptr) << "the close box unloads it";
    auto *again = qobject_cast<PID_constants *>(Load_Panel("PID_constants"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Up_Held[PID_constants::Ti]) << "loaded afresh";
}

TEST_F(PID_Editor, AReceivedConstantHandsOverTheWholeController)
{
    FakeModel model;
    // Starting on controller 1 makes the change to 2 visible.
    Select_PID_Controller(1);
    ASSERT_TRUE(Dispatch_Text(QStringLiteral("#SET_PID_constant#00086#0.260#00002#")));
    EXPECT_EQ(PID_Controller_Number, 2);
    // The message names constant 86 alone, yet index 84 is set as well: both indices follow from
    // the controller number.
    EXPECT_EQ(PID_Ti_Index, 84);
    EXPECT_EQ(PID_Pb_Index, 86);
    // Outside 1..13 the editor stays on its controller; the model is told.
    ASSERT_TRUE(Dispatch_Text(QStringLiteral("#SET_PID_constant#00086#0.300#00014#")));
    EXPECT_EQ(PID_Controller_Number, 2);
    EXPECT_EQ(PID_Ti_Index, 84);
    EXPECT_EQ(PID_Pb_Index, 86);
    EXPECT_EQ(model.pidConstants, (std::vector<FakeModel::Pid_Call>{{86, 0.26f, 2},
                                                                     {86, 0.3f, 14}}));
}

TEST_F(PID_Editor, OnTheStandInAStepShowsAfterRelease)
{
    Start_Plant_At_Sea();
    auto *e = Open_From("Controller_Temp_STBD");
    ASSERT_NE(e, nullptr);
    Refresh(e);
    EXPECT_EQ(e->Ti_label->text(), "40.0 sec");
    Hold(e->DEC_label[PID_constants::Ti]);
    Refresh(e, 2);
    Let_Go(e->DEC_label[PID_constants::Ti]);
    // The order matters: two held ticks send 39 and 38, Tick() lets the plant take them into its
    // real, and the next refresh, with the key released, rewrites the label.
    Tick();
    EXPECT_FLOAT_EQ(STEAM_reals[404], 38);
    Refresh(e);
    EXPECT_EQ(e->Ti_label->text(), "38.0 sec");
    Save_Screenshot(e, "pid_constants");
}

} // namespace
