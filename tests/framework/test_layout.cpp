// Recording a window's designed layout and rescaling it: aspect ratio with
// the height leading, the minimum size, the per-type rules, fonts, unrecorded
// slots, and the guard against nested resize handlers.
#include "Controls.h"
#include "FormLayouts.h"
#include "Pump.h"
#include "TamskStretch.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A control that notes every place it is moved to.
class Probe : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QRect> places;

protected:
    void moveEvent(QMoveEvent *) override { places.append(geometry()); }
};

// A window as the system writes one: its controls in TamskStretch1, the
// layout recorded at load and rescaled by its resize handler.
class Designed_Window : public QWidget
{
public:
    Designed_Window(int16_t slot, double widthTwips, double heightTwips) : m_slot(slot)
    {
        setObjectName("Designed_Window");
        // No frame, so outer and inner size agree and the figures stay round.
        setWindowFlag(Qt::FramelessWindowHint);
        stretch = Make_Control<TamskStretch>(this, "TamskStretch1");
        Place_Twips(stretch, 0, 0, widthTwips, heightTwips);
        label = Make_Control<QLabel>(stretch, "Label1");
        Place_Twips(label, 600, 300, 1500, 300);
        QFont f("Courier New");
        f.setPointSizeF(8.25);
        f.setBold(true);
        label->setFont(f);
        symbol = Make_Control<QLabel>(stretch, "Label2");
        QFont s("Symbol");
        s.setPointSizeF(10);
        s.setBold(true);
        symbol->setFont(s);
        Place_Twips(symbol, 600, 900, 600, 300);
        line = Make_Control<Line>(stretch, "Line1");
        line->setEnds(150, 1500, 2850, 1800);
        pump = Make_Control<Pump>(stretch, "Pump1", 0);
        Place_Twips(pump, 3000, 300, 600, 600);
        oblong = Make_Control<QWidget>(stretch, "Odd_pump");
        oblong->setProperty("vbType", "Pump"); // a pump symbol that is not square
        Place_Twips(oblong, 3000, 1200, 600, 300);
        timer = new Timer(this);
        Register_Control(timer, "Timer1");
        button = Make_Control<QPushButton>(this, "Command1"); // on the window itself
        Place_Twips(button, 150, 150, 900, 300);
        probe = Make_Control<Probe>(this, "Text1");
        probe->setProperty("vbType", "TextBox");
        Place_Twips(probe, 3000, 2400, 600, 300);
    }

    void load() { Record_Form_Layout(this, m_slot); }

    // A window without a handler of its own: resize, then rescale as a handler would.
    static void Resize_And_Rescale(QWidget *w, int16_t slot, int width, int height)
    {
        w->resize(width, height);
        Rescale_Form_Layout(w, slot);
    }

    int handlerCalls = 0;
    TamskStretch *stretch;
    QLabel *label, *symbol;
    Line *line;
    Pump *pump;
    QWidget *oblong;
    Timer *timer;
    QPushButton *button;
    Probe *probe;
    // When set, every handler moves the probe away after its rescale, so each
    // pass that scales the controls shows as one more move to its right place.
    bool displaceProbe = false;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        ++handlerCalls;
        Standard_Rescale(this, m_slot);
        if (displaceProbe)
            probe->move(1000 + handlerCalls, 0);
    }

private:
    int16_t m_slot;
};

class Layout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (Form_Layout &f : Form_Layouts)
            f = Form_Layout{};
    }
    static double Half_Screen_Twips()
    {
        return QGuiApplication::primaryScreen()->geometry().width() * Twips_Per_Pixel_X() / 2;
    }
};

} // namespace

