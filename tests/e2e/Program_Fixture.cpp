/*
 * Runs the whole program inside the test's own process on a temporary installation and works its
 * windows by mouse clicks, as a user would. The constructor prepares the installation, has the
 * program's end recorded instead of carried out, and starts the program; the destructor takes its
 * windows, sockets and global state down again so that the next test starts afresh. In between,
 * Accept passes the start-up window, Accept_And_Run sets the exercise going and Open_From_Menu
 * brings up a panel. The waits spin the event loop, so the program's timers keep running while a
 * test waits.
 */
#include "Program_Fixture.h"

#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "Exit_form.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "SharedMemory.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "frm_intro_LNG.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "OverView.h"
#include "PanelManagement.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

Running_Program::Running_Program(const QString &stationSample, const QStringList &extra)
    : Running_Program(stationSample, extra, {})
{
}

Running_Program::Running_Program(const QString &stationSample, const QStringList &extra,
                                 const std::function<void(const TempInstall &)> &prepare)
    : m_install(std::make_unique<TempInstall>(stationSample))
{
    // The station's files must be changed before Start_Program below, which is given these
    // folders.
    if (prepare)
        prepare(*m_install);
    // The recording handler stays in place: the program installs no box of its own.
    qputenv("LNGSIM_MSGBOX_STDERR", "1");
    // The handler captures this, so the destructor has to replace it before the object is gone.
    Exit_form::End_Program() = [this](int code) { m_exitCode = code; };
    m_arguments = {QStringLiteral("lngsim"),
                   QStringLiteral("--station-dir"), m_install->stationDir(),
                   QStringLiteral("--install-dir"), m_install->installDir(),
                   QStringLiteral("--network-dir"), m_install->networkDir(),
                   QStringLiteral("--model-library"), QStringLiteral(LNGSIM_MODEL_PATH)};
    m_arguments << extra;
    m_start = Start_Program(m_arguments);
}

Running_Program::~Running_Program()
{
    // What is left of the program goes, and the station is as at start.
    Close_Session_Log();
    // The windows go first, and their leftover events are handled while the sockets, the shared
    // memory and the station state still exist. The temporary installation is a member and so
    // outlasts this body.
    Unload_Every_Window();
    QCoreApplication::processEvents();
    Close_Station_Sockets();
    Close_Shared_Memory();
    Reset_Exercise_Log();
    Reset_Model_Cycle_State();
    Reset_Group_Tables();
    Reset_Station_State();
    Exit_form::End_Program() = [](int code) { QCoreApplication::exit(code); };
}

frm_intro_LNG *Running_Program::Intro() const
{
    return qobject_cast<frm_intro_LNG *>(Panel(QStringLiteral("frm_intro_LNG")));
}

bool Running_Program::Wait_Until(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns without waiting,
    // even with ms 0, and one met during the last wait still counts.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Both waits below get the whole of ms, so the call can last about twice that.
bool Running_Program::Accept(int ms)
{
    frm_intro_LNG *intro = Intro();
    if (!intro)
        return false;
    QPushButton *accept = intro->Accept[0];
    if (!Wait_Until([accept] { return accept->isVisible(); }, ms))
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    // The overview page's first load resets the plant twice, the second
    // half a second after the first: what a test does is done after it.
    return Wait_Until([this] {
        QWidget *menu = Window("Menus_form");
        return !Intro() && menu && menu->isVisible() && Window("OverView")
               && !Overview_First_Load;
    }, ms);
}

bool Running_Program::Wait_Model_Ticks(int n) const
{
    QWidget *host = Window("frm_HOST_NOT_MDI");
    auto *timer = host ? host->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    // A stopped timer gives false at once instead of using up Long_Wait_Ms.
    if (!timer || !timer->isActive())
        return false;
    int ticks = 0;
    // The lambda counts in a local variable, so the connection has to be cut before the function
    // returns.
    const auto c = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    const bool done = Wait_Until([&ticks, n] { return ticks >= n; });
    QObject::disconnect(c);
    QCoreApplication::processEvents(); // the handlers after ours see the same tick
    return done;
}

bool Running_Program::Within_Model_Ticks(const std::function<bool()> &done, int ticks) const
{
    QWidget *host = Window("frm_HOST_NOT_MDI");
    auto *timer = host ? host->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    if (!timer)
        return done();
    int ticked = 0;
    QElapsedTimer since; // the last tick
    since.start();
    const auto c = QObject::connect(timer, &QTimer::timeout, [&] {
        ++ticked;
        since.restart();
    });
    bool held = done();
    // The clock bounds the gap between two ticks, not the whole wait: with ticks = 20 and one tick
    // a second, this may go on for some 20 s.
    while (!held && ticked < ticks && since.elapsed() < Long_Wait_Ms) {
        QTest::qWait(10);
        held = done();
    }
    QObject::disconnect(c);
    return held;
}

bool Running_Program::Accept_And_Run(int ticks)
{
    if (!Accept())
        return false;
    auto *bar = Window<Menus_Instructor>("Menus_Instructor");
    if (!bar)
        return false;
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Run), Qt::LeftButton);
    // Ticks are counted from when the flag is seen, so the default 6 are about 1.5 s of the 250 ms
    // timer with the exercise running.
    return Wait_Until([] { return Run_Flag_A == 255; }) && Wait_Model_Ticks(ticks);
}

