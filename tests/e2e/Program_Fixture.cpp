#include "Program_Fixture.h"

#include "ExerciseLog.h"
#include "Exit_form.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "SharedMemory.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "frm_intro_LNG.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

Running_Program::Running_Program(const QString &stationSample, const QStringList &extra)
    : m_install(std::make_unique<TempInstall>(stationSample))
{
    // The recording handler stays in place: the program installs no box of its own.
    qputenv("LNGSIM_MSGBOX_STDERR", "1");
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
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool Running_Program::Accept(int ms)
{
    frm_intro_LNG *intro = Intro();
    if (!intro)
        return false;
    QPushButton *accept = intro->Accept[0];
    if (!Wait_Until([accept] { return accept->isVisible(); }, ms))
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    return Wait_Until([this] {
        QWidget *menu = Window("Menus_form");
        return !Intro() && menu && menu->isVisible();
    }, ms);
}

bool Running_Program::Wait_Model_Ticks(int n) const
{
    QWidget *host = Window("frm_HOST_NOT_MDI");
    auto *timer = host ? host->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    if (!timer || !timer->isActive())
        return false;
    int ticks = 0;
    const auto c = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    const bool done = Wait_Until([&ticks, n] { return ticks >= n; });
    QObject::disconnect(c);
    QCoreApplication::processEvents(); // the handlers after ours see the same tick
    return done;
}
