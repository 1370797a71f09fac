/*
 * Loads the start-up window against a temporary station folder and checks what it makes of the PC
 * name, Steam.ini, the command line and the desktop. A subclass answers the window's questions
 * about the screen from plain fields and counts requests to end the program. The fixture writes
 * the station files first, then calls Form_Load, which reads them and sets both the controls and
 * the station's global variables; those globals are why the state is reset before and after each
 * test. One test stands apart: it runs the built program as a subprocess, to see its error output
 * and exit code.
 */
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "StationState.h"
#include "TempInstall.h"
#include "VBColour.h"
#include "VBScreen.h"
#include "frm_intro_LNG.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The start-up window on a desktop of our choosing.
class Test_Intro : public frm_intro_LNG
{
public:
    // The default work area is 40 pixels shorter than the screen, as if a task bar took the rest.
    // Tests change these fields before the call that is to read them.
    QRect workArea{0, 0, 1920, 1040};
    QRect screen{0, 0, 1920, 1080};
    int desktopWidth = 1920;
    int screens = 1;
    int ended = 0;

    // Counting takes the place of ending the program, which would end the test run as well.
    Test_Intro() { End_Program = [this] { ++ended; }; }

protected:
    QRect Work_Area() const override { return workArea; }
    QRect Screen_Rect() const override { return screen; }
    int Desktop_Width_Pixels() const override { return desktopWidth; }
    int Screen_Count() const override { return screens; }
};

// Writes five lines, of which the second is the hardware flag and the fourth the names flag; the
// position of a line gives it its meaning. The subprocess test below relies on this length: a file
// of four lines counts as an error.
QByteArray steamIni(bool namesRequired, bool hardware = false)
{
    return QByteArray("Drive:U\r\n") + (hardware ? "yes" : "no") + "\r\nno\r\n"
           + (namesRequired ? "yes" : "no") + "\r\nno\r\n";
}

// Both helpers compare the exact colour, so a label in some third colour is neither red nor black.
bool isRed(const QLabel *l) { return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
bool isBlack(const QLabel *l) { return l->palette().color(QPalette::WindowText) == QColor(0, 0, 0); }

struct IntroWindow : ::testing::Test {
    void SetUp() override
    {
        Reset_Station_State();
        // The load is expected to set this word to 1, so it must not start there.
        STEAM_words[19] = 0;
    }
    void TearDown() override { Reset_Station_State(); }

    // A loaded window for a PC name, Steam.ini names flag and command line.
    std::unique_ptr<Test_Intro> load(const QByteArray &pcName, bool namesRequired,
                                     const QString &cmd, bool hardware = false)
    {
        // Both files have to be in place before Form_Load, which reads them.
        install.writeStationFile("PC_config.ini", pcName + "\r\n");
        install.writeStationFile("Steam.ini", steamIni(namesRequired, hardware));
        auto w = std::make_unique<Test_Intro>();
        // Skipping empty parts turns an empty command line into no arguments, not one empty
        // argument. The result goes to loaded and the window is returned either way, so a test can
        // also examine a load that failed.
        loaded = w->Form_Load(cmd.split(' ', Qt::SkipEmptyParts));
        return w;
    }

    TempInstall install;
    RecordingMessageBox boxes;
    bool loaded = false;
};

} // namespace

TEST_F(IntroWindow, ControlsCarryTheirNames)
{
    Test_Intro w;
    for (const char *name :
         {"FXImage1", "Title_label", "LNG_Ship", "Frame1", "Label_NAME", "InstrNameBox",
          "Label_Class", "ClassNameBox", "Label_Course", "CourseTitleBox", "Details_Required",
          "Label2", "ProgressBar1", "ProgressBar2", "SysInfo1"})
        EXPECT_NE(w.findChild<QObject *>(name), nullptr) << name;
    // Both buttons carry the name Accept, so they are fetched as a list and told apart by their
    // index property: 0 is Accept, 1 is Exit.
    const auto buttons = w.findChildren<QPushButton *>("Accept");
    ASSERT_EQ(buttons.size(), 2);
    for (const QPushButton *b : buttons) {
        const int i = b->property("index").toInt();
        EXPECT_EQ(b->text(), i == 0 ? "Accept" : "Exit");
    }
    // The timers exist from construction but must not run before the window is loaded and
    // activated.
    for (const char *name : {"Timer1", "Timer2", "Timer3"}) {
        const auto *t = w.findChild<QTimer *>(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->interval(), 1000);
        EXPECT_FALSE(t->isActive());
    }
    EXPECT_EQ(w.Frame1->title(), "Simulator Instructor Information");
}

