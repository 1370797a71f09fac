// The dialogs at the end of an exercise: the save question and what "No"
// deletes, the exit confirmation, the log that goes on after a "No", and the
// exit that unloads every window (minimised ones too) and ends the program.
#include "Controls.h"
#include "Screenshots.h"
#include "Exit_form.h"
#include "ExerciseLog.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Save_Log_Files_form.h"
#include "StationState.h"

#include "RecordingMessageBox.h"
#include "TempInstall.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ExitDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload_Every_Window();
        Reset_Exercise_Log();
        previousClock = Set_Log_Clock([this] { return now; });
        Instructor_PC = -1;
        Networked = 0;
        previousEnd = Exit_form::End_Program();
        Exit_form::End_Program() = [this](int code) { endCodes << code; };
        Register_Exit_Windows();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Exit_form::End_Program() = previousEnd;
        Reset_Exercise_Log();
        Set_Log_Clock(previousClock);
        Instructor_PC = 0;
    }

    // The exercise log opened and then closed, as the instructor menu's Exit
    // leaves it before the save question.
    QString Logged_Exercise()
    {
        Open_Session_Log();
        EXPECT_EQ(Log_File_Open, 255);
        Write_Log_Line("Pump started", Log_Student_Action);
        const QString path = Log_Path + Log_File_Name;
        Close_Session_Log();
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }

    static QPushButton *Button(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    static void Click(QWidget *dialog, const char *name)
    {
        QPushButton *b = Button(dialog, name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QWidget *Shown(const char *name)
    {
        QWidget *w = Panel(QString::fromLatin1(name));
        return w && w->isVisible() ? w : nullptr;
    }

    TempInstall install;
    RecordingMessageBox boxes;
    QDateTime now{QDate(2024, 6, 3), QTime(14, 7, 5)};
    QList<int> endCodes;
    std::function<void(int)> previousEnd;
    Log_Clock previousClock;
};

TEST_F(ExitDialogs, TextsVerbatim)
{
    QWidget *save = Show_Save_Log_Files_form();
    QWidget *exit = Show_Exit_form();
    ASSERT_TRUE(save && exit);
    auto text = [](QWidget *w, const char *label) {
        return w->findChild<QLabel *>(QString::fromLatin1(label))->text();
    };
    EXPECT_EQ(text(save, "Label1"), "Do you want to save Log files ?");
    EXPECT_EQ(text(save, "Label2"), "Are you sure you want to Exit ? ");
    EXPECT_EQ(text(exit, "Label1"), "This action will end the exercise and return to Windows.");
    EXPECT_EQ(text(exit, "Label2"), "Are you sure you want to Exit ? ");
    for (QWidget *w : {save, exit}) {
        EXPECT_EQ(Button(w, "Command1")->text(), "Yes");
        EXPECT_EQ(Button(w, "Command2")->text(), "No");
        EXPECT_EQ(w->findChild<QLabel *>("Label1")->font().family(), "Arial");
    }
    Save_Screenshot(save, "Save_Log_Files_form");
    Save_Screenshot(exit, "Exit_form");
}

TEST_F(ExitDialogs, SitRightOfTheMainMenuBelowTheInstructorMenu)
{
    // Windows in the registry belong to it: it deletes them.
    auto *menu = new QWidget;
    auto *instructor = new QWidget;
    menu->setObjectName("Menus_form");
    instructor->setObjectName("Menus_Instructor");
    Place_Twips(menu, 300, 600, 1815, 9000);
    Place_Twips(instructor, 2000, 0, 9000, 900);
    Note_Window(menu);
    Note_Window(instructor);
    for (QWidget *dialog : {Show_Save_Log_Files_form(), static_cast<QWidget *>(Show_Exit_form())}) {
        EXPECT_NEAR(Left_Of(dialog), 300 + 1815, 15);
        EXPECT_NEAR(Top_Of(dialog), 600 + 900, 15);
        // The frame gives the dialog its size.
        EXPECT_NEAR(Width_Of(dialog), Exit_Question_Dialog::Design_Width, 15);
        EXPECT_NEAR(Height_Of(dialog), Exit_Question_Dialog::Design_Height, 15);
    }
}

// "No" at the save question: the log goes before the confirmation shows.
TEST_F(ExitDialogs, NoAtTheSaveQuestionDeletesTheLogBeforeTheConfirmation)
{
    const QString path = Logged_Exercise();
    bool existedWhenConfirmationMade = true;
    Register_Panel("Exit_form", [&] {
        existedWhenConfirmationMade = QFile::exists(path);
        return new Exit_form;
    });
    QWidget *save = Show_Save_Log_Files_form();
    Click(save, "Command2");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(existedWhenConfirmationMade);
    EXPECT_EQ(Panel("Save_Log_Files_form"), nullptr);
    EXPECT_NE(Shown("Exit_form"), nullptr);
}

TEST_F(ExitDialogs, YesAtTheSaveQuestionKeepsTheLog)
{
    const QString path = Logged_Exercise();
    Click(Show_Save_Log_Files_form(), "Command1");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(Panel("Save_Log_Files_form"), nullptr);
    EXPECT_NE(Shown("Exit_form"), nullptr);
}

// After either answer to the save question, "No" at the confirmation keeps
// the exercise going with a log: a new one is opened.
TEST_F(ExitDialogs, NoAtTheConfirmationGoesOnLogging)
{
    for (const char *saveAnswer : {"Command1", "Command2"}) {
        const QString old = Logged_Exercise();
        now = now.addSecs(60); // the exercise goes on: a log of a later minute
        Click(Show_Save_Log_Files_form(), saveAnswer);
        QWidget *exit = Shown("Exit_form");
        ASSERT_NE(exit, nullptr);
        Click(exit, "Command2");
        EXPECT_EQ(Panel("Exit_form"), nullptr) << saveAnswer;
        EXPECT_EQ(Log_File_Open, 255) << saveAnswer;
        EXPECT_TRUE(QFile::exists(Log_Path + Log_File_Name)) << saveAnswer;
        EXPECT_EQ(QFile::exists(old), QByteArray(saveAnswer) == "Command1") << saveAnswer;
        EXPECT_TRUE(endCodes.isEmpty());
        Close_Session_Log();
    }
}

// Shown at once (a networked student station): "No" leaves the log alone.
TEST_F(ExitDialogs, NoAtADirectConfirmationLeavesTheLogAsItWas)
{
    Click(Show_Exit_form(), "Command2");
    EXPECT_EQ(Log_File_Open, 0);
    EXPECT_TRUE(QDir(Log_Folder()).entryList({"*.log"}, QDir::Files).isEmpty());
}

TEST_F(ExitDialogs, DeletingNeverTouchesAnythingButTheLogFile)
{
    const QString folder = Log_Folder();
    QDir().mkpath(folder + "sub");
    QFile keep(folder + "keep.log");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    const QString f = folder;
    const QList<std::pair<QString, QString>> cases = {
        {f, ""}, {f, "   "}, {f, "sub"}, {f, "../Logs"}, {"", "keep.log"}, {f, "gone.log"},
    };
    for (const auto &[path, name] : cases) {
        Log_Path = path;
        Log_File_Name = name;
        EXPECT_FALSE(Delete_Current_Log_File()) << name.toStdString();
        EXPECT_TRUE(QFile::exists(folder + "keep.log")) << name.toStdString();
        EXPECT_TRUE(QDir(folder + "sub").exists()) << name.toStdString();
        EXPECT_TRUE(QDir(folder).exists()) << name.toStdString();
    }
    // With no log at all, "No" still goes on to the confirmation.
    Log_Path = folder;
    Log_File_Name.clear();
    Click(Show_Save_Log_Files_form(), "Command2");
    EXPECT_NE(Shown("Exit_form"), nullptr);
    EXPECT_TRUE(QFile::exists(folder + "keep.log"));
}

// A window that counts its timer's ticks, standing for the host window. The
// count lives outside the window, so it can still be read once the window is
// gone.
class Ticking_Window : public QWidget
{
public:
    Ticking_Window(const QString &name, int *ticks)
    {
        setObjectName(name);
        timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [ticks] { ++*ticks; });
        timer->start();
    }
    QTimer *timer;
};

TEST_F(ExitDialogs, YesUnloadsEveryWindowEvenAMinimisedOneAndEndsWithCodeZero)
{
    Instructor_Menu_Shown = true;
    QList<QPointer<QWidget>> windows;
    int ticks[6] = {};
    const int &hostTicks = ticks[2]; // frm_HOST_NOT_MDI
    for (const char *name : {"frm_intro_LNG", "Menus_form", "frm_HOST_NOT_MDI", "Fire_Main",
                             "frmHiddenSounds", "Alarm_form"}) {
        auto *w = new Ticking_Window(QString::fromLatin1(name), &ticks[windows.size()]);
        Note_Window(w);
        w->show();
        windows << w;
    }
    windows.last()->showMinimized();
    QPointer<Ticking_Window> host = static_cast<Ticking_Window *>(Panel("frm_HOST_NOT_MDI"));
    ASSERT_FALSE(host.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&hostTicks] { return hostTicks > 0; }, Long_Wait_Ms));

    QWidget *exit = Show_Exit_form();
    Click(exit, "Command1");
    EXPECT_FALSE(Instructor_Menu_Shown);
    EXPECT_TRUE(host.isNull() || !host->timer->isActive());
    const int ticksAtExit = hostTicks;
    ASSERT_TRUE(Run_Timers_Due_Within(60)); // three of the host's 20 ms ticks
    EXPECT_EQ(hostTicks, ticksAtExit); // nothing of the host runs after the exit
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Open_Windows().isEmpty());
    for (const QPointer<QWidget> &w : windows)
        EXPECT_TRUE(w.isNull());
    EXPECT_EQ(endCodes, QList<int>{0});
}

} // namespace
