// The display helpers: decoding the state characters and packed valve
// positions, and the colours they give pump and valve symbols, their buttons
// and alarm-group lamps.
#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Expected wherever a symbol is neither selected nor greyed: SetUp puts this value in
// Background_Colour, and the helpers fall back to it.
constexpr int32_t Back = RGB(207, 232, 245);

// Characters are numbered from 1, so n must be at least 1. The tests reach pump p at 250 + p,
// controller c at 310 + c, and a valve below 251 at its own number.
void Set_Char(int n, char c) { State_String[n - 1] = c; }

// A panel with pump and valve symbols and the buttons the helpers colour.
class Display : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_Plant_Arrays();
        // The character '0', not a zero byte: a zero byte decodes to the catch-all code, which for
        // a pump is 3 and counts as running.
        std::memset(State_String, '0', sizeof State_String);
        Background_Colour = Back;
        Selected_Valve = No_Valve_Selected;
        // No test shows a pump numbered 100, so nothing is drawn as selected until a case asks for
        // it.
        Selected_Pump = 100;
        for (int i = 0; i < 3; ++i) {
            Make_Control<Pump>(&form, "Pump1", i);
            Make_Control<DeviVuzPump>(&form, "TamskPump1", i);
            Make_Control<QPushButton>(&form, "ONpump", i);
            Make_Control<QPushButton>(&form, "OFFpump", i);
            Make_Control<QPushButton>(&form, "sbyPUMP", i);
        }
        // Only the indices the tests use: 0 and 1 as a symbol and its complement, 11 and 14 for
        // highlights that depend on the index as well as the valve.
        for (int i : {0, 1, 11, 14})
            Make_Control<TamskValveV1_2>(&form, "valve", i);
    }
    // The selections are globals that outlive the fixture, so a test's last case would otherwise
    // still be selected when the next test starts.
    void TearDown() override
    {
        Clear_Plant_Arrays();
        Selected_Valve = No_Valve_Selected;
        Selected_Pump = 100;
    }
    int32_t Button(const char *name, int i)
    {
        return Get_BackColor(Control<QWidget>(&form, name, i));
    }
    TamskValveV1_2 *Valve(int i) { return Control<TamskValveV1_2>(&form, "valve", i); }
    QWidget form;
};

} // namespace

TEST_F(Display, PumpCodesGiveWidgetStateSymbolAndButtonColours)
{
    // The symbol's state is the code plus one, and any character other than '0' to '2' ends as
    // code 3. Codes 2 and 3 count as on; the standby button is bright for 1 and 2. So '2' gives
    // code 2, state 3, a dark OFF, a bright ON and a bright standby button.
    const struct {
        char c;
        int16_t code, state;
        bool on;
        int32_t off, onButton, sby;
    } cases[] = {
        {'0', 0, 1, false, RGB(255, 0, 0), RGB(0, 96, 0), RGB(64, 64, 0)},
        {'1', 1, 2, false, RGB(255, 0, 0), RGB(0, 96, 0), RGB(255, 255, 0)},
        {'2', 2, 3, true, RGB(128, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0)},
        {'3', 3, 4, true, RGB(128, 0, 0), RGB(0, 255, 0), RGB(64, 64, 0)},
        {'9', 3, 4, true, RGB(128, 0, 0), RGB(0, 255, 0), RGB(64, 64, 0)},
        {'\0', 3, 4, true, RGB(128, 0, 0), RGB(0, 255, 0), RGB(64, 64, 0)},
    };
    for (const auto &c : cases) {
        Set_Char(250 + 7, c.c);
        Show_Pump_State(&form, 1, 7);
        EXPECT_EQ(Pump_State[7], c.code) << "char " << int(c.c);
        EXPECT_EQ(Control<Pump>(&form, "Pump1", 1)->State(), c.state);
        EXPECT_EQ(Button("OFFpump", 1), c.off);
        EXPECT_EQ(Button("ONpump", 1), c.onButton);
        EXPECT_EQ(Button("sbyPUMP", 1), c.sby);

        // Index 2 rather than 1, so the standby colour checked below cannot be one left by the
        // call above.
        Show_TamskPump_State(&form, 2, 7);
        EXPECT_EQ(Control<DeviVuzPump>(&form, "TamskPump1", 2)->PumpOn(), c.on);
        EXPECT_EQ(Button("sbyPUMP", 2), c.sby);
    }
}

