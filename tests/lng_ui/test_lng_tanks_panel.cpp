// The LNG tanks panel on an instructor station that does not run the model
// (its commands reach the recording sender): what the tanks read after a
// reset and at the edges of their masses and levels, the level bar, what
// the presets and fast-time buttons change here and send on, the valve
// symbols, the vents and the gas cloud, the dates, the calculator and the
// LD compressor button, and where the window stands.
#include "LNG_Panel_Fixture.h"

#include "BackColour.h"
#include "FormLayouts.h"
#include "LNGBlocks.h"
#include "LNGModel.h"
#include "LNGTanks.h"
#include "LNG_form.h"
#include "LD_Compressor.h"
#include "Methane_SVP_Form.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace {

// Works the LNG tanks panel as a user would and checks what it shows, changes and sends. Most
// tests write the plant's globals, refresh the panel and read back labels, colours or geometry;
// the button tests click and then compare the globals and the command texts caught by the sender.
// I_am_running_model decides whether a preset acts on the tanks here or only goes on as text. One
// test plays both stations in turn over the same globals, carrying the tanks across in LNG_REALS.
// Each test starts from a reset plant and a newly opened panel.
const QString Deg = QStringLiteral("\u00B0");
constexpr int32_t Face = VB_Button_Face;

} // namespace

// The plant is reset before the panel opens. If the panel does not open, the fatal check in SetUp
// keeps the test body from running on a null pointer.
class Tanks : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        Init_LNG_Model(); // the reset's cold plant
        panel = Open<LNG_form>("LNG_form");
        ASSERT_NE(panel, nullptr);
    }
    // An index of -1 means a control that stands alone and not in a control array.
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    QString Text(const char *name, int index = -1) const
    {
        return Control<QLabel>(panel, name, index)->text();
    }
    int32_t Back(const char *name) const { return Get_BackColor(Control<QWidget>(panel, name)); }
    // The cloud draws come from this list, then 0.
    void Draws(std::initializer_list<double> values)
    {
        // The function shares ownership of the list, so the list outlives this call. Draws used up
        // in one refresh are gone for the next, which lets a test lay out the draws of several
        // refreshes in one list.
        auto list = std::make_shared<std::deque<double>>(values);
        panel->Rnd = [list] {
            if (list->empty())
                return 0.0;
            const double v = list->front();
            list->pop_front();
            return v;
        };
    }
    // Gives the numbers of the shapes shown, in rising order. Asking for visibility relative to
    // the panel makes the answer independent of whether the panel itself is on the screen.
    QList<int> Clouds() const
    {
        QList<int> shown;
        for (int k = 0; k <= 4; ++k)
            if (Control<QWidget>(panel, "LNG_Shape", k)->isVisibleTo(panel))
                shown << k;
        return shown;
    }
    LNG_form *panel = nullptr;
};

TEST_F(Tanks, AfterAResetEveryTankReadsTheColdFullCargo)
{
    // The pressure figures are one value in two units: 1.131089 bar is 113.109 kPa absolute, and
    // less the ambient 101.325 that is 11.784 kPa gauge. The gas reads the same pressure and
    // temperature, as vapour saturated over its liquid.
    Refresh(panel);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text("Temp_Liquid", i), "-160.500" + Deg + "C");
        EXPECT_EQ(Text("Mass_Liquid", i), "14 662 500.0 kg");
        EXPECT_EQ(Text("Press_SVP", i), "1.131 089 Bar abs");
        EXPECT_EQ(Text("Press_SVP_kPa", i), "11.784 kPa g");
        EXPECT_EQ(Text("Press_Gas", i), "11.784 kPa g");
        EXPECT_EQ(Text("Temp_Gas", i), "-160.500" + Deg + "C");
        EXPECT_EQ(Text("Tank_level", i), "98.000%");
        EXPECT_DOUBLE_EQ(Tank_Level_Percent[i], 98.0);
        EXPECT_EQ(Text("Fevap", i), "0.000 000 kg/s");
    }
    EXPECT_EQ(Text("Tamb_lbl"), "20.0" + Deg + "C");
    EXPECT_EQ(Text("Pamb_lbl"), "101.325 kPa");
}

