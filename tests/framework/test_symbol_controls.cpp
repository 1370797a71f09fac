// The control model and the symbol controls: type names, creation order,
// control arrays, clicks with their index, properties by number, and the
// stretch container scaling what it holds.
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Pump.h"
#include "Tamsk3WayValve.h"
#include "TamskStretch.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture holds no state: the tests build their widgets as locals, and controls made with a
// form as parent are deleted with that form, so nothing has to be cleaned up by hand.
class SymbolControls : public ::testing::Test
{
};

// Renders the widget afresh on each call, so it sees the latest property values, and needs no
// shown window. The coordinates are those of the grabbed image, which match the widget's own at a
// device pixel ratio of 1.
QColor Pixel(QWidget *w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

} // namespace

TEST_F(SymbolControls, TypeNamesCoverOurControlsQtControlsAndTheOverride)
{
    // Declared before the controls because it is their parent: it deletes the ones made with new
    // below when the test ends.
    QWidget form;
    struct Case {
        QObject *control;
        const char *type;
    } cases[] = {
        {new TamskStretch(&form), "TamskStretch"},
        {new TamskValveV1_2(&form), "TamskValveV1_2"},
        {new Tamsk3WayValve(&form), "Tamsk3WayValve"},
        {new Pump(&form), "Pump"},
        {new DeviVuzPump(&form), "Pump"},
        {new Line(&form), "Line"},
        {new Shape(&form), "Shape"},
        {new Timer(&form), "Timer"},
        {new QLabel(&form), "Label"},
        {new QGroupBox(&form), "Frame"},
        {new QPushButton(&form), "CommandButton"},
        {new QLineEdit(&form), "TextBox"},
        {new QScrollBar(Qt::Horizontal, &form), "HScrollBar"},
        {new QScrollBar(Qt::Vertical, &form), "VScrollBar"},
    };
    // The name is not simply the C++ class: DeviVuzPump must answer "Pump", and the one class
    // QScrollBar gives two names according to its orientation.
    for (const Case &c : cases)
        EXPECT_EQ(VB_Type_Name(c.control), QString(c.type)) << c.type;
    // A plain QObject has no control type of its own, so the dynamic property vbType supplies the
    // name.
    auto *info = new QObject(&form);
    info->setProperty("vbType", "SysInfo");
    EXPECT_EQ(VB_Type_Name(info), "SysInfo");
    EXPECT_EQ(VB_Type_Name(&form), "Form");
}

TEST_F(SymbolControls, ControlsComeInCreationOrderWhateverTheStackingAndNesting)
{
    QWidget form;
    auto *stretch = Make_Control<TamskStretch>(&form, "TamskStretch1");
    auto *a = Make_Control<QLabel>(stretch, "Label1");
    auto *frame = Make_Control<QGroupBox>(stretch, "Frame1");
    auto *inner = Make_Control<QPushButton>(frame, "Command1");
    // A timer has nothing to show, so it is made with new and given its name by Register_Control;
    // it must still take its place among the visual controls.
    auto *timer = new Timer(&form);
    Register_Control(timer, "Timer1");
    auto *b = Make_Control<TamskValveV1_2>(stretch, "valve", 12);
    auto *anonymous = new QLabel(stretch); // no name: not a control
    (void)anonymous;
    a->raise(); // moves Label1 to the end of Qt's own child list
    // A depth-first walk of Qt's child lists after the raise would give stretch, frame, inner, b,
    // a, timer. The expected order instead has a before frame, and timer, a child of the form,
    // before b, which sits deeper but was made later.
    const QList<QObject *> expected = {stretch, a, frame, inner, timer, b};
    EXPECT_EQ(Form_Controls(&form), expected);
    EXPECT_EQ(Form_Controls(&form), expected); // and again, unchanged

    EXPECT_EQ(Find_Control(&form, "valve", 12), b);
    // The index is part of a control's identity: the right name with an index that was never made
    // finds nothing, not the nearest element.
    EXPECT_EQ(Find_Control(&form, "valve", 11), nullptr);
    EXPECT_EQ(Control<QPushButton>(&form, "Command1"), inner);
    EXPECT_EQ(Control_Index(b), 12);
    // Label1 was made without an index, and -1 marks such a control as no element of an array, so
    // 0 stays free as a real index.
    EXPECT_EQ(Control_Index(a), -1);
}

