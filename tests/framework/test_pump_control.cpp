// The pump pop-ups: what each button sends for ordinary and special pumps,
// the LD compressors through the LNG plant's inputs, the load rules, the
// colours of the 100 ms refresh and the hand-over on closing.
#include "Controls.h"
#include "DeviVuzPump.h"
#include "LNGBlocks.h"
#include "LNGState.h"
#include "LNG_Panels.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PointTexts.h"
#include "PopupControls.h"
#include "Pump_Control.h"
#include "Pump_Control_Throttle.h"
#include "RecordingSender.h"
#include "TempInstall.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Delivers the pending deleteLater calls of all objects at once, without waiting for an event
// loop, so that closed windows are really destroyed.
void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PumpPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_Plant_Arrays();
        // The character '0', not a zero byte: the states are held as digit characters, and the
        // colour test later writes '2' and '3' into single places. The arrays below hold numbers
        // and are cleared to zero bytes.
        std::memset(State_String, '0', sizeof State_String);
        std::memset(LD_State, 0, sizeof LD_State);
        std::memset(LNG_Valve_State, 0, sizeof LNG_Valve_State);
        std::memset(VRX_logicals, 0, sizeof VRX_logicals);
        // Zero makes this a student station, where a press sends a command but writes no LNG
        // state. The standby test sets -1 to have the state written.
        I_am_running_model = 0;
        // Copied before the two senders are replaced, so that TearDown can put back the hooks that
        // were there.
        savedHooks = Popup_Hooks();
        Popup_Hooks().Send_LNG_Logical = Send_LNG_Logical;
        Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
        Install_LNG_Popup_Readers();
        // Each input number shows its button and pump, so a wrong lookup is visible in the text
        // sent: 1107 can only be the stop input of pump 7.
        for (int n = 1; n <= 51; ++n) {
            Pump_DI_Table(1, n) = int16_t(1000 + n); // START
            Pump_DI_Table(3, n) = int16_t(1100 + n); // STOP
            Pump_DI_Table(4, n) = int16_t(1200 + n); // standby
        }
        Register_Popup_Controls();
    }
    // The pop-ups are unloaded and destroyed before the globals are reset, because closing one
    // writes Popup_Pump and Selected_Pump itself.
    void TearDown() override
    {
        for (const QString &name : Popup_Control_Names())
            Unload_Panel(name);
        Flush_Deletes();
        Popup_Hooks() = savedHooks;
        I_am_running_model = 0;
        Clear_Plant_Arrays();
        Popup_Pump = 100;
        Popup_Pump_2 = 0;
        Popup_Pump_SBY = Popup_Pump_2_SBY = 0;
        Selected_Pump = 100;
    }
    // The pumps and standby flags are handed over in globals, not as arguments, so all four must
    // be set before the pop-up is opened. A second pump of 0 means there is none.
    Pump_Control *Open(int16_t pump, int16_t pump2, bool sby = true, bool sby2 = true)
    {
        Popup_Pump = pump;
        Popup_Pump_2 = pump2;
        Popup_Pump_SBY = VB_Flag(sby);
        Popup_Pump_2_SBY = VB_Flag(sby2);
        Open_Pump_Control(&caller);
        return Panel_As<Pump_Control>("Pump_Control");
    }
    // The push-button commands sent (the log lines that follow them left out).
    QStringList Pressed() const
    {
        QStringList out;
        for (const QString &t : sender.sent) {
            if (!t.startsWith("#SET_LOG#"))
                out << t;
        }
        return out;
    }
    // Pads the input number to five digits, so 1007 becomes #SET_PCDI#01007#.
    static QString Pcdi(int n) { return QString("#SET_PCDI#%1#").arg(n, 5, 10, QChar('0')); }

    TempInstall install;
    RecordingSender sender;
    QWidget caller;
    Popup_Control_Hooks savedHooks;
};

} // namespace