TEST_F(Tanks, RatesAndLevelsAtTheEdgesOfTheMass)
{
    struct Case {
        double mass, boilOff, header;
        const char *evap, *rate, *level;
    };
    // Rates are kg/s * 86400 / mass * 100: 0.1 kg/s out of 14 662 500 kg gives 0.058926 % a day.
    // Level is mass * 98 / 14 662 500: 14 961 600 kg is 99.9991 and reads as full, while 14 961
    // 500 kg is 99.9984 and is printed as it is. The end texts "0.000 %" and "100.000 %" have a
    // space before the sign and the printed figures have none, so the texts also show which branch
    // was taken.
    const Case cases[] = {
        // 10 kg or less: no rate at all, whatever flows.
        {10, 0.5, 0.2, "0.000 000 %/day", "0.000 000 %/day", "0.000 %"},
        {-5, 0.5, 0.2, "0.000 000 %/day", "0.000 000 %/day", "0.000 %"},
        // 1 kg/s out of 8 640 000 kg is 1 % a day.
        {8640000, 1, -0.5, "1.000 000 %/day", "-0.500 000 %/day", "57.747%"},
        {14662500, 0.1, 0.05, "0.058 926 %/day", "0.029 463 %/day", "98.000%"},
        // Level above 99.999 and below 0.001, and just inside both.
        {14962000, 0, 0, "0.000 000 %/day", "0.000 000 %/day", "100.000 %"},
        {14961600, 0, 0, "0.000 000 %/day", "0.000 000 %/day", "100.000 %"},
        {14961500, 0, 0, "0.000 000 %/day", "0.000 000 %/day", "99.998%"},
        {100, 0, 0, "0.000 000 %/day", "0.000 000 %/day", "0.000 %"},
        {200, 0, 0, "0.000 000 %/day", "0.000 000 %/day", "0.001%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mass);
        Tank_Liquid_Mass[2] = c.mass;
        Tank_Boil_Off[2] = c.boilOff;
        Tank_Header_Flow[2] = c.header;
        Refresh(panel);
        EXPECT_EQ(Text("BOG_rate_evap", 2), c.evap);
        EXPECT_EQ(Text("BOG_rate", 2), c.rate);
        EXPECT_EQ(Text("Tank_level", 2), c.level);
        // The stored level is not cut to the range of the label: -5 kg leaves it slightly below
        // zero and 14 962 000 kg at about 100.0018.
        EXPECT_DOUBLE_EQ(Tank_Level_Percent[2], c.mass * 98 / 14662500);
    }
    EXPECT_EQ(Text("Tank_level", 1), "98.000%") << "the other tanks stand";
}

TEST_F(Tanks, TheBarFillsItsColumnFromTheBottomAndStaysInside)
{
    // The yellow column is the fixed frame, so it is measured once, before the blue bar is
    // changed.
    const QRect column = Control<QWidget>(panel, "Shape_Yellow", 1)->geometry();
    const struct {
        double level;
        double share; // of the column, from its bottom
    } cases[] = {{0, 0}, {40, 0.4}, {100, 1}, {120, 1}, {-30, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}, {98, 0.98}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        // The level formula turned round: a level of 40 needs about 5 984 694 kg. Levels of 120
        // and -30 must stop at the column's ends, and one that is no number must draw an empty
        // bar.
        Tank_Liquid_Mass[1] = c.level * 14662500 / 98;
        Refresh(panel);
        const QRect bar = Control<QWidget>(panel, "Shape_Blue", 1)->geometry();
        // A pixel and a half allows for rounding twips to whole pixels.
        EXPECT_NEAR(bar.bottom(), column.bottom(), 1.5);
        EXPECT_NEAR(bar.height(), c.share * column.height(), 1.5);
        EXPECT_EQ(bar.left(), column.left());
        EXPECT_EQ(bar.width(), column.width());
    }
}

// A preset acts on the station that runs the model. Elsewhere it goes on to
// that station and the tanks stay as its frames bring them, so a preset that
// is refused there never shows as done.
TEST_F(Tanks, PresetsGoToTheModelStationAndActThereOnly)
{
    // The caption may be rounded but the command is not: the last button reads -159.558 and sends
    // -159.55775, always with five decimals.
    const struct {
        const char *button, *caption, *sent;
        double temperature;
    } cases[] = {
        {"Command8", "-161.0   C", "#SET_LNG_TANKS#-161.00000#", -161.0},
        {"Command2", "-160.6   C", "#SET_LNG_TANKS#-160.60000#", -160.6},
        {"Command10", "-160.0  C", "#SET_LNG_TANKS#-160.00000#", -160.0},
        {"Command11", "-159.7  C", "#SET_LNG_TANKS#-159.70000#", -159.7},
        {"Command12", "-159.558 C", "#SET_LNG_TANKS#-159.55775#", -159.55775},
    };
    Instructor_PC = -1;
    This_PC_number = 3; // not the control PC: no check is made
    Control_PC_Number = 1;
    // The same clicks run first without the model and then with it, so the two outcomes are held
    // against one table.
    for (int16_t model : {int16_t(0), int16_t(-1)}) {
        I_am_running_model = model;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.button) + (model ? " on the model station" : ""));
            for (int i = 0; i < 4; ++i) {
                // Start values that no preset gives, different in each tank (-150 to -153), so
                // that an untouched tank cannot be mistaken for a preset one.
                Tank_Liquid_Temp[i] = -150 - i;
                Tank_Liquid_Mass[i] = 1000;
            }
            // Emptied before each click, so that Pressed() holds the commands of this click alone.
            sender.sent.clear();
            EXPECT_EQ(Control<QPushButton>(panel, c.button)->text(), c.caption);
            Click(c.button);
            EXPECT_EQ(Pressed(), model ? QStringList{} : QStringList{c.sent});
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Tank_Liquid_Temp[i], model ? c.temperature : -150 - i);
                EXPECT_EQ(Tank_Liquid_Mass[i], model ? 14662500 : 1000);
                // Tank_SVP is in bar and Tank_Pressure in kPa, hence the factor of 100.
                if (model)
                    EXPECT_NEAR(Tank_Pressure[i], Tank_SVP[i] * 100, 1e-6) << "saturated vapour";
            }
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A station without a model shows the tanks of the model station's frames:
// every figure of the panel as the model station shows it, not what its own
// presets would have left.
TEST_F(Tanks, AStationWithoutAModelShowsTheModelStationsTanks)
{
    // The model station: four tanks of their own after some passes.
    I_am_running_model = -1;
    // Away from the reset's 20 degrees, so that the ambient label too can agree only if its value
    // was carried.
    Ambient_Temp = 31.5;
    Set_Tank_Temperature(-159.55775);
    for (int i = 0; i < 4; ++i) {
        // The four tanks are set apart, so a mix-up of their numbers would show: tank 3 ends 1.11
        // degrees warmer and 144 641.1 kg lighter than tank 0.
        Tank_Liquid_Temp[i] += 0.37 * i;
        Tank_Liquid_Mass[i] -= 48213.7 * i;
    }
    LNG_Valve_State[40] = LNG_Valve_State[60] = 3; // tank 1 to the vapour main
    // The passes give the boil-off, flow and pressure figures time to move away from the preset's.
    for (int pass = 0; pass < 40; ++pass)
        Step_Cargo_Tanks();
    Refresh(panel);
    const char *figures[] = {"Temp_Liquid", "Mass_Liquid", "Press_SVP", "Press_SVP_kPa",
                             "Temp_Gas",    "Mass_Gas",    "Press_Gas", "Fevap",
                             "BOG_rate_evap", "Fout_Gas_lbl", "BOG_rate", "Qtank", "Tank_level"};
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        for (const char *f : figures)
            shown << Text(f, i);
    }
    shown << Text("Tamb_lbl");
    Pack_LNG_Reals();
    // Kept aside because both stations share the globals of this one process. The size must equal
    // that of LNG_REALS, since each copy runs to the end of its source and would overrun a shorter
    // target.
    float carried[101];
    std::copy(std::begin(LNG_REALS), std::end(LNG_REALS), carried);

    // The station without a model, its own tanks at a preset of its own.
    I_am_running_model = 0;
    Init_LNG_Model();
    // Spoils the tanks first, so that matching figures can only come from the unpacked frame.
    Set_Tank_Temperature(-150);
    std::copy(std::begin(carried), std::end(carried), LNG_REALS);
    Unpack_LNG_Reals();
    Refresh(panel);
    QStringList here;
    for (int i = 0; i < 4; ++i) {
        for (const char *f : figures)
            here << Text(f, i);
    }
    here << Text("Tamb_lbl");
    // Compared as shown text, because the values travel as floats and may differ in digits that
    // the labels do not print.
    EXPECT_EQ(here, shown);
    // Makes sure the lists hold real readings: two lists of empty texts would be equal as well.
    EXPECT_NE(shown.filter(QStringLiteral("-159.558")).size(), 0);
}

