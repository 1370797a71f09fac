// The log viewer: showing a chosen log, "Refresh" back to the current
// exercise log, "Print" of the selection or of the whole text on the
// printer the user chose only, and "Exit".
#include "ExerciseLog.h"
#include "Screenshots.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "frm_LogView.h"

#include "RecordingMessageBox.h"
#include "TempInstall.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Runs the log viewer on a clock and a printer chooser the tests control. The chooser hook takes
// the place of the print dialog and sends the output to a PDF in a temporary folder, so printing
// can be checked by looking for a file. Both hooks capture the fixture, so TearDown has to put the
// previous ones back before it is destroyed.
class LogView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload_Every_Window();
        Reset_Exercise_Log();
        // Reads the member at each call, so a test moves the time by assigning to now.
        previousClock = Set_Log_Clock([this] { return now; });
        Instructor_PC = -1;
        Networked = 0;
        previousChooser = frm_LogView::Choose_Printer();
        frm_LogView::Choose_Printer() = [this](QPrinter &printer, bool selection) {
            // Noted before the accept check, so a cancelled dialog is counted too.
            offeredSelection << selection;
            if (!acceptPrint)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        };
        Register_Log_Viewer();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        frm_LogView::Choose_Printer() = previousChooser;
        Reset_Exercise_Log();
        Set_Log_Clock(previousClock);
        Instructor_PC = 0;
    }

    QString pdf() const { return out.filePath("log.pdf"); }
    // Looks the panel up afresh and gives null once it is unloaded, which the Exit test relies on.
    frm_LogView *Viewer() { return qobject_cast<frm_LogView *>(Panel("frm_LogView")); }
    static void Click(QWidget *w, const char *name)
    {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TempInstall install;
    RecordingMessageBox boxes;
    QTemporaryDir out;
    QDateTime now{QDate(2024, 6, 3), QTime(9, 30, 0)};
    Log_Clock previousClock;
    frm_LogView::Printer_Chooser previousChooser;
    QList<bool> offeredSelection;
    bool acceptPrint = true;
};

TEST_F(LogView, ViewThenRefreshShowsTheCurrentExerciseLog)
{
    // An older exercise, then the current one.
    Open_Session_Log();
    Write_Log_Line("Older exercise line", Log_Student_Action);
    // Taken while the older log is open, because opening the next session sets these globals anew.
    const QString older = Log_Path + Log_File_Name;
    Close_Session_Log();
    // Moves the clock from 9:30 to 10:30, so the second exercise starts at a different time from
    // the first.
    now = now.addSecs(3600);
    Open_Session_Log();
    Write_Log_Line("Current exercise line", Log_Student_Action);

    // The first argument answers for the file dialog with the older path; the second shows the
    // text that was read.
    ASSERT_TRUE(View_Log_File([&](const Log_File_Dialog &) { return older; },
                              Show_Log_Viewer));
    frm_LogView *viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Exercise Log");
    EXPECT_TRUE(viewer->RichTextBox1->toPlainText().contains("Older exercise line"));

    Click(viewer, "Command1");
    const QString shown = viewer->RichTextBox1->toPlainText();
    EXPECT_TRUE(shown.contains("Current exercise line"));
    EXPECT_FALSE(shown.contains("Older exercise line"));
    // The log stays open for the lines still to come.
    EXPECT_EQ(Log_File_Open, 255);
    Write_Log_Line("After refresh", Log_Student_Action);
    // The line was written while the log was open, so this shows that it is already readable from
    // the file and that the button reads it again.
    Click(viewer, "Command1");
    EXPECT_TRUE(viewer->RichTextBox1->toPlainText().contains("After refresh"));
    Save_Screenshot(viewer, "frm_LogView");
}

TEST_F(LogView, PrintSendsTheSelectionOrTheWholeText)
{
    Show_Log_Viewer("line one\nline two\nline three");
    frm_LogView *viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Print_Text(), "line one\nline two\nline three");
    Click(viewer, "PrintLog");
    EXPECT_TRUE(QFile::exists(pdf()));

    QTextCursor cursor(viewer->RichTextBox1->document());
    // "line one" and its line break take up positions 0 to 8, so the second line starts at 9 and
    // its eight characters end at 17. KeepAnchor turns the move into a selection.
    cursor.setPosition(9);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    viewer->RichTextBox1->setTextCursor(cursor);
    EXPECT_EQ(viewer->Print_Text(), "line two");
    // Without this the file from the first print would satisfy the next check.
    QFile::remove(pdf());
    Click(viewer, "PrintLog");
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(offeredSelection, (QList<bool>{false, true}));
}

TEST_F(LogView, CancelledPrintDialogPrintsNothing)
{
    acceptPrint = false;
    Show_Log_Viewer("some text");
    Click(Viewer(), "PrintLog");
    // The chooser was asked once and refused, so the missing PDF is due to the refusal and not to
    // a click that did nothing.
    EXPECT_EQ(offeredSelection.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(LogView, ExitUnloadsTheViewer)
{
    Show_Log_Viewer("text");
    ASSERT_NE(Viewer(), nullptr);
    Click(Viewer(), "Exit");
    // Looked up again, since a pointer kept from before the click would refer to an unloaded
    // window.
    EXPECT_EQ(Viewer(), nullptr);
}

} // namespace