TEST_F(Display, PumpBackgroundSelectedBeforeGreyBeforeBackground)
{
    // Pump 20 is grey on both symbols until it is selected, when yellow wins. Pump 8 is grey on
    // one symbol only, yet yellow on both once selected.
    const struct {
        int16_t pump, selected;
        int32_t own, tamsk;
    } cases[] = {
        {7, 100, Back, Back},
        {20, 100, RGB(128, 128, 128), RGB(128, 128, 128)},
        {21, 100, RGB(128, 128, 128), RGB(128, 128, 128)},
        {8, 100, Back, RGB(128, 128, 128)}, // grey on the bought-in symbol only
        {20, 20, RGB(255, 255, 0), RGB(255, 255, 0)},
        {8, 8, RGB(255, 255, 0), RGB(255, 255, 0)},
    };
    for (const auto &c : cases) {
        Selected_Pump = c.selected;
        Show_Pump_State(&form, 0, c.pump);
        Show_TamskPump_State(&form, 0, c.pump);
        EXPECT_EQ(Control<Pump>(&form, "Pump1", 0)->Back_color(), c.own) << "pump " << c.pump;
        EXPECT_EQ(Control<DeviVuzPump>(&form, "TamskPump1", 0)->Back_color(), c.tamsk)
            << "pump " << c.pump;
    }
}

TEST_F(Display, TamskPumpAbove51IsIgnored)
{
    // A marker that matches none of the button colours expected in these tests, so a repaint would
    // show.
    Set_BackColor(Control<QWidget>(&form, "ONpump", 0), RGB(1, 2, 3));
    Show_TamskPump_State(&form, 0, 52);
    EXPECT_EQ(Button("ONpump", 0), RGB(1, 2, 3));
}

TEST_F(Display, FlaggedPumpStateFromFlagAndRunning)
{
    // Running is -1 for '2' and '3', 0 for '0' and '1'. With the flag clear the state is 1 stopped
    // or 2 running; with it set, 4 stopped or 3 running.
    const struct {
        char c;
        int16_t flag;
        int16_t running, state;
    } cases[] = {
        {'0', 0, 0, 1}, {'2', 0, -1, 2}, {'0', -1, 0, 4}, {'3', -1, -1, 3}, {'1', -1, 0, 4},
    };
    for (const auto &c : cases) {
        Set_Char(250 + 20, c.c);
        Set_BackColor(Control<QWidget>(&form, "ONpump", 0), RGB(1, 2, 3));
        // Neither 0 nor -1, so a helper that left the reference unwritten would fail the check.
        int16_t running = 5;
        Show_Pump_State_Flagged(&form, 0, 20, c.flag, running);
        EXPECT_EQ(running, c.running) << "char " << c.c << " flag " << c.flag;
        EXPECT_EQ(Control<Pump>(&form, "Pump1", 0)->State(), c.state);
        EXPECT_EQ(Control<Pump>(&form, "Pump1", 0)->Back_color(), RGB(128, 128, 128));
        EXPECT_EQ(Button("ONpump", 0), RGB(1, 2, 3)) << "no button is touched";
    }
}

