// The pattern of a plant panel on a small test panel: the pump buttons' two
// gates and the control-PC message, operator-only items on a student station
// with consoles, the pump symbol re-opening the pop-up, value boxes as alarm
// lamps, placement under the instructor bar, Form_Resize with a layout slot,
// navigation, and refreshes that survive any value the model sends.
#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "FormLayouts.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "Mimic_Panel.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump_Control.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "TempInstall.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"
#include "Waits.h"

#include "AlarmSetPoint.h"
#include "Alarm_set_point.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The fixture fills table rows 1, 3 and 4 with 1000, 1100 and 1200 plus the pump number, so this
// pump's buttons must send 1007, 1107 and 1207.
constexpr int16_t Test_Pump = 7;
constexpr int16_t Other_Pump = 9;
constexpr int16_t Test_Alarm = 5;
// A window's place as read back may differ from the place asked for by the
// frame the platform draws around it; differences between places may not.
const double Frame_Slack = 5 * 15.0;

// The smallest plant panel: a pump with its three buttons and symbol, a
// valve, a value box with an alarm, an operator-only push button.
class Test_Mimic : public Mimic_Panel
{
public:
    // The name is a parameter so that one class can stand in for several registered windows: later
    // tests register it as FO_Service and as Target_Mimic as well.
    explicit Test_Mimic(const QString &name = QStringLiteral("Test_Mimic"))
        : Mimic_Panel(name, QStringLiteral("Test Mimic"), Refresh_Interval, 6000, 4500)
    {}
    // All controls stay null until Form_Load has run, so a test reads them only from a loaded
    // panel.
    QPushButton *on = nullptr, *off = nullptr, *sby = nullptr, *bypass = nullptr;
    DeviVuzPump *pump = nullptr, *pump2 = nullptr;
    TamskValveV1_2 *valve = nullptr;
    Value_Box *box = nullptr;
    // Raised by the last statement of Timer1_Timer, so it counts only the refreshes that ran to
    // their end.
    int refreshes = 0;

protected:
    void Form_Load() override
    {
        // Only element 1 gets a pump. Element 2 has an ON button but no number, which is the case
        // of a press that must send nothing.
        Pump_Numbers[1] = Test_Pump;
        on = Add_Pump_Button(Pump_Button::ON, 1, "ON", 300, 300, 600, 300);
        off = Add_Pump_Button(Pump_Button::OFF, 1, "OFF", 300, 700, 600, 300);
        sby = Add_Pump_Button(Pump_Button::SBY, 1, "S/B", 300, 1100, 600, 300);
        Add_Pump_Button(Pump_Button::ON, 2, "ON", 300, 1500, 600, 300); // no pump at 2
        pump = Make_Control<DeviVuzPump>(TamskStretch1, "TamskPump1", 1);
        Place_Twips(pump, 1200, 300, 420, 420);
        // The click hands over the plant's pump number, 7, not the control's index, 1. The second
        // symbol does the same with 9 and index 2.
        connect(pump, &DeviVuzPump::Click, this, [this] { Pump_Symbol_Click(Test_Pump); });
        pump2 = Make_Control<DeviVuzPump>(TamskStretch1, "TamskPump1", 2);
        Place_Twips(pump2, 1800, 300, 420, 420);
        connect(pump2, &DeviVuzPump::Click, this, [this] { Pump_Symbol_Click(Other_Pump); });
        valve = Make_Control<TamskValveV1_2>(TamskStretch1, "valve", 3);
        Place_Twips(valve, 2400, 300, 420, 420);
        // Valve number 21 belongs to the symbol at control index 3; Timer1_Timer passes the same
        // pair to Show_Valve_State, so the two places must agree.
        connect(valve, &TamskValveV1_2::Click, this, [this] { Valve_Symbol_Click(21); });
        box = Add_Value_Box("TFO_heater", -1, 3000, 300, 1500, 285);
        // The alarm goes in the second place, which the click on the box later reports as
        // Setpoint_Alarm_H; the other three places hold 0.
        box->Set_Alarms(0, Test_Alarm, 0, 0);
        bypass = Add_Button("BYPASS_button", -1, "By-Passed", 3000, 900, 1200, 300);
        // The item is guarded twice: this call governs whether it is seen, and the gate passed to
        // Push_Button_Click below is tested again at the press.
        Operator_Only(bypass);
        connect(bypass, &QPushButton::clicked, this,
                [this] { Push_Button_Click(99, Operator_Gate::Operator); });
        // Creates the control that takes the focus after a refused press; Refocus in the timer
        // needs it to exist.
        Make_dummybox();
    }
    // Does one refresh: first the pending focus move, then the box's text and alarm colours, then
    // the pump and valve symbols. The second pump symbol is not refreshed here, so tests read
    // highlight colours from the first one only.
    void Timer1_Timer() override
    {
        Refocus();
        box->setText(Temperature_Text(STEAM_reals[1], "##0.0"));
        box->Show_Alarms();
        Show_TamskPump_State(this, 1, Test_Pump);
        Show_Valve_State(this, 21, 3, -1);
        ++refreshes;
    }
};

