// The navigation menus driven by mouse clicks: every entry shows its panel
// beside the clicked menu with Timer1 running and hides the rest (sparing the
// other screen's panel); the editions' entries; the two screens' records; the
// controller groups; the status box; the size class and the aspect rule; the
// bottom strip.
#include "Alarm_Windows.h"
#include "Controls.h"
#include "FormLayouts.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Trend_Windows.h"
#include "VB.h"
#include "menus_Bottom.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

constexpr double Px = 15; // one pixel in twips
// A window's frame is known only once it shows: widths read before and after
// differ by the frame on platforms that draw one.
constexpr double Frame = 6 * Px;

class Menus : public ::testing::Test
{
protected:
    void SetUp() override { Start(true); }
    void TearDown() override
    {
        Unload_Every_Window();
        Desktop_Width_Override = 0;
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
        Opened_On_Screen2 = false;
        Instructor_Menu_Shown = false;
        LNG_Enabled = No_LNG = 0;
        This_PC_number = 0;
        Reset_Group_Tables();
        Register_All_Windows();
    }
    // Both menus loaded and shown for an edition, every panel pre-loaded.
    void Start(bool lng)
    {
        Unload_Every_Window();
        Register_All_Windows();
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
        Opened_On_Screen2 = false;
        LNG_Enabled = lng ? -1 : 0;
        No_LNG = lng ? 0 : -1;
        STEAM_words[19] = 1;
        main = static_cast<Menus_form *>(Load_Panel("Menus_form"));
        second = static_cast<Menus_form_Second_Screen *>(Load_Panel("Menus_form_Second_Screen"));
        Load_Panel("menus_Bottom");
        Hide_All_Panels();
        main->show();
        second->show();
        Set_Left(second, 30000);
    }
    void Click(Navigation_Menu *menu, int16_t index)
    {
        QLabel *l = menu->Entry(index);
        ASSERT_NE(l, nullptr);
        QTest::mouseClick(l, Qt::LeftButton);
    }
    // The windows that show now, but the menus.
    QStringList Showing() const
    {
        QStringList names;
        for (QWidget *w : Open_Windows()) {
            if (w->isVisible() && !w->objectName().startsWith("Menus_form"))
                names << w->objectName();
        }
        return names;
    }
    static QString Target(const Menu_Entry &e)
    {
        switch (e.action) {
        case Menu_Action::Condensate:
            return Condensate_Panel();
        case Menu_Action::Gland_Seal:
            return Gland_Steam_Panel();
        default:
            return QString::fromLatin1(e.target);
        }
    }
    Menus_form *main = nullptr;
    Menus_form_Second_Screen *second = nullptr;
};

const Menu_Entry *Entry_Of(const char *caption)
{
    for (int i = 0; i < Menu_Entry_Count; ++i)
        if (QLatin1String(Menu_Entries[i].caption) == QLatin1String(caption))
            return &Menu_Entries[i];
    return nullptr;
}

} // namespace

