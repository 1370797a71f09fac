// The LNG tanks panel on the station that runs the model, over the stand-in
// at sea and the LNG plant from its cold state: fast time moves the
// simulated clock by the step, a preset is the plant's at once and the next
// step goes on from it. Then the two commands that carry the panel's
// presets and fast time to the model station from an instructor station
// without the model: the model station applies sound ones, and the host
// refuses them from a student station.
#include "LNG_Model_Station.h"

#include "GroupTables.h"
#include "LNG_form.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "StationNetwork.h"

#include <QTest>

class Tanks_Model_Station : public LNG_Model_Station<LNG_form>
{
protected:
    // One LNG step: two model ticks.
    static void Step() { Tick(2); }
    // Seconds the simulated clock moves in one step.
    static qint64 Step_Seconds()
    {
        const QDateTime before = Sim_Date_Time;
        Step();
        return before.secsTo(Sim_Date_Time);
    }
    void Click(const char *name) { Click_Control(panel, name); }
};

TEST_F(Tanks_Model_Station, FastTimeMovesTheClockByTheStepAndNormalTimeASecondEverySecondStep)
{
    const struct {
        const char *button;
        qint64 seconds;
    } fast[] = {{"Fast_1000", 500}, {"Fast_100", 50}, {"Fast_1000", 500}};
    for (const auto &c : fast) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        Step_Seconds(); // the step that takes the new mode up
        EXPECT_EQ(Step_Seconds(), c.seconds);
        EXPECT_EQ(Step_Seconds(), c.seconds);
    }
    EXPECT_EQ(LNG_Loop_Count, 1000);

    Click("Normal_Time");
    Step();
    EXPECT_EQ(LNG_Loop_Count, 1);
    qint64 moved[4] = {};
    for (qint64 &s : moved)
        s = Step_Seconds();
    EXPECT_EQ(moved[0] + moved[1] + moved[2] + moved[3], 2);
    for (int k = 1; k < 4; ++k)
        EXPECT_NE(moved[k], moved[k - 1]) << "one second every second step";
    EXPECT_TRUE(Pressed().isEmpty()) << "nothing goes from the model station";
}

TEST_F(Tanks_Model_Station, APresetIsThePlantsAtOnceAndTheNextStepGoesOnFromIt)
{
    Step();
    Click("Command8");
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(Tank_Liquid_Temp[i], -161.0);
    Step();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The heat leak from the 20 degree air warms the liquid a little.
        EXPECT_GT(Tank_Liquid_Temp[i], -161.0);
        EXPECT_LT(Tank_Liquid_Temp[i], -160.99);
        EXPECT_EQ(Tank_Liquid_Temp[i], Tank_Liquid_Temp[0]) << "all four alike";
    }
    Refresh(panel);
    EXPECT_EQ(Control<QLabel>(panel, "Mass_Liquid", 0)->text().left(6), "14 662");
    EXPECT_TRUE(Pressed().isEmpty());
}

class Tanks_Commands : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        Init_LNG_Model();
        // As the program installs them.
        Net_Hooks().Apply_LNG_Tanks = Apply_LNG_Tanks;
        Net_Hooks().Apply_LNG_Fast = Apply_LNG_Fast;
        Net_Hooks().Apply_LNG_Logical = Apply_LNG_Logical;
        Net_Hooks().Apply_LNG_Real = Apply_LNG_Real;
    }
    void TearDown() override
    {
        Net_Hooks() = Network_Hooks();
        LNG_Panel_Fixture::TearDown();
    }
};

