// Where the tool windows of the real program open, at 1280x1024 and
// 1920x1080 (CTest runs it at each size): each opened as a user opens it
// stands whole in the room right of the navigation menu and below the
// instructor bar, and one opened from another stands beside it, not on it
// (where the room cannot hold both whole, it covers the other no more than
// the least any place in the room would).
//
// With LNGSIM_SCREENSHOT_DIR set, the screen is saved at each step.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

constexpr int16_t Port_Boiler_Entry = 30;
constexpr int16_t Turbines_Entry = 47;
constexpr int Slack = 2; // pixels: twips rounded either way

std::string Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .toStdString();
}

qint64 Cover(const QRect &a, const QRect &b)
{
    const QRect c = a.intersected(b);
    return c.isEmpty() ? 0 : qint64(c.width()) * c.height();
}

// The least that a frame of size s anywhere in the room covers of other.
qint64 Least_Cover(const QSize &s, const QRect &room, const QRect &other)
{
    qint64 least = -1;
    for (int y = room.top(); y + s.height() <= room.bottom() + 1; y += 2) {
        for (int x = room.left(); x + s.width() <= room.right() + 1; x += 2) {
            const qint64 c = Cover(QRect(QPoint(x, y), s), other);
            if (least < 0 || c < least)
                least = c;
        }
    }
    return std::max<qint64>(least, 0);
}

class Screens_Tool_Windows : public Program_Test
{
protected:
    // Right of the menu's frame, below the bar's, to the screen's edges.
    QRect Room() const
    {
        QWidget *menu = program.Window("Menus_form");
        QWidget *bar = program.Window("Menus_Instructor");
        const QRect m = Outer_Geometry(menu), b = Outer_Geometry(bar);
        const QRect area = Available_Area(menu);
        return QRect(QPoint(m.right() + 1, b.bottom() + 1), area.bottomRight());
    }
    // The window once shown and placed.
    QWidget *Shown(const char *name) const
    {
        QWidget *w = program.Window(name);
        if (!w || !Running_Program::Wait_Until([w] { return w->isVisible(); }))
            return nullptr;
        Settle_Events();
        return w;
    }
    static void Click(QWidget *window, const char *control)
    {
        auto *b = Control<QPushButton>(window, QString::fromLatin1(control));
        ASSERT_TRUE(b && b->isVisible()) << control;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // w stands in the room, and beside from (when given).
    void Expect_Placed(QWidget *w, QWidget *from = nullptr) const
    {
        ASSERT_NE(w, nullptr);
        const QRect room = Room().adjusted(-Slack, -Slack, Slack, Slack);
        const QRect r = Outer_Geometry(w);
        EXPECT_TRUE(room.contains(r)) << w->objectName().toStdString() << " at " << Text(r)
                                      << ", room " << Text(Room());
        if (!from) {
            Running_Program::Save_Screen(w->objectName());
            return;
        }
        const QRect f = Outer_Geometry(from);
        EXPECT_LE(Cover(r, f), Least_Cover(r.size(), Room(), f))
            << w->objectName().toStdString() << " at " << Text(r) << " on "
            << from->objectName().toStdString() << " at " << Text(f);
        Running_Program::Save_Screen(w->objectName() + QStringLiteral("_beside_")
                                     + from->objectName());
    }
    void Close(const char *name) const
    {
        if (QWidget *w = program.Window(name))
            Unload_Window(w);
        Settle_Events();
    }
};

} // namespace

TEST_F(Screens_Tool_Windows, EachOpensInTheRoomBesideTheMenuBelowTheBarAndNoneOnAnother)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QWidget *advanced = bar->Item_Label(Menus_Instructor::Advanced_Mode_Item);
    ASSERT_TRUE(advanced);

    // The chart from the turbines panel ("Mollier Diagram", advanced mode),
    // the calculator from the chart.
    QTest::mouseClick(advanced, Qt::LeftButton);
    QWidget *turbines = program.Open_From_Menu(Turbines_Entry);
    ASSERT_TRUE(turbines && Running_Program::Refreshed(turbines, 1));
    Click(turbines, "Mollier_Command");
    QWidget *chart = Shown("Mollier");
    Expect_Placed(chart);
    Click(chart, "Steam_Calc_command");
    Expect_Placed(Shown("Steam_Calculator"), chart);
    // The calculator from the turbines panel, with the chart open.
    Close("Steam_Calculator");
    Click(turbines, "Steam_Calc_command");
    Expect_Placed(Shown("Steam_Calculator"), chart);
    Close("Steam_Calculator");
    Close("Mollier");
    QTest::mouseClick(advanced, Qt::LeftButton);

    // The methane calculator from the LNG tanks panel of the bar.
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::LNG_Tanks), Qt::LeftButton);
    QWidget *tanks = Shown("LNG_form");
    ASSERT_NE(tanks, nullptr);
    Click(tanks, "Command9");
    Expect_Placed(Shown("Methane_SVP_Form"));
    program.Window("Methane_SVP_Form")->hide();

    // The test bench from the port boiler, the chart from the bench.
    QWidget *boiler = program.Open_From_Menu(Port_Boiler_Entry);
    ASSERT_NE(boiler, nullptr);
    Click(boiler, "Command1");
    QWidget *bench = Shown("Boilers");
    Expect_Placed(bench);
    Click(bench, "Command22");
    Expect_Placed(Shown("Mollier"), bench);
    Close("Mollier");
    Close("Boilers");

    // The windows opened by their name, one at a time.
    for (const char *name :
         {"EOT_Test", "frm_Plot1", "SetUp", "comp_air", "Winsock_udp", "Real_PID", "TEST_SCOPE"}) {
        SCOPED_TRACE(name);
        QWidget *w = Load_Panel(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        Show_And_Start(w);
        Expect_Placed(Shown(name));
        Close(name);
    }
}