// A station is host when it is PC00 or when /NETWORKED is absent, so PC07 and PC02 are hosts on
// their own while PC03 and PC12 are students. The host alone shows class and course. /NOLNG
// selects the other edition, and the switches work in either case and order. The mark after the
// version is G when networked and A when not.
TEST_F(IntroWindow, LoadStepRolesCaptionsAndEdition)
{
    const struct {
        const char *pc;
        bool names;
        const char *cmd;
        const char *nameCaption;
        bool classShown, details, lng, host;
        const char *captionMark;
    } cases[] = {
        {"PC00", true, "/NETWORKED", "***  Instructor Name", true, true, true, true, "G"},
        {"PC03", true, "/networked", "***  Student Name", false, true, true, false, "G"},
        {"PC07", false, "", "Instructor Name", true, false, true, true, "A"},
        {"PC00", false, "/NOLNG /NETWORKED", "Instructor Name", true, false, false, true, "G"},
        {"PC12", false, "/NETWORKED /NOLNG", "Student Name", false, false, false, false, "G"},
        {"PC02", true, "/nolng", "***  Instructor Name", true, true, false, true, "A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pc) + " " + c.cmd);
        // All cases share one process, so the globals set by the previous load have to go first.
        Reset_Station_State();
        auto w = load(c.pc, c.names, c.cmd, /*hardware=*/true);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(w->Label_NAME->text(), c.nameCaption);
        EXPECT_EQ(isRed(w->Label_NAME), c.names);
        // The window is never shown here, so isVisible would be false for every control; isHidden
        // tells whether the control itself was hidden.
        EXPECT_EQ(!w->ClassNameBox->isHidden(), c.classShown);
        EXPECT_EQ(!w->Label_Course->isHidden(), c.classShown);
        EXPECT_EQ(!w->CourseTitleBox->isHidden(), c.classShown);
        if (c.classShown)
            EXPECT_EQ(w->Label_Class->text(), c.names ? "***  Class Name" : "Class Name");
        EXPECT_EQ(!w->Details_Required->isHidden(), c.details);
        // True is held as -1 in these globals, while the option bytes below use 255 and run the
        // opposite way to LNG_Enabled.
        EXPECT_EQ(Host_PC, c.host ? -1 : 0);
        EXPECT_EQ(Instructor_PC, Host_PC);
        EXPECT_EQ(Control_PC_Number, This_PC_number);
        EXPECT_EQ(LNG_Enabled, c.lng ? -1 : 0);
        EXPECT_EQ(No_LNG_Byte, c.lng ? 0 : 255);
        EXPECT_EQ(Air_Ejector_Option, c.lng ? 0 : 255);
        EXPECT_EQ(!w->LNG_Ship->isHidden(), c.lng);
        EXPECT_EQ(w->Title_label->text(), frm_intro_LNG::Product_Title(c.lng));
        EXPECT_TRUE(w->windowTitle().contains(frm_intro_LNG::Version_Text(c.lng) + c.captionMark))
            << w->windowTitle().toStdString();
        EXPECT_TRUE(w->windowTitle().endsWith(frm_intro_LNG::Release_Date(c.lng)));
        // Consoles fitted in Steam.ini, yet the screens stand in for them.
        EXPECT_EQ(Part_Task_Trainer, -1);
        EXPECT_EQ(No_Hardware_Byte, 0);
        EXPECT_EQ(STEAM_words[19], 1);
        EXPECT_EQ(Language_Letter, "E");
        EXPECT_TRUE(w->Accept[0]->isHidden());
        EXPECT_FALSE(w->Accept[1]->isHidden());
        EXPECT_EQ(w->ProgressBar1->isHidden(), c.host);
        EXPECT_EQ(w->ProgressBar2->value(), 4);
        EXPECT_EQ(w->Frame1->palette().color(QPalette::Window), QColor(97, 179, 222));
        EXPECT_EQ(w->InstrNameBox->palette().color(QPalette::Base), QColor(97, 179, 222));
        EXPECT_EQ(w->Accept[0]->palette().color(QPalette::Button), QColor(207, 232, 245));
        // The window covers the full 1080 pixels of the screen, not the 1040 of the work area.
        EXPECT_EQ(w->geometry(), QRect(0, 0, 1920, 1080));
    }
}

// Each box clears the asterisks and the red of its own label at the first letter typed. The notice
// goes only when all three have been filled, so it is checked after each box.
TEST_F(IntroWindow, NameEntryOnTheInstructorStation)
{
    auto w = load("PC00", true, "/NETWORKED");
    ASSERT_TRUE(loaded);
    QTest::keyClicks(w->InstrNameBox, "Ann");
    EXPECT_EQ(w->Label_NAME->text(), "Instructor Name");
    EXPECT_TRUE(isBlack(w->Label_NAME));
    EXPECT_TRUE(isRed(w->Label_Class));
    EXPECT_FALSE(w->Details_Required->isHidden()); // class and course still missing
    QTest::keyClicks(w->ClassNameBox, "B");
    EXPECT_EQ(w->Label_Class->text(), "Class Name");
    EXPECT_FALSE(w->Details_Required->isHidden());
    QTest::keyClicks(w->CourseTitleBox, "C");
    EXPECT_EQ(w->Label_Course->text(), "Course Title");
    EXPECT_TRUE(w->Details_Required->isHidden());
    // Emptying a box afterwards brings back neither the mark nor the red.
    w->InstrNameBox->clear();
    EXPECT_TRUE(w->Details_Required->isHidden());
    EXPECT_TRUE(isBlack(w->Label_NAME));
}

// Class and course are hidden on a student station, so the name alone must clear the notice;
// waiting for the others would leave it up for good.
TEST_F(IntroWindow, NameEntryOnAStudentStationAsksOnlyTheName)
{
    auto w = load("PC04", true, "/NETWORKED");
    ASSERT_TRUE(loaded);
    QTest::keyClicks(w->InstrNameBox, "x");
    EXPECT_EQ(w->Label_NAME->text(), "Student Name");
    EXPECT_TRUE(w->Details_Required->isHidden());
}

TEST_F(IntroWindow, WithoutNamesRequiredTheLabelsAreBlack)
{
    auto w = load("PC00", false, "");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(w->Details_Required->isHidden());
    for (const QLabel *l : {w->Label_NAME, w->Label_Class, w->Label_Course})
        EXPECT_TRUE(isBlack(l)) << l->objectName().toStdString();
}

TEST_F(IntroWindow, TheScreensTheWindowSystemReportsDecideTheScreens)
{
    // One wide monitor is one screen; two reported screens are two.
    for (const auto &[screens, px, dual, divisor] :
         {std::tuple{1, 1280, 0, 2}, {1, 2560, 0, 2}, {2, 2560, -1, 4}, {2, 1280, -1, 4}}) {
        install.writeStationFile("Steam.ini", steamIni(false));
        Test_Intro w;
        // Width and count are crossed on purpose: 2560 pixels gives a divisor of 2 with one screen
        // and 4 with two, so a decision based on width would fail.
        w.screens = screens;
        w.desktopWidth = px;
        ASSERT_TRUE(w.Form_Load({}));
        EXPECT_EQ(Dual_Screen, dual) << screens << " screens, " << px << " px";
        EXPECT_EQ(Screen_Divisor, divisor) << screens << " screens, " << px << " px";
    }
}

TEST_F(IntroWindow, FrameMovesOnlyWhenTheWorkAreaIsSmallerThanTheDesign)
{
    // The design size is in twips and the work area in pixels, so it is converted before the two
    // are compared.
    const int designW = Twips_To_Px(frm_intro_LNG::Design_Width);
    const int designH = Twips_To_Px(frm_intro_LNG::Design_Height);
    {
        Test_Intro big;
        // Taken before the load, so it is the position given by the constructor.
        const QPoint designPos = big.Frame1->pos();
        big.workArea = QRect(0, 0, designW + 10, designH + 10);
        big.screen = big.workArea;
        ASSERT_TRUE(big.Form_Load({}));
        EXPECT_EQ(big.Frame1->pos(), designPos);
    }
    Test_Intro small;
    small.workArea = QRect(0, 0, 1280, 984);
    small.screen = QRect(0, 0, 1280, 1024);
    ASSERT_TRUE(small.Form_Load({}));
    // The frame's corner goes to 0.6 of the work area: 768 across and 590.4 down, hence the
    // tolerance of one pixel. The height is that of the work area, 984, not the screen's 1024.
    EXPECT_NEAR(small.Frame1->x(), 0.6 * 1280, 1.0);
    EXPECT_NEAR(small.Frame1->y(), 0.6 * 984, 1.0);
    // The frame stays whole on the screen.
    EXPECT_LE(small.Frame1->geometry().right(), 1280);
    EXPECT_LE(small.Frame1->geometry().bottom(), 1024);
}

// Laid out for the screen, the window is scaled into the work area that a
// task bar leaves (under icewm 1218x975 and 1832x1031 of 1280x1024 and
// 1920x1080): the name entry is scaled with it and stands whole inside, its
// boxes and buttons whole inside the entry; back at its own size it is as
// laid out.
TEST_F(IntroWindow, AWindowMadeSmallerThanTheScreenKeepsItsNameEntryWhole)
{
    for (const auto &[screen, work, fitted] :
         {std::tuple{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 998), QSize(1218, 975)},
          {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1054), QSize(1832, 1031)}}) {
        Test_Intro w;
        w.screen = screen;
        w.workArea = work;
        ASSERT_TRUE(w.Form_Load({}));
        // The reference is taken after the load and before the window is shown or resized.
        const QRect laidOut = w.Frame1->geometry();
        const double points = w.Frame1->font().pointSizeF();
        w.show(); // resized while it shows, as the window manager does
        w.resize(fitted);
        const std::string at = std::to_string(fitted.width()) + "x" + std::to_string(fitted.height());
        EXPECT_TRUE(QRect(QPoint(0, 0), fitted).contains(w.Frame1->geometry())) << at;
        // The font has to shrink with the frame, or the text would no longer fit its boxes.
        EXPECT_LT(w.Frame1->font().pointSizeF(), points) << at;
        for (QWidget *c : {static_cast<QWidget *>(w.InstrNameBox), static_cast<QWidget *>(w.Accept[1])})
            EXPECT_TRUE(w.Frame1->rect().contains(c->geometry()))
                << at << " " << c->objectName().toStdString();
        // Geometry and font must return exactly, so scaling has to start from the original layout
        // each time. Scaling what was already scaled would let rounding errors build up.
        w.resize(screen.size());
        EXPECT_EQ(w.Frame1->geometry(), laidOut) << at;
        EXPECT_EQ(w.Frame1->font().pointSizeF(), points) << at;
    }
}