TEST_F(Tanks_Commands, TheGroupsModelStationAppliesSoundPresetsAndModesOnly)
{
    // A student station that leads its group: the host's commands come on
    // its downlink 2.
    This_PC_number = 4;
    I_am_running_model = -1;
    const struct {
        const char *text;
        double temperature; // of all four tanks after it
        int16_t mode;
    } cases[] = {
        {"#SET_LNG_TANKS#-161.00000#", -161.0, 0},
        {"#SET_LNG_FAST#00002#", -161.0, 2},
        {"#SET_LNG_TANKS#-159.55775#", -159.55775, 2},
        {"#SET_LNG_FAST#00001#", -159.55775, 1},
        // Modes beyond 0..2 and temperatures that are no finite number
        // change nothing.
        {"#SET_LNG_FAST#00003#", -159.55775, 1},
        {"#SET_LNG_FAST#-0001#", -159.55775, 1},
        {"#SET_LNG_FAST#99999#", -159.55775, 1},
        {"#SET_LNG_TANKS#nan#", -159.55775, 1},
        {"#SET_LNG_TANKS#1e999#", -159.55775, 1},
        {"#SET_LNG_TANKS##", -159.55775, 1},
        // Nor do temperatures that no tank can have.
        {"#SET_LNG_TANKS#1e30#", -159.55775, 1},
        {"#SET_LNG_TANKS#-1e30#", -159.55775, 1},
        {"#SET_LNG_TANKS#-273.15#", -159.55775, 1},
        {"#SET_LNG_TANKS#61#", -159.55775, 1},
        {"#SET_LNG_FAST#00000#", -159.55775, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Station_Take_Text(2, QByteArray(c.text), false, false);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Tank_Liquid_Temp[i], c.temperature);
        EXPECT_EQ(Fast_Time_Mode, c.mode);
    }
    EXPECT_EQ(Tank_Liquid_Mass[3], LNG_form::Full_Liquid_Mass);

    // Over the downlink both come merged and cut at any place: each is
    // taken whole, by its keyword's one field.
    Link_Stream link(Link_Kinds{true, 0, true});
    std::vector<Link_Message> out;
    const QByteArray both = "#SET_LNG_TANKS#-160.60000##SET_LNG_FAST#00002#";
    for (const QByteArray &read : {both.left(7), both.mid(7, 25), both.mid(32)})
        ASSERT_TRUE(link.Append(read, out));
    ASSERT_EQ(out.size(), 2u);
    for (const Link_Message &m : out)
        Station_Take_Text(2, m.text, false, false);
    EXPECT_EQ(Tank_Liquid_Temp[2], -160.6);
    EXPECT_EQ(Fast_Time_Mode, 2);
}

TEST_F(Tanks_Commands, TheHostRefusesThemFromAStudentAndTakesItsPlantInputs)
{
    // The host runs its own model; station 7 is a member of group 3, which
    // station 4 leads.
    Networked = -1;
    PC_Group_number[4] = 3;
    PC_Group_number[7] = 3;
    Rebuild_Group_Tables();
    ASSERT_TRUE(I_am_running_model);
    const double cold = Tank_Liquid_Temp[0];
    Host_Route_Text(12, "#SET_LNG_TANKS#-150.00000#", false);
    Host_Route_Text(12, "#SET_LNG_FAST#00002#", false);
    EXPECT_EQ(Tank_Liquid_Temp[0], cold);
    EXPECT_EQ(Fast_Time_Mode, 0);
    // Nor the gas-leak readings (items 5 to 8), which only the host's
    // sliders set: they would raise the gas alarms and trip the fuel gas.
    const float vent = Gas_Vent_LEL[1], hood = Gas_Hood_LEL[2];
    Host_Route_Text(12, "#SET_LNG_REAL#00005#070.00#", false);
    Host_Route_Text(12, "#SET_LNG_REAL#00008#070.00#", false);
    EXPECT_EQ(Gas_Vent_LEL[1], vent);
    EXPECT_EQ(Gas_Hood_LEL[2], hood);
    // A set point of the same student is taken.
    Host_Route_Text(12, "#SET_LNG_REAL#00001#042.00#", false);
    EXPECT_FLOAT_EQ(BOG_Setpoint[1], 42.0f);
    // A plant input of the same student is taken.
    Host_Route_Text(12, "#SET_LNG#00001#TRUE#", false);
    EXPECT_NE(Vent_Fan_Running[1], 0);
}
