// The command path: text commands on a station that runs no model, library
// calls on one that does, and the logging of push buttons.
#include "CommandPath.h"
#include "CommandSender.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "StationState.h"

#include "FakeModel.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <QObject>
#include <QRegularExpression>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks where the Send_ calls go: to the model library on a station that runs the model, and out
// as text on one that does not. Set_Role() writes a Station_Role into the globals that describe
// the station, FakeModel records the library calls and RecordingSender the texts. One table of
// cases serves both directions, so a command's exact text and its library call stand side by side.
// The remaining tests cover the logging of push buttons, the control station check and the copying
// of valve properties.
struct Station_Role {
    int16_t number;
    // -1 stands for yes and 0 for no, here and in the two fields below.
    int16_t runsModel;
    int16_t leads;
    int16_t instructor;
};

// Sets all four globals together, so that nothing of an earlier role is left over.
void Set_Role(const Station_Role &role)
{
    This_PC_number = role.number;
    I_am_running_model = role.runsModel;
    I_AM_A_CLIENT_HOSTING = role.leads;
    Instructor_PC = role.instructor;
}

constexpr Station_Role Host_In_Group_0{0, -1, 0, -1};
constexpr Station_Role Student_Not_Leading{3, 0, 0, 0};

class CommandPath : public ::testing::Test
{
protected:
    // Also called by hand between the cases of the table, to clear the arrays that a case has
    // filled. It leaves the role alone, so a role set before the loop holds for all the cases.
    void SetUp() override
    {
        Reset_Exercise_Log();
        Log_User_Name = "Anna";
        for (float &f : Fuel_Analysis)
            f = 0;
        for (int16_t &c : Plot_Channels)
            c = 0;
    }
    void TearDown() override
    {
        Reset_Exercise_Log();
        // The role lives in globals that outlast the fixture.
        Set_Role({0, 0, 0, 0});
        Log_User_Name.clear();
    }

    TempInstall install;
    RecordingSender sender;
};

struct Text_Case {
    const char *name;
    // Runs inside the test, so it sees the role and the arrays of that moment and not those at
    // program start.
    std::function<void()> send;
    const char *text;
    const char *operation; // the library call on a station that runs a model
};

