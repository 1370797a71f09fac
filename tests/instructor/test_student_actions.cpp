// The student action window driven by clicks on a student station: entering
// and clearing through the command path and the host's log, the history as
// the model reports the two lists, the lock, and the stand-in's lists.
#include "frm_Student_Actions.h"

#include "test_text_tables_support.h"

#include "Dispatcher.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelRegistry.h"
#include "Screenshots.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Number and blanks take 6 characters, so the two lines are 70 and 71 long: one fills the
// 70-column text field exactly, the other passes it by one.
const QString Text_70 = "124   " + QString(64, 'S');
const QString Text_71 = "125   " + QString(65, 'L');

// Tests drive the window by its widgets and play the model's part through Lists, which fills the
// two action lists by hand. Time comes from the variable now, so waiting for the timer does not
// change the expected times.
class StudentActions : public Entry_Window_Test
{
protected:
    void SetUp() override
    {
        Entry_Window_Test::SetUp();
        // A line in braces opens a type, and the actions below belong to it. Boiler Operations is
        // therefore row 0 of the type list and Lube Oil row 1, which Select relies on.
        Write_Text_File("SteamActionsText.txt",
                        "{Boiler Operations}\r\n"
                        "123   LIGHT STBD BOILER BURNER NO 1\r\n"
                        + Text_70.toLatin1() + "\r\n" + Text_71.toLatin1()
                        + "\r\n"
                          "{Lube Oil}\r\n"
                          "815   START LO PURIFIER\r\n"
                          "*END OF TEXT*\r\n");
    }
    frm_Student_Actions *Open_Actions()
    {
        return Open<frm_Student_Actions>(QStringLiteral("frm_Student_Actions"));
    }
    // Clicks the action's type, then the action.
    void Select(frm_Student_Actions *w, int action)
    {
        Click_Item(w->ActionTypes, action == 815 ? 1 : 0);
        ASSERT_TRUE(Click_Row(w->Description, action)) << action;
    }
    // The lists are used from index 1, and 0 marks a free place. An action in the first list alone
    // is active; one in both has been cleared but not yet dropped.
    static void Lists(std::initializer_list<int16_t> a, std::initializer_list<int16_t> b)
    {
        std::fill(std::begin(Active_Actions_A), std::end(Active_Actions_A), int16_t(0));
        std::fill(std::begin(Active_Actions_B), std::end(Active_Actions_B), int16_t(0));
        std::copy(a.begin(), a.end(), Active_Actions_A + 1);
        std::copy(b.begin(), b.end(), Active_Actions_B + 1);
        // As the model cycle's read-out leaves them.
        Rebuild_Action_Flags();
    }
    // The refresh the window's timer runs each second, run at once.
    static void Refresh(frm_Student_Actions *w, int times = 1)
    {
        while (times-- > 0)
            w->Timer1_Timer();
    }
    static QString Entered(int action, const QString &time)
    {
        // The text is padded to 70 columns and the time to 16. leftJustified does not cut, so a
        // longer text would push the time to the right.
        return Action_Line(action).leftJustified(70, ' ') + time.leftJustified(16, ' ');
    }
    static QString Cleared(int action, const QString &time)
    {
        // A cleared line has its time at column 51, not 71 as an entered one does.
        return (Action_Line(action) + " CLEARED").leftJustified(50, ' ')
               + time.leftJustified(16, ' ');
    }
};

