// The plot-variable chooser driven with QTest: the catalogue's lists, Enter,
// Clear, Clear All and the double-click, what reaches the plotter, the command
// path and the exercise log, and closing and reopening.
#include "Trend_Fixture.h"

#include "List_Clicks.h"
#include "ExerciseLog.h"
#include "VB.h"
#include "FakeModel.h"
#include "ModelCycle.h"
#include "RecordingSender.h"
#include "frm_PlotVars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QByteArray Fixture_Catalogue = "0099 Before any group\r\n"
                                     "{Boilers}\r\n"
                                     "0012 Drum level\r\n"
                                     "0013 Drum pressure\r\n"
                                     "0014 a\r\n"
                                     "1200 Not stored\r\n"
                                     "{Turbines}\r\n"
                                     "0060 HP inlet pressure\r\n"
                                     "*END OF TEXT*\r\n";
} // namespace

// Adds to the trend fixture a fixed clock, a recorder of what goes to the host, and helpers that
// work the chooser as a user would. A test writes its text files first, because the chooser reads
// them as it loads.
class PlotVars_Window : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        // The lambda reads the member at each call, so the time written beside an entered variable
        // is 10:23:45 and whole rows can be compared.
        Plot_Clock() = [this] { return clock; };
        // With 0 the channels go out as a command through the sender. Tests that set -1 see them
        // arrive at the FakeModel instead.
        I_am_running_model = 0;
    }
    // These flags are globals that outlive the test, so a value of -1 left here would change the
    // path taken by the next one.
    void TearDown() override
    {
        I_am_running_model = 0;
        Instructor_PC = 0;
        Trend_Fixture::TearDown();
    }
    void Write_Catalogue(const QByteArray &text) { Write_Text("E_Steam_AO_text.txt", text); }
    // The file is opened without text translation, so the CR LF pairs and damaged bytes arrive on
    // disk exactly as given. A failed open ends only this helper, not the test that called it.
    void Write_Text(const QString &name, const QByteArray &text)
    {
        QFile f(install.installDir() + "/text/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Gives null if the panel is missing or of another class, which is why callers assert the
    // result. The window is shown because the mouse helpers need rows that have been laid out.
    frm_PlotVars *Open_Chooser()
    {
        auto *w = qobject_cast<frm_PlotVars *>(Load_Panel(QStringLiteral("frm_PlotVars")));
        if (w)
            w->show();
        return w;
    }
    // The tick inside Type comes before the click, so the buttons have been refreshed for the new
    // text. Clicking a button that is still disabled would do nothing.
    static void Type_And_Enter(frm_PlotVars *w, const QString &text)
    {
        Type(w, text);
        Click(w->EnterCommand);
    }
    // Typed into the selection box, then the refresh tick that follows.
    static void Type(frm_PlotVars *w, const QString &text)
    {
        // An idle box holds fifty blanks, not an empty string, so without this the keys would be
        // added to them.
        w->SelectedVar->clear();
        QTest::keyClicks(w->SelectedVar, text);
        // The timer's signal is raised by hand, so no test waits out the real interval of a
        // second.
        emit w->Timer1->fired();
    }
    // Item rectangles are in the viewport's coordinates, so the clicks go to the viewport and not
    // to the list. The single click comes first, as in a user's double-click, and selects the row.
    // The row must exist.
    static void Double_Click_Item(QListWidget *l, int row)
    {
        const QPoint at = l->visualItemRect(l->item(row)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    // The row the channel list shows for an entry: the text filled with blanks to 55 columns, the
    // time, then eight blanks. "1200" gets 51 blanks and makes a row of 71 characters. A text
    // longer than 55 would not be cut.
    static QString Pad(const QString &text) { return text.leftJustified(55) + "10:23:45        "; }

    QTime clock{10, 23, 45};
    RecordingSender sender;
};

// Follows one load from the caption file to the catalogue, then the two lists and the grid choice.
TEST_F(PlotVars_Window, LoadsCaptionsGroupsAndChoices)
{
    Write_Catalogue(Fixture_Catalogue);
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Plot variables"); // the text file's lines are trimmed
    EXPECT_EQ(w->Label1->text(), "Variable Types");
    EXPECT_EQ(w->Label4->text(), "Selected Variable");
    EXPECT_EQ(w->ClearAll->text(), "Clear All");
    EXPECT_EQ(w->ClearCommand->toolTip(), "Clear the Selected Action Only");
    EXPECT_EQ(w->SelectedVar->text(), QString(50, ' '));
    EXPECT_EQ(w->Timer1->Interval(), 1000);
    EXPECT_TRUE(w->Timer1->Enabled());
    // The braces round a group's name turn into blanks, so the names keep one on either side.
    EXPECT_EQ(List_Rows(w->VarTypes), (QStringList{" Boilers ", " Turbines "}));
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo1->placeholderText(), "none");
    EXPECT_EQ(w->Combo1->count(), 4);
    EXPECT_EQ(w->Combo1->itemText(3), "both axes");
    EXPECT_EQ(w->Combo2->currentText(), "1 sec");
    EXPECT_EQ(w->Combo2->itemText(7), "1 min");
    EXPECT_EQ(w->Line1[6]->BorderColor(), RGB(255, 255, 0));

    Click_Item(w->VarTypes, 0);
    // The four-digit numbers of the catalogue are shown with three digits, and only two of the
    // group's four entries are listed.
    EXPECT_EQ(List_Rows(w->Description), (QStringList{"012  Drum level", "013  Drum pressure"}));
    Click_Item(w->VarTypes, 1);
    EXPECT_EQ(List_Rows(w->Description), QStringList{"060  HP inlet pressure"});
    // Taken over the whole catalogue, including entries that no list offers.
    EXPECT_EQ(Highest_Plot_Variable, 1200);

    // Grid style.
    w->Combo1->setCurrentIndex(2);
    // Setting the index from code does not raise this signal in Qt, which keeps it for a user's
    // choice, so the test raises it itself.
    emit w->Combo1->activated(2);
    EXPECT_EQ(Grid_Style, 2);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Changes to the Grid will take effect \nnext time you select plotting");
    EXPECT_EQ(boxes.boxes[0].title, "Grid Line Style");
}

// One long session whose steps build on each other: channels 1 to 4 are filled, the third is freed
// and filled again, then all are cleared. The order of the entries decides which channel each
// check looks at.
TEST_F(PlotVars_Window, EnterClearClearAllReachThePlotterAndTheHost)
{
    Write_Catalogue(Fixture_Catalogue);
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    emit w->Timer1->fired();
    // Rows never used are empty strings at this point. "Not Allocated" appears only once something
    // has been cleared.
    EXPECT_EQ(List_Rows(w->ActiveVarList), QStringList(8, QString()));
    EXPECT_FALSE(w->ClearAll->isEnabled());
    // Drops whatever opening and the tick sent, so the comparison after Enter sees that one
    // command alone.
    sender.sent.clear();

    Click_Item(w->VarTypes, 0);
    Click_Item(w->Description, 0);
    EXPECT_EQ(w->SelectedVar->text(), "012  Drum level");
    EXPECT_TRUE(w->EnterCommand->isEnabled());
    Click(w->EnterCommand);
    // A command carries all eight channels each time, with 0 for a free one. The number is sent
    // without its leading zero, so "012" becomes 12.
    EXPECT_EQ(sender.sent, QStringList{"#SET_PLOT_CHANNELS# 12# 0# 0# 0# 0# 0# 0# 0#"});
    EXPECT_EQ(w->SelectedVar->text(), QString(50, ' '));
    EXPECT_FALSE(w->Check1->isChecked());
    auto *g = Panel_As<GraphFrm>("GraphFrm");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Label2[0]->text(), "Drum level");
    EXPECT_EQ(Pen_Channels[0], 12);

    // Clicking an entered variable: Clear, not Enter.
    Click_Item(w->Description, 0);
    EXPECT_FALSE(w->EnterCommand->isEnabled());
    EXPECT_TRUE(w->ClearCommand->isEnabled());

    // Three forms of entry: a number alone, a number with a name of the user's own, and a full
    // catalogue line. They take channels 2, 3 and 4, and 1200 is accepted although no list offers
    // it.
    Type_And_Enter(w, "1200");
    Type_And_Enter(w, "13 typed");
    Type_And_Enter(w, "0060 HP inlet pressure");
    EXPECT_EQ(List_Rows(w->ActiveVarList)[0], Pad("012  Drum level"));
    EXPECT_EQ(List_Rows(w->ActiveVarList)[1], Pad("1200"));
    EXPECT_TRUE(w->ClearAll->isEnabled());

    // Clear channel 3 of four; the next Enter fills 3 again.
    Type(w, "13");
    // The variable is recognised by its number: "13" finds the channel that was entered as "13
    // typed".
    EXPECT_TRUE(w->ClearCommand->isEnabled());
    EXPECT_FALSE(w->EnterCommand->isEnabled());
    Click(w->ClearCommand);
    EXPECT_EQ(List_Rows(w->ActiveVarList)[2], "Not Allocated");
    EXPECT_EQ(g->Label2[2]->text(), "Not Allocated");
    EXPECT_EQ(Pen_Channels[2], 0);
    // Clearing leaves a gap and moves nothing up, so variable 60 stays on the fourth pen.
    EXPECT_EQ(Pen_Channels[3], 60);
    Type_And_Enter(w, "0013 Drum pressure");
    EXPECT_EQ(List_Rows(w->ActiveVarList)[2], Pad("0013 Drum pressure"));
    EXPECT_EQ(sender.sent.last(), "#SET_PLOT_CHANNELS# 12# 1200# 13# 60# 0# 0# 0# 0#");

    // Double-click on a held variable enters nothing.
    const int sends = sender.sent.size();
    // Row 0 is still variable 12 of the Boilers group, which channel 1 holds.
    Double_Click_Item(w->Description, 0);
    // Plot_Channel counts from 1, unlike Pen_Channels. Channels 1 to 4 are taken, so a wrongly
    // accepted entry would have landed in 5.
    EXPECT_EQ(Plot_Channel[5].Variable_Number, 0);
    EXPECT_EQ(sender.sent.size(), sends);

    Click(w->ClearAll);
    EXPECT_EQ(List_Rows(w->ActiveVarList), QStringList(8, "Not Allocated"));
    EXPECT_EQ(g->Label2[7]->text(), "Not Allocated");
    // The button goes out of use at the next tick after the clearing, so the tick has to come
    // before the check.
    emit w->Timer1->fired();
    EXPECT_FALSE(w->ClearAll->isEnabled());
}

TEST_F(PlotVars_Window, APenEnteredByItsNumberAloneIsNamedAsOneChosenFromTheList)
{
    // The shipped catalogue: the damper and the shaft speed typed by their
    // numbers get the names the list gives them; a typed name stays.
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    // The typed text and the legend expected for it. "0483" shows that a leading zero does not
    // hinder the lookup, and "54   my own name" that the catalogue's name does not replace a typed
    // one.
    const struct {
        const char *typed;
        const char *legend;
    } cases[] = {
        {"438", "Cross-over damper (STBD, BOTH, PORT)"},
        {"80", "Propeller shaft speed (rpm)"},
        {"0483", "STBD boiler auxiliary feed regulating valve (%)"},
        {"484  PORT boiler auxiliary feed regulating valve (%)",
         "PORT boiler auxiliary feed regulating valve (%)"},
        {"54   my own name", "my own name"},
    };
    // All five are entered before anything is checked, so case n stands on pen n.
    for (const auto &c : cases)
        Type_And_Enter(w, QString::fromLatin1(c.typed));
    auto *g = Panel_As<GraphFrm>("GraphFrm");
    ASSERT_TRUE(g);
    // Pens count from 1 in the channel table and the graph, but from 0 in the labels and the list,
    // hence the pen - 1 below.
    int pen = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ++pen;
        EXPECT_GT(Plot_Channel[pen].Variable_Number, 0);
        EXPECT_EQ(g->Label2[pen - 1]->text(), QString::fromLatin1(c.legend));
        EXPECT_EQ(g->Graph1->Legend_Text(pen), QString::fromLatin1(c.legend));
        // The channel list keeps what was typed.
        EXPECT_EQ(List_Rows(w->ActiveVarList)[pen - 1], Pad(QString::fromLatin1(c.typed)));
    }
}

