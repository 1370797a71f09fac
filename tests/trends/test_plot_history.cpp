// The plotter's history files: name, folder and layout of a record, loading a
// file back, the files that cannot be loaded, and the day browser.
#include "Trend_Fixture.h"

#include "VB.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class PlotHistory : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        // The recorder hook is shared and outlives a test. The write failure test puts in a lambda
        // that refers to its own local variable, which must not be called after that test, so a
        // leftover hook is removed before the window opens.
        GraphFrm::History_Recorder() = nullptr;
        g = Open();
        ASSERT_TRUE(g);
        today = Plots() + "/" + GraphFrm::Medium_Date(QDate::currentDate());
    }
    QString Plots() const { return Paths::Install_File("Plots"); }
    QStringList Files(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // A plot of three pens over 240 points, option "4minutes", ending 10:23:45.
    void Fill_Plot(const QString &title)
    {
        g->Title_Text->setText(title);
        g->Points_Per_Pen = 240;
        g->Channels_In_Use = 3;
        g->Plot_Time_option[1]->setChecked(true);
        // All eight pens are filled though three are in use, so a record that writes too many pens
        // shows. The tens give the pen and the units p % 7, from 0 to 6: pen 2 point 1 is 20 + 1 =
        // 21.
        for (int n = 1; n <= 8; ++n)
            for (int p = 1; p <= 240; ++p)
                g->Plot_Buffer[p][n] = static_cast<int16_t>(n * 10 + p % 7);
        Set_Captions(g, {"Drum level", "Drum pressure", "Ship speed", "Not Allocated"});
        g->Last_Sample_Time = QTime(10, 23, 45);
    }
    static void Write(const QString &path, const QStringList &lines)
    {
        ASSERT_TRUE(Write_Latin1_Lines(path, lines));
    }
    // Builds the lines of a record: 4 of header, 8 captions, the option at index 12, then from
    // index 13 the samples pen after pen, and the time last. With 0 points or -1 pens the sample
    // loop does not run, so such a file has no samples between option and time.
    QStringList Plot_File(int points, int pens, int option, const QString &end = "#12:00:00#")
    {
        QStringList l{"\"Loaded\"", "\"15-Dec-26\"", QString::number(points), QString::number(pens)};
        for (int i = 1; i <= 8; ++i)
            l << QString("\"Pen %1\"").arg(i);
        l << QString::number(option);
        for (int k = 0; k < points * pens; ++k)
            l << QString::number(k % 100);
        l << end;
        return l;
    }

    GraphFrm *g = nullptr;
    QString today;
};

TEST_F(PlotHistory, RecordNamesTheFileByTitleAndTimeInTodaysFolder)
{
    Fill_Plot("Run/1");
    g->Record_History();
    // A slash in the title is turned into a blank and accepted, unlike the characters below.
    ASSERT_EQ(Files(today), QStringList{"Run 1 10 23 45"});
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(g->File_List->count(), 0); // the list shows the day chosen at load

    const QString bad[] = {"a*b", "why?", "back\\slash", "pipe|", "quo\"te", "<x>", QString("tab\tx")};
    for (const QString &title : bad) {
        boxes.boxes.clear();
        g->Title_Text->setText(title);
        g->Record_History();
        ASSERT_EQ(boxes.boxes.size(), 1) << title.toStdString();
        EXPECT_EQ(boxes.boxes[0].title, "File Error");
        EXPECT_EQ(boxes.boxes[0].text, "Bad characters in the Title,\r\nplease retry with a better Title.");
    }
    EXPECT_EQ(Files(today).size(), 1);
    EXPECT_EQ(QDir(Plots()).entryList(QDir::Files).filter("10 23 45").size(), 0);
}

TEST_F(PlotHistory, AWriteFailureNamesTheFileAndTheRecordStillCounts)
{
    // A file where today's folder should be: the folder cannot be made.
    QDir(today).removeRecursively();
    Write(today, {"in the way"});
    Fill_Plot("Blocked");
    int observed = 0;
    GraphFrm::History_Recorder() = [&observed](GraphFrm &) { ++observed; };
    g->Record_History();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "File Error");
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("The plot could not be recorded: "));
    EXPECT_TRUE(boxes.boxes[0].text.contains("Blocked 10 23 45"));
    EXPECT_EQ(observed, 1);
    // The name has to be free again before today's folder can be made.
    QFile::remove(today);
}