// Entering sends two commands, the action and its log line, but adds nothing to the history
// itself. The line appears once the model reports the action.
TEST_F(StudentActions, EnterSendsTheActionAndItsLogLineToTheHost)
{
    Student_Station("Anna");
    auto *w = Open_Actions();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Student Action Entry");
    EXPECT_EQ(w->Timer1->Interval(), 1000);
    Select(w, 123);
    EXPECT_TRUE(w->EnterCommand->isEnabled());
    EXPECT_FALSE(w->ClearCommand->isEnabled());
    Click(w->EnterCommand);
    EXPECT_EQ(sender.sent,
              (QStringList{"#SET_ACTION#00001#00123#",
                           "#SET_LOG#Action Entered :   123   LIGHT STBD BOILER BURNER NO 1#Anna#"}));
    EXPECT_EQ(w->SelectedAction->text(), QString(50, ' '));
    EXPECT_FALSE(w->EnterCommand->isEnabled());
    EXPECT_FALSE(w->ClearCommand->isEnabled());

    // Listed once the model lists it, with the time of the Enter; once only.
    now = now.addSecs(4);
    Lists({123}, {});
    // Two timer runs, so that the second one proves that an action already listed is not added
    // again.
    ASSERT_TRUE(Wait_For_Timer(w, "Timer1", 2));
    EXPECT_EQ(List_Lines(w->ActiveActionList), QStringList{Entered(123, "09:05:03")});
    EXPECT_EQ(Action_Flags[1][123], 255);
    EXPECT_TRUE(w->ClearAll->isEnabled());

    // Numbers the file does not hold are neither sent nor logged.
    sender.sent.clear();
    // 0 and 816 are not in the text file, whose highest action is 815, and blanks hold no number
    // at all.
    for (const char *typed : {"0", "816", "   "}) {
        Type_Into(w->SelectedAction, typed);
        Click(w->EnterCommand);
    }
    EXPECT_TRUE(sender.sent.isEmpty());
}

// Follows one action through its whole life: entered, cleared, dropped from the model's lists,
// entered again, and finally removed by Clear All.
TEST_F(StudentActions, AClearedActionShowsOnceAndIsDroppedFromBothLists)
{
    Student_Station("Anna");
    auto *w = Open_Actions();
    Select(w, 123);
    Click(w->EnterCommand);
    Lists({123}, {});
    Refresh(w);

    ASSERT_TRUE(Click_Row(w->ActiveActionList, 123));
    // A click in the history copies the first 50 characters of the line into the entry box, which
    // leaves the time out.
    EXPECT_EQ(w->SelectedAction->text(), Entered(123, "09:05:03").left(50));
    EXPECT_TRUE(w->ClearCommand->isEnabled());
    sender.sent.clear();
    Click(w->ClearCommand);
    EXPECT_EQ(sender.sent[0], "#SET_ACTION#00002#00123#");
    EXPECT_TRUE(sender.sent[1].startsWith("#SET_LOG#Student CLEARED Action :  123"));

    now = now.addSecs(30);
    sender.sent.clear();
    // The model reports a cleared action in both lists. On seeing that, the window adds the
    // CLEARED line and asks the host to drop the action with operations 12 and 11.
    Lists({123}, {123});
    Refresh(w);
    // The cleared time is written without leading zeros, 9:5:33, while the entered time has them.
    // It is the time of the refresh, 30 seconds after the Enter.
    EXPECT_EQ(List_Lines(w->ActiveActionList),
              (QStringList{Entered(123, "09:05:03"), Cleared(123, "9:5:33")}));
    EXPECT_EQ(sender.sent, (QStringList{"#SET_ACTION#00012#00123#", "#SET_ACTION#00011#00123#"}));

    Lists({}, {});
    Refresh(w);
    // The history keeps its two lines although the model now lists nothing.
    EXPECT_EQ(w->ActiveActionList->count(), 2);

    // Entered again later: a new line with the new time.
    now = now.addSecs(60);
    Select(w, 123);
    Click(w->EnterCommand);
    Lists({123}, {});
    Refresh(w);
    // 09:05:03 plus 30 and 60 seconds gives 09:06:33. The second entry needs a line of its own,
    // although the first one for action 123 is still shown.
    EXPECT_EQ(List_Lines(w->ActiveActionList).last(), Entered(123, "09:06:33"));
    EXPECT_EQ(w->ActiveActionList->count(), 3);
    Save_Screenshot(w, "frm_Student_Actions_cleared");

    // "Refresh" drops the history; the next refresh lists what stands.
    Click(w->RefreshListCommand);
    EXPECT_EQ(w->ActiveActionList->count(), 0);
    Refresh(w);
    // The time survives the emptied history because it is kept apart from the lines, so the
    // rebuilt line shows the Enter again and not the refresh.
    EXPECT_EQ(List_Lines(w->ActiveActionList), QStringList{Entered(123, "09:06:33")});

    // Clear All: the history is empty at once.
    sender.sent.clear();
    Click(w->ClearAll);
    EXPECT_EQ(w->ActiveActionList->count(), 0);
    // Operation 3 clears everything at once, so its second number names no single action.
    EXPECT_EQ(sender.sent[0], "#SET_ACTION#00003#00001#");
    EXPECT_EQ(sender.sent[1], "#SET_LOG#All Actions Cleared by Student #Anna#");
}