// Whole numbers are padded to five digits, with a minus sign in front: 12 becomes 00012 and -5
// becomes -00005. Reals get three decimals, so 1234.5678 becomes 1234.568. A logical is TRUE for
// 255 and for 7 alike. The plot channels are the exception and go out unpadded.
const Text_Case Text_Cases[] = {
    {"DI true", [] { Send_DI(12, 255); }, "#setDI#00012#TRUE#", "set_DI_VRX"},
    {"DI false", [] { Send_DI(12, 0); }, "#setDI#00012#FALSE#", "set_DI_VRX"},
    {"logical", [] { Send_STEAM_Logical(195, 7); }, "#setSTEAMlogicals#00195#TRUE#",
     "set_STEAM_logicals"},
    {"AI", [] { Send_AI(3, 200); }, "#setAI#00003#00200#", "set_AI_VRX"},
    {"AO negative", [] { Send_AO(2, -5); }, "#setAOVRX#00002#-00005#", "set_AO_VRX"},
    {"VSCROLL", [] { Send_VSCROLL(41, 12345); }, "#setVSCROLL#00041#12345#", "set_VSCROLL"},
    {"controller var", [] { Send_Controller_Var(9, 50); }, "#SET_CV#00009#00050#",
     "set_CONTROLLER_VARS"},
    {"PID constant", [] { Send_PID_Constant(2, 0.0f, 7); }, "#SET_PID_constant#00002#0.000#00007#",
     "set_CONTROLLER_PID_constants"},
    {"PID constant real", [] { Send_PID_Constant(1, 1234.5678f, 3); },
     "#SET_PID_constant#00001#1234.568#00003#", "set_CONTROLLER_PID_constants"},
    {"EXECI", [] { Send_EXECI(4, 1); }, "#SETEXECI#00004#00001#", "set_EXECI_VRX"},
    {"HILO", [] { Send_HILO(7, 12.5f); }, "#SET_HILO#00007#12.500#", "set_HILO_VRX"},
    {"fault clear all", [] { Send_Fault(3, 1); }, "#SET_FAULT#00003#00001#", "set_FAULT_VRX"},
    {"action", [] { Send_Action(1, 40); }, "#SET_ACTION#00001#00040#", "set_ACTION_VRX"},
    {"fuel",
     [] {
         // Element 0 is not sent. The other six go out in tenths: 85.3 becomes 00853 and 0.2
         // becomes 00002.
         const float analysis[] = {0, 85.3f, 12, 1, 0.5f, 1, 0.2f};
         std::copy(std::begin(analysis), std::end(analysis), Fuel_Analysis);
         Send_Fuel();
     },
     "#SETFUEL#00853#00120#00010#00005#00010#00002#", "set_FUEL"},
    {"fuel halves to even",
     [] {
         // In tenths these are 2.5, 7.5 and 0.5, which round to the even neighbours 2, 8 and 0.
         const float analysis[] = {0, 0.25f, 0.75f, 0.05f, 0, 0, 0};
         std::copy(std::begin(analysis), std::end(analysis), Fuel_Analysis);
         Send_Fuel();
     },
     "#SETFUEL#00002#00008#00000#00000#00000#00000#", "set_FUEL"},
    {"plot channels",
     [] {
         for (int i = 1; i <= 8; ++i)
             Plot_Channels[i] = int16_t(i);
         Send_Plot_Channels();
     },
     "#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7# 8#", "set_plot_channels_VRX"},
    {"plot channels free and negative",
     [] {
         // A blank stands where the minus sign would go, hence "# 612" but "#-3". The zeros of the
         // other channels rely on SetUp() having cleared what the case before filled in.
         Plot_Channels[1] = 612;
         Plot_Channels[2] = -3;
         Send_Plot_Channels();
     },
     "#SET_PLOT_CHANNELS# 612#-3# 0# 0# 0# 0# 0# 0#", "set_plot_channels_VRX"},
};

TEST_F(CommandPath, StationWithoutModelSendsExactTexts)
{
    Set_Role(Student_Not_Leading);
    // Installed although this station should not use it, so that a stray library call is caught by
    // the check after the loop.
    FakeModel model;
    for (const Text_Case &c : Text_Cases) {
        SetUp();
        sender.sent.clear();
        c.send();
        // Joined, so that a second message from the same call would show up as a mismatch too.
        EXPECT_EQ(sender.sent.join('|').toStdString(), c.text) << c.name;
        EXPECT_EQ(Tx_Message.toStdString(), c.text) << c.name;
    }
    EXPECT_TRUE(model.calls.isEmpty()) << model.calls.join(',').toStdString();
}

TEST_F(CommandPath, StationRunningModelCallsLibraryAndSendsNothing)
{
    Set_Role(Host_In_Group_0);
    for (const Text_Case &c : Text_Cases) {
        SetUp();
        // A new one for each case, so its list holds the calls of that case alone.
        FakeModel model;
        c.send();
        EXPECT_EQ(model.calls, QStringList{c.operation}) << c.name;
    }
    // The sender is not cleared inside the loop, so this one check covers all the cases.
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(CommandPath, LibraryReceivesTheCallersNumbers)
{
    Set_Role(Host_In_Group_0);
    FakeModel model;
    Send_DI(12, 255);
    Send_AI(7, 99);
    ASSERT_EQ(model.di.size(), 1u);
    // The 255 arrives as it was given, not reduced to a truth value.
    EXPECT_EQ(model.di[0], std::make_pair(int16_t(12), 255));
    ASSERT_EQ(model.ai.size(), 1u);
    EXPECT_EQ(model.ai[0], std::make_pair(int16_t(7), 99));
}

TEST_F(CommandPath, EachCallFollowsTheRoleOfThatMoment)
{
    FakeModel model;
    Set_Role(Student_Not_Leading);
    Send_DI(12, 255);
    Set_Role({3, -1, -1, 0}); // the instructor made station 3 a group leader
    Send_DI(12, 255);
    Set_Role(Student_Not_Leading);
    Send_DI(12, 0);
    // The second of the three calls is absent here, as it went to the library and is counted
    // below.
    EXPECT_EQ(sender.sent, (QStringList{"#setDI#00012#TRUE#", "#setDI#00012#FALSE#"}));
    EXPECT_EQ(model.Count("set_DI_VRX"), 1);
}

QStringList Logged_Lines()
{
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Load_Log_Text(Log_Path + Log_File_Name));
    QStringList lines = Log_View_Text.mid(1).split('\n');
    lines.removeLast(); // the text ends in the last line's line feed
    return lines;
}