TEST_F(SymbolControls, AClickDeliversTheElementIndex)
{
    QWidget form;
    form.resize(400, 100);
    auto *valve = Make_Control<TamskValveV1_2>(&form, "valve", 437);
    auto *three = Make_Control<Tamsk3WayValve>(&form, "Three_way_VV", 2);
    auto *maker = Make_Control<DeviVuzPump>(&form, "TamskPump1", 4);
    auto *own = Make_Control<Pump>(&form, "Pump1", 1);
    // Four different classes with four different indexes, so a fixed or mixed-up index in one of
    // them cannot pass.
    const std::pair<QWidget *, int> cases[] = {{valve, 437}, {three, 2}, {maker, 4}, {own, 1}};
    int x = 0;
    for (auto [w, index] : cases) {
        w->setGeometry(x, 0, 60, 60);
        x += 80;
    }
    form.show();
    for (auto [w, index] : cases) {
        // The spy takes the signal by its text because w is a plain QWidget pointer, which has no
        // Click member. The signature is therefore looked up at run time: renaming the signal or
        // changing its argument still compiles and shows up only as a failing test.
        QSignalSpy spy(w, SIGNAL(Click(int)));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 30));
        ASSERT_EQ(spy.count(), 1) << VB_Type_Name(w).toStdString();
        EXPECT_EQ(spy.at(0).at(0).toInt(), index);
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(30, 30));
        EXPECT_EQ(spy.count(), 1) << "only the left button clicks";
    }
}

TEST_F(SymbolControls, PropertiesSetByNumberReachTheNamedProperties)
{
    TamskValveV1_2 v;
    struct Case {
        int number;
        QVariant value;
        const char *name;
    } cases[] = {
        {1, qint64(0x00FF00), "ColourOpen"},   {2, qint64(0x0000FF), "ColourClosed"},
        {3, qint64(0x00FFFF), "BackColour"},   {4, qint64(0x00C000), "BodyColour"},
        {5, qint64(0x4080), "FluidColour"},    {6, true, "OpenTopLeft"},
        {7, true, "OpenBtmRight"},             {10, 57, "Level"},
    };
    // Written by number, then read back by name and by number, so a number wired to the wrong
    // property is caught even when its own setter and getter agree. Comparing as integers lets
    // colours, levels and flags share one check; true becomes 1.
    for (const Case &c : cases) {
        ASSERT_TRUE(v.setByNumber(c.number, c.value)) << c.name;
        EXPECT_EQ(v.property(c.name).toLongLong(), c.value.toLongLong()) << c.name;
        EXPECT_EQ(v.getByNumber(c.number).toLongLong(), c.value.toLongLong()) << c.name;
    }
    EXPECT_FALSE(v.setByNumber(9, 1)) << "9 is the click event, not a property";
    // Level is held to 0 to 100 at both ends: 140 is kept as 100 and -5 as 0.
    v.setLevel(140);
    EXPECT_EQ(v.Level(), 100);
    v.setLevel(-5);
    EXPECT_EQ(v.Level(), 0);

    Tamsk3WayValve t;
    for (int n = 1; n <= 3; ++n) {
        t.setByNumber(n, true);
        EXPECT_TRUE(t.way(n));
    }
    // Closing way 2 must leave way 1 as it was: the ways are separate flags, not one choice out of
    // three.
    t.setByNumber(2, false);
    EXPECT_TRUE(t.Way1());
    EXPECT_FALSE(t.Way2());

    QWidget form;
    auto *hotwell = Make_Control<TamskValveV1_2>(&form, "Hotwell_tank");
    EXPECT_TRUE(Set_Property_By_Number(hotwell, 10, 63));
    EXPECT_EQ(hotwell->Level(), 63);
    // A label has no numbered properties, so the call reports false, which lets a caller tell a
    // refused number from one that was set.
    EXPECT_FALSE(Set_Property_By_Number(Make_Control<QLabel>(&form, "Label1"), 10, 63));

    DeviVuzPump p;
    p.setByNumber(1, true);
    EXPECT_TRUE(p.PumpOn());
    EXPECT_TRUE(p.property("State").toBool()) << "State reads the running flag";
    // State works in both directions: it reads the running flag above, and writing it here stops
    // the pump.
    p.setProperty("State", false);
    EXPECT_FALSE(p.PumpOn());
}

