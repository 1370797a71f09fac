// The two fuel-gas flow controller faceplates on a student station: what a
// held key sends tick by tick and when a press counts, the mode buttons, the
// redraw of scales and lamps, the gauges, and where "FG Bnr Mgt" puts the
// Burner Operation Panel.
#include "LNG_Panel_Fixture.h"

#include "BOG_Faceplate.h"
#include "EdgeGaugectl.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_form_Second_Screen.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using Key = Controller_Faceplate::Key;

// Builds the exact text a set-real command should carry: the index padded to five digits, then the
// value as already formatted text. Real(1, "000.51") gives "#SET_LNG_REAL#00001#000.51#", so the
// tests also pin the digits the faceplate writes.
QString Real(int n, const char *value)
{
    return QStringLiteral("#SET_LNG_REAL#%1#%2#").arg(n, 5, 10, QChar('0')).arg(value);
}
// Logical(5, true) gives "#SET_LNG#00005#TRUE#". The flag travels as a word, not as -1 or 0.
QString Logical(int n, bool on)
{
    return QStringLiteral("#SET_LNG#%1#%2#").arg(n, 5, 10, QChar('0')).arg(on ? "TRUE" : "FALSE");
}

} // namespace

// Drives a faceplate in three separate moves: press, Refresh for the timer ticks, release. That
// lets a test decide how many ticks a key stays held. Commands are only recorded here, so the BOG
// state changes when a test writes it and not because a key was pressed.
class BOG : public LNG_Panel_Fixture
{
protected:
    // A failed open is recorded but still returned as null, since a fatal assertion cannot be used
    // in a function that returns a value. A caller that must stop there has to assert on the
    // result itself.
    BOG_Faceplate *Face(const char *name)
    {
        auto *f = Open<BOG_Faceplate>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Leaves the key down. Pair it with Release using the same button, or the key is still held
    // when the next Refresh runs.
    static void Press(BOG_Faceplate *f, Key key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(f->Keys[key], button);
    }
    static void Release(BOG_Faceplate *f, Key key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(f->Keys[key], button);
    }
};

// Each case sets a state, checks that a press released before a tick sends nothing, then holds the
// key for ten ticks and compares everything sent. The refused cases expect an empty list and a key
// that never changes its border.
TEST_F(BOG, AHeldKeyStepsItsValueByAHundredthATickAndSendsEachStep)
{
    struct Case {
        const char *what;
        const char *window;
        std::function<void()> state;
        Key key;
        Qt::MouseButton button;
        QStringList sent; // over ten held ticks
    };
    // Lists the ten commands of a held key in hundredths, beginning one step away from the start
    // because the start value itself is not sent. steps(1, 50, 1) runs from 000.51 to 000.60 and
    // steps(1, 50, -1) from 000.49 to 000.40. The text has two decimals after a fixed "000.", so
    // from + by * i must stay within 0 to 99.
    auto steps = [](int real, int from, int by) {
        QStringList out;
        for (int i = 1; i <= 10; ++i)
            out << Real(real, qPrintable(QStringLiteral("000.%1").arg(from + by * i, 2, 10,
                                                                         QChar('0'))));
        return out;
    };
    // Returns the setup instead of running it, because it has to take effect after the loop's
    // store reset. k and mode are captured by value since they are gone by the time it runs.
    auto automatic = [](int k, int16_t mode) {
        return [k, mode] {
            BOG_Auto[k] = -1;
            Firing_Mode[k] = mode;
            BOG_Setpoint[k] = 0.5f;
            BOG_Manual_Output[k] = 0.3f;
        };
    };
    // BOG_Auto is not written: MAN is the 0 that the store reset leaves. Firing mode 2 would let
    // the set point step in AUTO, so the refused set point case below can only be due to MAN.
    auto manual = [](int k) {
        return [k] {
            Firing_Mode[k] = 2;
            BOG_Setpoint[k] = 0.5f;
            BOG_Manual_Output[k] = 0.3f;
        };
    };
    // Reals 1 and 3 are the STBD and PORT set points, 2 and 4 their manual outputs. Set points
    // step in AUTO with firing mode 1 or 2 but not 3, and outputs step in MAN. The right and
    // middle buttons appear among the cases because they must work a key just as the left one
    // does.
    const std::vector<Case> cases = {
        {"STBD set point up in AUTO, dual", "Controller_BOG_STBD", automatic(1, 2),
         Key::Set_Point_Up, Qt::LeftButton, steps(1, 50, 1)},
        {"STBD set point down, right button, oil only", "Controller_BOG_STBD", automatic(1, 1),
         Key::Set_Point_Down, Qt::RightButton, steps(1, 50, -1)},
        {"PORT set point up", "Controller_BOG_PORT", automatic(2, 2), Key::Set_Point_Up,
         Qt::LeftButton, steps(3, 50, 1)},
        {"STBD output up in MAN", "Controller_BOG_STBD", manual(1), Key::Output_Up,
         Qt::LeftButton, steps(2, 30, 1)},
        {"PORT output down in MAN", "Controller_BOG_PORT", manual(2), Key::Output_Down,
         Qt::MiddleButton, steps(4, 30, -1)},
        {"set point with gas only firing", "Controller_BOG_STBD", automatic(1, 3),
         Key::Set_Point_Up, Qt::LeftButton, {}},
        {"set point in MAN", "Controller_BOG_PORT", manual(2), Key::Set_Point_Down,
         Qt::LeftButton, {}},
        {"output in AUTO", "Controller_BOG_STBD", automatic(1, 2), Key::Output_Up,
         Qt::LeftButton, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before c.state(): the setups write only the fields they need and count on zero
        // elsewhere, for example on BOG_Auto in the MAN cases.
        Reset_LNG_Store();
        c.state();
        BOG_Faceplate *f = Face(c.window);
        ASSERT_NE(f, nullptr);
        Refresh(f); // unheld: the local values follow the state
        sender.sent.clear();

        // Released before the next tick: nothing.
        Press(f, c.key, c.button);
        // Press and release fall between two ticks. Stepping belongs to the tick, so the one after
        // the release finds no held key.
        Release(f, c.key, c.button);
        Refresh(f);
        EXPECT_TRUE(Pressed().isEmpty()) << Pressed().join(' ').toStdString();
        EXPECT_EQ(f->Keys[c.key]->BorderStyle(), Hold_To_Repeat_Key::Fixed_Single);

        Press(f, c.key, c.button);
        // The border shows at once whether the press was accepted, before any tick has run: it
        // disappears for a key that will step and stays for a refused one.
        EXPECT_EQ(f->Keys[c.key]->BorderStyle(), c.sent.isEmpty()
                                                     ? Hold_To_Repeat_Key::Fixed_Single
                                                     : Hold_To_Repeat_Key::Border_None);
        Refresh(f, 10);
        EXPECT_EQ(Pressed(), c.sent);
        Release(f, c.key, c.button);
        EXPECT_EQ(f->Keys[c.key]->BorderStyle(), Hold_To_Repeat_Key::Fixed_Single);
        // Drops the ten steps, so that the tick after the release is judged alone.
        sender.sent.clear();
        Refresh(f);
        EXPECT_TRUE(Pressed().isEmpty());
        Unload_Panel(QString::fromLatin1(c.window));
    }
}

// The expected list is the proof that the stepped value survives MAN: 0.51 and 0.52 go out, three
// MAN ticks send nothing, then 0.53 follows. Had the local value been reloaded from the state,
// which still holds 0.5, the list would have gone back to 0.51.
TEST_F(BOG, SetPointSteppingStopsInManAndResumesWhenAutoReturnsWhileHeld)
{
    BOG_Auto[1] = -1;
    Firing_Mode[1] = 2;
    BOG_Setpoint[1] = 0.5f;
    BOG_Manual_Output[1] = 0.2f;
    BOG_Faceplate *f = Face("Controller_BOG_STBD");
    Refresh(f);
    Press(f, Key::Set_Point_Up);
    Refresh(f, 2);
    BOG_Auto[1] = 0; // the controller goes to MAN under the held key
    Refresh(f, 3);
    EXPECT_FLOAT_EQ(f->Local_Manual_Output, 0.2f) << "unheld output follows the state";
    BOG_Auto[1] = -1;
    Refresh(f, 2);
    Release(f, Key::Set_Point_Up);
    EXPECT_EQ(Pressed(), (QStringList{Real(1, "000.51"), Real(1, "000.52"), Real(1, "000.53"),
                                      Real(1, "000.54")}));
}

// Logical 5 belongs to STBD and 6 to PORT, TRUE for AUTO and FALSE for MAN. The repeated AUTO
// click is expected twice in the list, so a button does not check the present mode before it
// sends.
TEST_F(BOG, ModeButtonsSendTheirLogicalEvenInTheirOwnMode)
{
    BOG_Auto[1] = -1;
    BOG_Faceplate *stbd = Face("Controller_BOG_STBD");
    BOG_Faceplate *port = Face("Controller_BOG_PORT");
    Refresh(stbd);
    // Taken after a refresh and before the clicks. The last STBD click is MAN, yet the lamp must
    // still have this colour, because BOG_Auto[1] was never changed.
    const int32_t lamp = Get_BackColor(stbd->AUTO_cmd);
    QTest::mouseClick(stbd->AUTO_cmd, Qt::LeftButton);
    QTest::mouseClick(stbd->AUTO_cmd, Qt::LeftButton);
    QTest::mouseClick(stbd->MAN_cmd, Qt::LeftButton);
    QTest::mouseClick(port->AUTO_cmd, Qt::LeftButton);
    QTest::mouseClick(port->MAN_cmd, Qt::LeftButton);
    EXPECT_EQ(Pressed(), (QStringList{Logical(5, true), Logical(5, true), Logical(5, false),
                                      Logical(6, true), Logical(6, false)}));
    Refresh(stbd);
    EXPECT_EQ(Get_BackColor(stbd->AUTO_cmd), lamp) << "mode follows the state, not the click";
    EXPECT_EQ(lamp, Controller_Faceplate::Lamp_On);
    EXPECT_EQ(Get_BackColor(stbd->MAN_cmd), Controller_Faceplate::Lamp_Off);
}

// Detects a redraw by spoiling what was drawn: if the marks survive a tick, nothing was redrawn.
TEST_F(BOG, ScalesAndLampsAreRedrawnOnlyOnAModeChangeOrAfterTimer2)
{
    BOG_Faceplate *f = Face("Controller_BOG_PORT");
    Refresh(f);
    EXPECT_EQ(f->EdgeGaugectl1->Title(), "%");
    EXPECT_EQ(f->EdgeGaugectl2->Scale_Mark(1), "100");
    EXPECT_EQ(Get_BackColor(f->MAN_cmd), Controller_Faceplate::Lamp_On);
    EXPECT_TRUE(f->Timer2->Enabled());

    // Spoils one scale title and one lamp, since both are redrawn together. Neither value is one
    // that a redraw in this test would produce.
    auto spoil = [f] {
        f->EdgeGaugectl1->setTitle("x");
        Set_BackColor(f->AUTO_cmd, 0x123456);
    };
    struct Step {
        const char *what;
        std::function<void()> change;
        const char *title; // after the tick
    };
    // The steps build on each other and their order matters. AUTO set in the second stays until
    // the last, so "AUTO again" shows that one change causes one redraw, and the Timer2 step shows
    // a redraw with no change of mode.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, "x"},
        {"AUTO", [] { BOG_Auto[2] = -1; }, "kg/s"},
        {"AUTO again", [] {}, "x"},
        {"Timer2", [f] { emit f->Timer2->fired(); }, "kg/s"},
        {"the other faceplate's mode", [] { BOG_Auto[1] = -1; }, "x"},
        {"MAN", [] { BOG_Auto[2] = 0; }, "%"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // Spoiled before the change, so a redraw is noticed whether the change itself or the
        // following tick causes it.
        spoil();
        s.change();
        Refresh(f);
        EXPECT_EQ(f->EdgeGaugectl1->Title(), QString::fromLatin1(s.title));
        if (QString::fromLatin1(s.title) != "x") {
            const bool automatic = BOG_Auto[2] != 0;
            EXPECT_EQ(f->EdgeGaugectl2->Title(), f->EdgeGaugectl1->Title());
            EXPECT_EQ(f->EdgeGaugectl1->Scale_Mark(6), automatic ? " 0.0" : " 0");
            EXPECT_EQ(Get_BackColor(f->AUTO_cmd), automatic ? Controller_Faceplate::Lamp_On
                                                            : Controller_Faceplate::Lamp_Off);
        } else {
            EXPECT_EQ(Get_BackColor(f->AUTO_cmd), 0x123456);
        }
    }
    // Timer2 runs on while the faceplate is hidden.
    Hide_All_Panels();
    EXPECT_FALSE(Timer1_Enabled(f));
    EXPECT_TRUE(f->Timer2->Enabled());
    // No tick runs between this signal and the check, so BOG_Auto_Shown[2] is read just as
    // Timer2's handler leaves it.
    emit f->Timer2->fired();
    EXPECT_EQ(BOG_Auto_Shown[2], -1);
}

// The gauges run from 0 to 255. On the left is the state times 255: 0.5 gives 127.5. On the right
// is the flow in AUTO, 0.4 giving 102, and the valve's percentage times 2.55 in MAN, 40.1 giving
// 102.255.
TEST_F(BOG, GaugesShowTheStateTheFlowRoundedAndTheValvePositionUnrounded)
{
    struct Case {
        bool automatic;
        float flow, valve, state; // state: set point (AUTO) or manual output (MAN)
        float left, right;
    };
    // In the AUTO rows a valve at 80 would read 204, so 102 can only come from the flow. In the
    // first MAN row flow and valve both give 102; the 40.1 row tells them apart.
    const Case cases[] = {
        {true, 0.4f, 80, 0.5f, 127.5f, 102},
        {true, 1.2f, 80, 1.0f, 255, 255},
        {true, -0.1f, 80, 0.0f, 0, 0},
        {true, 0.001f, 0, 0.2f, 51, 0},  // 0.255 rounds to 0
        {true, 0.003f, 0, 0.2f, 51, 1},  // 0.765 rounds to 1
        {false, 0.4f, 40, 0.3f, 76.5f, 102},
        {false, 0.4f, 40.1f, 0.3f, 76.5f, 102.255f},
        {false, 0.4f, 120, 1.2f, 255, 255}, // passed unlimited, the gauge holds it
    };
    BOG_Faceplate *f = Face("Controller_BOG_STBD");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.automatic << " " << c.flow << " " << c.valve);
        BOG_Auto[1] = c.automatic ? -1 : 0;
        Gas_Flow[4] = c.flow;
        BOG_Valve_Position[1] = c.valve;
        (c.automatic ? BOG_Setpoint[1] : BOG_Manual_Output[1]) = c.state;
        Refresh(f);
        EXPECT_NEAR(f->EdgeGaugectl1->Value(), c.left, 1e-3);
        EXPECT_NEAR(f->EdgeGaugectl2->Value(), c.right, 1e-3);
    }
    // The same conversion called without a window: 0.4 * 255 is 102, and results outside 0 to 255
    // are held at the ends.
    EXPECT_EQ(BOG_Faceplate::Flow_Gauge_Value(0.4f), 102);
    EXPECT_EQ(BOG_Faceplate::Flow_Gauge_Value(1.2f), 255);
    EXPECT_EQ(BOG_Faceplate::Flow_Gauge_Value(-0.1f), 0);