// Element 0 of a button pair acts on the first pump and element 1 on the second. Pump 42 sends
// 3031 from either ON button, while its standby still uses the table. Pump 99 has its own start
// and stop inputs but no standby, though element 1 still sends 1209 for pump 9. Pump 60 lies
// beyond the 51 filled entries, and a second pump of 0 has no input, so both send nothing.
TEST_F(PumpPopup, ButtonsSendTheInputsOfEachPumpOrItsSpecialInputs)
{
    const struct {
        int16_t pump, pump2;
        int element;
        const char *button;
        int sent; // 0: nothing
    } cases[] = {
        {7, 9, 0, "ONpump", 1007},  {7, 9, 1, "ONpump", 1009},
        {7, 9, 0, "OFFpump", 1107}, {7, 9, 1, "OFFpump", 1109},
        {7, 9, 0, "sbyPUMP", 1207}, {7, 9, 1, "sbyPUMP", 1209},
        {42, 9, 0, "ONpump", 3031}, {42, 9, 1, "ONpump", 3031},
        {42, 9, 1, "OFFpump", 3030}, {42, 9, 0, "sbyPUMP", 1242},
        {41, 0, 0, "ONpump", 1041}, {46, 0, 0, "OFFpump", 1146},
        {99, 9, 1, "ONpump", 4404}, {99, 9, 0, "OFFpump", 4405},
        {99, 9, 0, "sbyPUMP", 0},   {99, 9, 1, "sbyPUMP", 1209},
        {60, 0, 0, "ONpump", 0},    {7, 0, 1, "sbyPUMP", 0},
    };
    for (const auto &c : cases) {
        Pump_Control *w = Open(c.pump, c.pump2);
        ASSERT_NE(w, nullptr);
        // Drops whatever opening the pop-up may have sent, leaving only the result of the click.
        sender.sent.clear();
        auto *b = Control<QPushButton>(w, c.button, c.element);
        ASSERT_NE(b, nullptr);
        b->setVisible(true); // a hidden button cannot be clicked; the handler is what counts
        QTest::mouseClick(b, Qt::LeftButton);
        const QStringList expected = c.sent ? QStringList{Pcdi(c.sent)} : QStringList{};
        EXPECT_EQ(Pressed(), expected) << "pump " << c.pump << " " << c.button << "("
                                       << c.element << ")";
    }
}

// The pump number less 90 is the compressor number, which is also its index in LD_State. Each
// button has a pair of inputs, one for each compressor: 7 and 8 start, 9 and 10 stop, 11 and 12
// set standby.
TEST_F(PumpPopup, CompressorButtonsGoThroughTheCommandPath)
{
    const struct {
        int16_t pump;
        const char *button;
        const char *text;
    } cases[] = {
        {91, "ONpump", "#SET_LNG#00007#TRUE#"},  {92, "ONpump", "#SET_LNG#00008#TRUE#"},
        {91, "OFFpump", "#SET_LNG#00009#TRUE#"}, {92, "OFFpump", "#SET_LNG#00010#TRUE#"},
        {91, "sbyPUMP", "#SET_LNG#00011#TRUE#"}, {92, "sbyPUMP", "#SET_LNG#00012#TRUE#"},
    };
    for (const auto &c : cases) {
        Pump_Control *w = Open(c.pump, 0);
        sender.sent.clear();
        QTest::mouseClick(Control<QPushButton>(w, c.button, 0), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{c.text}) << c.pump << " " << c.button;
        EXPECT_EQ(LD_State[c.pump - 90], 0) << "a student station writes no LNG state";
    }
}

TEST_F(PumpPopup, CompressorStandbyOnlyFromStoppedWithBothValvesOpen)
{
    // With the model running here, the command changes LD_State directly and the result can be
    // read back after the click.
    I_am_running_model = -1;
    // A valve value of 3 counts as open. Standby is state 2 and is reached only from 0 with both
    // valves at 3; a valve at 1 or 0 leaves the compressor stopped.
    const struct {
        int16_t suction, discharge, before, after;
    } cases[] = {
        {3, 1, 0, 0}, // discharge valve still opening
        {3, 3, 0, 2},
        {3, 3, 3, 3}, // a running compressor stays running
        {0, 3, 0, 0},
    };
    for (const auto &c : cases) {
        LNG_Valve_State[53] = c.suction;
        LNG_Valve_State[55] = c.discharge;
        LD_State[1] = c.before;
        Pump_Control *w = Open(91, 0);
        QTest::mouseClick(Control<QPushButton>(w, "sbyPUMP", 0), Qt::LeftButton);
        EXPECT_EQ(LD_State[1], c.after) << c.suction << c.discharge << c.before;
    }
    Pump_Control *w = Open(92, 0);
    // Starting takes the second compressor from the 0 left by SetUp straight to 3, and stopping
    // takes it back to 0.
    QTest::mouseClick(Control<QPushButton>(w, "ONpump", 0), Qt::LeftButton);
    EXPECT_EQ(LD_State[2], 3);
    QTest::mouseClick(Control<QPushButton>(w, "OFFpump", 0), Qt::LeftButton);
    EXPECT_EQ(LD_State[2], 0);
}