// A frame's tank with a value that is not finite (a damaged or forged frame)
// is not taken: the tank, and every reading drawn from it, stay as they were.
TEST_F(Tanks, ACarriedTankWithAValueThatIsNotFiniteLeavesTheTank)
{
    const double whole[] = {-150.0, 2.0e7, 4000.0, 1.5, 0.2};
    auto take = [](int i, const double (&v)[5]) {
        Take_Carried_Tank(i, v[0], v[1], v[2], v[3], v[4]);
    };
    // Takes in the vapour pressure and the heat flow besides the values handed over, so a refused
    // frame must leave these alone too.
    auto state = [](int i) {
        return std::vector<double>{Tank_Liquid_Temp[i], Tank_Liquid_Mass[i], Tank_Vapour_Mass[i],
                                   Tank_Boil_Off[i],    Tank_Header_Flow[i], Tank_SVP[i],
                                   Tank_Heat_In[i]};
    };
    // Compared exactly. A NaN that got in would fail as well, because NaN equals nothing, itself
    // included.
    const std::vector<double> before = state(1);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // One bad value at a time among four good ones, three kinds in five places, so a check
        // left out for a single value is found.
        for (int k = 0; k < 5; ++k) {
            double v[5];
            std::copy(std::begin(whole), std::end(whole), v);
            v[k] = bad;
            take(1, v);
            EXPECT_EQ(state(1), before) << "value " << k << " " << bad;
        }
    }
    // -1 and 4 are the numbers just outside the tanks 0 to 3.
    take(-1, whole);
    take(4, whole);
    EXPECT_EQ(state(1), before) << "no tank of that number";
    // The same values without a bad one are taken, which shows that the refusals came from the bad
    // value and not from the rest.
    take(1, whole);
    EXPECT_EQ(Tank_Liquid_Temp[1], -150.0) << "a whole tank is taken";
    EXPECT_EQ(Tank_Liquid_Mass[1], 2.0e7);
}

