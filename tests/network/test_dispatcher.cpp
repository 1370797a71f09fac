#include "CommandPath.h"
#include "Dispatcher.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "StatusString.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QThread>

namespace {

// Every model call the dispatcher makes, as "name arg arg".
QStringList Calls;

// Six significant digits hide the noise of a float widened to double: 85.3f prints as "85.3", not
// "85.300003".
QString Num(double v) { return QString::number(v, 'g', 6); }

// The parts are joined by single spaces, so a call without arguments leaves just its name, with no
// trailing space.
void Record(const char *name, std::initializer_list<double> args)
{
    QStringList parts{QString::fromLatin1(name)};
    for (double a : args)
        parts << Num(a);
    Calls << parts.join(QLatin1Char(' '));
}

// Puts the recording functions in place for its own lifetime and gives the former ones back in its
// destructor. The lambdas read through the pointers during the call, so Calls keeps values and no
// addresses.
class RecordingModel
{
public:
    RecordingModel()
    {
        ModelApi api;
        api.set_PCDI_VRX = [](int16_t *n) { Record("set_PCDI_VRX", {double(*n)}); };
        api.set_PCDI_VRX_false = [](int16_t *n) { Record("set_PCDI_VRX_false", {double(*n)}); };
        api.set_DI_VRX = [](int16_t *n, uint8_t *v) { Record("set_DI_VRX", {double(*n), double(*v)}); };
        api.set_STEAM_logicals = [](int16_t *n, uint8_t *v) {
            Record("set_STEAM_logicals", {double(*n), double(*v)});
        };
        api.set_AI_VRX = [](int16_t *n, int16_t *v) { Record("set_AI_VRX", {double(*n), double(*v)}); };
        api.set_AO_VRX = [](int16_t *n, int16_t *v) { Record("set_AO_VRX", {double(*n), double(*v)}); };
        api.set_VSCROLL = [](int16_t *n, int16_t *v) { Record("set_VSCROLL", {double(*n), double(*v)}); };
        api.set_CONTROLLER_VARS = [](int16_t *n, int16_t *v) {
            Record("set_CONTROLLER_VARS", {double(*n), double(*v)});
        };
        api.set_EXECI_VRX = [](int16_t *n, int16_t *v) { Record("set_EXECI_VRX", {double(*n), double(*v)}); };
        api.set_FAULT_VRX = [](int16_t *o, int16_t *n) { Record("set_FAULT_VRX", {double(*o), double(*n)}); };
        api.set_ACTION_VRX = [](int16_t *o, int16_t *n) { Record("set_ACTION_VRX", {double(*o), double(*n)}); };
        api.set_HILO_VRX = [](int16_t *n, float *v) { Record("set_HILO_VRX", {double(*n), double(*v)}); };
        api.set_CONTROLLER_PID_constants = [](int16_t *k, float *v, int16_t *c) {
            Record("set_CONTROLLER_PID_constants", {double(*k), double(*v), double(*c)});
        };
        // Reads ten floats whatever the command carried, so the dispatcher has to hand over an
        // array of at least ten.
        api.set_FUEL = [](float *f) {
            Record("set_FUEL", {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]});
        };
        api.set_plot_channels_VRX = [](int16_t *p) {
            Record("set_plot_channels_VRX",
                   {double(p[0]), double(p[1]), double(p[2]), double(p[3]), double(p[4]),
                    double(p[5]), double(p[6]), double(p[7])});
        };
        // Skips the four-byte tag at the start of the frame and keeps the next three characters.
        // They are added to the last entry, so Record must run first.
        api.set_R_string_VRX = [](char *f) {
            Record("set_R_string_VRX", {});
            Calls.last() += QLatin1Char(' ') + QString::fromLatin1(f + 4, 3);
        };
        // Set_Model_Api returns the functions it replaces; they are kept for the destructor.
        m_previous = Set_Model_Api(api);
        Calls.clear();
    }
    ~RecordingModel() { Set_Model_Api(m_previous); }

private:
    ModelApi m_previous;
};