// Objects given to deleteLater die only when their DeferredDelete event is handled. The tests run
// without a main event loop, so they deliver those events here, for every receiver, before
// checking that a window is really gone.
void Flush_Deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives each test a known station: no windows left over, cleared plant arrays, freshly registered
// panels and this PC in control. The state lives in globals that outlast a test, so SetUp sets it
// and TearDown puts it back.
class MimicPattern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload_Every_Window();
        Clear_Plant_Arrays();
        // Fills the array with the character '0', not with null bytes.
        std::memset(State_String, '0', sizeof State_String);
        Register_Framework_Windows();
        Register_Popup_Controls();
        Register_Panel("Test_Mimic", [] { return new Test_Mimic; });
        // Each filled row has its own hundred and each pump its own last digits, so a wrong word
        // or a wrong pump shows in the number sent: ON for pump 7 is 1007, OFF for pump 9 would be
        // 1109.
        for (int n = 1; n <= 51; ++n) {
            Pump_DI_Table(1, n) = int16_t(1000 + n);
            Pump_DI_Table(3, n) = int16_t(1100 + n);
            Pump_DI_Table(4, n) = int16_t(1200 + n);
        }
        VV_Open_DI[21] = 3210;
        VV_Close_DI[21] = 3211;
        I_am_running_model = 0;
        // A value other than 0 counts as true. This opens the operator gate, so by default the
        // operator-only items are visible and work.
        Instructor_PC = -1;
        Part_Task_Trainer = -1;
        // Equal numbers make this station the control PC, so presses are sent. A test of the
        // refusal changes Control_PC_Number alone.
        This_PC_number = Control_PC_Number = 0;
        // Must follow the registrations above. The placement tests measure a panel's position
        // against this window.
        Load_Panel("Menus_form");
    }
    // Windows are unloaded and their deferred deletes delivered before the arrays and globals they
    // display are reset.
    void TearDown() override
    {
        Unload_Every_Window();
        Flush_Deletes();
        Clear_Plant_Arrays();
        Instructor_PC = 0;
        Part_Task_Trainer = -1;
        This_PC_number = Control_PC_Number = 0;
        Control_PC_OK = 0;
        Instructor_Menu_Shown = false;
        Instructor_Menu_Height = 0;
        // 100 lies outside the pump numbers 1 to 51 that SetUp fills, so no test pump counts as
        // selected or open.
        Popup_Pump = 100;
        Selected_Pump = 100;
        Selected_Valve = No_Valve_Selected;
    }
    // The cast holds only because SetUp registers this name with a factory that makes a
    // Test_Mimic. The pointer is good until the windows are unloaded; a test that unloads them has
    // to call this again.
    Test_Mimic *Shown_Panel()
    {
        auto *p = static_cast<Test_Mimic *>(Load_Panel("Test_Mimic"));
        Show_And_Start(p);
        return p;
    }
    // Returns what was sent in order, without the log messages, so that tests compare plant
    // commands only.
    QStringList Pressed() const
    {
        QStringList out;
        for (const QString &t : sender.sent)
            if (!t.startsWith("#SET_LOG#"))
                out << t;
        return out;
    }
    // Builds the expected command with the number padded to five digits: 1007 gives
    // #SET_PCDI#01007# and 99 gives #SET_PCDI#00099#.
    static QString Pcdi(int n) { return QString("#SET_PCDI#%1#").arg(n, 5, 10, QChar('0')); }

    // As members these three exist before SetUp runs and are destroyed after TearDown, so they
    // cover the loading and unloading of the windows too.
    TempInstall install;
    RecordingSender sender;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(MimicPattern, PumpButtonsSendTheirWordOfThePumpsRow)
{
    Test_Mimic *p = Shown_Panel();
    const struct {
        QPushButton *button;
        int sent;
    } cases[] = {{p->on, 1007}, {p->off, 1107}, {p->sby, 1207}};
    for (const auto &c : cases) {
        // Emptied for each button, so that each comparison sees the result of one press.
        sender.sent.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.sent)});
    }
    // An element without a pump sends nothing.
    sender.sent.clear();
    // This button has no member pointer, so it is found by its name and index.
    QTest::mouseClick(Control<QPushButton>(p, "ONpump", 2), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(MimicPattern, PumpButtonOnAStationThatIsNotTheControlPcShowsTheMessageAndSendsNothing)
{
    Test_Mimic *p = Shown_Panel();
    // This station is number 0, so any other number here makes it a station without control.
    Control_PC_Number = 3;
    Control_PC_OK = -1; // an earlier check passed: this one must still fail
    // The ON button holds the focus first; otherwise the later move to dummybox could not be told
    // from the starting state.
    p->on->setFocus();
    QTest::mouseClick(p->on, Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The station number is written with two digits: 3 appears as 03.
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("This PC is NOT the CONTROL PC. The CONTOL PC is PC 03"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Information"));
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OKCancel);
    // The refused press also replaces the earlier -1, so a passed check does not carry over to the
    // next press.
    EXPECT_EQ(Control_PC_OK, 0);
    EXPECT_TRUE(p->Refocus_Pending);
    // The next refresh moves the focus to dummybox, which stays unseen.
    ASSERT_TRUE(Wait_For_Timer(p));
    EXPECT_FALSE(p->Refocus_Pending);
    EXPECT_EQ(QApplication::focusWidget(), p->dummybox);
    EXPECT_FALSE(p->rect().intersects(p->dummybox->geometry()));
    // Qt gives the focus only to a visible, enabled widget. The box is therefore kept out of sight
    // by its place outside the panel's rectangle, not by hiding it.
    EXPECT_TRUE(p->dummybox->isVisibleTo(p) && p->dummybox->isEnabled());

    boxes.boxes.clear();
    // -1 means that no station has control, which has its own message. The valve symbol passes the
    // same check before its pop-up opens.
    Control_PC_Number = -1;
    QTest::mouseClick(p->valve, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("There is NO PC in CONTROL"));
    EXPECT_EQ(Panel("Valve_Control"), nullptr);
}

TEST_F(MimicPattern, OperatorOnlyItemsAreHiddenAndSilentOnAStudentStationWithConsoles)
{
    struct Case {
        // Either flag alone opens the operator gate; only 0 and 0 keeps it shut. The trainer gate
        // follows the second flag alone.
        int16_t instructor, trainer;
        bool open;
    } cases[] = {{0, 0, false}, {-1, 0, true}, {0, -1, true}, {-1, -1, true}};
    for (const Case &c : cases) {
        // Visibility is settled when the panel loads and shows, so each case starts from a new
        // panel after its flags are set.
        Unload_Every_Window();
        Instructor_PC = c.instructor;
        Part_Task_Trainer = c.trainer;
        Test_Mimic *p = Shown_Panel();
        EXPECT_EQ(p->bypass->isVisible(), c.open) << c.instructor << " " << c.trainer;
        EXPECT_EQ(Gate_Open(Operator_Gate::Operator), c.open);
        EXPECT_EQ(Gate_Open(Operator_Gate::Trainer), c.trainer != 0);
        // The handler itself drops the press as well, and so do pump buttons
        // on a panel whose pump buttons are operator-only.
        sender.sent.clear();
        // click() reaches an enabled button even when it is hidden, which a simulated mouse press
        // does not, so this exercises the gate in the handler.
        p->bypass->click();
        p->Pump_Buttons_Gate = Operator_Gate::Operator;
        QTest::mouseClick(p->on, Qt::LeftButton);
        // The by-pass button sends its own number, 99, while the pump button's 1007 comes from the
        // table. The order is that of the two presses.
        const QStringList expected = c.open ? QStringList{Pcdi(99), Pcdi(1007)} : QStringList{};
        EXPECT_EQ(Pressed(), expected);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

TEST_F(MimicPattern, PumpSymbolClickedWhileThePopupIsOpenReopensItForThatPump)
{
    Test_Mimic *p = Shown_Panel();
    QTest::mouseClick(p->pump, Qt::LeftButton);
    // A QPointer turns null when its object is destroyed. Comparing plain addresses would not do,
    // since the second pop-up could be given the memory of the first.
    QPointer<Pump_Control> first = Panel_As<Pump_Control>("Pump_Control");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Selected_Pump, Test_Pump);
    // Runs the refresh at once instead of waiting for the timer's interval.
    emit p->Timer1->fired();
    EXPECT_EQ(p->pump->Back_color(), RGB(255, 255, 0)) << "the pop-up's pump is highlighted";

    QTest::mouseClick(p->pump2, Qt::LeftButton);
    // The first pop-up is destroyed by a deferred delete, so without this its QPointer would still
    // be set.
    Flush_Deletes();
    auto *second = Panel_As<Pump_Control>("Pump_Control");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull()) << "the first pop-up closed";
    EXPECT_EQ(Popup_Pump, Other_Pump);
    EXPECT_EQ(Selected_Pump, Other_Pump);
    EXPECT_EQ(Popup_Caller_Left, CLng(Left_Of(p)));
    emit p->Timer1->fired();
    // The selection has moved to pump 9, so the next refresh takes the yellow off pump 7.
    EXPECT_EQ(p->pump->Back_color(), Background_Colour);
}

TEST_F(MimicPattern, ValveSymbolSelectsTheValveAndOpensItsPopup)
{
    Test_Mimic *p = Shown_Panel();
    QTest::mouseClick(p->valve, Qt::LeftButton);
    // 21 is the valve number given in the click handler, not the control index 3.
    EXPECT_EQ(Selected_Valve, 21);
    ASSERT_NE(Panel("Valve_Control"), nullptr);
    EXPECT_TRUE(Panel("Valve_Control")->isVisible());
}

TEST_F(MimicPattern, ValueBoxIsTheLampOfItsAlarmsAndOpensTheEditorOnThem)
{
    // A stand-in for the alarm editor: the rows it is opened with count.
    Register_Panel("Alarm_set_point", [] {
        auto *w = new QWidget;
        w->setObjectName("Alarm_set_point");
        return w;
    });
    Install_Alarm_Set_Point_Opener();
    Test_Mimic *p = Shown_Panel();
    ASSERT_TRUE(Wait_For_Timer(p));
    // With the alarm's value at 0 the box is green with black text.
    EXPECT_EQ(Get_BackColor(p->box), RGB(0, 255, 0));
    EXPECT_EQ(Get_ForeColor(p->box), RGB(0, 0, 0));
    alarm_[Test_Alarm] = 255;
    // One 500 ms refresh later it stands red with white text.
    ASSERT_TRUE(Wait_For_Timer(p));
    EXPECT_EQ(Get_BackColor(p->box), RGB(255, 0, 0));
    EXPECT_EQ(Get_ForeColor(p->box), RGB(255, 255, 255));

    // The opener must write all four globals, including those without an alarm; otherwise the
    // editor would open with row 44 as well.
    Setpoint_Alarm_L = 44; // left from an earlier opening
    QTest::mouseClick(p->box, Qt::LeftButton);
    EXPECT_EQ(Setpoint_Alarm_H, Test_Alarm);
    EXPECT_EQ(Setpoint_Alarm_HH, 0);
    EXPECT_EQ(Setpoint_Alarm_L, 0);
    EXPECT_EQ(Setpoint_Alarm_LL, 0);
    ASSERT_NE(Panel("Alarm_set_point"), nullptr);
    EXPECT_TRUE(Panel("Alarm_set_point")->isVisible());
    // TearDown does not reset this global. The other three are 0 already, as checked above.
    Setpoint_Alarm_H = 0;
}

TEST_F(MimicPattern, ValueTextsFollowTheDisplayUnitsAndRoundHalvesAwayFromZero)
{
    // Worked values: 100.5 x 1.8 + 32 = 212.9 °F and 2.5 x 7938 = 19845 lbs/hr. 10.25 must become
    // 10.3, where rounding to even would give 10.2. 100.45f is stored as about 100.449997 and
    // still has to read 100.5, so the rounding must work on the short decimal form, not on the
    // exact stored value.
    const struct {
        bool si;
        QString t, p, f, pc;
    } cases[] = {
        {true, QString("100.5") + QChar(0xB0) + "C", "10.3 Bar", "2.5 kg/s", "50 %"},
        {false, QString("212.9") + QChar(0xB0) + "F", "149 psi  ", "19845 lbs/hr", "50 %"},
    };
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        EXPECT_EQ(Temperature_Text(c.si ? 100.45f : 100.5f, "##0.0"), c.t);
        EXPECT_EQ(Pressure_Text(10.25f, c.si ? "##0.0" : "##0"), c.p);
        EXPECT_EQ(Flow_Text(2.5f, c.si ? "##0.0" : "####0"), c.f);
        EXPECT_EQ(Percent_Text(49.5f, "##0"), c.pc);
    }
    Set_SI_Units(true);
    EXPECT_EQ(Pressure_Text(7.25f), QStringLiteral("7.3 Bar"));
    // Texts round -2.5 to -3, whereas nearest rounds it to -2 in the next test. The two rules are
    // separate and must not be merged.
    EXPECT_EQ(Value_Text(-2.5, "0", ""), QStringLiteral("-3"));
    // The unit choice is global and TearDown does not touch it, so the test ends in imperial
    // units.
    Set_SI_Units(false);
}

TEST_F(MimicPattern, OutOfRangeAndNonFiniteValuesNeverStopARefresh)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // nearest: halves to even; NaN 0; beyond a Long held at the limit.
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(3.5), 4);
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(nearest(nan), 0);
    EXPECT_EQ(nearest(1e30), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(nearest(-1e30), std::numeric_limits<int32_t>::min());
    // A percentage scaled to 0 to 255: 4000 x 2.55 = 10200 is held at 255, where 100 percent would
    // land.
    EXPECT_EQ(Nearest_In(4000 * 2.55, 0, 255), 255);
    EXPECT_EQ(Nearest_In(nan, 0, 255), 0);
    EXPECT_EQ(Value_Text(nan, "##0", " %"), QStringLiteral("--- %"));
    EXPECT_EQ(Value_Text(inf, "##0", " %"), QStringLiteral("--- %"));
    EXPECT_EQ(Percent_Text(4000, "##0"), QStringLiteral("4000 %"));
    // The digits beyond a double's precision are written as zeros; the exact stored value of 1e30
    // would end in other digits.
    EXPECT_EQ(Value_Text(1e30, "##0", ""), QStringLiteral("1") + QString(30, '0'));
    EXPECT_EQ(Damper_Class(nan), 0);
    EXPECT_EQ(Damper_Class(4000), 5);
    EXPECT_EQ(Regulator_Step(nan), 0);
    EXPECT_EQ(Regulator_Step(-1e30), 0);

    Test_Mimic *p = Shown_Panel();
    for (double v : {nan, 1e30, -1e30, 4000.0, inf}) {
        STEAM_reals[1] = float(v);
        emit p->Timer1->fired();
    }
    // Five values, five direct refreshes: as the counter is raised last, a refresh that broke off
    // part way would leave it short.
    EXPECT_EQ(p->refreshes, 5);
}