QWidget *Running_Program::Open_From_Menu(int16_t entry) const
{
    auto *menu = qobject_cast<Navigation_Menu *>(Window("Menus_form"));
    QLabel *label = menu ? menu->Entry(entry) : nullptr;
    if (!label || !label->isVisible())
        return nullptr;
    QTest::mouseClick(label, Qt::LeftButton);
    // No wait follows the click: a panel that is not visible by the time mouseClick returns is not
    // found.
    for (QWidget *w : Open_Windows()) {
        if (w->isVisible() && w->windowTitle() == Screen1_Panel_Caption)
            return w;
    }
    return nullptr;
}

bool Running_Program::Refreshed(QWidget *window, int n)
{
    // Panels refresh from a Timer and its fired signal, not from a QTimer as the host window does.
    auto *timer = window ? window->findChild<Timer *>(QStringLiteral("Timer1")) : nullptr;
    if (!timer)
        return false;
    int fired = 0;
    const auto c = QObject::connect(timer, &Timer::fired, [&fired] { ++fired; });
    const bool ok = Wait_Until([&fired, n] { return fired >= n; });
    QObject::disconnect(c);
    return ok;
}

void Running_Program::Save_Screen(const QString &name)
{
    const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
    QScreen *screen = QGuiApplication::primaryScreen();
    if (dir.isEmpty() || !screen)
        return;
    Settle_Events(); // what the test's last steps asked of the screen, painted
    QDir().mkpath(dir);
    const QSize s = screen->size();
    // On a 1920x1080 screen the name Salt_Water_NEW becomes Salt_Water_NEW_1920x1080.png.
    screen->grabWindow(0).save(
        QStringLiteral("%1/%2_%3x%4.png").arg(dir, name).arg(s.width()).arg(s.height()));
}

QWidget *Running_Program::Show_From_Menu(int16_t entry, const QString &shot) const
{
    QWidget *panel = Open_From_Menu(entry);
    if (!panel || !Refreshed(panel))
        return nullptr;
    if (!shot.isEmpty())
        Save_Screen(shot);
    return panel;
}

bool Running_Program::Save_In_Both_Units(QWidget *panel, const QString &name)
{
    bool refreshed = true;
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        // Refreshed stands first in the condition so that the SI round still waits for its refresh
        // after the imperial one failed.
        refreshed = Refreshed(panel) && refreshed;
        Save_Screen(name + (si ? QStringLiteral("_SI") : QStringLiteral("_imperial")));
    }
    Set_SI_Units(false);
    return refreshed;
}

void Program_Test::SetUp()
{
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run(m_ticks));
}

// The unit choice is global, so it is put back even when a test stopped halfway through a change
// of units.
void Program_Test::TearDown() { Set_SI_Units(false); }