TEST_F(Tanks, FastTimeButtonsSetTheModeSendItAndShowTheActiveOneGreen)
{
    const struct {
        const char *button;
        int16_t mode;
        const char *sent;
    } cases[] = {
        {"Fast_1000", 2, "#SET_LNG_FAST#00002#"},
        {"Fast_100", 1, "#SET_LNG_FAST#00001#"},
        {"Normal_Time", 0, "#SET_LNG_FAST#00000#"},
    };
    // Ordered by mode, so the place in the list is the mode whose button should be green.
    const char *buttons[] = {"Normal_Time", "Fast_100", "Fast_1000"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        sender.sent.clear();
        Click(c.button);
        // Unlike a preset, the mode changes on this station as well as being sent on.
        EXPECT_EQ(Fast_Time_Mode, c.mode);
        EXPECT_EQ(Pressed(), QStringList{c.sent});
        Refresh(panel);
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(Back(buttons[m]), m == c.mode ? LNG_form::Green : Face) << buttons[m];
    }
    // A mode outside 0..2 leaves the buttons as they were.
    Fast_Time_Mode = 3;
    // Normal_Time was the last button clicked, so it is the one that must still be green.
    Refresh(panel);
    EXPECT_EQ(Back("Normal_Time"), LNG_form::Green);
    EXPECT_EQ(Back("Fast_1000"), Face);
}

TEST_F(Tanks, OnlyTheVapourValvesOpenThePopUpAndItsOpenGoesAsAValveCommand)
{
    // Only 40 to 43 answer a click; the other four of that row and the vents 61 to 64 must not
    // open anything.
    for (int n : {40, 41, 42, 43, 44, 45, 46, 47, 61, 62, 63, 64}) {
        SCOPED_TRACE(n);
        Click("BV", n);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        EXPECT_EQ(popup != nullptr, n <= 43);
        if (popup) {
            EXPECT_EQ(Selected_Valve, n);
            EXPECT_NE(LNG_Valve_Selected, 0);
            // Positions are in twips, 15 to a pixel at 96 dots per inch, so this allows five
            // pixels.
            EXPECT_NEAR(Left_Of(popup), Left_Of(panel), 5 * 15.0);
        }
        // Closed on each pass, or the next valve would find this one's pop-up still open.
        Unload_Panel(QStringLiteral("Valve_Control"));
    }
    // A station that is not the control PC, so the click brings no check and no message box.
    This_PC_number = 3;
    Control_PC_Number = 1;
    sender.sent.clear();
    Click("BV", 40);
    auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{"#SET_LNG_VALVE#00040#TRUE#"});
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // 40..47 after their travel, the selected one on yellow.
    LNG_Valve_Travel[40] = 2.0f;
    LNG_Valve_Travel[45] = 1.0f;
    // Travel 2 draws valve 40 open in bright green and travel 1 gives 45 the darker green, while
    // 47, left alone, stays red. Valve 40 is yellow behind because it is still the selected one
    // from the click above.
    Refresh(panel);
    auto *v40 = Control<TamskValveV1_2>(panel, "BV", 40);
    EXPECT_EQ(v40->BackColour(), RGB(255, 255, 0));
    EXPECT_EQ(v40->ColourOpen(), RGB(0, 250, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 45)->ColourClosed(), RGB(0, 125, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 47)->ColourOpen(), RGB(255, 0, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 41)->BackColour(), Background_Colour);
}