TEST_F(IntroWindow, ActivationShowsTheBackgroundAndArmsThePreload)
{
    auto w = load("PC00", false, "");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(w->FXImage1->isHidden());
    w->show();
    w->activateWindow();
    // The window system activates a window some time after the request, so the test waits before
    // it looks at the results.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_FALSE(w->FXImage1->isHidden());
    EXPECT_TRUE(w->Timer3->isActive());
    // Stopped by hand, so that a running timer afterwards can only come from the second
    // activation.
    w->Timer3->stop();
    w->Form_Activate(); // each activation arms it again
    EXPECT_TRUE(w->Timer3->isActive());
}

TEST_F(IntroWindow, DisplayChangeRefitsTheActiveWindow)
{
    auto w = load("PC00", false, "");
    ASSERT_TRUE(loaded);
    QWidget other;
    other.setGeometry(100, 100, 1800, 900);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The active window is refitted, not the start-up window itself, and each direction is treated
    // alone. The width of 1800 exceeds 1200, so left edge and width follow the work area; the
    // height of 900 fits into 1000, so top and height stay. With the height cut to 700 below,
    // these follow as well.
    w->workArea = QRect(10, 20, 1200, 1000);
    w->Display_Changed();
    EXPECT_EQ(other.geometry(), QRect(10, 100, 1200, 900)); // height fits, stays
    w->workArea = QRect(10, 20, 1200, 700);
    w->Display_Changed();
    EXPECT_EQ(other.geometry(), QRect(10, 20, 1200, 700));
}

