// The fault window driven by clicks on the instructor's station: entering,
// the active list as the model reports faults, clearing, the waiting list
// and its firing by the host's one-second timer, severities, captions.
#include "frm_faults.h"

#include "test_text_tables_support.h"

#include "Dispatcher.h"
#include "FakeModel.h"
#include "Housekeeping.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "PopupControls.h"
#include "Screenshots.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include "UpDown.h"

namespace {

// Drives the window as an instructor would and plays the model's part by writing Active_Faults.
// The window takes up such a report only at a tick of its Timer1, so a test reports first and then
// waits for the timer.
class FaultWindow : public Entry_Window_Test
{
protected:
    frm_faults *Open_Faults()
    {
        // The station's role is set before the window is opened, not after.
        Instructor_Station();
        return Open<frm_faults>(QStringLiteral("frm_faults"));
    }
    // Clicks the fault's type, then the fault in the description list.
    static void Select(frm_faults *w, int fault)
    {
        // The cross reference turns a fault number into its place in the fault file, counted from
        // 1; a place inside a type's First to Last, both included, names the type to click. A
        // failed ASSERT here leaves only this helper, not the test that called it.
        const int index = Fault_Xref[fault];
        ASSERT_GT(index, 0) << fault;
        for (int t = 0; t < Fault_Type_Count; ++t) {
            if (Fault_Type_Range[t].First <= index && index <= Fault_Type_Range[t].Last) {
                Click_Item(w->FaultTypes, t);
                break;
            }
        }
        ASSERT_TRUE(Click_Row(w->Description, fault)) << fault;
    }
    static void Report(std::initializer_list<int16_t> faults)
    {
        // The old report is wiped first, so faults left out of the new one end. Filling begins at
        // slot 1: Report({405, 811}) puts 405 in slot 1 and 811 in slot 2, with zeros after them.
        std::fill(std::begin(Active_Faults), std::end(Active_Faults), int16_t(0));
        int slot = 1;
        for (const int16_t f : faults)
            Active_Faults[slot++] = f;
    }
    static QString Line_Of(int fault, const QString &time)
    {
        // The text is padded to 70 characters, so the time always starts in the same column when
        // the text is shorter than that.
        return Fault_Line(fault).leftJustified(70, ' ') + time;
    }
};

TEST_F(FaultWindow, EnterSendsTheFaultAndTheModelsAnswerListsAndLogsItOnce)
{
    auto *w = Open_Faults();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Fault Entry");
    EXPECT_EQ(w->Timer1->Interval(), 300);
    Select(w, 405);
    EXPECT_EQ(Leading_Number(w->SelectedFault->text()), 405);
    EXPECT_TRUE(w->FaultEnterCommand->isEnabled());
    EXPECT_FALSE(w->FaultClearCommand->isEnabled());
    EXPECT_TRUE(w->Severity_frame->isVisible());
    EXPECT_EQ(w->Severity_frame->title(), "Sticking Valve");
    EXPECT_FALSE(w->Bearing_frame->isVisible());

    // The first field says what to do and the second names the fault: 1 enters 405 here, and 0
    // clears it further down. The box is then filled with 78 blanks, which takes the Enter button
    // and the severity frame away again.
    Click(w->FaultEnterCommand);
    EXPECT_EQ(sender.sent, QStringList{"#SET_FAULT#00001#00405#"});
    EXPECT_EQ(w->SelectedFault->text(), QString(78, ' '));
    EXPECT_FALSE(w->FaultEnterCommand->isEnabled());
    EXPECT_FALSE(w->Severity_frame->isVisible());
    EXPECT_TRUE(Log_Lines("FAULT ENTERED").isEmpty()); // not before the model answers

    // Until now the fault has only been asked for. The list, the flag and the log line all wait
    // for the model to report it.
    Report({405});
    now = now.addSecs(20); // the line keeps the time of the Enter
    ASSERT_TRUE(Wait_For_Timer(w, "Timer1", 2));
    EXPECT_EQ(List_Lines(w->ActiveFaultList), QStringList{Line_Of(405, "09:05:03")});
    EXPECT_EQ(Fault_Active[405], 255);
    EXPECT_EQ(Log_Lines("FAULT ENTERED"),
              QStringList{"09:05:23   INSTUCTOR FAULT ENTERED: " + Fault_Line(405)});
    EXPECT_TRUE(w->ClearAll->isEnabled());

    // Picking the active line: the box takes its first 50 characters.
    ASSERT_TRUE(Click_Row(w->ActiveFaultList, 405));
    // The time begins at column 70, so the 50 characters taken into the box leave it out.
    EXPECT_EQ(w->SelectedFault->text(), Line_Of(405, "09:05:03").left(50));
    EXPECT_FALSE(w->FaultEnterCommand->isEnabled());
    EXPECT_TRUE(w->FaultClearCommand->isEnabled());
    sender.sent.clear();
    Click(w->FaultClearCommand);
    EXPECT_EQ(sender.sent, QStringList{"#SET_FAULT#00000#00405#"});
    // A clear is logged at the click, without waiting for the model, unlike an entry.
    EXPECT_EQ(Log_Lines("Cleared by Instructor").size(), 1);
}

TEST_F(FaultWindow, TheActiveListFollowsTheModelsSetOfFaults)
{
    auto *w = Open_Faults();
    // Stands in for an Enter at this station, which would have noted the time.
    Fault_Time[405] = now;
    Report({405, 811});
    ASSERT_TRUE(Wait_For_Timer(w));
    // 811 was never entered here: it shows midnight.
    EXPECT_EQ(List_Lines(w->ActiveFaultList),
              (QStringList{Line_Of(405, "09:05:03"), Line_Of(811, "00:00:00")}));

    // One of two cleared: rebuilt within two ticks, the one left logged again.
    Report({811});
    ASSERT_TRUE(Wait_For_Timer(w, "Timer1", 2));
    EXPECT_EQ(List_Lines(w->ActiveFaultList), QStringList{Line_Of(811, "00:00:00")});
    // The first line came when 811 was first listed, the second from the rebuild after 405 left.
    EXPECT_EQ(Log_Lines("FAULT ENTERED: 811").size(), 2);
    EXPECT_EQ(Fault_Active[405], 0);

    // One leaves and another enters within one tick: the count stays, the
    // list does not.
    Report({201});
    ASSERT_TRUE(Wait_For_Timer(w, "Timer1", 2));
    EXPECT_EQ(List_Lines(w->ActiveFaultList), QStringList{Line_Of(201, "00:00:00")});

    // A number the file does not hold is active but never listed, and its
    // entry goes back to 0 when it leaves.
    Report({201, 1999});
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(Fault_Active[1999], 255);
    // The one line is 201; the flag set for 1999 adds nothing to the list.
    EXPECT_EQ(w->ActiveFaultList->count(), 1);
    Report({});
    ASSERT_TRUE(Wait_For_Timer(w, "Timer1", 2));
    EXPECT_EQ(Fault_Active[1999], 0);
    EXPECT_EQ(w->ActiveFaultList->count(), 0);
    // With no fault listed there is nothing to clear, so the button is off again.
    EXPECT_FALSE(w->ClearAll->isEnabled());
}

TEST_F(FaultWindow, ADelayedEntryWaitsAndTheArrowsKeepTheDelayInRange)
{
    auto *w = Open_Faults();
    Type_Into(w->FaultScheduleTime, "1.5");
    Select(w, 405);
    Click(w->FaultEnterCommand);
    EXPECT_TRUE(sender.sent.isEmpty());
    ASSERT_EQ(Scheduled_Fault_Count, 1);
    EXPECT_EQ(Scheduled_Faults[1][1], 405);
    // Column 1 holds the fault, column 2 the delay in whole minutes and column 3 the delay in
    // seconds. The 1.5 typed becomes 2 in column 2 but 90 in column 3, and the list's 1 mins 30
    // secs agrees with the seconds.
    EXPECT_EQ(Scheduled_Faults[1][2], 2);
    EXPECT_EQ(Scheduled_Faults[1][3], 90);
    EXPECT_EQ(w->FaultScheduleTime->text(), " 0");
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(List_Lines(w->ScheduledFaultList), QStringList{"405 Scheduled in 1 mins 30 secs"});

    // No fault in the box: nothing waits, and the delay stays for another try.
    Type_Into(w->FaultScheduleTime, "2");
    Click(w->FaultEnterCommand);
    EXPECT_EQ(Scheduled_Fault_Count, 1);
    EXPECT_EQ(w->FaultScheduleTime->text(), "2");

    // An arrow changes the typed number by one and then keeps it within 0 to 300: -4 up is -3 and
    // shows 0, 450 down is 449 and shows 300. The result is written with a leading blank, unlike
    // what was typed.
    const struct {
        const char *typed;
        bool up;
        const char *shown;
    } arrows[] = {{"0", false, " 0"}, {"0", true, " 1"},     {"299", true, " 300"},
                  {"300", true, " 300"}, {"-4", true, " 0"}, {"450", false, " 300"},
                  {"7", false, " 6"}};
    for (const auto &a : arrows) {
        Type_Into(w->FaultScheduleTime, a.typed);
        const QSize size = w->UpDown1->size();
        // The upper half of the control counts up and the lower half down, so the clicks go to a
        // quarter and to three quarters of its height.
        QTest::mouseClick(w->UpDown1, Qt::LeftButton, {},
                          QPoint(size.width() / 2, a.up ? size.height() / 4 : size.height() * 3 / 4));
        EXPECT_EQ(w->FaultScheduleTime->text(), a.shown) << a.typed << (a.up ? " up" : " down");
    }
}

TEST_F(FaultWindow, WaitingRowsFireThroughTheHostsOneSecondTimer)
{
    auto *w = Open_Faults();
    const auto schedule = [&](const char *delay, int fault) {
        Type_Into(w->FaultScheduleTime, delay);
        Select(w, fault);
        Click(w->FaultEnterCommand);
    };
    schedule("0.05", 405); // 3 s
    schedule("0.05", 811); // 3 s, entered later
    // A negative delay is accepted and is due at once. This row was entered last but goes out
    // first.
    schedule("-1", 107);   // fires at the next check
    ASSERT_EQ(Scheduled_Fault_Count, 3);
    Medium_Speed = Applied_Speed = 0; // the one-time re-initialisation has run
    sender.sent.clear();
    QStringList fired;
    for (int s = 0; s < 5; ++s) {
        // Each call stands for one second of the host's timer. What it sent is kept as one entry,
        // with a dash for a tick that sent nothing, so the position in the list is the time.
        Exec_Timer_Tick();
        fired << (sender.sent.isEmpty() ? QStringLiteral("-") : sender.sent.join(' '));
        sender.sent.clear();
    }
    // The two rows of 3 s do not go out together: 405 fires at the third tick and 811 at the
    // fourth. Of rows due at the same time, the one entered first goes first.
    EXPECT_EQ(fired, (QStringList{"#SET_FAULT#00001#00107#", "-", "#SET_FAULT#00001#00405#",
                                  "#SET_FAULT#00001#00811#", "-"}));
    EXPECT_EQ(Log_Lines("INSTRUCTOR SCHEDULED FAULT ENTERED: ").size(), 3);
    // Firing notes the time just as a direct Enter does, so the active list can show it later.
    EXPECT_TRUE(Fault_Time[405].isValid());
}

TEST_F(FaultWindow, ClearingTheWaitingListAndEverything)
{
    auto *w = Open_Faults();
    // The same fault may wait more than once, here after one minute and after two.
    ASSERT_TRUE(Add_Scheduled_Fault(405, 1));
    ASSERT_TRUE(Add_Scheduled_Fault(405, 2));
    Select(w, 405);
    Click(w->Command1);
    ASSERT_EQ(Scheduled_Fault_Count, 1);
    // One click removes one row, the earlier of the two. The other moves up into row 1, which is
    // why its 2 is found there.
    EXPECT_EQ(Scheduled_Faults[1][2], 2);
    EXPECT_EQ(w->SelectedFault->text(), QString(78, ' '));

    Click(w->Command2);
    EXPECT_EQ(Scheduled_Fault_Count, 0);
    // Emptying the waiting list concerns only this station, since the model has not been told of
    // these faults yet.
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(List_Lines(w->ScheduledFaultList), QStringList{"No Scheduled Faults"});

    ASSERT_TRUE(Add_Scheduled_Fault(811, 1));
    Report({405});
    // ClearAll is enabled only while a fault is listed, so the report has to reach the list before
    // the click.
    ASSERT_TRUE(Wait_For_Timer(w));
    Click(w->ClearAll);
    // One command clears every active fault, with 3 as its first field, and the waiting list is
    // emptied along with it.
    EXPECT_EQ(sender.sent, QStringList{"#SET_FAULT#00003#00001#"});
    EXPECT_EQ(Scheduled_Fault_Count, 0);
    EXPECT_EQ(Log_Lines("All Faults Cleared by Instructor ").size(), 1);
}

TEST_F(FaultWindow, FreeTextOfTheBoxReachesTheLogWhole)
{
    auto *w = Open_Faults();
    Type_Into(w->SelectedFault, "405 # \"sticks\" at 40%");
    // Only the number at the start of the box goes into the command. The # in the text therefore
    // cannot add a field to the message, and the log still gets the text as typed, quotes and
    // percent sign included.
    Click(w->FaultClearCommand);
    EXPECT_EQ(sender.sent, QStringList{"#SET_FAULT#00000#00405#"});
    EXPECT_EQ(Log_Lines("Cleared"),
              QStringList{"09:05:03   Fault 405 # \"sticks\" at 40% Cleared by Instructor "});

    // A number outside the file's faults: nothing sent, nothing logged.
    Type_Into(w->SelectedFault, "1117");
    Click(w->FaultClearCommand);
    Click(w->FaultEnterCommand);
    // The one message is still that of the first click.
    EXPECT_EQ(sender.sent.size(), 1);
}

// ---- Severities ------------------------------------------------------------------

class FaultSeverity : public FaultWindow
{
protected:
    void SetUp() override
    {
        FaultWindow::SetUp();
        // Takes the table in force, replaces two of its functions and puts it back, so the other
        // calls still reach the fake and can be counted. Any fault reads 37.6. The bearings are
        // filled from index 0, so bearing n reads 9 + n: bearing 1 is 10 and bearing 3 is 12.
        ModelApi api = Model();
        api.get_FAULT_severity = [](int16_t *, float *s) { *s = 37.6f; };
        api.get_BEARING_severity = [](float *b) {
            for (int i = 0; i < Bearings; ++i)
                b[i] = float(10 + i);
        };
        Set_Model_Api(api);
    }
    // The text expected for one bearing of fault 811: Command(3, "12.000") is
    // "#SET_SEVERITY#00811#00003#12.000#". The value is passed as text, so its three decimals are
    // compared as well.
    static QString Command(int bearing, const char *value)
    {
        return QStringLiteral("#SET_SEVERITY#00811#%1#%2#")
            .arg(bearing, 5, 10, QLatin1Char('0'))
            .arg(QString::fromLatin1(value));
    }
    // As a member it is built before SetUp() runs and lasts until the test is over.
    FakeModel fake;
};

TEST_F(FaultSeverity, TheBearingFaultShowsBothFramesAndSendsEveryBearing)
{
    auto *w = Open_Faults();
    Select(w, 811);
    EXPECT_TRUE(w->Severity_frame->isVisible());
    EXPECT_TRUE(w->Bearing_frame->isVisible());
    EXPECT_EQ(w->Severity_frame->title(), "Fault Severity");
    // The model's 37.6 is rounded to 38 for the label and the slider, and each arrow key then
    // moves it by one.
    EXPECT_EQ(w->Severity_label->text(), "Fault Severity = 38%");
    EXPECT_EQ(w->Severity_scroll->value(), 38);
    EXPECT_EQ(w->Bearing_severity_lbl[1]->text(), "10%");
    EXPECT_EQ(w->List_lbl[1]->text(), "1. HP Turbine Fwd  ");
    EXPECT_EQ(fake.Count("set_FAULT_severity"), 0); // selecting sets nothing

    // No bearing selected: the bearings go out unchanged.
    QTest::keyClick(w->Severity_scroll, Qt::Key_Right);
    EXPECT_EQ(w->Severity_label->text(), "Fault Severity = 39%");
    EXPECT_EQ(fake.Count("set_FAULT_severity"), 1);
    EXPECT_EQ(fake.Count("set_BEARING_severity"), 1);
    // One message for the fault itself, with bearing 0, and one for each of the 25 bearings.
    // sent[n] is therefore the message for bearing n.
    ASSERT_EQ(Sent("#SET_SEVERITY#").size(), 26);
    EXPECT_EQ(sender.sent[0], "#SET_SEVERITY#00811#00000#39.000#");
    EXPECT_EQ(sender.sent[3], Command(3, "12.000"));

    // Bearing 3 selected: it takes the slider's value and blinks.
    Click(w->Bearing_severity_lbl[3]);
    sender.sent.clear();
    QTest::keyClick(w->Severity_scroll, Qt::Key_Right);
    EXPECT_EQ(w->Bearing_severity_lbl[3]->text(), "40%");
    EXPECT_EQ(sender.sent[3], Command(3, "40.000"));
    // The neighbour keeps the model's 13, so only the selected bearing follows the slider.
    EXPECT_EQ(sender.sent[4], Command(4, "13.000"));
    // What the instructor sees meanwhile: a fault standing, one waiting.
    Fault_Time[405] = now;
    Report({405});
    ASSERT_TRUE(Add_Scheduled_Fault(603, 4.5));
    // The colour is read on both sides of one timer wait. Either phase may come first, so the
    // checks ask only that it changed and that one of the two was red.
    const int32_t before = Get_ForeColor(w->Bearing_severity_lbl[3]);
    ASSERT_TRUE(Wait_For_Timer(w));
    const int32_t after = Get_ForeColor(w->Bearing_severity_lbl[3]);
    EXPECT_NE(before, after);
    EXPECT_TRUE(before == RGB(255, 0, 0) || after == RGB(255, 0, 0));
    EXPECT_NE(Get_ForeColor(w->Bearing_severity_lbl[4]), RGB(255, 0, 0));
    Save_Screenshot(w, "frm_faults_811");

    // A fault without a severity hides both frames.
    Select(w, 101);
    EXPECT_FALSE(w->Severity_frame->isVisible());
    EXPECT_FALSE(w->Bearing_frame->isVisible());
}

TEST_F(FaultSeverity, OnTheModelStationTheSeverityGoesStraightToTheModel)
{
    auto *w = Open_Faults();
    // With this flag set the window calls the model's function itself. A message as well would set
    // the value twice, so none may go out.
    I_am_running_model = -1;
    Select(w, 321);
    QTest::keyClick(w->Severity_scroll, Qt::Key_Left);
    EXPECT_EQ(w->Severity_label->text(), "Valve Sticking point  = 37%");
    EXPECT_EQ(fake.Count("set_FAULT_severity"), 1);
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST(SeverityCommand, TheGroupsModelTakesItAndStudentsMayNotSendIt)
{
    // A student station may not send the keyword, which always carries three fields: the fault,
    // the bearing and the value.
    EXPECT_FALSE(Student_May_Send("SET_SEVERITY"));
    EXPECT_EQ(Keyword_Field_Count("SET_SEVERITY"), 3);

    FakeModel fake;
    // The lambdas below capture nothing, so what they record has to be static. The array has 26
    // places because the setter copies the 25 values to index 1 onwards, which lets bearing 25 be
    // read as bearings[25].
    static float bearings[26];
    static std::vector<std::pair<int, float>> faults;
    faults.clear();
    ModelApi api = Model();
    api.set_FAULT_severity = [](int16_t *f, float *s) { faults.emplace_back(*f, *s); };
    api.get_BEARING_severity = [](float *b) { std::fill(b, b + 25, 5.0f); };
    api.set_BEARING_severity = [](float *b) { std::copy(b, b + 25, bearings + 1); };
    Set_Model_Api(api);
    // Bearing 0 means the fault's own severity, so this goes to the fault setter.
    EXPECT_TRUE(Dispatch_Text("#SET_SEVERITY#00405#00000#62.500#"));
    EXPECT_EQ(faults, (std::vector<std::pair<int, float>>{{405, 62.5f}}));
    // The model takes its bearings only as a whole set, so the 25 are read, one is changed and all
    // are written back. Bearing 24 therefore keeps the 5 that the getter gave.
    EXPECT_TRUE(Dispatch_Text("#SET_SEVERITY#00811#00025#70.000#"));
    EXPECT_FLOAT_EQ(bearings[25], 70.0f);
    EXPECT_FLOAT_EQ(bearings[24], 5.0f);
    // Bearing 26 is past the last one and the command is refused.
    EXPECT_FALSE(Dispatch_Text("#SET_SEVERITY#00811#00026#70.000#"));
    EXPECT_EQ(faults.size(), 1u);
}

// ---- Captions and files -------------------------------------------------------------

TEST_F(FaultWindow, AShortCaptionFileLeavesTheLaterCaptionsEmpty)
{
    // Captions are taken from the file line by line. The fifth, Remove, serves two buttons,
    // FaultClearCommand and Command1, and the captions that would follow it come out empty.
    Write_Text_File("Faults.txt", "Faults\r\nPicked\r\nWaiting\r\nAt\r\nRemove\r\n");
    auto *w = Open_Faults();
    EXPECT_EQ(w->windowTitle(), "Faults");
    EXPECT_EQ(w->Label4->text(), "Picked");
    EXPECT_EQ(w->FaultClearCommand->text(), "Remove");
    EXPECT_EQ(w->Command1->text(), "Remove");
    for (QWidget *c : std::initializer_list<QWidget *>{w->Label1, w->Label2, w->Label9, w->Label8})
        EXPECT_EQ(qobject_cast<QLabel *>(c)->text(), "") << c->objectName().toStdString();
    for (QPushButton *b : {w->ClearAll, w->Command2, w->Cancel, w->FaultEnterCommand})
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    // This label keeps a text of its own although the file has run out.
    EXPECT_EQ(w->Label5->text(), "Faults Entered");
}

TEST_F(FaultWindow, MissingFilesLeaveTheDesignCaptionsAndEmptyLists)
{
    // The files are removed before the window opens, because opening it is what reads them and
    // raises a message for each one missing, captions first.
    QFile::remove(install.installDir() + "/text/E_Faults.txt");
    QFile::remove(install.installDir() + "/text/E_SteamFaultText.txt");
    auto *w = Open_Faults();
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, "The file E_Faults.txt is missing or corrupt");
    EXPECT_EQ(boxes.boxes[1].text, "The file E_SteamFaultText.txt is missing or corrupt");
    EXPECT_EQ(w->windowTitle(), "Fault Entry");
    EXPECT_EQ(w->Cancel->text(), "OK");
    EXPECT_EQ(w->FaultTypes->count(), 0);
    // Without the fault file no number is known, so even 405 typed by hand is not sent.
    Type_Into(w->SelectedFault, "405");
    Click(w->FaultEnterCommand);
    EXPECT_TRUE(sender.sent.isEmpty());
}

} // namespace
