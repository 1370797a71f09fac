// A window keeps its drawing buffer only while it can be seen: hidden, it
// gives the buffer back; on a display of the X server (CTest runs these under
// Xvfb and openbox too), covered whole, its painting waits as well. Seen
// again, or reached by the user's mouse, it is drawn whole.
#include "PanelRegistry.h"
#include "Window_Buffer.h"
#include "Waits.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window whose whole client area is one control that counts its paints.
class Counted_Window : public QWidget
{
public:
    Counted_Window(const QString &name, QColor colour)
        : m_colour(colour)
    {
        setObjectName(name);
        setWindowTitle(name);
        face = new Face(this);
    }
    void resizeEvent(QResizeEvent *) override { face->setGeometry(rect()); }
    int Paints() const { return face->paints; }
    QSize Buffer() const { return backingStore() ? backingStore()->size() : QSize(); }

    struct Face : QWidget {
        using QWidget::QWidget;
        int paints = 0;
        void paintEvent(QPaintEvent *) override
        {
            ++paints;
            QPainter(this).fillRect(rect(), static_cast<Counted_Window *>(parentWidget())->m_colour);
        }
    } *face;
    QColor m_colour;
};

bool Wait(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, Long_Wait_Ms);
}

class Window_Buffer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        under = std::make_unique<Counted_Window>("Under", QColor(200, 40, 40));
        over = std::make_unique<Counted_Window>("Over", QColor(40, 40, 200));
        Note_Window(under.get());
        Note_Window(over.get());
        under->setGeometry(100, 100, 400, 300);
        over->setGeometry(60, 60, 520, 420);
    }
    void TearDown() override { Unload_Every_Window(); under.release(); over.release(); }

    // Shown and painted at its size.
    static bool Shown_Whole(Counted_Window &w)
    {
        return Wait([&] { return w.isVisible() && w.Paints() > 0 && w.Buffer() == w.size(); });
    }
    static QColor On_Screen(const QPoint &p)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
    }
    // Over shown over under, until the server says under is covered whole.
    // A window with the keyboard counts as seen, so the focus the manager
    // gives under (as under shows, or as the cover goes) must have arrived
    // first: a late one would undo the cover, and the server says nothing
    // more while under stays covered. A busy openbox may also map a window
    // below the one with the focus, and takes no raise before it has taken
    // the window on: over is raised until it stands on top, as a trainee
    // would bring it up.
    ::testing::AssertionResult Cover_Whole()
    {
        Wait([&] { return under->isActiveWindow(); });
        over->show();
        if (!QTest::qWaitForWindowExposed(over.get()))
            return ::testing::AssertionFailure() << "the cover never showed";
        if (Wait([&] {
                if (!Painting_Waits(under.get()))
                    over->raise();
                return Painting_Waits(under.get());
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "not covered whole: under its middle " << On_Screen(QPoint(300, 250)).name().toStdString()
               << ", the cover at " << over->frameGeometry().x() << "," << over->frameGeometry().y();
    }

    std::unique_ptr<Counted_Window> under, over;
};

TEST_F(Window_Buffer, AHiddenWindowGivesItsBufferBackAndIsDrawnWholeWhenShownAgain)
{
    under->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(under.get()));
    ASSERT_TRUE(Shown_Whole(*under));
    under->hide();
    EXPECT_EQ(under->Buffer(), QSize(1, 1));
    const int paints = under->Paints();
    under->show();
    EXPECT_TRUE(Wait([&] { return under->Paints() > paints && under->Buffer() == under->size(); }));
    EXPECT_EQ(under->geometry().topLeft(), QPoint(100, 100)) << "its place kept";
}

TEST_F(Window_Buffer, AWindowCoveredWholeWaitsToPaintUntilSomeOfItCanBeSeen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "only the X server tells a window covered whole";
    under->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(under.get()));
    ASSERT_TRUE(Shown_Whole(*under));
    ASSERT_TRUE(Cover_Whole());
    EXPECT_EQ(under->Buffer(), QSize(1, 1));
    EXPECT_FALSE(Painting_Waits(over.get()));
    // A change meanwhile is painted only once the window can be seen again.
    const int paints = under->Paints();
    under->face->update();
    Settle_Events(); // the update asked for, done or held back
    EXPECT_EQ(under->Paints(), paints);
    EXPECT_TRUE(under->isVisible()) << "it still shows, as far as the program is concerned";

    // Partly uncovered: drawn whole at once.
    over->move(300, 60);
    ASSERT_TRUE(Wait([&] { return !Painting_Waits(under.get()); }));
    EXPECT_TRUE(Wait([&] { return under->Paints() > paints && under->Buffer() == under->size(); }));
    EXPECT_EQ(On_Screen(QPoint(150, 250)), QColor(200, 40, 40));

    // Covered whole again, then the cover goes: seen whole again.
    over->move(60, 60);
    ASSERT_TRUE(Wait([&] { return Painting_Waits(under.get()); }));
    const int covered = under->Paints();
    over->hide();
    ASSERT_TRUE(Wait([&] { return !Painting_Waits(under.get()) && under->Paints() > covered; }));
    EXPECT_TRUE(Wait([&] { return On_Screen(QPoint(300, 250)) == QColor(200, 40, 40); }));

    // Whatever the server says, a window the user's mouse reaches paints.
    // Over it again.
    ASSERT_TRUE(Cover_Whole());
    const int clicked = under->Paints();
    QTest::mouseClick(under->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(Painting_Waits(under.get()));
    EXPECT_TRUE(Wait([&] { return under->Paints() > clicked; }));
}

} // namespace