TEST_F(MimicPattern, PanelsSitInstructorMenuHeightLowerUnderTheBar)
{
    Test_Mimic *p = Shown_Panel();
    const double without = Top_Of(p);
    EXPECT_NEAR(without, Top_Of(Panel("Menus_form")), Frame_Slack);
    // The bar's height is read when a panel is placed, so the panel is hidden and shown again
    // after the globals change.
    Hide_Panel(p);
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 975;
    Show_And_Start(p);
    // Taking the difference of two read-back positions cancels the window frame, which allows a
    // tolerance of one pixel instead of Frame_Slack.
    EXPECT_NEAR(Top_Of(p) - without, 975, Twips_Per_Pixel_Y());
    // A resize places the top edge again.
    Instructor_Menu_Height = 1500;
    // The size has to change really for a resize to happen, hence 300 twips less each way.
    Resize_Window_Twips(p, Width_Of(p) - 300, Height_Of(p) - 300);
    EXPECT_NEAR(Top_Of(p) - without, 1500, Twips_Per_Pixel_Y());
}

TEST_F(MimicPattern, FormResizeWithALayoutSlotFillsTheWidthRightOfTheMenu)
{
    // A panel with slot 1 and a host window of a known width.
    Register_Panel("FO_Service", [] { return new Test_Mimic("FO_Service"); });
    Register_Panel("frm_HOST_NOT_MDI", [] {
        auto *w = new QWidget;
        w->setObjectName("frm_HOST_NOT_MDI");
        w->resize(1000, 700);
        return w;
    });
    QWidget *host = Load_Panel("frm_HOST_NOT_MDI");
    // Cleared before the panel loads, because loading is what records the layout checked two lines
    // below.
    Form_Layouts[1] = Form_Layout();
    auto *p = static_cast<Test_Mimic *>(Load_Panel("FO_Service"));
    ASSERT_TRUE(Form_Layouts[1].Recorded);
    QWidget *menu = Panel("Menus_form");
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 900;
    // Wide enough for the layout's minimum, so the height alone decides.
    Resize_Window_Twips(p, 7000, 3000);
    EXPECT_NEAR(Left_Of(p), Width_Of(menu), Frame_Slack);
    EXPECT_NEAR(Top_Of(p), Top_Of(menu) + 900, Frame_Slack);
    const Form_Layout &L = Form_Layouts[1];
    // The free width right of the menu, turned into a height by the layout's proportions. For a
    // layout of 6000 by 4500 and 12000 twips free, the height is 9000, and the width check below
    // gives 12000 again. The size asked for above is thus replaced.
    const double want = (Inner_Width_Twips(host) - Width_Of(menu)) * L.Height / L.Width;
    EXPECT_NEAR(Height_Of(p), want, 2 * Twips_Per_Pixel_Y());
    EXPECT_NEAR(Width_Of(p), want * L.Width / L.Height, 2 * Twips_Per_Pixel_X());
    // The controls follow the new size in proportion.
    EXPECT_NEAR(Get_Twips(p->on).Top, 300 * Height_Of(p) / L.Height, 2 * Twips_Per_Pixel_Y());
    // The slot is global, so it is emptied again for later tests.
    Form_Layouts[1] = Form_Layout();
}