TEST_F(Layout, RecordingStoresTheDesignAndSetsTheFonts)
{
    Designed_Window w(45, 4500, 3000);
    w.resize(123, 77); // not the design size: recording sizes the window
    w.load();
    const Form_Layout &L = Form_Layouts[45];
    EXPECT_TRUE(L.Recorded);
    EXPECT_EQ(L.Width, 4500) << "TamskStretch1 plus the window's borders";
    EXPECT_EQ(L.Height, 3000);
    EXPECT_EQ(w.size(), QSize(300, 200));
    EXPECT_EQ(L.Control_Count, 9);
    EXPECT_EQ(L.Controls[2].Name, "Label1");
    EXPECT_EQ(L.Controls[2].Left, 600);
    EXPECT_EQ(L.Controls[2].Font_Size, 8) << "8.25 points is kept as 8";
    EXPECT_EQ(w.label->font().family(), "Arial");
    EXPECT_FALSE(w.label->font().bold());
    EXPECT_EQ(w.symbol->font().family(), "Symbol") << "a Symbol font keeps its face";
    EXPECT_FALSE(w.symbol->font().bold());
    const Control_Layout &line = L.Controls[4];
    EXPECT_EQ(line.Left, 150) << "X1";
    EXPECT_EQ(line.Top, 1500) << "Y1";
    EXPECT_EQ(line.Width, 2850) << "X2";
    EXPECT_EQ(line.Height, 1800) << "Y2";
    EXPECT_EQ(L.Controls[7].Name, "Timer1");
    EXPECT_EQ(L.Controls[7].Width, 0) << "no geometry for a timer";
    EXPECT_EQ(L.Min_Width, 4500) << "narrower than half the screen";
    EXPECT_EQ(L.Min_Height, 3000);

    // Closing and making the window again gives the same record.
    const Form_Layout first = L;
    Designed_Window again(45, 4500, 3000);
    again.load();
    EXPECT_EQ(L.Width, first.Width);
    EXPECT_EQ(L.Min_Height, first.Min_Height);
    for (int n = 1; n <= L.Control_Count; ++n) {
        EXPECT_EQ(L.Controls[n].Name, first.Controls[n].Name);
        EXPECT_EQ(L.Controls[n].Left, first.Controls[n].Left) << n;
        EXPECT_EQ(L.Controls[n].Height, first.Controls[n].Height) << n;
        EXPECT_EQ(L.Controls[n].Font_Size, first.Controls[n].Font_Size) << n;
    }
}

TEST_F(Layout, ARescaleScalesEveryControlByItsTypeRule)
{
    Designed_Window w(44, 4500, 3000);
    w.load();
    w.show();
    w.resize(600, 400); // the handler rescales
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.stretch->geometry(), QRect(0, 0, 600, 400));
    EXPECT_TRUE(w.stretch->isVisible()) << "shown again after the move";
    EXPECT_EQ(w.label->geometry(), QRect(80, 40, 200, 40));
    EXPECT_DOUBLE_EQ(w.label->font().pointSizeF(), 16) << "from the recorded 8";
    EXPECT_EQ(w.button->geometry(), QRect(20, 20, 120, 40));
    EXPECT_DOUBLE_EQ(w.line->X1(), 300);
    EXPECT_DOUBLE_EQ(w.line->Y1(), 3000);
    EXPECT_DOUBLE_EQ(w.line->X2(), 5700);
    EXPECT_DOUBLE_EQ(w.line->Y2(), 3600);
    EXPECT_EQ(w.pump->geometry(), QRect(400, 40, 80, 80));
    EXPECT_EQ(w.oblong->width(), 80);
    EXPECT_EQ(w.oblong->height(), 20) << "a pump symbol's height is never set";
}

TEST_F(Layout, AWindowMadeWiderOnlySnapsBackToItsAspect)
{
    Designed_Window w(49, 4500, 3000);
    w.load();
    w.show();
    w.resize(450, 300);
    const QRect before = w.label->geometry();
    w.resize(700, 300);
    EXPECT_EQ(w.size(), QSize(450, 300)) << "width = height x Width / Height";
    EXPECT_EQ(w.label->geometry(), before) << "controls keep their size";
}