// The second pump's labels and its ON and OFF buttons depend on Popup_Pump_2, but the standby
// buttons follow their own flags. That is why sbyPUMP[1] shows here although there is no second
// pump. The standby label shows with one flag set and goes when neither is.
TEST_F(PumpPopup, LoadShowsTheSecondPumpAndStandbyButtonsByTheHandOver)
{
    Pump_Control *w = Open(7, 0, false, true);
    EXPECT_FALSE(w->NO_1_label->isVisible());
    EXPECT_FALSE(w->NO_2_label->isVisible());
    EXPECT_FALSE(w->ONpump[1]->isVisible());
    EXPECT_FALSE(w->OFFpump[1]->isVisible());
    EXPECT_FALSE(w->sbyPUMP[0]->isVisible());
    EXPECT_TRUE(w->sbyPUMP[1]->isVisible());
    EXPECT_TRUE(w->SBY_label->isVisible());

    w = Open(7, 9, false, false);
    EXPECT_TRUE(w->NO_2_label->isVisible());
    EXPECT_TRUE(w->OFFpump[1]->isVisible());
    EXPECT_FALSE(w->SBY_label->isVisible());
}

// Pumps 6 and 36 have AUTO in place of standby, pump 20 has it in place of start, and pump 7 shows
// the ordinary captions. Label and button must agree.
TEST_F(PumpPopup, AutoCaptionsAndPumpTexts)
{
    const struct {
        int16_t pump;
        const char *standby, *start;
    } cases[] = {
        {6, "AUTO", "START"}, {36, "AUTO", "START"}, {20, "SBY", "AUTO"}, {7, "SBY", "START"},
    };
    for (const auto &c : cases) {
        Pump_Control *w = Open(c.pump, 0);
        EXPECT_EQ(w->SBY_label->text().toStdString(), c.standby);
        EXPECT_EQ(w->sbyPUMP[1]->text().toStdString(), c.standby);
        EXPECT_EQ(w->Start_label->text().toStdString(), c.start);
        EXPECT_EQ(w->ONpump[0]->text().toStdString(), c.start);
    }
    PC_DI_Text[31] = "Fuel Pump 1 Start/STOP ";
    // The input number leads to the text: 3031 belongs to entry 31 of PC_DI_Text. The words Start
    // and STOP are blanked out while the slash between them stays.
    Pump_DI_Table(1, 5) = 3031;
    EXPECT_EQ(Pump_Control::Pump_Text(5).toStdString(), "Fuel Pump 1     /     ");
    EXPECT_EQ(Pump_Control::Pump_Text(91).toStdString(), " LD Compressor 1");
    EXPECT_EQ(Pump_Control::Pump_Text(70).toStdString(), "");
}

// One window goes through all compressor states, so every refresh must also take back the colours
// of the state before. State 1 shows start green with standby yellow, and state 2 shows stop red
// with standby yellow.
TEST_F(PumpPopup, RefreshColoursSpecialPumps)
{
    const int32_t face = VB_Button_Face;
    const struct {
        int16_t ld;
        int32_t on, off, sby;
    } compressor[] = {
        {3, RGB(0, 255, 0), face, face},
        {2, face, RGB(255, 0, 0), RGB(255, 255, 0)},
        {1, RGB(0, 255, 0), face, RGB(255, 255, 0)},
        {0, face, RGB(255, 0, 0), face},
    };
    Pump_Control *w = Open(91, 0);
    for (const auto &c : compressor) {
        LD_State[1] = c.ld;
        w->Timer1_Timer();
        EXPECT_EQ(Get_BackColor(w->ONpump[0]), c.on) << "LD state " << c.ld;
        EXPECT_EQ(Get_BackColor(w->OFFpump[0]), c.off) << "LD state " << c.ld;
        EXPECT_EQ(Get_BackColor(w->sbyPUMP[0]), c.sby) << "LD state " << c.ld;
    }
    LD_State[1] = 7; // any other value leaves the colours
    w->Timer1_Timer();
    EXPECT_EQ(Get_BackColor(w->ONpump[0]), face);

    w = Open(99, 0);
    // Pump 99 takes its running state from this logical and not from State_String.
    VRX_logicals[100] = 255;
    w->Timer1_Timer();
    EXPECT_EQ(Get_BackColor(w->ONpump[0]), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(w->OFFpump[0]), RGB(128, 0, 0));

    w = Open(20, 9);
    // Pump n has its digit at index 250 + n - 1, so pump 20 is at 269 and pump 9 at 258.
    State_String[250 + 20 - 1] = '2';
    State_String[250 + 9 - 1] = '3';
    w->Timer1_Timer();
    EXPECT_EQ(Get_BackColor(w->ONpump[0]), RGB(255, 255, 0));
    EXPECT_EQ(Get_BackColor(w->OFFpump[0]), RGB(128, 0, 0));
    EXPECT_TRUE(w->TamskPump1[1]->PumpOn());
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(1)->text(), "9");
    EXPECT_TRUE(w->List1->isHidden()) << "the pump numbers are not shown to a trainee";
}