TEST_F(MimicPattern, NavigationButtonsShowTheirTargetInEachOfTheFourForms)
{
    Register_Panel("Target_Mimic", [] { return new Test_Mimic("Target_Mimic"); });
    Test_Mimic *p = Shown_Panel();
    Set_Left(p, 3000);
    QWidget *t = Load_Panel("Target_Mimic");
    // For each form: whether the caller's pop-up stays open, whether the target's timer runs
    // afterwards, and whether the target moves to the caller's left edge. Overlay leaves both
    // timer and place alone.
    const struct {
        Mimic_Panel::Navigation how;
        bool callerStays, timerOn, atCaller;
    } cases[] = {
        {Mimic_Panel::Navigation::Switch, false, true, true},
        {Mimic_Panel::Navigation::Beside, true, true, true},
        {Mimic_Panel::Navigation::Overlay, true, false, false},
    };
    for (const auto &c : cases) {
        Show_And_Start(p);
        Set_Left(p, 3000);
        t->hide();
        // The timer is stopped and the target put at 6000, away from the caller's 3000, so that
        // what is found afterwards is the work of Navigate.
        Enable_Timer1(t, false);
        Set_Left(t, 6000);
        // Read back rather than taken as 6000, because the window frame may shift it.
        const double before = Left_Of(t);
        // Hide_All_Panels hides only the panels of its list: the test panel
        // is not on it, so a switch shows itself by the pop-ups it closes.
        Open_Valve_Control(p);
        p->Navigate("Target_Mimic", c.how);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(Timer1_Enabled(t), c.timerOn);
        EXPECT_NEAR(Left_Of(t), c.atCaller ? Left_Of(p) : before, Frame_Slack);
        EXPECT_EQ(Panel("Valve_Control") == nullptr, !c.callerStays);
        // Two of the forms leave the pop-up open; the next round has to start with a new one.
        Unload_Panel("Valve_Control");
    }
    t->hide();
    // Going through the menu also records the caller's caption in a global, which is cleared again
    // at the end.
    p->Navigate("Target_Mimic", Mimic_Panel::Navigation::Through_Menu);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(Timer1_Enabled(t));
    EXPECT_EQ(Screen1_Panel_Caption, QStringLiteral("Test Mimic"));
    Screen1_Panel_Caption.clear();
}
