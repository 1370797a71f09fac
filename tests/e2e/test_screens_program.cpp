// Windows on the screens of a station, 1280x1024 and 1920x1080 (CTest runs
// these tests once at each size, the offscreen platform's screen given by
// screens/*.json; on a display they take the display's). A window's outer
// frame stays inside its screen's available area: the rule on windows made
// for it, then every window of the real program as it opens.
//
// With LNGSIM_SCREENSHOT_DIR set, the program's windows are also saved with
// the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "StationState.h"
#include "VB.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "TamskStretch.h"
#include "Window_Frame.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

QRect Screen_Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Where(const QWidget *w)
{
    const QRect r = Outer_Geometry(w);
    const QRect a = Available_Area(w);
    return QStringLiteral("%1 frame %2,%3 %4x%5 in %6x%7")
        .arg(w->objectName())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(a.width()).arg(a.height())
        .toStdString();
}

// A window of the kit's kind: its controls in TamskStretch1, which places
// them in proportion when the window is resized.
struct Test_Window : QWidget {
    Test_Window()
    {
        setObjectName(QStringLiteral("Test_Window"));
        stretch = Make_Control<TamskStretch>(this, "TamskStretch1");
        label = Make_Control<QLabel>(stretch, "Label1");
        label->setText(QStringLiteral("far corner"));
    }
    void Design(QSize size)
    {
        Place_Twips(stretch, 0, 0, size.width() * Twips_Per_Pixel_X(),
                    size.height() * Twips_Per_Pixel_Y());
        // The label in the container's last tenth, right and bottom.
        Place_Twips(label, 0.9 * size.width() * Twips_Per_Pixel_X(),
                    0.9 * size.height() * Twips_Per_Pixel_Y(), 0.1 * size.width() * Twips_Per_Pixel_X(),
                    0.1 * size.height() * Twips_Per_Pixel_Y());
        resize(size);
    }
    void resizeEvent(QResizeEvent *) override { stretch->setGeometry(rect()); }
    TamskStretch *stretch;
    QLabel *label;
};

} // namespace

// A frame larger than its screen and frames beyond each of its edges, placed
// through the kit while shown, and one placed while hidden, then shown.
TEST(ScreensRule, AFrameLargerThanTheScreenIsScaledDownAndOneBeyondAnEdgeMovedIn)
{
    const QRect area = Screen_Area();
    const int W = area.width(), H = area.height();
    const struct {
        const char *what;
        QRect placed;   // outer frame asked for, in pixels
        bool shrinks;   // larger than the screen
    } cases[] = {
        {"larger than the screen", {0, 0, W + W / 4, H + H / 10}, true},
        {"taller than the screen", {100, 40, W / 2, H + 200}, true},
        {"109 px beyond the right edge", {W - 500 + 109, 100, 500, 400}, false},
        {"beyond the bottom edge", {100, H - 100, 600, 300}, false},
        {"beyond the left and top edges", {-80, -30, 400, 300}, false},
        {"inside", {10, 10, 400, 300}, false},
    };
    for (bool hiddenFirst : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (hiddenFirst ? ", placed hidden" : ""));
            auto *w = new Test_Window;
            Note_Window(w);
            w->Design(c.placed.size() / 2);
            if (!hiddenFirst)
                w->show();
            const double tx = Twips_Per_Pixel_X(), ty = Twips_Per_Pixel_Y();
            Place_Twips(w, c.placed.x() * tx, c.placed.y() * ty, c.placed.width() * tx,
                        c.placed.height() * ty);
            if (hiddenFirst) {
                // Hidden, a window keeps the place it is given.
                EXPECT_EQ(Outer_Geometry(w).topLeft(), c.placed.topLeft());
                w->show();
            }
            Settle_Events();
            const QRect r = Outer_Geometry(w);
            // The offscreen platform frames a window once shown: a hidden
            // window's outer size is its client size.
            const int frame = 4;
            EXPECT_TRUE(area.contains(r)) << Where(w);
            if (c.shrinks) {
                const double f = std::min(double(W) / c.placed.width(), double(H) / c.placed.height());
                EXPECT_NEAR(r.width(), c.placed.width() * f, 2);
                EXPECT_NEAR(r.height(), c.placed.height() * f, 2);
                // Its controls follow in proportion: the label stays in the far corner.
                const QRect l = w->label->geometry();
                EXPECT_NEAR(l.x(), 0.9 * w->width(), 2);
                EXPECT_NEAR(l.bottom() + 1, w->height(), 3);
            } else {
                EXPECT_NEAR(r.width(), c.placed.width(), frame) << "moved in, not scaled";
                EXPECT_NEAR(r.height(), c.placed.height(), frame) << "moved in, not scaled";
                if (c.placed.right() > area.right())
                    EXPECT_EQ(r.right(), area.right());
                if (c.placed.bottom() > area.bottom())
                    EXPECT_EQ(r.bottom(), area.bottom());
                if (c.placed.left() < area.left())
                    EXPECT_EQ(r.left(), area.left());
                if (area.contains(c.placed))
                    EXPECT_EQ(r.topLeft(), c.placed.topLeft());
            }
            // A window that moves itself off the edge while shown comes back.
            w->move(area.right() - 50, 200);
            Settle_Events();
            EXPECT_TRUE(area.contains(Outer_Geometry(w))) << Where(w);
            Unload_Window(w);
        }
    }
}

