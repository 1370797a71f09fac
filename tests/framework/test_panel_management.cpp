// Hiding and showing panels: the fixed hide order that also loads every panel,
// the caption the other screen keeps, the synchroscope beside the gauges, the
// start-up progress steps, the pop-ups closed after hiding, closing at exit
// and the combustion faceplates around the plant master.
#include "Alarm_Windows.h"
#include "Placeholder_Windows.h"
#include "Controller_Faceplate.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "Trend_Windows.h"

#include <QApplication>
#include <QProgressBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Seven registration functions fill the panel registry, and Load_Panel can then make a window from
// its name. TearDown calls this again because the combustion test registers its own maker for
// Controller_MASTER_STBD, which would otherwise carry over into later tests.
void Register_All_Windows()
{
    Register_Framework_Windows();
    Register_Instructor_Windows();
    Register_Alarm_Windows();
    Register_LNG_Panels();
    Register_Hardware_Windows();
    Register_Plant_Panels();
    Register_Trend_Windows();
}

// These globals outlive a test. A caption left in either of them would make the next
// Hide_All_Panels spare the panels carrying it, so both the fixture and the caption cases clear
// them.
void Clear_Record()
{
    Screen1_Panel_Caption.clear();
    Screen2_Panel_Caption.clear();
    Opened_On_Screen2 = false;
    Instructor_Menu_Shown = false;
    Instructor_Menu_Height = Instructor_Menu_Width = 0;
}

// Flattens the hide steps in order and keeps only the first mention of a name.
// frm_Student_Actions, which stands in two steps, therefore appears once, at its earlier place.
// That matches the load order, because a panel is made at its first mention and only found again
// at the second.
QStringList Every_Hidden_Panel()
{
    QStringList names;
    for (const Hide_Step &s : Hide_Steps())
        for (const QString &n : s.panels)
            if (!names.contains(n))
                names << n;
    return names;
}

class PanelManagement : public ::testing::Test
{
protected:
    // The order matters: old windows go first, then the makers are registered, and only then is
    // the menu loaded.
    void SetUp() override
    {
        Unload_Every_Window();
        Register_All_Windows();
        Clear_Record();
        LNG_Enabled = -1;
        No_LNG = 0;
        // With 1 here the hiding pass makes Gland_Steam_Full_away; with 0 it makes
        // Gland_Steam_Plus_Vac_Pump.
        STEAM_words[19] = 1;
        // Loaded straight after the unloading, the menu is the earliest open window. The closing
        // test relies on that when it expects Menus_form to survive and to come first in the list.
        Load_Panel("Menus_form");
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Clear_Record();
        Register_All_Windows();
    }
    // Shows a panel with its refresh running, as a menu does.
    QWidget *Shown(const QString &name)
    {
        // The hiding tests look at both effects of this pair of calls: the window is visible and
        // its Timer1 is enabled.
        QWidget *w = Load_Panel(name);
        Show_And_Start(w);
        return w;
    }
};

} // namespace

TEST_F(PanelManagement, FirstPassLoadsEveryPanelHiddenInTheFixedOrder)
{
    for (int variant : {1, 0}) {
        // Each variant has to start with nothing loaded, or the gland-steam panel made for variant
        // 1 would still be there when variant 0 is checked.
        Unload_Every_Window();
        STEAM_words[19] = int16_t(variant);
        Hide_All_Panels();
        QStringList loaded;
        for (QWidget *w : Open_Windows()) {
            if (w->objectName() != "Menus_form")
                loaded << w->objectName();
        }
        // The comparison covers order as well as content. The expected list is built inside the
        // loop, under the variant just set, because the two variants load different gland-steam
        // panels.
        EXPECT_EQ(loaded, Every_Hidden_Panel());
        for (QWidget *w : Open_Windows()) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
            if (w->objectName() != "Menus_form")
                EXPECT_FALSE(Timer1_Enabled(w)) << w->objectName().toStdString();
        }
        // Only the gland-steam panel of the plant variant is made.
        EXPECT_EQ(Panel("Gland_Steam_Full_away") != nullptr, variant == 1);
        EXPECT_EQ(Panel("Gland_Steam_Plus_Vac_Pump") != nullptr, variant != 1);
        // Both condensate panels always.
        EXPECT_NE(Panel("Condensate_4"), nullptr);
        EXPECT_NE(Panel("Condensate_with_VAC_Pumps"), nullptr);
    }
}