// The model member is constructed before SetUp and destroyed after TearDown, so the recording
// functions are in place throughout each test.
class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Station_State();
        Reset_Group_Tables();
        // A default-constructed Network_Hooks drops whatever hooks an earlier test installed; the
        // three needed here are then set on top.
        Net_Hooks() = Network_Hooks();
        Net_Hooks().Apply_LNG_Real = [](int16_t n, float v) { Record("Apply_LNG_Real", {double(n), v}); };
        Net_Hooks().Apply_LNG_Valve = [](int16_t n, int16_t o) { Record("Apply_LNG_Valve", {double(n), double(o)}); };
        Net_Hooks().Apply_LNG_Logical = [](int16_t n, int16_t v) { Record("Apply_LNG_Logical", {double(n), double(v)}); };
    }
    void TearDown() override { Net_Hooks() = Network_Hooks(); }
    RecordingModel model;
};

} // namespace

// One row for each text, with the one call it must cause. Keywords and TRUE are matched by case,
// while blanks around a field are ignored. TRUE arrives as 255 at the model functions but as -1 at
// the LNG valve hook. SETFUEL values are sent in tenths: 00853 becomes 85.3 and 00005 becomes 0.5,
// and the four values the text does not carry reach the model as 0.
TEST_F(Dispatch, EveryKeywordReachesItsOperation)
{
    const struct {
        const char *text;
        const char *call; // "" when nothing may happen
    } cases[] = {
        {"#setDI#00012#TRUE#", "set_DI_VRX 12 255"},
        {"#setDI#00012#true#", "set_DI_VRX 12 0"},
        {"#set_pcdi#00012#", ""},
        {"# SET_PCDI # 00012 #", "set_PCDI_VRX 12"},
        // A missing field reads "x", which is no number: nothing acts.
        {"#SET_PCDI#00012", ""},
        {"#SET_PCDI#-00012#", "set_PCDI_VRX -12"},
        {"#SET_PCDI#40000#", ""}, // does not fit a 16-bit integer: skipped
        {"#CLR_PCDI#00012#", "set_PCDI_VRX_false 12"},
        {"#SET_CV#00061#00200#", "set_CONTROLLER_VARS 61 200"},
        {"#SET_PID_constant#00002#12.500#00003#", "set_CONTROLLER_PID_constants 2 12.5 3"},
        {"#setAOVRX#00004#00100#", "set_AO_VRX 4 100"},
        {"#SET_ACTION#00001#00017#", "set_ACTION_VRX 1 17"},
        {"#SET_FAULT#00003#00001#", "set_FAULT_VRX 3 1"},
        {"#SET_HILO#00007#12.500#", "set_HILO_VRX 7 12.5"},
        {"#setAI#00005#00255#", "set_AI_VRX 5 255"},
        {"#SETEXECI#00040#00002#", "set_EXECI_VRX 40 2"},
        {"#SETFUEL#00853#00120#00010#00005#00010#00002#",
         "set_FUEL 85.3 12 1 0.5 1 0.2 0 0 0 0"},
        {"#setVSCROLL#00009#00050#", "set_VSCROLL 9 50"},
        {"#setSTEAMlogicals#00005#TRUE#", "set_STEAM_logicals 5 255"},
        {"#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7# 8#", "set_plot_channels_VRX 1 2 3 4 5 6 7 8"},
        {"#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7#", ""},
        {"#SET_LNG_REAL#00005#012.50#", "Apply_LNG_Real 5 12.5"},
        {"#SET_LNG_VALVE#00018#TRUE#", "Apply_LNG_Valve 18 -1"},
        {"#SET_LNG#00029#FALSE#", "Apply_LNG_Logical 29 0"},
        {"RETRY_ME", ""},
        {"", ""},
    };
    // Emptied for each row, so the comparison also fails on a second or unexpected call.
    for (const auto &c : cases) {
        Calls.clear();
        Dispatch_Text(QString::fromLatin1(c.text));
        // An empty expectation must become an empty list; a list holding one empty string would
        // not equal an empty Calls.
        const QStringList want = *c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList{};
        EXPECT_EQ(Calls, want) << c.text;
    }
}