TEST_F(PlotHistory, ThreePensOf240PointsWriteTheLayoutAndLoadBack)
{
    Fill_Plot("Trial");
    g->Record_History();
    QFile f(today + "/Trial 10 23 45");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // 13 lines before the samples, 3 x 240 = 720 samples and the time make 734. As many line feeds
    // as pairs means none stands without its carriage return; the file is opened without
    // QIODevice::Text, which would hide the difference.
    EXPECT_EQ(bytes.count("\r\n"), 734);
    EXPECT_EQ(bytes.count('\n'), 734);
    const QStringList l = Split_Lines(QString::fromLatin1(bytes));
    ASSERT_EQ(l.size(), 734);
    EXPECT_EQ(l[0], "\"Trial\"");
    EXPECT_EQ(l[1], "\"" + GraphFrm::Medium_Date(QDate::currentDate()) + "\"");
    EXPECT_EQ(l[2], "240");
    EXPECT_EQ(l[3], "3");
    EXPECT_EQ(l[4], "\"Drum level\"");
    EXPECT_EQ(l[7], "\"Not Allocated\"");
    EXPECT_EQ(l[11], "\"Label2\"");
    EXPECT_EQ(l[12], "1");
    EXPECT_EQ(l[13], QString::number(10 + 1 % 7));      // pen 1 point 1
    EXPECT_EQ(l[13 + 240], QString::number(20 + 1 % 7)); // pen 2 point 1
    EXPECT_EQ(l[732], QString::number(30 + 240 % 7));    // pen 3 point 240
    EXPECT_EQ(l[733], "#10:23:45#");

    // Another plot in the window, then the file clicked in today's list.
    Click(g->CmdSetup);
    // Points, captions and option are made different first, or the checks below would pass on what
    // Fill_Plot left. Pen 5 gets 77 because the file has no samples for it: the load must clear
    // the pen, not leave it.
    g->Points_Per_Pen = 120;
    Set_Captions(g, {});
    g->Plot_Time_option[20]->setChecked(true);
    for (int p = 1; p <= 120; ++p)
        g->Plot_Buffer[p][5] = 77;
    g->Date_List_Click(GraphFrm::Medium_Date(QDate::currentDate()));
    ASSERT_EQ(g->File_List->count(), 1);
    QTest::mouseClick(g->File_List->viewport(), Qt::LeftButton, {},
                      g->File_List->visualItemRect(g->File_List->item(0)).center());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(g->Points_Per_Pen, 240);
    EXPECT_EQ(g->Channels_In_Use, 3);
    EXPECT_TRUE(g->Plot_Time_option[1]->isChecked());
    EXPECT_EQ(g->Label2[1]->text(), "Drum pressure");
    EXPECT_EQ(g->Graph1->Legend_Text(1), "Drum level");
    EXPECT_EQ(g->Plot_Buffer[240][3], 30 + 240 % 7);
    EXPECT_EQ(g->Graph1->Data(3, 240), 30 + 240 % 7);
    for (int n = 4; n <= 8; ++n) {
        EXPECT_EQ(g->Plot_Buffer[1][n], 0) << n;
        EXPECT_EQ(g->Graph1->Data(n, 1), 0) << n;
    }
    EXPECT_EQ(g->Axis_End_Time, QTime(10, 23, 45));
    EXPECT_EQ(g->Graph1->X_Label(240), "10:23:45");
    // 240 points over 4 minutes is one second a point, so point 180 lies 60 s before the end.
    EXPECT_EQ(g->Graph1->X_Label(180), "10:22:45");
}

TEST_F(PlotHistory, AnHourPlotLoadedLabelsInEightMinuteSteps)
{
    const QString path = Plots() + "/hour";
    Write(path, Plot_File(480, 2, 5));
    ASSERT_TRUE(g->Load_History_File(path));
    EXPECT_TRUE(g->Plot_Time_option[5]->isChecked());
    EXPECT_EQ(g->Graph1->X_Label(480), "12:00:00");
    // Option 5 with 480 points gives 8 s a point: 60 points back from the end is 480 s, or 8
    // minutes, and point 240 is 240 x 8 = 1920 s, or 32 minutes, back. Point 1 carries the time of
    // eight whole steps, 64 minutes back, not the 479 x 8 s = 63:52 it lies from the end.
    EXPECT_EQ(g->Graph1->X_Label(420), "11:52:00");
    EXPECT_EQ(g->Graph1->X_Label(1), "10:56:00");
    EXPECT_EQ(g->Graph1->X_Label(240), "11:28:00");
}