TEST_F(Menus, EveryEntryShowsItsPanelBesideTheMenuAndHidesTheOthers)
{
    for (bool lng : {true, false}) {
        Start(lng);
        for (Navigation_Menu *menu : {static_cast<Navigation_Menu *>(main),
                                      static_cast<Navigation_Menu *>(second)}) {
            for (QLabel *label : menu->Visible_Entries()) {
                const int16_t index = int16_t(Control_Index(label));
                const Menu_Entry &e = *std::find_if(
                    Menu_Entries, Menu_Entries + Menu_Entry_Count,
                    [index](const Menu_Entry &m) { return m.index == index; });
                if (e.action == Menu_Action::Telegraph || e.target == nullptr
                    && e.action != Menu_Action::Condensate && e.action != Menu_Action::Gland_Seal)
                    continue; // the telegraph and the groups have their own tests
                SCOPED_TRACE(std::string(e.caption) + (menu == second ? " (2nd)" : ""));
                // Twice: the synchroscope outlasts the pass after "T/A S/B".
                Hide_All_Panels();
                Hide_All_Panels();
                // Something open on the other screen first.
                Navigation_Menu *other = menu == second ? static_cast<Navigation_Menu *>(main)
                                                        : second;
                Click(other, 1); // "Distiller"
                Click(menu, index);
                QWidget *p = Panel(Target(e));
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(p->isVisible());
                EXPECT_TRUE(Timer1_Enabled(p));
                QStringList expected{Target(e)};
                if (e.second) {
                    expected << QString::fromLatin1(e.second);
                    EXPECT_TRUE(Timer1_Enabled(Panel(e.second)));
                    EXPECT_NEAR(Left_Of(Panel(e.second)), Left_Of(menu) + Width_Of(menu), Px);
                } else if (e.action == Menu_Action::Actions || e.action == Menu_Action::Alarm_Log) {
                    EXPECT_NEAR(Left_Of(p), Left_Of(menu), Px); // no instructor bar here
                } else {
                    EXPECT_NEAR(Left_Of(p), Left_Of(menu) + Width_Of(menu), Px);
                }
                if (Target(e) != "Distil")
                    expected << "Distil";
                QStringList showing = Showing();
                showing.removeAll("menus_Bottom");
                std::sort(showing.begin(), showing.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(showing, expected);
                const QString caption = Panel(e.second ? e.second : Target(e))->windowTitle();
                EXPECT_EQ(menu == second ? Screen2_Panel_Caption : Screen1_Panel_Caption, caption);
                EXPECT_EQ(Opened_On_Screen2, menu == second);
            }
        }
    }
}

TEST_F(Menus, EditionsOfferTheirEntries)
{
    struct Case {
        bool lng;
        int main, second;
        bool ballast, steamDump;
    } cases[] = {{true, 41, 40, false, true}, {false, 35, 34, true, false}};
    for (const Case &c : cases) {
        Start(c.lng);
        EXPECT_EQ(main->Visible_Entries().size(), c.main);
        EXPECT_EQ(second->Visible_Entries().size(), c.second);
        for (Navigation_Menu *m : {static_cast<Navigation_Menu *>(main),
                                   static_cast<Navigation_Menu *>(second)}) {
            EXPECT_EQ(!m->Entry(53)->isHidden(), c.ballast);
            EXPECT_EQ(!m->Entry(40)->isHidden(), c.steamDump);
        }
        EXPECT_TRUE(second->Entry(20)->isHidden()); // "Alarm Log": main menu only
        EXPECT_EQ(main->Entry(43)->text(), "Boiler  Ctrlls");
    }
    // Entries stand top to bottom in the table's order, at their design tops.
    for (int i = 1; i < Menu_Entry_Count; ++i)
        EXPECT_LT(Menu_Entries[i - 1].top, Menu_Entries[i].top);
    // A click on an index that has no entry does nothing.
    Screen1_Panel_Caption = "x";
    main->Menu_label_Click(5);
    EXPECT_EQ(Screen1_Panel_Caption, "x");
}

TEST_F(Menus, TelegraphOpensWithoutHidingAndSelectionIsHighlighted)
{
    Click(main, 2); // "Fire Main"
    Click(main, 22);
    EXPECT_TRUE(Panel("Fire_Main")->isVisible());
    EXPECT_TRUE(Timer1_Enabled(Panel("Fire_Main")));
    EXPECT_TRUE(Panel("Frm_EOT_MECD")->isVisible());
    EXPECT_EQ(Screen1_Panel_Caption, "MECD Telegraph");
    EXPECT_EQ(Get_BackColor(main->Entry(22)), RGB(97, 179, 222));
    EXPECT_EQ(Get_ForeColor(main->Entry(22)), RGB(207, 232, 245));
    EXPECT_EQ(Get_ForeColor(main->Entry(2)), RGB(24, 84, 116));
    EXPECT_FALSE(main->Entry(2)->autoFillBackground());
}

TEST_F(Menus, AnEntryGoesDarkWhenAPanelsButtonLeavesItsPanel)
{
    auto lit = [](QLabel *l) {
        return l->autoFillBackground() && Get_BackColor(l) == RGB(97, 179, 222);
    };
    Click(main, 4); // "Bunkers"
    QWidget *bunkers = Panel("Bunkers");
    ASSERT_TRUE(bunkers && bunkers->isVisible());
    EXPECT_TRUE(lit(main->Entry(4)));
    // Its "FO Service" button switches to the service and burners panel.
    QTest::mouseClick(Control<QPushButton>(bunkers, "Command6"), Qt::LeftButton);
    EXPECT_FALSE(bunkers->isVisible());
    for (QLabel *l : main->Visible_Entries())
        EXPECT_FALSE(lit(l)) << l->text().toStdString();
    EXPECT_EQ(Get_ForeColor(main->Entry(4)), RGB(24, 84, 116));
    // The next click of the menu lights its own entry.
    Click(main, 2);
    EXPECT_TRUE(lit(main->Entry(2)));
    // The second screen's menu keeps its entry while the first navigates.
    Click(second, 1);
    Opened_On_Screen2 = false;
    Hide_All_Panels();
    EXPECT_TRUE(lit(second->Entry(1)));
    EXPECT_FALSE(lit(main->Entry(2)));
}

TEST_F(Menus, EachScreenKeepsItsPanelAndAPanelMovesAcross)
{
    Click(main, 2);   // Fire Main on screen 1
    Click(second, 1); // Distiller on screen 2
    EXPECT_TRUE(Panel("Fire_Main")->isVisible());
    EXPECT_TRUE(Panel("Distil")->isVisible());
    Click(main, 3); // Bilge replaces Fire Main, Distiller stays
    EXPECT_FALSE(Panel("Fire_Main")->isVisible());
    EXPECT_TRUE(Panel("Distil")->isVisible());
    EXPECT_TRUE(Panel("Bilge_OWS")->isVisible());
    // Opening the first screen's panel on the second moves it there.
    Click(second, 3);
    EXPECT_EQ(Screen2_Panel_Caption, "Bilge system");
    EXPECT_EQ(Screen1_Panel_Caption, "");
    EXPECT_FALSE(Panel("Distil")->isVisible());
    EXPECT_NEAR(Left_Of(Panel("Bilge_OWS")), Left_Of(second) + Width_Of(second), Px);
    Click(main, 4); // Bunkers: the moved panel stays open on screen 2
    EXPECT_TRUE(Panel("Bilge_OWS")->isVisible());
    // Clicking the entry of the panel already shown restarts it.
    Enable_Timer1(Panel("Bunkers"), false);
    Click(main, 4);
    EXPECT_TRUE(Timer1_Enabled(Panel("Bunkers")));
}

TEST_F(Menus, ControllerGroupsArePlacedAroundTheScreenMiddle)
{
    Screen_Divisor = 2;
    Dual_Screen = 0;
    const double M = Screen_Width_Twips() / 2;
    Click(main, 43); // boiler group
    QWidget *fps = Panel("Controller_FEED_PUMP_STBD");
    QWidget *bal = Panel("Controller_feed_pump_Balance");
    EXPECT_NEAR(Left_Of(fps), M - Width_Of(fps) - Width_Of(bal) / 2, Frame);
    EXPECT_NEAR(Left_Of(bal), M - Width_Of(bal) / 2, Frame);
    EXPECT_NEAR(Top_Of(Panel("Controller_Temp_PORT")),
                Top_Of(Panel("Controller_Drum_level_PORT"))
                    + 1.05 * Height_Of(Panel("Controller_Drum_level_PORT")), Px);
    for (QWidget *w : Open_Windows())
        if (w->objectName().startsWith("Controller_"))
            EXPECT_EQ(w->isVisible(), Timer1_Enabled(w)) << w->objectName().toStdString();
    EXPECT_EQ(Screen1_Panel_Caption, "");
    // No caption recorded: the next click on either menu hides them all.
    Click(second, 1);
    EXPECT_FALSE(fps->isVisible());
    EXPECT_FALSE(Timer1_Enabled(fps));

    // Combustion group: only the plant master is recorded, so the second
    // screen's next click leaves it alone and hides the other eight.
    Click(main, 44);
    QWidget *pm = Panel("Controller_PLANT_MASTER");
    const double S = Width_Of(pm->findChild<QWidget *>("TamskStretch1"));
    EXPECT_NEAR(Left_Of(pm), M + Left_Of(main) - S / 2, Px);
    EXPECT_EQ(Screen1_Panel_Caption, "PLANT MASTER Controller");
    Click(second, 1);
    EXPECT_TRUE(pm->isVisible());
    EXPECT_FALSE(Panel("Controller_MASTER_STBD")->isVisible());

    // The boil-off gas pair on the second screen of a separate monitor.
    Click(second, 37);
    QWidget *bs = Panel("Controller_BOG_STBD");
    const double W = Screen_Width_Twips();
    EXPECT_NEAR(Left_Of(bs), W / 2 + W - Width_Of(bs), Frame);
    EXPECT_NEAR(Left_Of(Panel("Controller_BOG_PORT")), Left_Of(bs) + 1.1 * Width_Of(bs), Frame);
}

TEST_F(Menus, StatusBoxShowsTheGroupRoleAndRunState)
{
    struct Case {
        int16_t station, group, leads;
        const char *text;
    } cases[] = {
        {0, 0, 0, "Host for Group 0"},   {3, 0, 0, "Client in Group 0"},
        {0, 2, 0, "Client in Group 2"},  {4, 2, 2, "Host for Group 2"},
        {5, 2, 0, "Client in Group 2"},  {0, -1, 0, "Host for Group -1"},
        {6, -1, 0, "Client in Group 0"}, {12, 11, 11, "Host for Group 11"},
    };
    for (const Case &c : cases) {
        Reset_Group_Tables();
        This_PC_number = c.station;
        PC_Group_number[c.station] = c.group;
        PC_Group_Hosts[c.station] = c.leads;
        main->Timer2_Timer();
        EXPECT_EQ(main->Group_label->text(), c.text);
    }
    Group_Run_State = -1;
    main->Timer2_Timer();
    EXPECT_EQ(main->Run_Label->text(), "RUN");
    Group_Run_State = 0;
    main->Timer2_Timer();
    EXPECT_EQ(main->Run_Label->text(), "HALT");
    EXPECT_EQ(main->Timer2->Interval(), 200);

    // A station whose host or group leader is gone says so in the box, and
    // the run state that no longer moves goes; both come back when it is
    // heard. The word takes the run label's place too, room for its three
    // lines.
    Group_Run_State = -1;
    const QRect run = main->Run_Label->geometry(), group = main->Group_label->geometry();
    const struct {
        const char *said, *picture;
    } words[] = {{"Host not responding", "host_lost"},
                 {"Host ended the exercise", "host_ended"},
                 {"Group leader not responding", "leader_lost"},
                 {"Group 1 leader not responding", "host_leader_lost"}};
    for (const auto &w : words) {
        SCOPED_TRACE(w.said);
        const char *said = w.said;
        Host_Link_Status = [said] { return QString::fromLatin1(said); };
        main->Timer2_Timer();
        EXPECT_EQ(main->Group_label->text(), said);
        EXPECT_EQ(main->Run_Label->text(), "");
        const QRect tall = main->Group_label->geometry();
        EXPECT_EQ(tall.top(), run.top());
        EXPECT_EQ(tall.bottom(), group.bottom());
        EXPECT_GE(tall.height(), main->Group_label->heightForWidth(tall.width()));
        Save_Screenshot(main, QStringLiteral("Menus_form_%1").arg(QLatin1String(w.picture)));
    }
    Host_Link_Status = [] { return QString(); };
    main->Timer2_Timer();
    EXPECT_EQ(main->Run_Label->text(), "RUN");
    EXPECT_EQ(main->Group_label->geometry(), group);

    // Consoles stopped: the card that failed and the remedy in the three
    // lines, the run state in the caption's place.
    Console_IO_Stopped = 2;
    main->Timer2_Timer();
    EXPECT_EQ(main->Group_label->text(), "Consoles off:\ncard 2 failed;\nrestart station");
    EXPECT_EQ(main->Status_label->text(), "RUN");
    EXPECT_EQ(main->Run_Label->text(), "");
    const QRect tall = main->Group_label->geometry();
    EXPECT_EQ(tall.top(), run.top());
    EXPECT_GE(tall.height(), main->Group_label->heightForWidth(tall.width()));
    for (const QString &line : main->Group_label->text().split('\n'))
        EXPECT_LE(main->Group_label->fontMetrics().horizontalAdvance(line),
                  main->Group_label->contentsRect().width())
            << line.toStdString();
    Save_Screenshot(main, QStringLiteral("Menus_form_consoles_off"));
    // A rescale puts the label back as designed; the next refresh places it
    // again.
    Standard_Rescale(main, 60);
    ASSERT_NE(main->Group_label->y(), main->Run_Label->y()) << "the rescale put it back";
    main->Timer2_Timer();
    EXPECT_EQ(main->Group_label->y(), main->Run_Label->y());
    Console_IO_Stopped = 0;
    main->Timer2_Timer();
    EXPECT_EQ(main->Status_label->text(), "STATUS:");
    EXPECT_EQ(main->Run_Label->text(), "RUN");
    EXPECT_EQ(main->Group_label->geometry(), group);
    Host_Link_Status = nullptr;
}

TEST_F(Menus, APanelMadeWiderSnapsBackToItsAspect)
{
    // LNG_form records its layout (slot 249) and rescales on every resize.
    QWidget *tanks = Load_Panel("LNG_form");
    const Form_Layout &L = Form_Layouts[249];
    ASSERT_TRUE(L.Recorded);
    tanks->show();
    const QSize before = tanks->size();
    tanks->resize(before.width() + 200, before.height());
    EXPECT_NEAR(tanks->width(), before.width(), 2);
    EXPECT_NEAR(double(tanks->height()) / tanks->width(), double(L.Height) / L.Width, 0.01);
}

TEST_F(Menus, SizeClassAspectAndTheBottomStrip)
{
    for (int desktop : {1024, 1920}) {
        Desktop_Width_Override = desktop;
        Start(true);
        const Form_Layout &L = Form_Layouts[60];
        ASSERT_TRUE(L.Recorded);
        // Height follows the width in the design's aspect ratio.
        EXPECT_NEAR(Height_Of(main), Width_Of(main) * L.Height / L.Width, 2 * Px);
        // Made wider, the column grows taller in proportion.
        main->resize(main->width() + 20, main->height());
        EXPECT_NEAR(Height_Of(main), Width_Of(main) * L.Height / L.Width, 2 * Px);
        Desktop_Width_Override = 0;
        Start(true);
        QWidget *strip = Panel("menus_Bottom");
        EXPECT_NEAR(Top_Of(strip) + Height_Of(strip), Top_Of(main) + Height_Of(main), Px);
        EXPECT_NEAR(Left_Of(strip), Left_Of(main) + 0.98 * Width_Of(main), Px);
        EXPECT_NEAR(Height_Of(strip), 1035, Px);
    }
}