TEST_F(Display, PackedWordsUnpackToPositionsAndCodes)
{
    // A word holds first * 100 + second: 4307 is 43 and 7. Position 0 gives code 0, 99 gives 3,
    // and the other values here give 1. For -5 the quotient is floored to -1, which leaves -5 +
    // 100 = 95.
    const struct {
        int16_t word;
        int16_t first, second, firstCode, secondCode;
    } cases[] = {
        {4307, 43, 7, 1, 1},
        {9900, 99, 0, 3, 0},
        {0, 0, 0, 0, 0},
        {9899, 98, 99, 1, 3},
        {-5, -1, 95, 1, 1}, // the floor of the quotient; a negative position is "between"
    };
    for (const auto &c : cases) {
        // Word w fills positions 2w - 1 and 2w, so word 150 lands in 299 and 300.
        Packed_Valve_Positions[150] = c.word;
        Unpack_Valve_Positions();
        EXPECT_EQ(Valve_Position[299], c.first) << "word " << c.word;
        EXPECT_EQ(Valve_Position[300], c.second) << "word " << c.word;
        EXPECT_EQ(Status_Code[299], c.firstCode) << "word " << c.word;
        EXPECT_EQ(Status_Code[300], c.secondCode) << "word " << c.word;
    }
}

TEST_F(Display, StatusCodeBelow251DecodesCharactersAboveTakesRawWords)
{
    Set_Char(12, '2');
    Set_Char(250, 'x');
    // From 251 on the code is the word at n - 250, taken undivided: 251 reads word 1 and keeps
    // 4307, and 600 reads word 350.
    Packed_Valve_Positions[1] = 4307;
    Packed_Valve_Positions[350] = 1234;
    Update_Status_Code(12);
    Update_Status_Code(250);
    Update_Status_Code(251);
    Update_Status_Code(600);
    EXPECT_EQ(Status_Code[12], 2);
    EXPECT_EQ(Status_Code[250], 3);
    EXPECT_EQ(Status_Code[251], 4307);
    EXPECT_EQ(Status_Code[600], 1234);
}

TEST_F(Display, ValvePositionColours)
{
    // Green is the position times 2.55 with the fraction dropped, and red is 255 less green: 50
    // gives 127.5, so green 127 and red 128. The complement swaps the two, and a negative position
    // is coloured as 0.
    const struct {
        int16_t position;
        int32_t colour, complement;
    } cases[] = {
        {0, RGB(255, 0, 0), RGB(0, 255, 0)},
        {50, RGB(128, 127, 0), RGB(127, 128, 0)},
        {99, RGB(3, 252, 0), RGB(252, 3, 0)},
        {10, RGB(230, 25, 0), RGB(25, 230, 0)}, // 25.4999..., not 26
        {-3, RGB(255, 0, 0), RGB(0, 255, 0)},
    };
    for (const auto &c : cases) {
        Valve_Position[30] = c.position;
        Show_Valve_State(&form, 30, 0, 1);
        EXPECT_EQ(Valve(0)->ColourClosed(), c.colour) << "position " << c.position;
        EXPECT_EQ(Valve(0)->ColourOpen(), c.colour) << "position " << c.position;
        EXPECT_EQ(Valve(1)->ColourClosed(), c.complement) << "position " << c.position;
        EXPECT_EQ(Valve(1)->ColourOpen(), c.complement) << "position " << c.position;
    }
}

TEST_F(Display, ValveHighlightFirstMatchWins)
{
    // Yellow for the selected valve beats both grey and the pale yellow of 437. Grey can hang on
    // the index too: 355 is grey at 14 but not at 11. The 405 merely selects a valve that no case
    // shows.
    const struct {
        int16_t valve;
        int index;
        int16_t selected;
        int32_t back;
    } cases[] = {
        {355, 14, 405, RGB(128, 128, 128)},
        {355, 11, 405, Back},
        {356, 11, 405, RGB(128, 128, 128)},
        {302, 0, 405, RGB(128, 128, 128)},
        {363, 1, 405, RGB(128, 128, 128)},
        {437, 0, 405, RGB(255, 255, 192)},
        {355, 14, 355, RGB(255, 255, 0)},
        {437, 0, 437, RGB(255, 255, 0)},
        {30, 0, 405, Back},
    };
    for (const auto &c : cases) {
        Selected_Valve = c.selected;
        Show_Valve_State(&form, c.valve, c.index, -1);
        EXPECT_EQ(Valve(c.index)->BackColour(), c.back) << "valve " << c.valve << " at "
                                                        << c.index;
    }
}

