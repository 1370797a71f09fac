// The instructor bar of a stand-alone station as the instructor uses it, in
// the real program on the stand-in model: the units items change what a
// panel shows, the time scale lights as the model reports it, an item lit a
// second time (by a click or by a snapshot load) shows lit on the screen as
// the menu's entries and the bunkers' marks do, and the parameter page sends
// a parameter that the model reports back.
#include "Program_Fixture.h"
#include "Snapshot_Steps.h"
#include "Waits.h"

#include "Controls.h"
#include "Instrp_VRX.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "UpDown.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using M = Menus_Instructor;

class InstructorBar : public Program_Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Program_Test::SetUp());
        bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
    }
    void Click(int16_t item)
    {
        QWidget *label = bar->Item_Label(item);
        ASSERT_TRUE(label && label->isVisible()) << item;
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // What the screen shows behind a control's text: its window's pixels at
    // the control's right end, clear of a caption set from the left.
    static QColor Back_Shown(QWidget *control)
    {
        QWidget *w = control->window();
        const QImage shot = w->grab().toImage();
        return shot.pixelColor(
            control->mapTo(w, QPoint(control->width() - 3, control->height() / 2)));
    }
    // Waits until the control shows lit (its back the colour given) or not.
    static bool Shows(QWidget *control, bool lit, const QColor &colour)
    {
        return Running_Program::Wait_Until(
            [&] { return (Back_Shown(control) == colour) == lit; });
    }

    Menus_Instructor *bar = nullptr;
};

TEST_F(InstructorBar, UnitsItemsChangeWhatAPanelShows)
{
    // "Comb Air" of the main menu opens its panel through the bar's opener.
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Entry(34), Qt::LeftButton);
    QWidget *panel = program.Window("Forced_Draft");
    ASSERT_TRUE(panel && panel->isVisible());
    auto windbox = [panel] {
        auto *box = qobject_cast<QLineEdit *>(Find_Control(panel, "TFD_windbox", 1));
        return box ? box->text() : QString();
    };
    const QString degree = QString(QChar(0xB0));

    ASSERT_TRUE(Wait_For_Timer(panel));
    const QString imperial = windbox();
    EXPECT_TRUE(imperial.endsWith(degree + "F")) << imperial.toStdString();
    Click(M::SI_Units_Item);
    ASSERT_TRUE(Wait_For_Timer(panel));
    const QString si = windbox();
    EXPECT_TRUE(si.endsWith(degree + "C")) << si.toStdString();
    // The same temperature both ways, to the panel's whole degrees.
    EXPECT_NEAR(Val(imperial), Val(si) * 1.8 + 32, 1.5);
    Click(M::Imperial_Units);
    ASSERT_TRUE(Wait_For_Timer(panel));
    EXPECT_EQ(windbox(), imperial);
    ASSERT_TRUE(Wait_For_Timer(bar));
    EXPECT_NE(Menu_Label_Lit[M::Imperial_Units], 0);
    EXPECT_EQ(Menu_Label_Lit[M::SI_Units_Item], 0);
}

