// The alarm log window and its file: what is logged when, the line format,
// "Clear Log", and what a reopened window shows.
#include "Alarm_LOG.h"
#include "Alarm_Station.h"
#include "PanelManagement.h"
#include "Screenshots.h"
#include "VB.h"
#include "Waits.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Each test runs a simulated plant through the base station: Fault sets or clears an alarm's
// cause, Tick carries it into the active alarm list, and a log tick, from the window's timer or a
// direct Log_Tick call, writes what is new to both List1 and the file. The order Fault, Tick, log
// tick matters, because the log sees only what Tick has listed.
class AlarmLog : public Alarm_Station
{
protected:
    static Alarm_LOG *Open() { return Alarm_Station::Open<Alarm_LOG>("Alarm_LOG"); }

    // A failed open gives a marker text instead of empty bytes, so it can't pass for an empty file
    // and shows up in the failure message.
    static QByteArray File_Bytes()
    {
        QFile f(Alarm_Log_File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // The alarm numbers of the logged lines, in order.
    static QList<int> Logged(const QStringList &rows)
    {
        // A line is an eight-character time, two spaces and a three-digit number, so the number
        // starts at column 10: "11:22:33  009   ..." gives 9. Rows of 13 characters or fewer, such
        // as the blank first line, are skipped.
        QList<int> numbers;
        for (const QString &row : rows) {
            if (row.size() > 13)
                numbers << row.mid(10, 3).toInt();
        }
        return numbers;
    }
};

} // namespace

TEST_F(AlarmLog, AnAlarmIsLoggedOnceForEachRise)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w->List1), QStringList{QString()}); // the file's blank line
    Fault(3, true);
    Tick();
    ASSERT_TRUE(Wait_For_Timer(w));
    ASSERT_TRUE(Wait_For_Timer(w)); // standing on: not logged again
    Fault(3, false);                // gone, not accepted: still listed
    Tick();
    ASSERT_TRUE(Wait_For_Timer(w));
    Fault(3, true);
    Tick();
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(Logged(Rows(w->List1)), (QList<int>{3, 3}));
    const QList<QByteArray> lines = File_Bytes().split('\n');
    ASSERT_EQ(lines.size(), 4); // " ", two alarms, nothing after the last CR LF
    EXPECT_EQ(lines[0], QByteArray(" \r"));
    // Only the time is compared here. Row 0 is the blank line, so row 1 and lines[1] are the same
    // alarm.
    EXPECT_EQ(lines[1].left(8), Rows(w->List1)[1].left(8).toLatin1());
    EXPECT_TRUE(lines[2].endsWith("\r"));
}

TEST_F(AlarmLog, AnAlarmAcceptedWhileStandingIsLoggedAgainWhenItReturns)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    Fault(3, true);
    Tick();
    w->Log_Tick();
    int16_t accept = 93;
    Send_PC_Digital_Input(accept); // accepted while present
    Tick();
    Fault(3, false); // clears and leaves the list within one log tick
    Tick();
    // Alarm 3 must really have left the list here, or the next rise would not be a new entry.
    EXPECT_EQ(alarm_IN_LIST[3], 0);
    Fault(3, true);
    Tick();
    // No log tick ran while alarm 3 was off the list, so the second line proves that the log
    // doesn't depend on catching the gap itself.
    w->Log_Tick();
    EXPECT_EQ(Logged(Rows(w->List1)), (QList<int>{3, 3}));
}

TEST_F(AlarmLog, AlarmsRisingTogetherAreLoggedHighestFirstWithOneTime)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    // The faults are raised out of numerical order, so 9, 3, 1 below can't come from the order of
    // raising.
    for (int16_t f : {1, 9, 3})
        Fault(f, true);
    Tick();
    // Set after Tick, so the rows must carry the time that stands when Log_Tick runs, not the one
    // at listing.
    Current_Time_Text = QStringLiteral("11:22:33");
    w->Log_Tick();
    const QStringList rows = Rows(w->List1).mid(1);
    EXPECT_EQ(Logged(rows), (QList<int>{9, 3, 1}));
    for (const QString &row : rows)
        EXPECT_TRUE(row.startsWith(QLatin1String("11:22:33  "))) << row.toStdString();
}