TEST_F(Layout, AWindowShrunkBelowItsMinimumReturnsToTheMinimumHeight)
{
    const double half = Half_Screen_Twips();
    struct Case {
        double designWidth, designHeight;
        QSize expected;
    } cases[] = {
        // Narrower than half the screen: the minimum is the design itself.
        {4500, 3000, QSize(300, 200)},
        // Wider than half the screen: half the screen wide, height in proportion.
        {half * 2, half, QSize(int(std::lround(half / 15)), int(std::lround(half / 30)))},
    };
    for (const Case &c : cases) {
        Designed_Window w(60, c.designWidth, c.designHeight);
        w.load();
        w.show();
        w.handlerCalls = 0;
        w.resize(100, 1000); // too narrow, however tall
        EXPECT_EQ(w.size(), c.expected) << c.designWidth;
        EXPECT_GE(w.handlerCalls, 2) << "the rescale raised the handler again inside itself";
        EXPECT_TRUE(Form_Layouts[60].Resized);
        const double sy = w.height() * 15.0 / c.designHeight;
        EXPECT_EQ(w.label->height(), Pixels_Y(300 * sy)) << "scaled for the final size";
    }
    EXPECT_EQ(Form_Layouts[60].Min_Width, int32_t(std::lround(half)));
}

TEST_F(Layout, InANestOfResizeHandlersOnlyOneCallScales)
{
    Designed_Window w(43, 4500, 3000);
    w.load();
    w.show();
    w.resize(600, 400);
    w.displaceProbe = true;
    w.handlerCalls = 0;
    w.probe->places.clear();
    w.resize(100, 1000); // height to the minimum, then the width: three handlers deep
    ASSERT_EQ(w.handlerCalls, 3);
    EXPECT_EQ(w.probe->places.count(QRect(200, 160, 40, 20)), 1);
}

TEST_F(Layout, NeverRecordedAndOutOfRangeSlotsAreNoOps)
{
    Designed_Window w(5, 4500, 3000);
    w.resize(900, 100);
    const QRect label = w.label->geometry();
    for (int16_t slot : {int16_t(5), int16_t(-1), int16_t(301)}) {
        Rescale_Form_Layout(&w, slot);
        EXPECT_EQ(w.size(), QSize(900, 100)) << slot;
        EXPECT_EQ(w.label->geometry(), label) << slot;
    }
    Record_Form_Layout(&w, 301); // not a slot: nothing recorded, nothing moved
    EXPECT_EQ(w.size(), QSize(900, 100));
}

TEST_F(Layout, OnlyTheFirst600ControlsAreScaledButAllTakeTheFont)
{
    QWidget w;
    w.setWindowFlag(Qt::FramelessWindowHint);
    auto *stretch = Make_Control<TamskStretch>(&w, "TamskStretch1");
    Place_Twips(stretch, 0, 0, 3000, 3000);
    QList<QLabel *> labels;
    for (int i = 0; i < 601; ++i) { // with the container, 602 controls
        auto *l = Make_Control<QLabel>(&w, "Label", i); // on the window: only the rescale moves them
        Place_Twips(l, 15 * (i % 100), 15 * (i / 100), 150, 150);
        QFont f("Courier New");
        f.setBold(true);
        f.setPointSize(10);
        l->setFont(f);
        labels << l;
    }
    Record_Form_Layout(&w, 40);
    EXPECT_EQ(Form_Layouts[40].Control_Count, 602);
    Designed_Window::Resize_And_Rescale(&w, 40, 400, 400);
    EXPECT_EQ(labels[598]->geometry(), QRect(196, 10, 20, 20)) << "control 600 is scaled";
    EXPECT_EQ(labels[599]->geometry(), QRect(99, 5, 10, 10)) << "control 601 keeps its design";
    EXPECT_EQ(labels[599]->font().family(), "Arial");
    EXPECT_FALSE(labels[600]->font().bold());
    EXPECT_EQ(labels[600]->font().pointSize(), 10);
}

TEST_F(Layout, SlotTableGivesEachWindowItsSlot)
{
    const std::pair<const char *, int16_t> cases[] = {
        {"FO_Service", 1},   {"Menus_form", 60},       {"Main_SB_1_2", 270},
        {"Main_SB_1_2_OLD", 270}, {"menus_Bottom", 248}, {"Lube_Oil_and_Purifier", -1},
    };
    for (auto [name, slot] : cases)
        EXPECT_EQ(Layout_Slot_Of(name), slot) << name;
}