TEST_F(Display, PositionColourLeavesTheHighlightAlone)
{
    // Show_Valve_State would give valve 30 the panel's background here, so a surviving marker
    // tells the two helpers apart.
    Valve(0)->setBackColour(RGB(1, 2, 3));
    Valve_Position[30] = 50;
    Show_Valve_Position_Colour(&form, 30, 0, -1);
    EXPECT_EQ(Valve(0)->BackColour(), RGB(1, 2, 3));
    EXPECT_EQ(Valve(0)->ColourOpen(), RGB(128, 127, 0));
}

TEST_F(Display, ControllerModeTexts)
{
    // '0' to '3' stand for themselves; any other character, the zero byte included, gives code 4.
    const struct {
        char c;
        int16_t code;
        const char *text;
    } cases[] = {
        {'0', 0, "LCL MANUAL"}, {'1', 1, "LCL AUTO"}, {'2', 2, "REM MANUAL"},
        {'3', 3, "REM AUTO"},   {'7', 4, "REAL PID"}, {'\0', 4, "REAL PID"},
    };
    for (const auto &c : cases) {
        Set_Char(310 + 15, c.c);
        QString text;
        Controller_Mode_Text(15, text);
        EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_EQ(Controller_State[15], c.code);
    }
}

TEST_F(Display, AlarmGroupLampRedWhileAnyAlarmIsPresent)
{
    QLabel lamp;
    // Alarm 5 is not set, so naming it leaves the lamp green. -9 does not count as alarm 9, and
    // one present alarm in the last place is enough for red.
    const struct {
        int16_t a, b, c, d;
        bool red;
    } cases[] = {
        {0, 0, 0, 0, false}, {5, 0, 0, 0, false}, {0, 0, 0, 9, true},
        {-9, 0, 0, 0, false}, {1, 2, 3, 9, true},
    };
    alarm_[0] = 255; // alarm number 0 stands for none, whatever element 0 holds
    alarm_[9] = 255;
    for (const auto &c : cases) {
        Show_Alarm_Group_Lamp(&lamp, c.a, c.b, c.c, c.d);
        EXPECT_EQ(Get_BackColor(&lamp), c.red ? RGB(255, 0, 0) : RGB(0, 255, 0));
        EXPECT_EQ(Get_ForeColor(&lamp), c.red ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
}

TEST_F(Display, SelectValveUnloadsTheValvePopupAndClearsTheLNGFlag)
{
    Register_Popup_Controls();
    // Without a popup really loaded, the null check after Select_Valve would pass and prove
    // nothing.
    ASSERT_NE(Load_Panel("Valve_Control"), nullptr);
    LNG_Valve_Selected = -1;
    Select_Valve(25);
    EXPECT_EQ(Panel("Valve_Control"), nullptr);
    EXPECT_EQ(LNG_Valve_Selected, 0);
    EXPECT_EQ(Selected_Valve, 25);
}

TEST_F(Display, ModelCycleHookUnpacksThePositions)
{
    // The hook table is shared by the whole test program. A failed EXPECT does not end the test,
    // so the old hook is put back at the end either way.
    const auto saved = Cycle_Hooks().Unpack_Valve_Positions;
    Install_VRX_Hooks();
    Packed_Valve_Positions[1] = 4307;
    Cycle_Hooks().Unpack_Valve_Positions();
    EXPECT_EQ(Valve_Position[1], 43);
    Cycle_Hooks().Unpack_Valve_Positions = saved;
}
