#pragma once
// The real program, started in this process through its one start-up path
// (Start_Program) on a temporary copy of data/ with the stand-in model, as a
// user starts it: the test then drives its windows with QTest. Message boxes
// are recorded, and the program's end (Exit, or the end of the test) is
// recorded instead of ending the test's event loop.
//
//   Running_Program program;             // stand-alone station, "station"
//   ASSERT_TRUE(program.Started());
//   ASSERT_TRUE(program.Accept());       // QTest click on "Accept"
//   auto *menu = program.Window<Menus_Instructor>("Menus_Instructor");
//   QTest::mouseClick(menu->mnuRun, Qt::LeftButton);
//   ASSERT_TRUE(program.Wait_Until([] { return ...; }));
//
// A test of the running plant derives its fixture from Program_Test, which
// starts, accepts and runs it, and opens a panel with one call:
//
//   class Sea_Water_Program : public Program_Test {};
//   TEST_F(Sea_Water_Program, ...)
//   {
//       QWidget *panel = program.Show_From_Menu(Cooling_Entry, "Salt_Water_NEW");
//       ASSERT_NE(panel, nullptr);
//       ...
//   }
#include "Program.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"
#include "Waits.h"

#include "PanelRegistry.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <memory>

class QWidget;
class frm_intro_LNG;

class Running_Program
{
public:
    // stationSample: the data/ folder used as the station folder; extra: more
    // of the command line (switches such as "/NOLNG", other options).
    explicit Running_Program(const QString &stationSample = QStringLiteral("station"),
                             const QStringList &extra = {});
    // The same, with the station's files changed by prepare before the start.
    Running_Program(const QString &stationSample, const QStringList &extra,
                    const std::function<void(const TempInstall &)> &prepare);
    ~Running_Program();
    Running_Program(const Running_Program &) = delete;
    Running_Program &operator=(const Running_Program &) = delete;

    // The command line the program was started with.
    QStringList Arguments() const { return m_arguments; }
    const TempInstall &Install() const { return *m_install; }
    RecordingMessageBox &Boxes() { return m_boxes; }

    // The start-up window is up (false: the start failed, see Start()).
    bool Started() const { return m_start.intro != nullptr; }
    const Program_Start &Start() const { return m_start; }
    frm_intro_LNG *Intro() const;

    // Waits for "Accept" to show, clicks it as a trainee does and waits for
    // the hand-over (the start-up window gone, the menus shown) and the
    // start of the exercise (the overview page's first load and its resets
    // of the plant done).
    bool Accept(int ms = Long_Wait_Ms);

    // A loaded window of the registry, typed.
    template <class T>
    T *Window(const char *name) const
    {
        return qobject_cast<T *>(Panel(QString::fromLatin1(name)));
    }
    QWidget *Window(const char *name) const { return Panel(QString::fromLatin1(name)); }

    // Spins the event loop until done() holds, at most ms.
    static bool Wait_Until(const std::function<bool()> &done, int ms = Long_Wait_Ms);
    // Waits for n more model ticks of the host window (its 250 ms Timer1);
    // false when the window or its timer is gone, or Long_Wait_Ms pass.
    bool Wait_Model_Ticks(int n) const;
    // Spins the event loop until done() holds within the model's next ticks
    // ticks, however slowly a busy machine lets them come: a change of the
    // plant judged in its own time. False once they have passed without it,
    // or when no tick comes for Long_Wait_Ms.
    bool Within_Model_Ticks(const std::function<bool()> &done, int ticks) const;

    // Accept, then "Run" on the instructor bar: true once the exercise runs
    // and the model has stepped ticks times.
    bool Accept_And_Run(int ticks = 6);
    // The panel that the first-screen menu's entry shows, clicked as a
    // trainee clicks it: the visible window of the caption the menu recorded;
    // nullptr when the entry is hidden or nothing shows.
    QWidget *Open_From_Menu(int16_t entry) const;
    // Waits for n more runs of a window's own Timer1 (false after Long_Wait_Ms).
    static bool Refreshed(QWidget *window, int n = 2);
    // With LNGSIM_SCREENSHOT_DIR set, saves the whole screen there as
    // <name>_<width>x<height>.png for a person to look at, once what the
    // test did last is painted (Settle_Events).
    static void Save_Screen(const QString &name);
    // What a test of a panel does first: the panel of the first-screen
    // menu's entry (Open_From_Menu), once its own refresh has run twice,
    // and the screen saved as shot (none when shot is empty). nullptr when
    // the entry shows nothing or the panel does not refresh.
    QWidget *Show_From_Menu(int16_t entry, const QString &shot = {}) const;
    // The screen saved after two refreshes in imperial units as
    // <name>_imperial, then in SI units as <name>_SI; imperial again after.
    // False when the panel did not refresh.
    static bool Save_In_Both_Units(QWidget *panel, const QString &name);

    // How the program ended: -1 while it runs, else the exit code given.
    int Exit_Code() const { return m_exitCode; }

private:
    std::unique_ptr<TempInstall> m_install;
    RecordingMessageBox m_boxes;
    QStringList m_arguments;
    Program_Start m_start;
    int m_exitCode = -1;
};

// The fixture of a test of the running plant: the program started on the
// station sample with extra on its command line, accepted, and running the
// exercise; imperial units again after each test.
class Program_Test : public ::testing::Test
{
protected:
    explicit Program_Test(const QString &stationSample = QStringLiteral("station"),
                          const QStringList &extra = {}, int ticks = 6)
        : program(stationSample, extra), m_ticks(ticks)
    {
    }
    void SetUp() override;
    void TearDown() override;

    Running_Program program;

private:
    int m_ticks;
};