TEST_F(PlotHistory, AFileThatCannotBeReadLeavesThePlot)
{
    struct Bad {
        const char *what;
        QStringList lines;
    };
    QStringList nonNumeric = Plot_File(120, 1, 0);
    nonNumeric[20] = "x";
    QStringList shortFile = Plot_File(120, 2, 0);
    // The time and the last sample go, so the file ends inside the samples.
    shortFile.removeLast();
    shortFile.removeLast();
    // A title longer than any the plotter writes: the file is read a line at
    // a time, and a line that long is not taken in.
    QStringList hugeTitle = Plot_File(120, 1, 0);
    hugeTitle[0] = QString(30 << 20, 'j');
    // A row has one thing wrong. 481 points is one more than the hour plot that loads, and 9 pens
    // is one more than the captions a file holds.
    const Bad cases[] = {
        {"P above 480", Plot_File(481, 1, 0)},
        {"P 0", Plot_File(0, 1, 0)},
        {"N 9", Plot_File(120, 9, 0)},
        {"N -1", Plot_File(120, -1, 0)},
        {"option 8", Plot_File(120, 1, 8)},
        {"option 19", Plot_File(120, 1, 19)},
        {"a sample not a number", nonNumeric},
        {"lines missing", shortFile},
        {"a title line of 30 MB", hugeTitle},
        {"time not a time", Plot_File(120, 1, 0, "#25:00:00#")},
        {"empty", {}},
    };
    // These marks are set once, before the loop, and stand through all the rows as long as no file
    // changes the plot in part before it is refused. So the load has to read and check the whole
    // file before it touches the window.
    Set_Captions(g, {"Kept"});
    g->Plot_Buffer[60][1] = 42;
    for (const Bad &c : cases) {
        boxes.boxes.clear();
        const QString path = Plots() + "/bad file";
        Write(path, c.lines);
        EXPECT_FALSE(g->Load_History_File(path)) << c.what;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.what;
        EXPECT_EQ(boxes.boxes[0].text, "The plot file could not be read: bad file") << c.what;
        EXPECT_EQ(boxes.boxes[0].title, "File Error");
        EXPECT_EQ(g->Points_Per_Pen, 120) << c.what;
        EXPECT_EQ(g->Label2[0]->text(), "Kept") << c.what;
        EXPECT_EQ(g->Plot_Buffer[60][1], 42) << c.what;
    }
    boxes.boxes.clear();
    EXPECT_FALSE(g->Load_History_File(Plots() + "/no such file"));
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(PlotHistory, AFileLongerThanItsHeaderSaysIsRefused)
{
    const QString path = Plots() + "/long file";
    // join puts no line end after the last line; it is added here so that a tail starts on a line
    // of its own and not behind the time.
    const QByteArray good = (Plot_File(120, 2, 0).join("\r\n") + "\r\n").toLatin1();
    // Blank lines after the time are allowed, but not in any amount: a few load, 30 MB are refused
    // like other extra content.
    const struct {
        const char *what;
        QByteArray tail; // after a good file
        bool loads;
    } cases[] = {
        {"blank lines after the time", "\r\n  \r\n\r\n", true},
        {"one more sample", "55\r\n", false},
        {"a second time line", "#12:00:01#\r\n", false},
        {"a 30 MB junk tail", QByteArray(30 << 20, 'j'), false},
        {"30 MB of blank lines", QByteArray(30 << 20, '\n'), false},
    };
    Set_Captions(g, {"Kept"});
    g->Plot_Buffer[60][1] = 42;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(good + c.tail);
        }
        EXPECT_EQ(g->Load_History_File(path), c.loads);
        if (c.loads) {
            EXPECT_TRUE(boxes.boxes.isEmpty());
            EXPECT_EQ(g->Label2[0]->text(), "Pen 1");
            // The file that loads has replaced the caption and the samples, so the marks are set
            // again for the refused files that follow.
            Set_Captions(g, {"Kept"});
            g->Plot_Buffer[60][1] = 42;
            continue;
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].title, "File Error");
        EXPECT_EQ(boxes.boxes[0].text, "The plot file long file is longer than its header says "
                                       "(2 pens of 120 points): it is not loaded.");
        EXPECT_EQ(g->Label2[0]->text(), "Kept");
        EXPECT_EQ(g->Plot_Buffer[60][1], 42);
    }
}

TEST_F(PlotHistory, RecordsGoToTodayWhileAnotherDayIsShown)
{
    const QString other = Plots() + "/01-Jan-20";
    QDir().mkpath(other);
    Write(other + "/Old 09 00 00", Plot_File(120, 1, 0));
    Click(g->Start_command);
    EXPECT_EQ(g->Date_label->text(), GraphFrm::Medium_Date(QDate::currentDate()));
    ASSERT_GE(g->Date_List->count(), 2);
    EXPECT_EQ(g->Date_List->item(0)->text(), "01-Jan-20"); // name order
    g->Date_List_Click("01-Jan-20");
    Sample(g, 120); // a full window: the automatic record, then the series ends
    EXPECT_EQ(Files(today).size(), 1);
    EXPECT_EQ(g->Date_label->text(), "01-Jan-20");
    EXPECT_EQ(Files(other), QStringList{"Old 09 00 00"});
    ASSERT_EQ(g->File_List->count(), 1);
    g->File_List_Click("Old 09 00 00");
    EXPECT_EQ(g->Label2[0]->text(), "Pen 1");

    // Stop right after an automatic record writes the same file again.
    Click(g->Start_command);
    Sample(g, 120);
    const QStringList afterRecord = Files(today);
    ASSERT_FALSE(afterRecord.isEmpty());
    // The name carries the time of the last sample, and no sample comes between the automatic
    // record and Stop, so both write under this name.
    const QString newest = today + "/" + g->History_File_Name();
    ASSERT_TRUE(QFile::exists(newest));
    const auto written = Read_Latin1_Lines(newest);
    // The names alone cannot show that Stop wrote, as the list of files stays the same. The record
    // is therefore emptied once its lines are kept in written, and they must be back after Stop.
    QFile::resize(newest, 0);
    Click(g->Stop_command);
    EXPECT_EQ(Files(today), afterRecord);
    EXPECT_EQ(Read_Latin1_Lines(newest), written);
}

} // namespace
