// The LNG valves: travel on open and close commands, the open command
// winning, the fully-open flags, valves that never move, and the colours of
// their symbols.
#include "LNG_Test_Support.h"
#include "LNGModel.h"
#include "LNGValveColours.h"
#include "LNGValves.h"
#include "Screenshots.h"

#include "BackColour.h"
#include "Controls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QWidget>

#include <vector>

namespace {

// Drives the valve model one step at a time and checks travel, state, flags and symbol colours.
// Tests write commands, states or travels straight into the shared model arrays, advance them with
// Move_LNG_Valves, often through Stroke, and read the arrays back. A state is 0 closed, 1 opening,
// 2 closing or 3 fully open; travel goes from 0 to 2 by 0.5 a step; commands and flags use -1 for
// true. The fixture initialises the model before each test and drops the valve selection
// afterwards, because both are global.
class LNGValves : public LNG_Store_Test
{
protected:
    void SetUp() override
    {
        LNG_Store_Test::SetUp();
        Init_LNG_Model();
    }
    void TearDown() override
    {
        Selected_Valve = No_Valve_Selected;
        LNG_Store_Test::TearDown();
    }
};

struct Position {
    float travel;
    int16_t state;
};

// Steps valve v once a model step and records where it stands after each.
std::vector<Position> Stroke(int v, int steps)
{
    std::vector<Position> seen;
    for (int s = 0; s < steps; ++s) {
        // Moves the whole set of valves, not just v, so commands pending on other valves advance
        // too.
        Move_LNG_Valves();
        seen.push_back({LNG_Valve_Travel[v], LNG_Valve_State[v]});
    }
    return seen;
}

void Expect_Path(const std::vector<Position> &seen, const std::vector<Position> &path)
{
    // Stops this helper on a length mismatch, before the loop could index past the end of path.
    // The comparisons below can be exact because multiples of 0.5 have exact float values.
    ASSERT_EQ(seen.size(), path.size());
    for (size_t s = 0; s < path.size(); ++s) {
        EXPECT_EQ(seen[s].travel, path[s].travel) << "step " << s + 1;
        EXPECT_EQ(seen[s].state, path[s].state) << "step " << s + 1;
    }
}

} // namespace

TEST_F(LNGValves, AValveOpensInFiveStepsAndClosesInFive)
{
    LNG_Valve_Open_Cmd[19] = -1;
    // Travel reaches 2.0 at the fourth step with the state still 1; the fifth step only turns the
    // state to 3 and clears the command. The sixth shows that the valve then rests.
    Expect_Path(Stroke(19, 6), {{0.5f, 1}, {1.0f, 1}, {1.5f, 1}, {2.0f, 1}, {2.0f, 3}, {2.0f, 3}});
    EXPECT_EQ(LNG_Valve_Open_Cmd[19], 0);
    LNG_Valve_Close_Cmd[19] = -1;
    Expect_Path(Stroke(19, 5), {{1.5f, 2}, {1.0f, 2}, {0.5f, 2}, {0.0f, 2}, {0.0f, 0}});
    EXPECT_EQ(LNG_Valve_Close_Cmd[19], 0);
}

TEST_F(LNGValves, AnOpenCommandWinsAndAClosedValveAtSmallTravelClosesAtOnce)
{
    // Closed two steps after the open: it finishes opening, then closes.
    LNG_Valve_Open_Cmd[3] = -1;
    Stroke(3, 2);
    // The open command is still pending at travel 1.0, so both commands now stand together. The
    // close command is kept, not lost, and takes effect once the open one is cleared on reaching
    // state 3.
    LNG_Valve_Close_Cmd[3] = -1;
    Expect_Path(Stroke(3, 8), {{1.5f, 1}, {2.0f, 1}, {2.0f, 3}, {1.5f, 2}, {1.0f, 2}, {0.5f, 2},
                               {0.0f, 2}, {0.0f, 0}});

    // A travel of 0.1, as only a snapshot can leave it.
    LNG_Valve_Travel[5] = 0.1f;
    LNG_Valve_State[5] = 2;
    LNG_Valve_Close_Cmd[5] = -1;
    // The valve counts as closed without another stroke, and its travel stays at 0.1 instead of
    // being set to 0.
    Expect_Path(Stroke(5, 1), {{0.1f, 0}});
    EXPECT_EQ(LNG_Valve_Close_Cmd[5], 0);

    // A command to a valve already at its end is cleared at the next step.
    LNG_Valve_Close_Cmd[6] = -1;
    LNG_Valve_Travel[7] = 2.0f;
    LNG_Valve_State[7] = 3;
    LNG_Valve_Open_Cmd[7] = -1;
    Move_LNG_Valves();
    EXPECT_EQ(LNG_Valve_Close_Cmd[6], 0);
    EXPECT_EQ(LNG_Valve_Open_Cmd[7], 0);
    EXPECT_EQ(LNG_Valve_Travel[7], 2.0f);
}

