// One valve number is one valve in the program a user runs (lngsim as a
// subprocess on the shipped installation and the stand-in, driven through its
// test driver), at sea, full away, in the instructor bar's "Fast Time": the
// sea water services panel's "Main LO" valve (56) shut from its pop-up warms
// the lube-oil panel's LO cooler and sump and leaves the distiller making
// its water; the panel's own distiller branch (348) shut stops the distiller.
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"

#include <gtest/gtest.h>

namespace {

constexpr int Cooling_Entry = 0, Distiller_Entry = 1, LO_Purifier_Entry = 48;
constexpr int Main_LO_Valve = 56, Distiller_Inlet = 348;
constexpr int Distillate_To_DWT = 552, LO_Cooler_Outlet = 206; // STEAM_reals
// What the plant is given to answer a change, in its steps (a step is 250 ms
// of real time, 2.5 s of plant time in "Fast Time"): some minutes of plant
// time, which a loaded machine stretches in real time but not in steps.
constexpr uint32_t Answer_Steps = 120;

class Cooling_Links_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
        // "Fast Time" once the plant has taken its initial condition, at the
        // fifth running tick after Run (the first step it publishes, after
        // the host's first write): a time scale set before is lost with the
        // rest of the plant's state.
        const auto item = [](int i) {
            return QStringLiteral("click Menus_Instructor Menu_label %1").arg(i);
        };
        ASSERT_NO_FATAL_FAILURE(Do(item(Menus_Instructor::Run)));
        ASSERT_TRUE(program.Plant_Until([](const Shared_Plant_Block &b) { return b.sequence >= 2; }));
        ASSERT_NO_FATAL_FAILURE(Do(item(Menus_Instructor::Fast_Time)));
        ASSERT_TRUE(program.Plant_Until(
            [](const Shared_Plant_Block &b) { return b.sequence >= 3; }));
    }

    // A command the driver answers "ok ...".
    void Do(const QString &command)
    {
        ASSERT_TRUE(program.Ask(command).startsWith(QStringLiteral("ok"))) << command.toStdString();
    }
    void Menu(int entry) { Do(QStringLiteral("click Menus_form Menu_label %1").arg(entry)); }
    // The valve symbol of the sea water services panel, then CLOSE in its
    // pop-up.
    void Shut_On_The_Cooling_Panel(int valve)
    {
        Menu(Cooling_Entry);
        Do(QStringLiteral("click Salt_Water_NEW valve %1").arg(valve));
        ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown Valve_Control"),
                                           QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
        Do(QStringLiteral("click Valve_Control Left_arrow"));
    }
    // The text of a value box until it reads `expected`, within the plant's
    // next steps model steps; the last it read.
    QString Text_Within_Steps(const QString &window, const QString &box, const QString &expected,
                              uint32_t steps)
    {
        const QString wanted = QStringLiteral("text ") + expected;
        return program.Ask_Within_Steps(QStringLiteral("text %1 %2").arg(window, box),
                                        [&wanted](const QString &a) { return a == wanted; },
                                        steps);
    }

    TempInstall install;
    Lngsim_Process program{install, QStringLiteral("station")};
};

float Fahrenheit(float c) { return c * 1.8f + 32; }

} // namespace

TEST_F(Cooling_Links_Program, MainLOShutWarmsTheLOCoolerAndLeavesTheDistillerMakingWater)
{
    Menu(Distiller_Entry);
    ASSERT_EQ(Text_Within_Steps(QStringLiteral("Distil"), QStringLiteral("F_FWG_DWT"),
                                QStringLiteral("0.8 lb/s"), Answer_Steps),
              QStringLiteral("text 0.8 lb/s"));

    ASSERT_NO_FATAL_FAILURE(Shut_On_The_Cooling_Panel(Main_LO_Valve));
    // The LO cooler's fresh water gone: its outlet comes up to the sump's
    // oil at once, and passes its 130 degF alarm as the sump's tonnes warm
    // (some minutes of plant time); the lube-oil panel shows it.
    EXPECT_TRUE(program.Plant_Within_Steps(
        [](const Shared_Plant_Block &b) { return Fahrenheit(b.STEAM_reals[LO_Cooler_Outlet]) > 131; },
        3 * Answer_Steps));
    EXPECT_NE(program.Ask(QStringLiteral("alarm 126")), QStringLiteral("alarm 0"));
    Menu(LO_Purifier_Entry);
    const QString cooler = program.Ask_Until(
        QStringLiteral("text Lube_Oil_and_Purifier TLO_cooler_out"),
        [](const QString &a) { return a.size() > 5; });
    EXPECT_GT(cooler.mid(5, 3).toInt(), 130) << cooler.toStdString();
    // The distiller makes its water as before.
    Menu(Distiller_Entry);
    EXPECT_EQ(program.Ask(QStringLiteral("text Distil F_FWG_DWT")), QStringLiteral("text 0.8 lb/s"));
    EXPECT_GT(program.Plant()->STEAM_reals[Distillate_To_DWT], 0.34f);

    // The cooling panel's own distiller valve shut: the distiller's sea water
    // goes, and its make with it, the shore tank's make-up left.
    ASSERT_NO_FATAL_FAILURE(Shut_On_The_Cooling_Panel(Distiller_Inlet));
    Menu(Distiller_Entry);
    EXPECT_EQ(Text_Within_Steps(QStringLiteral("Distil"), QStringLiteral("F_FWG_DWT"),
                                QStringLiteral("0.1 lb/s"), Answer_Steps),
              QStringLiteral("text 0.1 lb/s"));
    EXPECT_TRUE(program.Quit());
}