    // The left gauge shows the state, not the stepped local value.
    BOG_Auto[1] = -1;
    // Without a firing mode that allows it, the key would not step and the local value would stay
    // at 0.5.
    Firing_Mode[1] = 2;
    BOG_Setpoint[1] = 0.5f;
    Refresh(f);
    Press(f, Key::Set_Point_Up);
    Refresh(f, 3);
    Release(f, Key::Set_Point_Up);
    EXPECT_NEAR(f->Local_Set_Point_Value, 0.53f, 1e-5);
    // Three ticks moved the local value to 0.53, which would read 135.15. The gauge stays at 0.5 *
    // 255 because no one has applied the recorded commands to the state.
    EXPECT_NEAR(f->EdgeGaugectl1->Value(), 127.5f, 1e-3);
}

TEST_F(BOG, FaceplatesCarryTheirTextsAndOnlyPortTheBurnerPanelButton)
{
    BOG_Faceplate *stbd = Face("Controller_BOG_STBD");
    BOG_Faceplate *port = Face("Controller_BOG_PORT");
    EXPECT_EQ(stbd->windowTitle(), "BOG Controller STBD");
    EXPECT_EQ(port->windowTitle(), "BOG Controller PORT");
    EXPECT_EQ(Control<QLabel>(stbd, "Label19")->text(), "FGV Stbd");
    EXPECT_EQ(Control<QLabel>(port, "Label19")->text(), "FGV Port");
    for (BOG_Faceplate *f : {stbd, port}) {
        EXPECT_EQ(Control<QLabel>(f, "Label1")->text(), "Manual");
        EXPECT_EQ(Control<QLabel>(f, "Label2")->text(), "Set Point");
        // These intervals give the tick counts in the other tests their time: at 100 ms a tick, a
        // held key moves its value by 0.1 in a second, and Timer2 forces a redraw once a second.
        EXPECT_EQ(f->Timer1->Interval(), 100);
        EXPECT_EQ(f->Timer2->Interval(), 1000);
        EXPECT_EQ(f->EdgeGaugectl1->Minor_Divisions(), 4);
    }
    // Looked up by name and expected to be null: STBD is built without these controls, so code
    // shared by both faceplates must not count on them.
    EXPECT_EQ(Find_Control(stbd, "Command1"), nullptr);
    EXPECT_EQ(Find_Control(stbd, "Label12"), nullptr);
    EXPECT_EQ(Control<QPushButton>(port, "Command1")->text(), "FG Bnr Mgt");
    EXPECT_EQ(Control<QLabel>(port, "Label12")->text(), "Fuel Gas Flow Controllers");
}