TEST_F(CommandPath, PushButtonOnModelStationPressesAndLogsKind4)
{
    Set_Role(Host_In_Group_0);
    // Opened before the press, so that the session log can take the line read back below.
    Open_Session_Log();
    FakeModel model;
    Send_PC_Digital_Input(4402);
    ASSERT_EQ(model.pcdi.size(), 1u);
    EXPECT_EQ(model.pcdi[0], std::make_pair(int16_t(4402), 1));
    EXPECT_TRUE(sender.sent.isEmpty());
    const QStringList lines = Logged_Lines();
    // Stops the test here on an empty list, on which last() must not be called.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d   Bridge Request \(Bridge\) \[Anna\]$)")
                    .match(lines.last())
                    .hasMatch())
        << lines.last().toStdString();
}

TEST_F(CommandPath, PushButtonOnStudentStationSendsCommandThenLogLine)
{
    Set_Role(Student_Not_Leading);
    Send_PC_Digital_Input(4401);
    // The list fixes the order as well: first the command, then the log line, which this station
    // sends as a text of its own.
    EXPECT_EQ(sender.sent,
              (QStringList{"#SET_PCDI#04401#", "#SET_LOG#Transfer Request (Bridge)#Anna#"}));
}

TEST_F(CommandPath, ControlStationCheck)
{
    // Equal numbers set the flag to -1. Unequal ones leave it as it was: with 2 and 3, a 0 stays 0
    // and a -1 stays -1.
    const struct {
        int16_t control, me, before, after;
    } cases[] = {{3, 3, 0, -1}, {0, 0, 0, -1}, {2, 3, 0, 0}, {2, 3, -1, -1}};
    for (const auto &c : cases) {
        Control_PC_Number = c.control;
        This_PC_number = c.me;
        Control_PC_OK = c.before;
        Check_Control_PC();
        EXPECT_EQ(Control_PC_OK, c.after) << c.control << " " << c.me;
    }
    // TearDown() does not reset the two control globals, so the test puts them back itself.
    Control_PC_Number = 0;
    This_PC_number = 0;
    Control_PC_OK = 0;
}

TEST_F(CommandPath, CopyValvePropertiesMirrorsOneSymbolOnAnother)
{
    // Parent and owner of the valves, which are deleted along with it.
    QObject form;
    auto makeValve = [&form](int index) {
        auto *valve = new QObject(&form);
        // All three share this name, so the index property is what tells them apart.
        valve->setObjectName("valve");
        valve->setProperty("index", index);
        return valve;
    };
    QObject *v4 = makeValve(4);
    QObject *v9 = makeValve(9);
    // A bystander: neither source nor target, it must come out without the colours.
    QObject *v5 = makeValve(5);
    v4->setProperty("OpenTopLeft", true);
    v4->setProperty("OpenBtmRight", false);
    v4->setProperty("ColourOpen", 0x00FF00);
    v4->setProperty("ColourClosed", 0x0000FF);
    v4->setProperty("Other", 1);

    Copy_Valve_Properties(&form, 4, 9);
    for (const char *name : {"OpenTopLeft", "OpenBtmRight", "ColourOpen", "ColourClosed"})
        EXPECT_EQ(v9->property(name), v4->property(name)) << name;
    // property() gives an invalid QVariant for a name that was never set, so this shows that
    // "Other" was not copied.
    EXPECT_FALSE(v9->property("Other").isValid());
    EXPECT_FALSE(v5->property("ColourOpen").isValid());

    Copy_Valve_Properties(&form, 4, 77); // no such symbol: nothing happens
    Copy_Valve_Properties(nullptr, 4, 9);
}

} // namespace