TEST_F(Tanks, VentsShowOpenClosedAndBlinkWhileMoving)
{
    auto *vent = Control<TamskValveV1_2>(panel, "BV", 63);
    // States 3 and 0 settle the symbol whatever it showed before. States 1 and 2 turn it over on
    // each refresh, which makes the blinking, so both starting positions are tried.
    const struct {
        int16_t state;
        bool before, after;
    } cases[] = {
        {3, false, true}, {3, true, true},  {0, true, false}, {0, false, false},
        {1, false, true}, {1, true, false}, {2, true, false}, {2, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.before);
        // Both halves start alike, so the checks below see whether they also move together.
        vent->setOpenTopLeft(c.before);
        vent->setOpenBtmRight(c.before);
        LNG_Valve_State[63] = c.state;
        Refresh(panel);
        EXPECT_EQ(vent->OpenTopLeft(), c.after);
        EXPECT_EQ(vent->OpenBtmRight(), c.after);
    }
}

TEST_F(Tanks, TheCloudShowsTwoDrawsOfFourShapesWhileAVentIsOpen)
{
    // A draw picks the whole part of four times its value: 0.99 gives 3, and 0.26 and 0.74 give 1
    // and 2. Two draws can fall on one shape, as 0.5 and 0.6 both give 2, and then a single cloud
    // shows.
    const struct {
        int16_t vent62;
        std::initializer_list<double> draws;
        QList<int> shown;
    } cases[] = {
        {3, {0.0, 0.99}, {0, 3}},
        {3, {0.5, 0.6}, {2}},          // the same shape twice
        {3, {0.26, 0.74}, {1, 2}},
        {1, {0.0, 0.99}, {}},          // opening is not open
        {2, {0.0, 0.99}, {}},
        {0, {0.0, 0.99}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vent62);
        LNG_Valve_State[62] = c.vent62;
        Draws(c.draws);
        Refresh(panel);
        EXPECT_EQ(Clouds(), c.shown);
    }
    // Drawn anew each refresh, never the fifth.
    LNG_Valve_State[64] = 3;
    // Two draws to a refresh: the first pair picks shape 3, the second picks shape 0, and shape 3
    // must be hidden again.
    Draws({0.9, 0.9, 0.1, 0.1});
    Refresh(panel);
    EXPECT_EQ(Clouds(), QList<int>{3});
    Refresh(panel);
    EXPECT_EQ(Clouds(), QList<int>{0});
    LNG_Valve_State[64] = 0;
    Refresh(panel);
    // The list has run out and would now give 0, so a draw made here would show shape 0; nothing
    // shown means the closed vent hides the clouds.
    EXPECT_TRUE(Clouds().isEmpty());
}