// Lit, unlit and lit again as the instructor and the trainee light them, read
// from the screen each time: the bar's items (Halt first, so that the plant
// runs on for the time scale), the main menu's entry of the panel shown, and
// a bunkers manifold mark while its valve is selected.
TEST_F(InstructorBar, AnItemLitASecondTimeShowsLitOnTheScreen)
{
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    ASSERT_NE(menu, nullptr);
    const QColor lit = Resolve_VB_Colour(RGB(97, 179, 222));
    const QColor yellow = Resolve_VB_Colour(RGB(255, 255, 0));
    constexpr int16_t Bunkers_Entry = 4, Fire_Main_Entry = 2;
    auto mark = [this] {
        QWidget *panel = program.Window("Bunkers");
        return panel ? Control<QLabel>(panel, "VV_label_over_shape", 415) : nullptr;
    };
    const struct {
        const char *what;
        std::function<QWidget *()> control;
        std::function<void()> light, unlight;
        QColor colour;
    } cases[] = {
        {"Halt", [this] { return bar->Item_Label(M::Halt); }, [this] { Click(M::Halt); },
         [this] { Click(M::Run); }, lit},
        {"Run", [this] { return bar->Item_Label(M::Run); }, [this] { Click(M::Run); },
         [this] { Click(M::Halt); }, lit},
        {"Normal Time", [this] { return bar->Item_Label(M::Normal_Time); },
         [this] { Click(M::Normal_Time); }, [this] { Click(M::Slow_Time); }, lit},
        {"the menu's Bunkers entry", [menu] { return menu->Entry(Bunkers_Entry); },
         [this] { program.Open_From_Menu(Bunkers_Entry); },
         [this] { program.Open_From_Menu(Fire_Main_Entry); }, lit},
        {"a manifold mark", mark,
         [&] {
             program.Open_From_Menu(Bunkers_Entry);
             if (QWidget *m = mark())
                 QTest::mouseClick(m, Qt::LeftButton);
         },
         [this] {
             if (QWidget *panel = program.Window("Bunkers"))
                 QTest::mouseClick(Control<QWidget>(panel, "valve", 2), Qt::LeftButton);
         },
         yellow},
    };
    for (const auto &c : cases) {
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(std::string(c.what) + (on ? " lit" : " unlit"));
            (on ? c.light : c.unlight)();
            QWidget *control = c.control();
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(Shows(control, on, c.colour));
        }
        Running_Program::Save_Screen(QStringLiteral("lit_again_")
                                     + QString::fromLatin1(c.what).replace(' ', '_').remove('\''));
    }
}

// A snapshot load halts the plant for its steps and runs it again: "Run",
// unlit by "Halt" before it, shows lit once more.
TEST_F(InstructorBar, RunShowsLitAgainAfterASnapshotLoad)
{
    // The model's folders are this program's: a program started before it in
    // this process may have named its own, now gone. Unset after, so that the
    // next program names its own.
    const QString install = program.Install().installDir();
    qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(install + "/model"));
    qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(install + "/Snapshots"));
    struct Unset_After {
        ~Unset_After()
        {
            for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR"})
                qunsetenv(name);
        }
    } unset;
    const QColor lit = Resolve_VB_Colour(RGB(97, 179, 222));
    QWidget *run = bar->Item_Label(M::Run);
    ASSERT_TRUE(Shows(run, true, lit));
    Click(M::Halt);
    ASSERT_TRUE(Shows(run, false, lit));
    ASSERT_TRUE(Save_Then_Load_Snapshot(program, 2));
    EXPECT_TRUE(QFile::exists(install + "/Snapshots/SNAP_03.dat"));
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_TRUE(Shows(run, true, lit));
    EXPECT_TRUE(Shows(bar->Item_Label(M::Halt), false, lit));
    Running_Program::Save_Screen(QStringLiteral("lit_again_after_a_snapshot_load"));
}

TEST_F(InstructorBar, TheTimeScaleLightsAsTheModelReportsIt)
{
    Click(M::Slow_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Slow_Time] != 0; }));
    // "Normal Time" sends only logical 5 := 0; the stand-in then ends slow time.
    Click(M::Normal_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Normal_Time] != 0; }));
    EXPECT_EQ(STEAM_logicals[121], 0);
    EXPECT_EQ(Menu_Label_Lit[M::Slow_Time], 0);
    Click(M::Fast_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Fast_Time] != 0; }));
    Click(M::Normal_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Normal_Time] != 0; }));
}

TEST_F(InstructorBar, TheParameterPageSendsAndShowsTheModelsAnswer)
{
    Click(M::Parameters);
    auto *page = program.Window<Instrp_VRX>("Instrp_VRX");
    ASSERT_TRUE(page && page->isVisible());
    EXPECT_NEAR(Top_Of(page), Top_Of(program.Window("Menus_form")) + Instructor_Menu_Height, 60);
    auto *wind = qobject_cast<QLineEdit *>(Find_Control(page, "Parameter", 4));
    ASSERT_NE(wind, nullptr);
    const int before = int(Val(wind->text()));
    UpDown *arrows = page->Arrows(4);
    const QPoint downArrow(arrows->width() / 2, arrows->height() - 2);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, downArrow);
    const int expected = std::max(before - 1, -10);
    // The slow refresh a second later shows what the model took.
    ASSERT_TRUE(Wait_For_Timer(page, "Timer1"));
    EXPECT_EQ(int(Val(wind->text())), expected);
    EXPECT_FLOAT_EQ(STEAM_reals[558], float(expected));
}

} // namespace