// The channel table outlives the chooser window. A new chooser must show the same rows and pass
// the channels on once, not at each tick.
TEST_F(PlotVars_Window, ClosingAndReopeningKeepsTheChannelsAndSendsOnce)
{
    Write_Catalogue(Fixture_Catalogue);
    I_am_running_model = -1;
    FakeModel model;
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    Click_Item(w->VarTypes, 0);
    // Row 1 is "013  Drum pressure". The double-click enters it without the Enter button.
    Double_Click_Item(w->Description, 1);
    EXPECT_EQ(Plot_Channel[1].Variable_Number, 13);
    EXPECT_EQ(model.Count("set_plot_channels_VRX"), 1);
    const QStringList rows = List_Rows(w->ActiveVarList);
    w->close();
    // A closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this line the panel could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Panel("frm_PlotVars"));

    // Counts from here on belong to the reopened chooser alone.
    model.calls.clear();
    w = Open_Chooser();
    ASSERT_TRUE(w);
    emit w->Timer1->fired();
    emit w->Timer1->fired();
    EXPECT_EQ(List_Rows(w->ActiveVarList), rows);
    // Two ticks have passed since reopening, yet the channels reached the model a single time.
    EXPECT_EQ(model.Count("set_plot_channels_VRX"), 1);
    EXPECT_TRUE(sender.sent.isEmpty());

    // A plotter loaded afresh shows the table's pens.
    Unload_Panel("GraphFrm");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GraphFrm *g = Open();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Label2[0]->text(), "Drum pressure");
    EXPECT_EQ(g->Label2[1]->text(), "Not Allocated");
}