// A text of 70 characters is followed by its time directly, a longer one by one blank and then the
// time.
TEST_F(StudentActions, LongTextsGetTheirTimeAfterOneBlankOrNone)
{
    Instructor_Station();
    auto *w = Open_Actions();
    Action_Time[124] = Action_Time[125] = Action_Time_Field("10:0:0");
    // Action 7 stands last in the model's list but its line comes first, since lines are added in
    // order of action number. No entry time was set for it here, so it shows the clock's time
    // without leading zeros.
    Lists({124, 125, 7}, {});
    Refresh(w);
    const QString time = QString("10:0:0").leftJustified(16, ' ');
    // 7: listed by the model, not by the file: 70 blanks and its time.
    EXPECT_EQ(List_Lines(w->ActiveActionList),
              (QStringList{QString(70, ' ') + QString("9:5:3").leftJustified(16, ' '),
                           Text_70 + time, Text_71 + " " + time}));
    // The line of 70 blanks is known as action 7's: it is not added again.
    Refresh(w, 2);
    EXPECT_EQ(w->ActiveActionList->count(), 3);
}

// The lock takes effect at the next timer run, which disables the three buttons. The handlers
// check it again themselves, so a call that does not come through a button is refused too.
TEST_F(StudentActions, TheLockDisablesTheButtonsAndClicksDoNothing)
{
    Student_Station("Anna");
    auto *w = Open_Actions();
    Lists({123}, {});
    Type_Into(w->SelectedAction, "815");
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_TRUE(w->EnterCommand->isEnabled());
    EXPECT_TRUE(w->ClearAll->isEnabled());

    VRX_logicals[64] = 255;
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_FALSE(w->EnterCommand->isEnabled());
    EXPECT_FALSE(w->ClearCommand->isEnabled());
    EXPECT_FALSE(w->ClearAll->isEnabled());
    // A disabled button takes no clicks, so the handlers are called directly to reach their own
    // check.
    w->EnterCommand_Click();
    w->ClearCommand_Click();
    w->ClearAll_Click();
    EXPECT_EQ(w->SelectedAction->text(), "815");
    EXPECT_EQ(w->ActiveActionList->count(), 1);
    Click_Item(w->ActionTypes, 0);
    // The last argument makes it a double click, which would enter the action if the lock were
    // off.
    ASSERT_TRUE(Click_Row(w->Description, 124, true));
    EXPECT_TRUE(sender.sent.isEmpty());

    // Never on the instructor's station.
    Instructor_PC = -1;
    // The lock is still set here. The instructor's station ignores it.
    Refresh(w);
    EXPECT_TRUE(w->EnterCommand->isEnabled());
}