TEST_F(Tanks, DatesInEnglishLongFormsAndTheStaticTexts)
{
    // The times are in UTC, so the time zone of the machine cannot move them. The one-figure day
    // is printed without a leading zero, the hour with one.
    Sail_Date_Time = QDateTime(QDate(2026, 3, 1), QTime(6, 5, 4), Qt::UTC);
    Sim_Date_Time = QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59), Qt::UTC);
    Refresh(panel);
    EXPECT_EQ(Text("Sail_Date"), "Sunday, 1 March 2026");
    EXPECT_EQ(Text("Sail_Time"), "06:05:04");
    EXPECT_EQ(Text("Sim_Date"), "Wednesday, 16 December 2026");
    EXPECT_EQ(Text("Sim_Time"), "23:59:59");

    const std::pair<std::pair<const char *, int>, const char *> texts[] = {
        {{"Label22", -1}, "LNG Tanks"},  {{"Label1", -1}, "Liquid"},
        {{"Label2", -1}, "Gas"},         {{"Label3", -1}, "SVP"},
        {{"Label4", -1}, "Boiling Rate"}, {{"Label5", -1}, "Initialsise Tank Temps"},
        {{"Label6", -1}, "Actual Date/Time"}, {{"Label7", -1}, "Start Date/Time"},
        {{"Label9", -1}, "Ambient"},     {{"BOG_lbl", 0}, "BOG "},
        {{"BOG_lbl", 3}, "BOG "},        {{"BOG_lbl", 4}, "VAPOUR MAIN"},
        {{"BOG_lbl", 5}, "SPRAY MAIN"},  {{"BOG_lbl", 6}, "LNG GAS"},
        {{"BOG_lbl", 7}, "LNG LIQUID"},  {{"BOG_lbl", 8}, "CARGO"},
    };
    // Texts are compared character by character, so the space at the end of "BOG " counts.
    for (const auto &[control, text] : texts)
        EXPECT_EQ(Text(control.first, control.second), text) << control.first;
    const std::pair<const char *, const char *> captions[] = {
        {"Normal_Time", "Normal Time"}, {"Fast_100", "Fast Time x 100"},
        {"Fast_1000", "Fast Time x 1000"}, {"Command9", "Methane SVP"}, {"Command4", "LD Compr"},
    };
    for (const auto &[button, caption] : captions)
        EXPECT_EQ(Control<QPushButton>(panel, button)->text(), caption);
    EXPECT_EQ(panel->windowTitle(), "LNG Tanks");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Control<Shape>(panel, "Shape1", i)->FillColor(), RGB(218, 186, 130));
        EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Tank_level", i)), RGB(218, 186, 130));
    }
}

TEST_F(Tanks, MethaneSvpOpensBesideAndLdComprSwitchesPanels)
{
    // Moves the panel away from where it opened, so that windows standing level with it must have
    // taken its present position.
    Set_Left(panel, 3000);
    const double left = Left_Of(panel);
    Click("Command9");
    QWidget *svp = Shown_Popup("Methane_SVP_Form");
    ASSERT_NE(svp, nullptr);
    EXPECT_NEAR(Left_Of(svp), left, 5 * 15.0);
    EXPECT_TRUE(panel->isVisible()) << "the calculator opens over the panel";

    Click("Command4");
    QWidget *ld = Shown_Popup("LD_Compressor");
    ASSERT_NE(ld, nullptr);
    EXPECT_TRUE(Timer1_Enabled(ld));
    EXPECT_NEAR(Left_Of(ld), left, 5 * 15.0);
    EXPECT_FALSE(panel->isVisible());
    // The panel's own timer stops as it is hidden, while the compressor panel's has started.
    EXPECT_FALSE(Timer1_Enabled(panel));
}

TEST_F(Tanks, TheWindowStandsBesideTheMenuAtItsSlotsAspectLessThreePercent)
{
    auto *host = new QWidget;
    host->setObjectName("frm_HOST_NOT_MDI");
    // The host window is made and noted before the resize, because the panel's size is worked out
    // from its inner width.
    Note_Window(host);
    const Form_Layout &L = Form_Layouts[LNG_form::Layout_Slot];
    // The aspect below divides the slot's height by its width, so the slot must hold a recorded
    // layout.
    ASSERT_TRUE(L.Recorded);
    QWidget *menu = Panel("Menus_form");
    const double aspect = double(L.Height) / L.Width;
    Set_Left(panel, 5000);
    // Leaves 500 pixels beside the menu. At 15 twips a pixel that is 7500, and less three percent
    // a panel 7275 twips wide.
    host->resize(Pixels_X(Width_Of(menu)) + 500, 300);
    // This shape, 4000 to 9000, is only the trigger: the panel sets its own size and place in
    // answer, overriding the 5000 set above.
    Resize_Window_Twips(panel, 9000, 4000);
    EXPECT_NEAR(Left_Of(panel), Width_Of(menu), 40);
    EXPECT_NEAR(Top_Of(panel), Mimic_Panel::Panel_Top(), 40);
    EXPECT_NEAR(Height_Of(panel), (Inner_Width_Twips(host) - Width_Of(menu)) * 0.97 * aspect, 40);
    EXPECT_NEAR(Height_Of(panel) / Width_Of(panel), aspect, 0.02) << "the rescale keeps it";
}