// 100 is the resting value of Popup_Pump and Selected_Pump, and closing must restore both. The
// closed flag stays at -1 until Clear_Popup_Closed_Flags resets it, so a caller can still see it
// after the window has gone.
TEST_F(PumpPopup, OpenerSelectsThePumpAndClosingHandsItBack)
{
    Pump_Control *w = Open(7, 0);
    EXPECT_EQ(Selected_Pump, 7);
    w->Timer1_Timer();
    EXPECT_EQ(w->TamskPump1[0]->Back_color(), RGB(255, 255, 0));
    QTest::mouseClick(w->Exit, Qt::LeftButton);
    EXPECT_EQ(Panel("Pump_Control"), nullptr);
    EXPECT_EQ(Selected_Pump, 100);
    EXPECT_EQ(Popup_Pump, 100);
    EXPECT_EQ(Pump_Popup_Closed, -1);
    Clear_Popup_Closed_Flags();
    EXPECT_EQ(Pump_Popup_Closed, 0);
}

// The throttle pop-up writes its own pump number as it closes. Opening the pump pop-up closes it,
// and that must not overwrite the 7 and 9 handed over; the click at the end proves that the
// buttons still act on pump 7.
TEST_F(PumpPopup, PumpPopupOpenedOverTheThrottlePopupKeepsItsPump)
{
    Throttle_Popup_Open = -1;
    Open_Pump_Control_Throttle(&caller);
    ASSERT_NE(Panel("Pump_Control_Throttle"), nullptr);
    Pump_Control *w = Open(7, 9);
    EXPECT_EQ(Panel("Pump_Control_Throttle"), nullptr);
    EXPECT_EQ(Throttle_Popup_Open, 0);
    EXPECT_EQ(Popup_Pump, 7);
    EXPECT_EQ(Popup_Pump_2, 9);
    EXPECT_EQ(Selected_Pump, 7);
    sender.sent.clear();
    QTest::mouseClick(w->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(1007)});
}

TEST_F(PumpPopup, ThrottleStartResetAndTheBlinkingReset)
{
    Open_Pump_Control_Throttle(&caller);
    auto *w = Panel_As<Pump_Control_Throttle>("Pump_Control_Throttle");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ONpump3, Qt::LeftButton);
    QTest::mouseClick(w->Trip_throttle, Qt::LeftButton);
    // These two inputs are fixed and do not come from Pump_DI_Table, so no pump has to be handed
    // over before opening.
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(297), Pcdi(298)}));
    EXPECT_EQ(Get_BackColor(w->Trip_throttle), RGB(192, 192, 192));

    const int32_t red = RGB(255, 128, 128), grey = RGB(192, 192, 192);
    VRX_logicals[28] = 255;
    // Pressed without a release, so the button is still down during the four refreshes below.
    QTest::mousePress(w->Trip_throttle, Qt::LeftButton);
    QList<int32_t> held;
    for (int i = 0; i < 4; ++i) {
        w->Timer1_Timer();
        held << Get_BackColor(w->Trip_throttle);
    }
    EXPECT_TRUE(held.contains(red) && held.contains(grey)) << "held down it blinks";
    // The colour changes on each refresh, so two neighbouring samples must differ whichever colour
    // comes first.
    EXPECT_NE(held[0], held[1]);
    QTest::mouseRelease(w->Trip_throttle, Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        w->Timer1_Timer();
        EXPECT_EQ(Get_BackColor(w->Trip_throttle), red) << "released it stays light red";
    }
    VRX_logicals[28] = 0;
    // This logical makes the button blink without being held. The phase at this moment is not
    // fixed, so only the change between two refreshes is checked.
    VRX_logicals[30] = 255;
    w->Timer1_Timer();
    const int32_t first = Get_BackColor(w->Trip_throttle);
    w->Timer1_Timer();
    EXPECT_NE(Get_BackColor(w->Trip_throttle), first);

    VRX_logicals[29] = 255;
    w->Timer1_Timer();
    EXPECT_EQ(Get_BackColor(w->ONpump3), RGB(0, 255, 0));
    EXPECT_TRUE(w->TamskPump1[2]->PumpOn());

    Throttle_Popup_Open = -1;
    QTest::mouseClick(w->Exit, Qt::LeftButton);
    // Closing leaves pump 10 selected here, unlike the ordinary pop-up, which goes back to 100.
    EXPECT_EQ(Popup_Pump, 10);
    EXPECT_EQ(Selected_Pump, 10);
    EXPECT_EQ(Throttle_Popup_Open, 0);
}