TEST_F(SymbolControls, SymbolsPaintTheirColoursOnTheirSurround)
{
    TamskValveV1_2 v;
    v.resize(60, 40);
    v.setBackColour(RGB(255, 255, 0));
    v.setColourClosed(RGB(255, 0, 0));
    v.setColourOpen(RGB(0, 255, 0));
    v.setOpenTopLeft(true);
    EXPECT_EQ(Pixel(&v, 1, 1), QColor(255, 255, 0)) << "surround";
    // With a width of 60 the middle is at x = 30, so x = 14 and x = 46 lie equally far to either
    // side of it, one in each half of the body.
    EXPECT_EQ(Pixel(&v, 14, 20), QColor(0, 255, 0)) << "left half open";
    EXPECT_EQ(Pixel(&v, 46, 20), QColor(255, 0, 0)) << "right half closed";
    v.setValveType(TamskValveV1_2::Tank);
    v.setFluidColour(RGB(0, 0, 255));
    // Half full at a height of 40 puts the surface near y = 20; the samples at y = 30 and y = 10
    // lie well clear of it on either side.
    v.setLevel(50);
    EXPECT_EQ(Pixel(&v, 30, 30), QColor(0, 0, 255)) << "tank filled below the level";
    EXPECT_EQ(Pixel(&v, 30, 10), QColor(255, 255, 255)) << "empty above it";

    Tamsk3WayValve t;
    t.resize(60, 60);
    // No colours are set on this valve, so the checks also fix its defaults: green for an open
    // way, red for a closed one.
    t.setWay1(true);
    EXPECT_EQ(Pixel(&t, 12, 30), QColor(0, 255, 0)) << "way 1 (left) open";
    EXPECT_EQ(Pixel(&t, 48, 30), QColor(255, 0, 0)) << "way 2 (right) closed";
    EXPECT_EQ(Pixel(&t, 30, 48), QColor(255, 0, 0)) << "way 3 (down) closed";

    DeviVuzPump p;
    p.resize(60, 60);
    p.setBack_color(RGB(207, 232, 245));
    EXPECT_EQ(Pixel(&p, 1, 1), QColor(207, 232, 245));
    EXPECT_EQ(Pixel(&p, 12, 30), QColor(255, 255, 255)) << "stopped";
    p.setPumpOn(true);
    EXPECT_EQ(Pixel(&p, 12, 30), QColor(0, 255, 0)) << "running";
    // At 15 twips to the pixel this asks for 80 x 50. The width wins and the height follows it,
    // hence 80.
    Place_Twips(&p, 0, 0, 1200, 750);
    EXPECT_EQ(p.height(), 80) << "keeps itself square";
}