// The progress values are uneven, jumping from 35 to 45 and from 65 to 75, so the whole list is
// spelled out. The start-up bar test expects the same sixteen values, and a changed step must be
// changed in both places.
TEST_F(PanelManagement, StepsAndTheirPanelsStandAsTheHideOrderGivesThem)
{
    QList<int> steps;
    for (const Hide_Step &s : Hide_Steps())
        steps << s.progress;
    EXPECT_EQ(steps, (QList<int>{15, 20, 25, 30, 35, 45, 50, 55, 60, 65, 75, 80, 85, 90, 95,
                                 100}));
    const QList<Hide_Step> all = Hide_Steps();
    EXPECT_EQ(all.front().panels, (QStringList{"Salt_Water_NEW", "Distil"}));
    EXPECT_EQ(all.back().panels, (QStringList{"Alarm_LOG"}));
    // frm_Student_Actions stands at 30 and again at 95.
    int twice = 0;
    for (const Hide_Step &s : all)
        twice += int(s.panels.count("frm_Student_Actions"));
    EXPECT_EQ(twice, 2);
    // Every window in the order has its window and a Timer1.
    for (const QString &name : Every_Hidden_Panel()) {
        QWidget *w = Load_Panel(name);
        // Stops here if the window is missing, so that the search for Timer1 is not run on a null
        // pointer.
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_NE(Find_Control(w, "Timer1"), nullptr) << name.toStdString();
    }
}

// Opened_On_Screen2 tells which screen is navigating, and the caption recorded for the other one
// is kept. When it is false Screen2_Panel_Caption counts, when it is true Screen1_Panel_Caption
// does.
TEST_F(PanelManagement, ThePanelOfTheOtherScreenIsSparedWithEveryPanelOfItsCaption)
{
    struct Case {
        // This is a caption, not a registered name: "Distiller" spares the panel Distil, and
        // "Condensate" spares two panels at once.
        const char *kept;
        bool fromScreen2;
        QStringList shown;
        QStringList spared;
    };
    const Case cases[] = {
        {"Condensate", false, {"Condensate_4", "Condensate_with_VAC_Pumps", "Distil"},
         {"Condensate_4", "Condensate_with_VAC_Pumps"}},
        {"Active Alarms", false, {"Alarm_form", "Alarm_LOG", "Fire_Main"},
         {"Alarm_form", "Alarm_LOG"}},
        // Navigating on the second screen keeps the first screen's panel.
        {"Distiller", true, {"Distil", "Fire_Main"}, {"Distil"}},
        // Nothing recorded for the other screen: nothing is spared.
        {"", false, {"Distil", "Fire_Main"}, {}},
        // The caption compares exactly: a leading blank matters.
        {"Fuel Oil Service System", false, {"FO_Service_and_Burners"}, {}},
        {" Fuel Oil Service System", false, {"FO_Service_and_Burners"},
         {"FO_Service_and_Burners"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kept);
        Clear_Record();
        // Takes down what the previous case spared. It runs after Clear_Record, so no caption
        // protects anything in this pass.
        Hide_All_Panels();
        for (const QString &n : c.shown)
            Shown(n);
        Opened_On_Screen2 = c.fromScreen2;
        (c.fromScreen2 ? Screen1_Panel_Caption : Screen2_Panel_Caption) = c.kept;
        Hide_All_Panels();
        EXPECT_EQ(Kept_Panel_Caption, QString::fromLatin1(c.kept));
        for (const QString &n : c.shown) {
            const bool spared = c.spared.contains(n);
            EXPECT_EQ(Panel(n)->isVisible(), spared) << n.toStdString();
            // Refreshing goes with visibility: a spared panel must keep its timer running, and a
            // hidden one must have it stopped.
            EXPECT_EQ(Timer1_Enabled(Panel(n)), spared) << n.toStdString();
        }
    }
}

// The gauges are visible when the pass begins, which is what saves the synchroscope, but they are
// hidden by the same pass. The condition is therefore gone afterwards.
TEST_F(PanelManagement, TheSynchroscopeStaysBesideVisibleGaugesForOnePass)
{
    Hide_All_Panels();
    QWidget *sync = Shown("Synchronising_form");
    QWidget *gauges = Shown("Main_SB_Gauges");
    Hide_All_Panels();
    EXPECT_TRUE(sync->isVisible());
    EXPECT_TRUE(Timer1_Enabled(sync));
    EXPECT_FALSE(gauges->isVisible());
    // The next pass, or an explicit hide, takes it down.
    Hide_Panel(QStringLiteral("Synchronising_form"));
    EXPECT_FALSE(sync->isVisible());
    EXPECT_FALSE(Timer1_Enabled(sync));
}

TEST_F(PanelManagement, TheStartUpBarMovesOnlyWhileTheStartUpWindowIsOpen)
{
    // A local window under the start-up window's name stands in for the real one, and the bar is
    // found by its own object name. The bar is a child of the window and is deleted with it.
    QWidget intro;
    intro.setObjectName("frm_intro_LNG");
    auto *bar = new QProgressBar(&intro);
    bar->setObjectName("ProgressBar2");
    bar->setRange(0, 100);
    QList<int> values;
    // valueChanged fires only when the value really changes, so the list holds one entry for each
    // step of the pass.
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { values << v; });
    intro.show();
    Hide_All_Panels();
    EXPECT_EQ(values, (QList<int>{15, 20, 25, 30, 35, 45, 50, 55, 60, 65, 75, 80, 85, 90, 95,
                                  100}));
    intro.close();
    bar->setValue(0);
    // Setting the bar back to 0 has itself been recorded, so the list is emptied before the second
    // pass.
    values.clear();
    Hide_All_Panels();
    EXPECT_TRUE(values.isEmpty());
    EXPECT_FALSE(intro.isVisible());
}