TEST_F(Dispatch, HostExecutesPlantInputsAndRefusesInstructorOnesFromStudents)
{
    // Host in group 0 runs its own model; station 7 is a member of group 3,
    // which station 4 leads.
    Networked = -1;
    // Indexed by station, holding the group number. The leaders are worked out from it, so the
    // rebuild has to follow these lines.
    PC_Group_number[4] = 3;
    PC_Group_number[7] = 3;
    Rebuild_Group_Tables();
    // Without a running model on the host, the missing calls below would prove nothing about
    // refusal.
    ASSERT_TRUE(I_am_running_model);
    // Socket 12 is uplink 0 of station 7, as uplinks are numbered in pairs: 2 * (7 - 1) = 12. Of
    // the five texts sent, only this one may reach the model.
    Host_Route_Text(12, "#SET_PCDI#00012#", false);
    Host_Route_Text(12, "#SET_FAULT#00001#00004#", false);
    Host_Route_Text(12, "#setAOVRX#00131#00240#", false);
    Host_Route_Text(12, "#SETEXECI#00001#00004#", false);
    // Starts at 0 so that an accepted TRUE would show as 255.
    Air_Ejector_Option = 0;
    Host_Route_Text(12, "#SET_AIR_EJECTOR#TRUE#", false);
    EXPECT_EQ(Air_Ejector_Option, 0);
    EXPECT_EQ(Calls, QStringList{"set_PCDI_VRX 12"});
    EXPECT_EQ(Rx_PC_Index, 7);
}

TEST_F(Dispatch, TheCondenserOptionIsTakenForThisStationsModel)
{
    EXPECT_EQ(Keyword_Field_Count("SET_AIR_EJECTOR"), 1);
    for (auto [text, option] : {std::pair{"#SET_AIR_EJECTOR#TRUE#", 255},
                                std::pair{"#SET_AIR_EJECTOR#FALSE#", 0},
                                std::pair{"#SET_AIR_EJECTOR#true#", 0}}) {
        // Starts from the opposite value, 0 before an expected 255 and 255 before an expected 0,
        // so a command that wrote nothing would be noticed. Lower-case true counts as FALSE here,
        // yet the text is still reported as handled.
        Air_Ejector_Option = uint8_t(255 - option);
        EXPECT_TRUE(Dispatch_Text(QString::fromLatin1(text)));
        EXPECT_EQ(Air_Ejector_Option, option) << text;
    }
    // The option lands in a global and makes no model call.
    EXPECT_TRUE(Calls.isEmpty());
}

TEST_F(Dispatch, LeadersUploadIsKeptForItsGroupAndLoadedWhenItServesTheHost)
{
    Networked = -1;
    PC_Group_number[0] = 3; // the host watches group 3
    PC_Group_number[4] = 3;
    PC_Group_number[7] = 3;
    Rebuild_Group_Tables();
    // Indexed by station, holding the group that station leads: station 4 leads group 3.
    ASSERT_EQ(PC_Group_Hosts[4], 3);
    // The replacements keep the length, so the frame stays at 8004 bytes, with its tag in the
    // first four and "_END" in the last four.
    QByteArray frame(8004, 'p');
    frame.replace(0, 4, "SSLO");
    frame.replace(4, 3, "abc");
    frame.replace(8000, 4, "_END");
    Host_Route_Text(6, frame, true);  // uplink 0 of station 4, its leader
    Host_Route_Text(12, frame, true); // a member's frame is not kept
    EXPECT_EQ(R_STRINGS[3], frame);
    // Two frames came in and one load went out: the leader's.
    EXPECT_EQ(Calls, QStringList{"set_R_string_VRX abc"});
    // A leader's commands other than log lines are not executed.
    Calls.clear();
    Host_Route_Text(6, "#SET_PCDI#00012#", false);
    EXPECT_TRUE(Calls.isEmpty());
    R_STRINGS[3].clear();
}