namespace {

class Screens_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept_And_Run());
    }
    static QString Size()
    {
        const QSize s = QGuiApplication::primaryScreen()->size();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
    // w and each of the named controls stand inside the screen.
    static void Expect_Inside(QWidget *w, const QStringList &controls = {})
    {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Running_Program::Wait_Until([w] { return w->isVisible(); }));
        Settle_Events();
        const QRect area = Available_Area(w);
        EXPECT_TRUE(area.contains(Outer_Geometry(w))) << Where(w);
        for (const QString &name : controls) {
            QWidget *c = Control<QWidget>(w, name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
            EXPECT_TRUE(area.contains(g)) << name.toStdString() << " of " << Where(w);
        }
    }

    Running_Program program;
};

} // namespace

// The windows a review at both sizes found off the screen or mis-drawn, opened
// as a trainee or an instructor opens them: each stands inside the screen,
// with the controls that were off it.
TEST_F(Screens_Program, TheReviewedWindowsStandInsideTheScreenAsTheyOpen)
{
    auto *menu = qobject_cast<Navigation_Menu *>(program.Window("Menus_form"));
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_TRUE(menu && bar);
    auto entry = [menu](int16_t index) {
        return [menu, index] { QTest::mouseClick(menu->Entry(index), Qt::LeftButton); };
    };
    auto by_name = [](const char *name) {
        return [name] {
            QWidget *w = Load_Panel(QString::fromLatin1(name));
            Hide_All_Panels();
            Show_And_Start(w);
        };
    };
    auto button = [](const char *window, const char *name) {
        return [window, name] {
            QTest::mouseClick(Control<QWidget>(Panel(QString::fromLatin1(window)),
                                               QString::fromLatin1(name)),
                              Qt::LeftButton);
        };
    };
    const struct {
        const char *window;
        std::function<void()> open;
        QStringList controls; // controls that must be on the screen too
        bool by_name = false;
    } cases[] = {
        {"Alarm_LOG", entry(20), {"Exit_cmd", "List1"}},
        {"frm_faults",
         [bar] { QTest::mouseClick(bar->Item_Label(Menus_Instructor::Faults), Qt::LeftButton); },
         {"Severity_frame", "Bearing_frame"}},
        {"Main_Turbines", by_name("Main_Turbines"), {}, true},
        {"Forced_Draft", entry(34), {}},
        {"FO_Service", button("Forced_Draft", "Command8"), {}},
        {"Burner_FO_system", button("FO_Service", "Command1"), {}},
        {"Turbines_and_Aux_Steam", entry(47), {}},
        {"Main_Bearings_2", entry(27), {}},
        {"Main_Condenser", entry(26), {}},
        {"Salt_Water_NEW", entry(0), {}},
        {"Condensate_with_VAC_Pumps", entry(24), {}},
        {"Feed_Water", by_name("Feed_Water"), {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        QWidget *w = program.Window(c.window);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Running_Program::Refreshed(w));
        Expect_Inside(w, c.controls);
        EXPECT_TRUE(Available_Area(menu).contains(Outer_Geometry(menu)));
        Running_Program::Save_Screen(QString::fromLatin1(c.window));
        if (c.by_name) {
            // Reached by no entry of the menu: none stays lit.
            for (QLabel *l : menu->Visible_Entries())
                EXPECT_FALSE(l->autoFillBackground()) << l->text().toStdString();
            w->hide();
        }
    }
}

TEST_F(Screens_Program, EveryRegisteredWindowStandsInsideTheScreenAsItOpens)
{
    const bool one_screen = QGuiApplication::screens().size() == 1 && !Is_Set(Dual_Screen);
    for (const char *name : {"Menus_form_Second_Screen", "Second_Screen_Background"}) {
        QWidget *w = program.Window(name);
        EXPECT_FALSE(one_screen && w && w->isVisible())
            << name << " shows on a single screen, Dual_Screen " << Dual_Screen;
    }
    int checked = 0;
    for (const QString &name : Registered_Panels()) {
        SCOPED_TRACE(name.toStdString() + " at " + Size().toStdString());
        if (one_screen && name.contains(QLatin1String("Second_Screen")))
            continue;
        QPointer<QWidget> w = Load_Panel(name);
        if (!w || name == QLatin1String("frm_intro_LNG"))
            continue;
        Show_And_Start(w);
        Settle_Events();
        if (!w || !w->isVisible())
            continue; // a window that closes itself at once
        EXPECT_TRUE(Available_Area(w).contains(Outer_Geometry(w))) << Where(w);
        ++checked;
        if (w && !w->objectName().startsWith(QLatin1String("Menus"))
            && w->objectName() != QLatin1String("menus_Bottom")) {
            w->hide();
            Enable_Timer1(w, false);
        }
        program.Boxes().boxes.clear();
    }
    EXPECT_GT(checked, 100);
}
