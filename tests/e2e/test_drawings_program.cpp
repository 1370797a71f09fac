// The drawings of the windows a review at both screen sizes found mis-drawn,
// on the real program at sea, in the instructor's advanced mode (the lube-oil
// windows' flow boxes shown): no value box and no label's text stands on a
// valve or pump symbol or on a pipe, and no opaque label stands over the border
// of the box around it. CTest runs it at 1280x1024 and at
// 1920x1080 (screens/*.json); with LNGSIM_SCREENSHOT_DIR set each window's
// screen is saved.
#include "Program_Fixture.h"

#include "BackColour.h"
#include "Controls.h"
#include "Drawing_Checks.h"
#include "DeviVuzPump.h"
#include "Menus_Instructor.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Pump.h"
#include "DisplayUnits.h"
#include "StationState.h"
#include "VB.h"
#include "VBColour.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// A symbol a box or a text must not stand on; a tank's level display holds
// its own boxes.
bool Symbol(const QWidget *w)
{
    if (auto *v = qobject_cast<const TamskValveV1_2 *>(w))
        return v->ValveType() != TamskValveV1_2::Tank;
    return qobject_cast<const Tamsk3WayValve *>(w) || qobject_cast<const DeviVuzPump *>(w)
           || qobject_cast<const Pump *>(w);
}

QString Shown_Text(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

std::string Name(const QWidget *w)
{
    const QRect r = w->geometry();
    return QStringLiteral("%1(%2) at %3,%4 %5x%6")
        .arg(w->objectName()).arg(Control_Index(w))
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .toStdString();
}

QString Size()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

class Screens_Drawings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Accept_And_Run());
        auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar->Item_Label(Menus_Instructor::Advanced_Mode_Item), Qt::LeftButton);
        ASSERT_TRUE(Is_Set(Advanced_Mode));
    }
    void TearDown() override { Advanced_Mode = 0; }
    Running_Program program;
};

} // namespace

TEST_F(Screens_Drawings, BoxesAndTextsStandClearOfSymbolsPipesAndBorders)
{
    const QStringList windows = {"Lube_Oil_and_Purifier", "Lube_Oil", "XEP_purifier", "Frm_EOT",
                                 "N2_Purge_Permissives", "Start_Burner_Permissives"};
    for (const QString &name : windows) {
        SCOPED_TRACE(name.toStdString() + " at " + Size().toStdString());
        QPointer<QWidget> window = Load_Panel(name);
        ASSERT_FALSE(window.isNull());
        Hide_All_Panels();
        Show_And_Start(window);
        window->raise();
        ASSERT_TRUE(Running_Program::Refreshed(window));
        Running_Program::Save_Screen(name + QStringLiteral("_drawing"));

        QList<QWidget *> shown;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisibleTo(window) && !w->isWindow())
                shown << w;
        QList<std::pair<QWidget *, QRect>> standing;
        for (QWidget *o : shown) {
            if (qobject_cast<QLineEdit *>(o))
                standing.append({o, o->geometry()});
            else if (auto *l = qobject_cast<QLabel *>(o); l && !Text_Rect(l).isEmpty())
                standing.append({o, Text_Rect(l)});
        }
        for (QWidget *s : shown) {
            // A pipe's painted stroke; a line of one pixel leads to a box.
            auto *pipe = qobject_cast<Line *>(s);
            const QRect under = pipe ? (pipe->BorderWidth() >= 2
                                            ? s->geometry().adjusted(1, 1, -1, -1)
                                            : QRect())
                                     : Symbol(s) ? s->geometry() : QRect();
            if (under.isEmpty())
                continue;
            for (const auto &[o, rect] : standing) {
                // A touch of a pixel is the rounding of twips; an opaque
                // label drawn over a pipe hides it rather than stand on it.
                const QRect both = rect.intersected(under);
                auto *label = qobject_cast<QLabel *>(o);
                if (o->parentWidget() != s->parentWidget() || both.width() <= 1
                    || both.height() <= 1
                    || (pipe && label && label->autoFillBackground() && Above(o, s)))
                    continue;
                ADD_FAILURE() << Name(o) << " \"" << Shown_Text(o).toStdString()
                                  << "\" stands on " << (pipe ? "the pipe " : "the symbol ")
                              << Name(s) << " by " << both.width() << "x" << both.height();
            }
        }
        for (QWidget *b : shown) {
            auto *box = qobject_cast<Shape *>(b);
            if (!box || box->BorderWidth() < 1)
                continue;
            // Its border's pixels and one beside them stay uncovered.
            const int e = box->BorderWidth() + 1;
            const QRect outer = b->geometry(), inner = outer.adjusted(e, e, -e, -e);
            for (QWidget *o : shown) {
                auto *l = qobject_cast<QLabel *>(o);
                if (l && l->autoFillBackground() && o->parentWidget() == b->parentWidget()
                    && Above(o, b) && outer.intersects(o->geometry())
                    && !inner.contains(o->geometry()))
                    ADD_FAILURE() << "opaque label " << Name(o) << " \"" << l->text().toStdString()
                                  << "\" over the border of " << Name(b);
            }
        }
        window->hide();
    }
}

// The menu's "Telegraph".
constexpr int16_t Telegraph_Entry = 22;

// The telegraph windows, whose drawing keeps its aspect inside a room of
// another: the strips along their right and lower edges are the window's
// own background, Background_Colour, not a band of the default grey.
TEST_F(Screens_Drawings, TelegraphWindowsPaintTheirBackgroundToTheirEdges)
{
    // Each as a user opens it: the bar's "Telegraph", the menu's.
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    for (const char *name : {"Frm_EOT", "Frm_EOT_MECD"}) {
        SCOPED_TRACE(std::string(name) + " at " + Size().toStdString());
        Hide_All_Panels();
        QPointer<QWidget> window;
        if (QLatin1String(name) == QLatin1String("Frm_EOT")) {
            QTest::mouseClick(bar->Item_Label(Menus_Instructor::Telegraph), Qt::LeftButton);
            window = Panel(QString::fromLatin1(name));
        } else {
            window = program.Open_From_Menu(Telegraph_Entry);
        }
        ASSERT_FALSE(window.isNull());
        ASSERT_EQ(window->objectName(), QLatin1String(name));
        window->raise();
        ASSERT_TRUE(Running_Program::Refreshed(window));
        Running_Program::Save_Screen(QString::fromLatin1(name) + QStringLiteral("_edges"));
        // As the screen shows it: what the window itself leaves unpainted
        // is not drawn by a grab of the widget alone.
        Settle_Events();
        const QRect at = window->geometry();
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                 .toImage();
        const QRgb wanted = To_QColor(Background_Colour).rgb();
        for (const auto &[edge, strip] :
             {std::pair{"right", QRect(image.width() - 4, 0, 4, image.height())},
              std::pair{"lower", QRect(0, image.height() - 4, image.width(), 4)}}) {
            QHash<QRgb, int> count;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    ++count[image.pixel(x, y) | 0xFF000000u];
            QRgb commonest = 0;
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                if (it.value() > count.value(commonest))
                    commonest = it.key();
            EXPECT_EQ(commonest, wanted | 0xFF000000u)
                << edge << " edge: #" << std::hex << commonest << ", wanted #" << wanted;
        }
        window->hide();
    }
}