// A double click also delivers an ordinary click first, yet the action must be sent once. When the
// model already lists the action, a further double click sends nothing.
TEST_F(StudentActions, ADoubleClickEntersAnActionNotEntered)
{
    Student_Station("Anna");
    auto *w = Open_Actions();
    Click_Item(w->ActionTypes, 1);
    ASSERT_TRUE(Click_Row(w->Description, 815, true));
    EXPECT_EQ(sender.sent.filter("#SET_ACTION#").size(), 1);
    EXPECT_EQ(sender.sent[0], "#SET_ACTION#00001#00815#");
    Lists({815}, {});
    Refresh(w);
    sender.sent.clear();
    ASSERT_TRUE(Click_Row(w->Description, 815, true));
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(StudentActions, ABoxTextWithAHashArrivesInTheHostsLogAsOneLine)
{
    Student_Station("Anna");
    auto *w = Open_Actions();
    // The # separates the fields of a command, so one inside the text would split the line and
    // shift the student's name to a later field.
    Type_Into(w->SelectedAction, "123 burner #1 \"lit\"");
    Click(w->EnterCommand);
    const QStringList logs = Sent("#SET_LOG#");
    ASSERT_EQ(logs.size(), 1);

    // The host writes what arrives into its exercise log.
    Networked = 0;
    Instructor_Station();
    EXPECT_TRUE(Dispatch_Text(logs[0]));
    // Both # signs of the text are gone except for the digit behind the first, the quotes are
    // kept, and the sender's name follows in brackets.
    EXPECT_EQ(Log_Lines("Action Entered"),
              QStringList{"09:05:03   Action Entered :  123 burner 1 \"lit\" [Anna]"});
}

// ---- The stand-in model's two lists ---------------------------------------------------

TEST(StandInActions, AClearedActionStandsInBothListsUntilTheWindowDropsIt)
{
    const ModelApi previous = Model();
    QString error;
    ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
        << error.toStdString();
    const ModelApi &m = Model();
    // The model takes its arguments by address, so the lambda's own copies serve as the variables
    // to point to.
    auto op = [&m](int16_t operation, int16_t action) { m.set_ACTION_VRX(&operation, &action); };
    auto read = [&m] {
        // Most tables are passed from index 1, because index 0 is not used in them; STEAM_words is
        // the one passed from 0. The flags are then rebuilt as after a real read-out.
        m.get_integers_VRX(255, State_String, &alarm_INTEGER[1], &elec_alarm_INTEGER[1],
                           &VRX_logicals[1], &Active_Actions_A[1], &Active_Actions_B[1],
                           &Active_Faults[1], &Model_Sound_Integers[1], &Pot_Positions[1],
                           &Packed_Valve_Positions[1], &STEAM_logicals[1], &STEAM_integers[1],
                           &STEAM_words[0]);
        Rebuild_Action_Flags();
    };
    // Empties the model's lists first, so the result does not depend on what an earlier test left
    // in the library.
    op(3, 1);
    op(1, 123);
    op(1, 815);
    op(2, 123);
    op(2, 124); // not entered: stays out of both lists
    read();
    EXPECT_EQ(Action_Flags[1][123], 255);
    EXPECT_EQ(Action_Flags[2][123], 255);
    EXPECT_EQ(Action_Flags[2][124], 0);
    // The pair the window sends after showing a cleared action. Action 815 must stay active
    // through it.
    op(12, 123);
    op(11, 123);
    read();
    EXPECT_EQ(Action_Flags[1][123], 0);
    EXPECT_EQ(Action_Flags[2][123], 0);
    EXPECT_EQ(Action_Flags[1][815], 255);
    // Action 815 is cleared but not dropped when operation 3 comes, so this shows that operation 3
    // empties both lists.
    op(2, 815);
    op(3, 1);
    read();
    EXPECT_EQ(Action_Flags[1][815], 0);
    EXPECT_EQ(Action_Flags[2][815], 0);
    Reset_Action_Tables();
    Set_Model_Api(previous);
}

} // namespace

namespace {

// The flags follow the model's lists at every read-out of the model cycle, on
// a station where the action window was never opened.
TEST(StandInActions, EveryReadOutRebuildsTheFlagsWithoutTheWindow)
{
    const ModelApi previous = Model();
    const Model_Cycle_Hooks savedHooks = Cycle_Hooks();
    QString error;
    ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
        << error.toStdString();
    Reset_Action_Tables();
    Reset_Model_Cycle_State();
    // Connects the rebuilding of the flags to the model cycle. The hooks are global, which is why
    // the old ones were saved above and are put back at the end.
    Install_Action_Hooks();
    // An open window could rebuild the flags itself and hide a missing hook, so the test insists
    // that there is none.
    ASSERT_EQ(Panel("frm_Student_Actions"), nullptr);
    const ModelApi &m = Model();
    auto op = [&m](int16_t operation, int16_t action) { m.set_ACTION_VRX(&operation, &action); };
    op(3, 1);
    op(1, 815);
    Run_Flag_A = Run_Flag_B = 255;
    // Six ticks leave room for the first read-out after the reset. Later changes are expected
    // after a single tick.
    for (int i = 0; i < 6; ++i)
        Model_Cycle_Tick();
    EXPECT_EQ(Action_Flags[1][815], 255);
    EXPECT_EQ(Action_Flags[2][815], 0);
    op(2, 815);
    Model_Cycle_Tick();
    EXPECT_EQ(Action_Flags[2][815], 255);
    op(3, 1);
    Model_Cycle_Tick();
    EXPECT_EQ(Action_Flags[1][815], 0);
    EXPECT_EQ(Action_Flags[2][815], 0);

    Reset_Model_Cycle_State();
    Reset_Action_Tables();
    Cycle_Hooks() = savedHooks;
    Set_Model_Api(previous);
}

} // namespace