TEST_F(IntroWindow, ExitEndsTheProgram)
{
    auto w = load("PC00", false, "");
    ASSERT_TRUE(loaded);
    w->show();
    QTest::mouseClick(w->Accept[1], Qt::LeftButton);
    // The request to end must come exactly once, and the window must also be gone.
    EXPECT_EQ(w->ended, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(IntroWindow, UnreadableStationFileStopsTheLoad)
{
    install.removeStationFile("TCPIP_15.INI");
    auto w = load("PC00", false, "/NETWORKED");
    EXPECT_FALSE(loaded);
    // One failure gives one message. The assertion is fatal because the next line reads the first
    // entry.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "Initialization Error");
    EXPECT_TRUE(w->windowTitle().isEmpty()); // the load went no further
}

// The real program, run as a subprocess on a station folder with a faulty file:
// the message reaches standard error and the program ends with code 2.
TEST(IntroProgram, StationFileErrorEndsTheProgramCleanly)
{
    // The program is looked for beside the model's file; a build without it skips the test and
    // does not fail it.
    const QString program = QFileInfo(LNGSIM_MODEL_PATH).dir().filePath("lngsim");
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "program not built";
    const struct {
        const char *missing;
        const char *shortSteam;
        const char *firstLine;
    } cases[] = {
        {"Steam.ini", nullptr, "There was an error reading "},
        {nullptr, "Drive:U\nno\nno\nno\n", "There was an error reading "},
        {"PC_config.ini", nullptr, "There was an error reading "},
        {"TCPIP_15.INI", nullptr, "There was an error reading the from the TCPIP.INI file"},
    };
    for (const auto &c : cases) {
        // Every case damages its own new folder, so one fault cannot hide behind another.
        TempInstall install;
        if (c.missing)
            install.removeStationFile(c.missing);
        // Four lines, one fewer than a complete Steam.ini: the file can be opened but ends too
        // early.
        if (c.shortSteam)
            install.writeStationFile("Steam.ini", c.shortSteam);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display, and the next variable
        // sends its message to standard error, where the test reads it. A box waiting for a click
        // would hold the program until the time limit.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LNGSIM_MSGBOX_STDERR", "1");
        p.setProcessEnvironment(env);
        p.start(program, {"--station-dir", install.stationDir(), "--install-dir",
                          install.installDir(), "/NETWORKED"});
        ASSERT_TRUE(p.waitForFinished(20000)) << (c.missing ? c.missing : "short Steam.ini");
        // A crash can also leave an exit code, so the normal end is checked separately from the
        // code 2.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains("Initialization Error: " + QString(c.firstLine))) << err.toStdString();
        EXPECT_TRUE(err.contains("You must ensure this file is correct before proceeding"));
        // The message about the TCPIP file is worded differently and is left out of the check for
        // the station folder's path.
        if (c.missing && QString(c.missing) != "TCPIP_15.INI")
            EXPECT_TRUE(err.contains(QDir::toNativeSeparators(install.stationDir())));
    }
}

TEST_F(IntroWindow, AMissingLogFolderIsMadeOrNamed)
{
    // Group operation logs into the network folder, which may lack "logs".
    Networked = -1;
    const QString folder = install.networkDir() + "/logs";
    // The folder is removed first, so its presence afterwards is the work of Make_Log_Folder.
    // Success must be silent.
    QDir(folder).removeRecursively();
    Make_Log_Folder();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A file where the folder should be: the folder cannot be made, and is named.
    QDir(folder).removeRecursively();
    // An empty file holding the folder's name is enough to make creation fail, whatever rights the
    // user has.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Make_Log_Folder();
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The message shows the path with the platform's own separators, so the expected path is
    // converted too.
    EXPECT_TRUE(boxes.boxes[0].text.contains(QDir::toNativeSeparators(folder)))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Logging"));
    Networked = 0;
}