TEST_F(AlarmLog, LimitsAreLoggedInSIWithPressuresInBar)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    for (int16_t f : {1, 2, 3, 21})
        Fault(f, true);
    Tick();
    SI_Units = -1;
    Press_Factor = 0.1f; // the display shows MPa; the log still writes bar
    Current_Time_Text = QStringLiteral("08:00:00");
    w->Log_Tick();
    // Builds an expected row from the description in the table; only the limit text is spelled
    // out.
    const auto line = [](int n, const char *limit) {
        return QStringLiteral("08:00:00  ") + Format(n, QStringLiteral("000")) + "   "
               + Alarm_Description(int16_t(n)) + QString::fromLatin1(limit);
    };
    // The unit keeps its four-character field, hence the trailing blanks after "%" and "bar".
    // Alarm 21 shows a low limit, and alarm 2 has no limit text.
    EXPECT_EQ(Rows(w->List1).mid(1), (QStringList{line(21, "  <1.5 %   "), line(3, "  >135.0 degC"),
                                                   line(2, ""), line(1, "  >30.0 bar ")}));
    EXPECT_EQ(File_Bytes(), (" \r\n" + Rows(w->List1).mid(1).join("\r\n") + "\r\n").toLatin1());
    Save_Screenshot(w, "Alarm_LOG");
}

TEST_F(AlarmLog, ClearLogEmptiesTheFileAndLogsNothingStillPresent)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    Fault(3, true);
    Tick();
    w->Log_Tick();
    ASSERT_EQ(w->List1->count(), 2);
    QTest::mouseClick(w->Clear_Log_cmd, Qt::LeftButton);
    // The window drops even the blank row, while the file keeps one blank line.
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(File_Bytes(), QByteArray(" \r\n"));
    // Alarm 3 still stands, so this tick and log tick would bring its line back if clearing made
    // the log forget what it had logged.
    Tick();
    w->Log_Tick();
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(File_Bytes(), QByteArray(" \r\n"));
    // The file is open for appending again.
    Fault(1, true);
    Tick();
    w->Log_Tick();
    EXPECT_EQ(Logged(QString::fromLatin1(File_Bytes()).split("\r\n")), (QList<int>{1}));
}

TEST_F(AlarmLog, AReopenedWindowShowsTheEarlierLinesOneRowALine)
{
    Start_Plant();
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    Fault(3, true);
    Tick();
    w->Log_Tick();
    const QStringList before = Rows(w->List1);
    QTest::mouseClick(w->Exit_cmd, Qt::LeftButton);
    ASSERT_EQ(Panel(QStringLiteral("Alarm_LOG")), nullptr);
    // Runs the pending deferred deletes now, so the old window is destroyed before the file is
    // changed and a new window opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A line that holds a comma stays one row.
    QFile f(Alarm_Log_File());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("12:00:00  039   Service Air, 70 psi Line Press Low\r\n");
    f.close();

    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w->List1),
              before + QStringList{"12:00:00  039   Service Air, 70 psi Line Press Low"});
    // Still present and logged before: not logged again.
    w->Log_Tick();
    EXPECT_EQ(w->List1->count(), before.size() + 1);
}

TEST_F(AlarmLog, AnUnreadableFileIsReportedAndTheWindowOpens)
{
    // The file has to go before the window opens, since the window reads it while opening.
    ASSERT_TRUE(QFile::remove(Alarm_Log_File()));
    Alarm_LOG *w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("There was an error reading Alarm_Log.txt\n"
                                                  "Ensure this file is correct before proceeding"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Initialization Error"));
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    // With nothing read there is not even the blank row.
    EXPECT_EQ(w->List1->count(), 0);
}