TEST_F(BOG, BurnerPanelButtonOpensItBesideTheMenuOfThePortFaceplatesScreen)
{
    auto *second = qobject_cast<QWidget *>(Load_Panel("Menus_form_Second_Screen"));
    ASSERT_NE(second, nullptr);
    Set_Left(second, 30000);
    QWidget *first = Panel("Menus_form");
    // Brackets the edge between the screens. The second menu stands at 30000 twips; a faceplate
    // one pixel short of it, at 29985, still belongs to the first screen, and one exactly on it to
    // the second.
    for (auto [left, menu] : {std::pair{5000.0, first}, std::pair{29985.0, first},
                              std::pair{30000.0, second}, std::pair{33000.0, second}}) {
        SCOPED_TRACE(left);
        BOG_Faceplate *port = Face("Controller_BOG_PORT");
        BOG_Faceplate *stbd = Face("Controller_BOG_STBD");
        Set_Left(port, left);
        QTest::mouseClick(port->Command1, Qt::LeftButton);
        QWidget *bop = Panel("BOP_Panel");
        ASSERT_NE(bop, nullptr);
        EXPECT_TRUE(bop->isVisible());
        EXPECT_TRUE(Timer1_Enabled(bop));
        // The panel starts where the menu ends, within one pixel of 15 twips.
        EXPECT_NEAR(Left_Of(bop), Left_Of(menu) + Width_Of(menu), 15);
        EXPECT_FALSE(port->isVisible() || stbd->isVisible());
        const QString &recorded = menu == first ? Screen1_Panel_Caption : Screen2_Panel_Caption;
        const QString &other = menu == first ? Screen2_Panel_Caption : Screen1_Panel_Caption;
        EXPECT_EQ(recorded, "Burner Operation Panel");
        EXPECT_TRUE(other.isEmpty());
        // Both captions outlive the pass. Left alone, the caption from the first screen's passes
        // would fail the check that the other screen's is empty.
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
        Opened_On_Screen2 = false;
        Hide_All_Panels();
    }
}