// A missing file costs one message and the group list, not the rest of the window.
TEST_F(PlotVars_Window, MissingCatalogueIsNamed)
{
    QFile::remove(install.installDir() + "/text/E_Steam_AO_text.txt");
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("E_Steam_AO_text.txt"));
    EXPECT_EQ(w->VarTypes->count(), 0);
    EXPECT_EQ(w->Combo2->currentText(), "1 sec"); // the rest of the load is done
}

TEST_F(PlotVars_Window, DamagedTextFilesAreNamedAndWhatWasReadWholeIsKept)
{
    // Bytes as a damaged disk or a bad copy leaves them: control characters
    // on the first line, braces and high characters all through.
    QByteArray noise;
    // The noise is the same in each run. As 7919 is odd, any 256 bytes in a row hold each byte
    // value once, so zeros, line ends, braces and high characters all occur. The first byte is 13.
    for (int i = 0; i < 4000; ++i)
        noise += char((i * 7919 + 13) % 256);
    // Captions of another language, so that each read is seen.
    const QByteArray captions = "Chooser\r\nGroups\r\nVariables\r\nChannels\r\nSelection\r\n"
                                "Take\r\nFree\r\nFree All\r\nDone\r\n";
    const QStringList read = {"Chooser", "Groups", "Variables", "Channels", "Selection",
                              "Take",    "Free",   "Free All",  "Done"};
    // The captions the window keeps when the file gives none. The title ends in a blank here,
    // while titles read from the file are trimmed.
    const QStringList design = {"Plot variables ",   "Variable Types", "Description",
                                "Variables to Plot", "Selected Variable", "Enter",
                                "Clear",             "Clear All",      "OK"};
    const QByteArray catalogue = Fixture_Catalogue;
    const QString captionsFile = install.installDir() + "/text/E_PlotVars.txt";
    const QString catalogueFile = install.installDir() + "/text/E_Steam_AO_text.txt";
    const QStringList both = {" Boilers ", " Turbines "};
    const QStringList turbines = {"060  HP inlet pressure"};
    const QString noEnd =
        "has no end line \"*END OF TEXT*\": it may have been cut short; the groups read are kept.";
    // The expected outcome of each pair of files. Damage to one file leaves the other's result
    // whole. A line cut in two is dropped: "Ta" leaves five captions read, and "0060 HP " leaves
    // the Turbines group listed but empty. A missing line end after the last line is no damage.
    const struct {
        const char *what;
        QByteArray captions, catalogue;
        QString file;   // named in the box; empty: no box
        QString reason; // what the box says is wrong
        int captionsRead;
        QStringList groups;
        QStringList lastGroup; // the variables the last group lists
    } cases[] = {
        {"whole files", captions, catalogue, {}, {}, 9, both, turbines},
        {"captions cut to 3 lines", captions.left(captions.indexOf("Channels")), catalogue,
         captionsFile, "ends after line 3 of 9: the captions of lines 4 to 9 keep their own text.",
         3, both, turbines},
        {"captions cut within line 6", captions.left(captions.indexOf("Take") + 2), catalogue,
         captionsFile, "ends within line 6 of 9: the captions of lines 6 to 9 keep their own text.",
         5, both, turbines},
        {"captions of random bytes", noise, catalogue, captionsFile,
         "is not text from line 1 on: the captions of lines 1 to 9 keep their own text.", 0, both,
         turbines},
        {"captions whole, the last line without its line end", captions.chopped(2), catalogue, {},
         {}, 9, both, turbines},
        {"catalogue cut within its last variable", captions,
         catalogue.left(catalogue.indexOf("0060") + 8), catalogueFile, noEnd, 9, both, {}},
        {"catalogue without its end line", captions, catalogue.left(catalogue.indexOf("*END")),
         catalogueFile, noEnd, 9, both, turbines},
        {"catalogue of random bytes", captions, noise, catalogueFile,
         "is not text from line 1 on: the groups before it are kept.", 9, {}, {}},
        {"catalogue damaged in its second group", captions,
         catalogue.left(catalogue.indexOf("0060")) + noise, catalogueFile,
         "is not text from line 8 on: the groups before it are kept.", 9, both, {}},
        {"catalogue ending before its first group", captions, "*END OF TEXT*\r\n" + catalogue,
         catalogueFile,
         "ends (\"*END OF TEXT*\") before its first group: no variables can be chosen.", 9, {},
         {}},
        {"catalogue whole, its end line without its line end", captions, catalogue.chopped(2), {},
         {}, 9, both, turbines},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes collect over the whole test, so each case starts from none.
        boxes.boxes.clear();
        Write_Text("E_PlotVars.txt", c.captions);
        Write_Catalogue(c.catalogue);
        frm_PlotVars *w = Open_Chooser();
        ASSERT_TRUE(w);
        if (c.file.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.isEmpty());
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1);
            const QString text = boxes.boxes[0].text;
            EXPECT_EQ(boxes.boxes[0].title, "File Error");
            EXPECT_TRUE(text.contains(c.file)) << text.toStdString();
            EXPECT_TRUE(text.endsWith(c.reason)) << text.toStdString();
            EXPECT_FALSE(text.contains('\n'));
        }
        // Each caption read whole, the design's for the rest: none empty, none noise.
        const QStringList shown = {w->windowTitle(),        w->Label1->text(),
                                   w->Label2->text(),       w->Label3->text(),
                                   w->Label4->text(),       w->EnterCommand->text(),
                                   w->ClearCommand->text(), w->ClearAll->text(),
                                   w->OK->text()};
        // With three captions read, the first three come from the file and the other six from the
        // design.
        EXPECT_EQ(shown, read.mid(0, c.captionsRead) + design.mid(c.captionsRead));
        EXPECT_EQ(List_Rows(w->VarTypes), c.groups);
        // With no groups there is no row to click.
        if (!c.groups.isEmpty()) {
            Click_Item(w->VarTypes, 0);
            EXPECT_EQ(List_Rows(w->Description), (QStringList{"012  Drum level", "013  Drum pressure"}));
            Click_Item(w->VarTypes, int(c.groups.size()) - 1);
            EXPECT_EQ(List_Rows(w->Description), c.lastGroup);
        }
        // The rest of the load is done.
        EXPECT_EQ(w->Combo2->currentText(), "1 sec");
        // The texts are read at load, so the next case needs a new window, and the old one must be
        // gone before it opens.
        Unload_Panel("frm_PlotVars");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PlotVars_Window, SelectionsAreLoggedOnAnInstructorStation)
{
    Write_Catalogue(Fixture_Catalogue);
    // The log is shared state. It is emptied before the test and again at its end, so that no
    // other test meets these entries.
    Reset_Exercise_Log();
    Instructor_PC = -1;
    I_am_running_model = -1;
    FakeModel model;
    Open_Session_Log();
    ASSERT_EQ(Log_File_Open, 255);
    frm_PlotVars *w = Open_Chooser();
    ASSERT_TRUE(w);
    // This entry takes channel 1 and the loop's first seven, 101 to 107, take channels 2 to 8. The
    // ninth, 108, finds no free channel.
    Type_And_Enter(w, "0012 Drum level");
    for (int i = 1; i <= 8; ++i)
        Type_And_Enter(w, QStringLiteral("%1 typed").arg(100 + i));
    // The log takes the text as it stands in the box, so the clearing is noted as "12" and not
    // under the name used on entry.
    Type(w, "12");
    Click(w->ClearCommand);
    Click(w->ClearAll);
    // A log that cannot be read becomes an empty string, which fails the checks for its entries
    // with a plain message.
    const QString log = Read_Latin1_File(Log_Path + Log_File_Name).value_or(QString());
    EXPECT_TRUE(log.contains("0012 Drum level Selected to Plot ")) << log.toStdString();
    EXPECT_TRUE(log.contains("107 typed Selected to Plot "));
    EXPECT_FALSE(log.contains("108 typed")); // the ninth Enter logs nothing
    EXPECT_TRUE(log.contains("12 De-Selected from Plot "));
    // Only the form of the time is checked, as eight digits in pairs.
    EXPECT_TRUE(log.contains(QRegularExpression("All Plot Variables Cleared by Student \\d\\d:\\d\\d:\\d\\d")));
    Reset_Exercise_Log();
}