TEST_F(LNGValves, Valves66To100KeepTheirCommandsAndNeverMove)
{
    for (int v = 66; v <= 100; ++v) {
        LNG_Valve_Open_Cmd[v] = -1;
        LNG_Valve_Close_Cmd[v] = v % 2 ? -1 : 0;
    }
    // Valve 65 is the last one that moves, so it proves that the steps below did run and pins the
    // boundary. Stroke is used there only for its 12 steps, more than the five an opening takes.
    LNG_Valve_Open_Cmd[65] = -1;
    Stroke(0, 12);
    EXPECT_EQ(LNG_Valve_State[65], 3);
    for (int v = 66; v <= 100; ++v) {
        EXPECT_EQ(LNG_Valve_Open_Cmd[v], -1) << v;
        EXPECT_EQ(LNG_Valve_Close_Cmd[v], v % 2 ? -1 : 0) << v;
        EXPECT_EQ(LNG_Valve_State[v], 0) << v;
        EXPECT_EQ(LNG_Valve_Travel[v], 0.0f) << v;
    }
}

TEST_F(LNGValves, TheFullyOpenFlagsFollowState3OfTheirValves)
{
    // Pairs a flag with the one valve whose state 3 must raise it.
    struct Flag_Of {
        int16_t *flag;
        int valve;
    };
    const Flag_Of flags[] = {
        {&Master_Gas_Valve_Open, 19},        {&FG_Emergency_Valve_Open[1], 3},
        {&FG_Emergency_Valve_Open[2], 21},   {&Header_N2_Valve_Open[1], 1},
        {&Header_N2_Valve_Open[2], 22},      {&Burner_N2_Valve_Open[1], 4},
        {&Burner_N2_Valve_Open[2], 6},       {&Burner_N2_Valve_Open[3], 24},
        {&Burner_N2_Valve_Open[4], 26},      {&Header_Vent_Valve_Open[1], 0},
        {&Header_Vent_Valve_Open[2], 23},    {&N2_Supply_Valve_Open, 17},
        {&Burner_Shutoff_Valve_Open[1], 5},  {&Burner_Shutoff_Valve_Open[2], 7},
        {&Burner_Shutoff_Valve_Open[3], 25}, {&Burner_Shutoff_Valve_Open[4], 27},
        {&Burner_Gas_Valve_Open[1], 8},      {&Burner_Gas_Valve_Open[2], 9},
        {&Burner_Gas_Valve_Open[3], 28},     {&Burner_Gas_Valve_Open[4], 29},
    };
    for (const Flag_Of &f : flags) {
        SCOPED_TRACE(f.valve);
        for (int16_t state : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
            // A fresh model for each state keeps a flag raised by the previous round from being
            // counted among the others.
            Init_LNG_Model();
            LNG_Valve_State[f.valve] = state;
            Move_LNG_Valves();
            EXPECT_EQ(*f.flag, state == 3 ? -1 : 0) << state;
            int others = 0;
            // Counts raised flags that belong to other valves, which would show a flag wired to
            // the wrong valve.
            for (const Flag_Of &g : flags)
                others += g.flag != f.flag && *g.flag != 0;
            EXPECT_EQ(others, 0);
        }
    }
    // Starting from 7, neither true nor false, shows that the flag is written even when the valve
    // is not open.
    int16_t flag = 7;
    Valve_Is_Open(2, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(LNGValves, ControlAirNeedsPressureAndAPassingValve14)
{
    struct Air {
        float pressure;
        int16_t state;
        bool present;
    };
    // The pressure must be above 1.0, as exactly 1.0 fails. Valve 14 passes air in any state but
    // 0, so a moving valve is enough.
    for (const Air a : {Air{1.5f, 1, true}, Air{1.5f, 3, true}, Air{1.5f, 2, true},
                        Air{1.5f, 0, false}, Air{1.0f, 3, false}, Air{0, 3, false}}) {
        STEAM_reals[322] = a.pressure;
        LNG_Valve_State[14] = a.state;
        EXPECT_EQ(Control_Air_Present(), a.present) << a.pressure << " " << a.state;
    }
    STEAM_reals[322] = 0;
}

TEST_F(LNGValves, SymbolsAreRedNearlyClosedThenGreenByTravelRoundedInSingle)
{
    struct Shade {
        float travel;
        int32_t colour;
    };
    // Below 0.1 the symbol is red; from there green is travel times 125, with halves rounded to
    // even and 255 as the ceiling. So 0.5 gives 62.5 and then 62, 1.5 gives 187.5 and then 188,
    // and 2.5 is held at 255. In single precision 0.1 gives exactly 12.5 and so 12; in double the
    // product lies just above 12.5 and would round to 13.
    const Shade shades[] = {{0, RGB(255, 0, 0)},      {0.05f, RGB(255, 0, 0)},
                            {0.0999f, RGB(255, 0, 0)}, {0.1f, RGB(0, 12, 0)},
                            {0.5f, RGB(0, 62, 0)},     {1.0f, RGB(0, 125, 0)},
                            {1.5f, RGB(0, 188, 0)},    {2.0f, RGB(0, 250, 0)},
                            {2.5f, RGB(0, 255, 0)}};
    for (const Shade &s : shades)
        EXPECT_EQ(LNG_Valve_Travel_Colour(s.travel), s.colour) << s.travel;
}

TEST_F(LNGValves, PanelSymbolsTakeTheColourAndTheSelectionSurround)
{
    QWidget form;
    auto *tank = Make_Control<TamskValveV1_2>(&form, "BV", 41);
    auto *bop = Make_Control<TamskValveV1_2>(&form, "BV", 3);
    // A back colour other than the expected one makes sure the check below sees a colour written
    // by the call.
    tank->setBackColour(0);
    LNG_Valve_Travel[41] = 1.5f;
    LNG_Valve_Travel[19] = 0.05f;
    Selected_Valve = 19;

    Colour_LNG_Valve(&form, 41, 41);
    EXPECT_EQ(tank->BackColour(), Background_Colour);
    EXPECT_EQ(tank->ColourOpen(), RGB(0, 188, 0));
    EXPECT_EQ(tank->ColourClosed(), RGB(0, 188, 0));

    // The arguments are the valve and then the index of its symbol, which differ here: valve 19 is
    // drawn on symbol 3.
    Colour_BOP_Valve(&form, 19, 3);
    EXPECT_EQ(bop->BackColour(), RGB(255, 255, 0));
    EXPECT_EQ(bop->ColourOpen(), RGB(255, 0, 0));
    // The same symbol now shows a valve that is not selected, so the surround falls back to pale
    // yellow, where Colour_LNG_Valve uses Background_Colour.
    Colour_BOP_Valve(&form, 41, 3);
    EXPECT_EQ(bop->BackColour(), RGB(255, 255, 224));
    EXPECT_EQ(bop->ColourClosed(), RGB(0, 188, 0));
    Selected_Valve = 41;
    Colour_LNG_Valve(&form, 41, 41);
    EXPECT_EQ(tank->BackColour(), RGB(255, 255, 0));

    Colour_LNG_Valve(&form, 41, 99); // no such symbol: nothing happens
}

TEST_F(LNGValves, AValveStrokingOpenShowsItsTravelStepByStep)
{
    // Valve 53 opening, drawn after each step on a symbol of its own; the
    // last one of the Burner Operation Panel's kind, selected.
    QWidget form;
    // Eight symbols stand 900 twips apart, which is 60 pixels at 15 twips to the pixel, with 20
    // pixels over for the margins.
    form.resize(8 * 60 + 20, 80);
    form.setAutoFillBackground(true);
    LNG_Valve_Open_Cmd[53] = -1;
    std::vector<int32_t> shown;
    for (int k = 0; k < 6; ++k) {
        auto *symbol = Make_Control<TamskValveV1_2>(&form, "BV", k);
        Place_Twips(symbol, 150 + k * 900, 150, 600, 600);
        symbol->show();
        // Colouring comes before the move, so symbol k shows the travel after k steps. Symbols 4
        // and 5 look alike because the fifth step changes the state but not the travel.
        Colour_LNG_Valve(&form, 53, k);
        shown.push_back(symbol->ColourOpen());
        Move_LNG_Valves();
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{RGB(255, 0, 0), RGB(0, 62, 0), RGB(0, 125, 0),
                                           RGB(0, 188, 0), RGB(0, 250, 0), RGB(0, 250, 0)}));
    auto *bop = Make_Control<TamskValveV1_2>(&form, "BV", 6);
    Place_Twips(bop, 150 + 6 * 900, 150, 600, 600);
    bop->show();
    Colour_BOP_Valve(&form, 53, 6);
    auto *picked = Make_Control<TamskValveV1_2>(&form, "BV", 7);
    Place_Twips(picked, 150 + 7 * 900, 150, 600, 600);
    picked->show();
    // Selecting only now leaves symbol 6 drawn as unselected and gives symbol 7 the yellow
    // surround, so the picture holds both.
    Selected_Valve = 53;
    Colour_BOP_Valve(&form, 53, 7);
    EXPECT_EQ(picked->BackColour(), RGB(255, 255, 0));
    Save_Screenshot(&form, "lng_valve_travel");
}