TEST(StatusString, BuiltFromTheTablesAndTakenByAStation)
{
    Reset_Station_State();
    Reset_Group_Tables();
    Reset_Instructor_String_Round();
    Net_Hooks() = Network_Hooks();
    for (auto &r : PC_Run)
        r = -1;
    bool si = true;
    Net_Hooks().SI_Units = [&] { return si; };
    // 186 bytes: the tag, sixteen three-digit groups from offset 4, sixteen run flags from 52,
    // sixteen initialise flags from 68, then 96 digits from 84 that begin with the three-digit
    // snap numbers.
    QByteArray expected = "INST" + QByteArray(48, '0') + QByteArray(16, 'T') + QByteArray(16, 'F')
                          + QByteArray(96, '0') + "TF_END";
    EXPECT_EQ(Build_Instructor_String(), expected);
    PC_Group_number[5] = 2;
    // Station 5's group stands at 4 + 3 * 5 = 19.
    EXPECT_EQ(Build_Instructor_String().mid(19, 3), QByteArray("002"));

    // A station takes it: groups, run flags and units.
    This_PC_number = 5;
    QByteArray text = Build_Instructor_String();
    // Offset 57 is the run flag of station 5, the station taking the string.
    text[53 - 1 + 5] = 'F';
    // Cleared after the string is built, so the group 2 found below can only have come from the
    // text.
    Reset_Group_Tables();
    bool unitsSi = false;
    Net_Hooks().Apply_Units = [&](bool on) { unitsSi = on; };
    Run_Flag_A = Run_Flag_B = 255;
    ASSERT_TRUE(Take_Instructor_String(text));
    EXPECT_EQ(PC_Group_number[5], 2);
    EXPECT_EQ(PC_Run[4], -1);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_TRUE(unitsSi);

    // Texts that are not status strings change nothing.
    QByteArray badGroup = text;
    // Offset 4 is station 0's group, and 16 is one past the highest group, 15.
    badGroup.replace(4, 3, "016");
    QByteArray badDigit = text;
    // Offset 90 lies among the snap digits, where a letter is not allowed.
    badDigit.replace(90, 1, "x");
    for (const QByteArray &bad : {text.left(100), badGroup, badDigit})
        EXPECT_FALSE(Take_Instructor_String(bad));
    // The hooks hold references to locals of this test, so they must be dropped before it returns.
    Net_Hooks() = Network_Hooks();
    Reset_Station_State();
}

TEST(StatusString, ARequestReachesEveryStationOfElevenTicks)
{
    Reset_Group_Tables();
    Reset_Instructor_String_Round();
    for (auto &c : PC_Request_Count)
        c = 0;
    PC_Initialise[3] = -1;
    PC_Load_Snap[4] = 7;
    // 15 connected stations a tick: downlink 2 of each, in station order.
    int carried[2] = {};
    // Fourteen rounds are more than the eleven a request lasts, so the test also sees it stop.
    for (int tick = 0; tick < 14; ++tick) {
        for (int16_t s = 1; s <= 15; ++s) {
            // Downlinks are numbered in threes, so downlink 2 is socket 2 for station 1 and 44 for
            // station 15. With no pause between rounds, the drop from 44 back to 2 marks the next
            // tick.
            const QByteArray text = Instructor_String_For_Socket(int16_t(3 * (s - 1) + 2));
            const bool init = text.at(69 - 1 + 3) == 'T';
            const bool load = text.mid(85 - 1 + 3 * 4, 3) == "007";
            // Station 15 is served last, so counting its strings shows that the request holds to
            // the end of each tick.
            if (s == 15) {
                carried[0] += init;
                carried[1] += load;
            }
        }
    }
    EXPECT_EQ(carried[0], 11);
    EXPECT_EQ(carried[1], 11);
    // Once carried for its eleven ticks, a request is cleared from the instructor's tables.
    EXPECT_EQ(PC_Initialise[3], 0);
    EXPECT_EQ(PC_Load_Snap[4], 0);
}

// The stations connected change between ticks: station 1 only, then station 2
// only. A later tick whose first socket comes after the last one of the tick
// before still gets a string of its own, with the instructor's new tables, and
// its request is counted.
TEST(StatusString, ATickWhoseFirstSocketFollowsTheLastOneBuildsAfresh)
{
    Reset_Group_Tables();
    Reset_Instructor_String_Round();
    for (auto &c : PC_Request_Count)
        c = 0;
    PC_Initialise[0] = -1;
    EXPECT_EQ(Instructor_String_For_Socket(2).mid(4 + 3 * 2, 3), QByteArray("000"));
    EXPECT_EQ(PC_Request_Count[0], 1);

    PC_Group_number[2] = 3; // the instructor moves station 2 between ticks
    QThread::msleep(Tick_Gap_Ms + 50); // the gap itself: a later tick is one this far on
    // Socket 5 is downlink 2 of station 2. It is higher than the previous socket 2, so only the
    // elapsed time can tell that a new tick has begun.
    const QByteArray next = Instructor_String_For_Socket(5);
    EXPECT_EQ(next.mid(4 + 3 * 2, 3), QByteArray("003"));
    EXPECT_EQ(PC_Request_Count[0], 2);
    Reset_Group_Tables();
    Reset_Instructor_String_Round();
    for (auto &c : PC_Request_Count)
        c = 0;
}