TEST_F(PanelManagement, PopUpsAndDialogsAreClosedAfterTheHiding)
{
    const QStringList popups{"SnapForm", "Pump_Control", "Valve_Control_POTS",
                             "Alarm_set_point"};
    // The real pop-ups where there are; stand-ins only for windows not built
    // yet, so no later test finds a stand-in under a pop-up's name.
    Register_Popup_Controls();
    for (const QString &n : popups) {
        // The name is captured by copy because the maker is called after the loop variable has
        // gone.
        if (!Panel_Registered(n))
            Register_Panel(n, [n] { return new Placeholder_Mimic(n, n); });
    }
    for (const QString &n : popups)
        Shown(n);
    Hide_All_Panels();
    QCoreApplication::processEvents();
    for (const QString &n : popups)
        EXPECT_EQ(Panel(n), nullptr) << n.toStdString();
    // Closing what is not open does nothing.
    Hide_All_Panels();
}

// The first pass has loaded every panel hidden, so the closing must remove those as well as the
// visible Distil. Only the first window and the minimised one may remain.
TEST_F(PanelManagement, UnloadAllFormsKeepsTheEarliestAndTheMinimisedWindows)
{
    Hide_All_Panels();
    QWidget *minimised = Shown("Fire_Main");
    minimised->showMinimized();
    Shown("Distil");
    Unload_All_Forms();
    QCoreApplication::processEvents();
    QStringList left;
    for (QWidget *w : Open_Windows())
        left << w->objectName();
    EXPECT_EQ(left, (QStringList{"Menus_form", "Fire_Main"}));
}