TEST_F(SymbolControls, TheStretchScalesWhatItHoldsFromTheDesign)
{
    QWidget form;
    auto *s = Make_Control<TamskStretch>(&form, "TamskStretch1");
    Place_Twips(s, 0, 0, 6000, 3000); // the design size: 400 x 200 pixels
    auto *label = Make_Control<QLabel>(s, "Label1");
    // In pixels this is 20, 10, 100 x 30 at design size. Scaled by 2 across and 1.5 down it
    // becomes the 40, 15, 200 x 45 expected below.
    Place_Twips(label, 300, 150, 1500, 450);
    QFont f = label->font();
    f.setPointSizeF(8);
    label->setFont(f);
    Set_Font_Size(label, 8);
    auto *frame = Make_Control<QGroupBox>(s, "Frame1");
    Place_Twips(frame, 3000, 0, 3000, 3000);
    auto *inFrame = Make_Control<QPushButton>(frame, "Command1");
    Place_Twips(inFrame, 150, 1500, 1500, 600);
    auto *line = Make_Control<Line>(s, "Line1");
    // A line keeps its ends in twips, not as a pixel rectangle, so the scaled values are checked
    // in twips: X2 goes from 6000 to 12000 and Y1 from 3000 to 4500.
    line->setEnds(0, 3000, 6000, 0);
    auto *pump = Make_Control<Pump>(s, "Pump1", 0);
    Place_Twips(pump, 4500, 300, 600, 600);

    Place_Twips(s, 0, 0, 12000, 4500); // twice as wide, one and a half as high
    EXPECT_EQ(label->geometry(), QRect(40, 15, 200, 45));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12) << "fonts follow the height";
    EXPECT_EQ(frame->geometry(), QRect(400, 0, 400, 300));
    EXPECT_EQ(inFrame->geometry(), QRect(20, 150, 200, 60)) << "nested containers scale too";
    EXPECT_DOUBLE_EQ(line->X2(), 12000);
    EXPECT_DOUBLE_EQ(line->Y1(), 4500);
    // Plain scaling of the 40 x 40 pump would give 80 x 60; its own square rule makes the height
    // 80.
    EXPECT_EQ(pump->geometry(), QRect(600, 30, 80, 80)) << "pump takes its width, stays square";

    // A control moved while scaled is recorded at design scale, so going back
    // to the design size puts it where it belongs.
    Place_Twips(label, 1200, 450, 3000, 450);
    Place_Twips(s, 0, 0, 6000, 3000);
    // The move was to 80, 30, 200 x 30 pixels at a scale of 2 by 1.5. Divided back, that is 40,
    // 20, 100 x 20 at design size.
    EXPECT_EQ(label->geometry(), QRect(40, 20, 100, 20));
    EXPECT_EQ(inFrame->geometry(), QRect(10, 100, 100, 40));
    EXPECT_DOUBLE_EQ(line->X2(), 6000);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8);

    // Many resizes leave no drift.
    for (int i = 1; i <= 20; ++i)
        Place_Twips(s, 0, 0, 6000 + 37 * i, 3000 + 23 * i);
    // The last size in the loop is 6740 x 3460, where pixel positions have to be rounded. The
    // exact 200 below holds only if each resize starts from the recorded design values and not
    // from the previous rounded geometry.
    Place_Twips(s, 0, 0, 6000, 3000);
    EXPECT_EQ(frame->geometry(), QRect(200, 0, 200, 200));
}

TEST_F(SymbolControls, TheStretchTakesTheBackgroundColour)
{
    TamskStretch s;
    s.resize(20, 20);
    // The colour goes in as a packed number, the form in which a property set by number receives
    // it; it must come back unchanged and also be what is painted.
    s.setByNumber(3, qint64(RGB(207, 232, 245)));
    EXPECT_EQ(s.BackColour(), RGB(207, 232, 245));
    EXPECT_EQ(Pixel(&s, 10, 10), QColor(207, 232, 245));
}

TEST_F(SymbolControls, TimerFiresOnlyWhileEnabledWithAnInterval)
{
    Timer t;
    EXPECT_FALSE(t.isRunning()) << "interval 0 never fires";
    // A new timer is already enabled, so giving it an interval is enough to start it.
    t.setInterval(20);
    EXPECT_TRUE(t.isRunning());
    t.setEnabled(false);
    EXPECT_FALSE(t.isRunning());
    t.setEnabled(true);
    QSignalSpy spy(&t, &Timer::fired);
    // Runs the event loop until the signal comes, for 500 ms at most. That is 25 intervals, which
    // leaves room for a slow machine.
    EXPECT_TRUE(spy.wait(500));
}