TEST_F(PanelManagement, CombustionFaceplatesSitAroundThePlantMasterAndRun)
{
    // Masters of unequal widths: both fuel faceplates shift by half the
    // starboard master's width.
    Register_Panel("Controller_MASTER_STBD", [] {
        return new Placeholder_Faceplate("Controller_MASTER_STBD", "MASTER Controller STBD",
                                         100, 4200, 5760);
    });
    Hide_All_Panels();
    QWidget *PM = Load_Panel("Controller_PLANT_MASTER");
    Set_Left(PM, 9000);
    Show_And_Start(PM);
    Set_Top(PM, 600); // after its first showing, whose resize puts it below the menu's top
    Show_Combustion_Controllers();

    auto P = [](const char *n) { return Panel(QString::fromLatin1(n)); };
    const double S = Width_Of(PM->findChild<QWidget *>("TamskStretch1"));
    const double px = 15; // one pixel in twips: window places are whole pixels
    QWidget *MS = P("Controller_MASTER_STBD");
    QWidget *MP = P("Controller_MASTER_PORT");
    QWidget *FS = P("Controller_FUEL_STBD");
    QWidget *FP = P("Controller_FUEL_PORT");
    // The starboard master ends where the plant master begins: 9000 - 4200 = 4800.
    EXPECT_NEAR(Left_Of(MS), 9000 - 4200, px);
    EXPECT_NEAR(Top_Of(MS), 600 + Height_Of(PM) / 8, px);
    EXPECT_NEAR(Left_Of(MP), 9000 + S, px);
    // Half the starboard master's width is 2100, so the starboard fuel faceplate starts near 4800
    // - 2100 = 2700. The port one below shifts by the same 2100, whatever its own master's width
    // is.
    EXPECT_NEAR(Left_Of(FS), Left_Of(MS) - Width_Of(MS) / 2, px);
    EXPECT_NEAR(Left_Of(FP), Left_Of(MP) - Width_Of(MS) / 2, px);
    EXPECT_NEAR(Top_Of(FP), Top_Of(MP) + Height_Of(MP), px);
    EXPECT_NEAR(Left_Of(P("Controller_AIR_STBD")), Left_Of(FS) + Width_Of(FS), px);
    EXPECT_NEAR(Top_Of(P("Controller_AIR_PORT")), Top_Of(FP), px);
    EXPECT_NEAR(Left_Of(P("Controller_FUEL_AIR_PORT")), Left_Of(MP), px);
    // A factor of 1.1 puts the top one fuel faceplate height down plus a gap of a tenth of that
    // height.
    EXPECT_NEAR(Top_Of(P("Controller_FUEL_AIR_STBD")), Top_Of(FS) + 1.1 * Height_Of(FS), px);
    for (const char *n : {"Controller_MASTER_STBD", "Controller_MASTER_PORT",
                          "Controller_FUEL_STBD", "Controller_FUEL_PORT", "Controller_AIR_STBD",
                          "Controller_AIR_PORT", "Controller_FUEL_AIR_STBD",
                          "Controller_FUEL_AIR_PORT"}) {
        EXPECT_TRUE(P(n)->isVisible()) << n;
        EXPECT_TRUE(Timer1_Enabled(P(n))) << n;
    }
}

TEST_F(PanelManagement, PanelsRefreshAtTheirOwnIntervals)
{
    struct Case {
        const char *name;
        int interval;
    } cases[] = {{"Fire_Main", 500}, {"Main_Bearings_2", 250}, {"Controller_FUEL_STBD", 100},
                 {"Controller_BOG_PORT", 100}, {"GraphFrm", 500}, {"frm_faults", 300},
                 {"Alarm_LOG", 1000}, {"Frm_EOT_MECD", 500}};
    for (const Case &c : cases) {
        // The cast gives null both when Timer1 is missing and when it is of another type; the
        // assertion then stops before the interval is read.
        auto *t = qobject_cast<Timer *>(Find_Control(Load_Panel(c.name), "Timer1"));
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->Interval(), c.interval) << c.name;
    }
}

TEST_F(PanelManagement, LoadHookLeavesItsCaptionAlone)
{
    for (QString caption : {QString(), QStringLiteral(" Fuel Oil Service System")}) {
        // The second caption begins with a blank that must survive, because captions are compared
        // exactly when a panel is to be spared.
        const QString before = caption;
        Panel_Load_Hook(caption);
        EXPECT_EQ(caption, before);
    }
}
