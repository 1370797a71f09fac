// The two telegraph panels on a student station with a recording sender:
// what a lever move and a lamp click send, and what a tick shows.
#include "EOTSettings.h"
#include "EOTctl_DQL.h"
#include "FaultTables.h"
#include "Frm_EOT.h"
#include "Frm_EOT_MECD.h"
#include "Hardware_Windows.h"
#include "Panel_Fixture.h"
#include "Telegraph.h"
#include "Telegraph_Panel.h"
#include "Window_Frame.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// The tests below pick words lying on a step or one above it, because that is where the dial
// changes.
const int16_t Shipped[10] = {232, 209, 186, 162, 139, 116, 93, 70, 46, 23};

// Holds what both telegraph panels need: the registered windows, the dial steps and equal station
// numbers. The helpers open the bridge panel, move its throttle as a mouse would and read its
// lamps.
class Telegraph_Panels : public Panel_Fixture {
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Hardware_Windows();
        for (int k = 1; k <= 10; ++k)
            EOT_Settings[k] = Shipped[k - 1];
        This_PC_number = 3;
        Control_PC_Number = 3;
    }
    void TearDown() override
    {
        // Fault_Active is global, so a fault set by one test would otherwise still hold back the
        // telegraph order in the next.
        Fault_Active[Telegraph_Fault] = 0;
        Panel_Fixture::TearDown();
    }

    // Returns only after the window is exposed and its pending events have run, since the tests
    // then take pixel positions from its controls.
    Frm_EOT *Bridge()
    {
        auto *w = Open<Frm_EOT>("Frm_EOT");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        return w;
    }
    // Builds the text expected for an analogue word, both numbers padded to five digits: Ao(131,
    // 233) is "#setAOVRX#00131#00233#".
    static QString Ao(int n, int v)
    {
        return QString("#setAOVRX#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
    }
    static void Move(QWidget *w, QPoint at)
    {
        // A move event names no button as its cause; the left button appears only among those held
        // down, which is what marks the move as part of a drag.
        QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Drags the throttle knob up by steps pixels, one pixel a move.
    static void Drag_Throttle(EOTctl_DQL *eot, int steps)
    {
        // The press has to land on the knob, because a drag moves only a knob under the pointer.
        // Steps of one pixel keep the pointer over it as it follows, and a falling y raises the
        // throttle.
        QPoint at = eot->Knob_Centre(1);
        QTest::mousePress(eot, Qt::LeftButton, Qt::NoModifier, at);
        for (int i = 0; i < steps; ++i) {
            at.ry() -= 1;
            Move(eot, at);
        }
        QTest::mouseRelease(eot, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Turns twips into pixels at 15 twips each, rounding to the nearest: 300 twips are 20 pixels.
    static int Px(float twips) { return static_cast<int>(std::lrint(twips / 15)); }
    // A lamp is a pair of controls, member 0 for unlit and member 1 for lit. Exactly one of them
    // may show, so the helper checks that before it answers. isVisibleTo asks whether a member
    // would show with the window, whatever the window's own state.
    static bool Lit(QWidget *w, const char *lamp)
    {
        QWidget *unlit = Control<QWidget>(w, QString::fromLatin1(lamp), 0);
        QWidget *lit = Control<QWidget>(w, QString::fromLatin1(lamp), 1);
        EXPECT_NE(unlit->isVisibleTo(w), lit->isVisibleTo(w)) << lamp << ": one member shows";
        return lit->isVisibleTo(w);
    }
};

} // namespace

// The drag sends the order at once and leaves the throttle to its timer, so
// that the GUI thread never waits for it: the throttle goes once, no sooner
// than 200 ms after the drag began (a coarse timer may be 5 % early, and
// its due time is rounded down to a whole millisecond).
TEST_F(Telegraph_Panels, BridgeLeverSendsTheOrderAtOnceAndTheThrottleOnce200msLater)
{
    Frm_EOT *w = Bridge();
    ASSERT_NE(w, nullptr);
    sender.sent.clear();
    // With a delay of 200 ms this allows 200 x 95 / 100 - 1 = 189 ms as the earliest arrival.
    const qint64 delay = Frm_EOT::Throttle_Delay_Ms * 95 / 100 - 1;

    EOTctl_DQL *eot = w->EOTctl_DQL1;
    QElapsedTimer clock;
    // Started before the drag, so the measured time can only be longer than the panel's own wait,
    // never shorter.
    clock.start();
    Drag_Throttle(eot, 4);
    // Dragging the throttle leaves the telegraph knob alone, so one value read after the drag is
    // right for all five messages.
    const int telegraph = eot->TelegraphValue();
    QStringList sent = Pressed();
    ASSERT_EQ(sent.size(), 5);   // four drag steps and the release
    for (const QString &s : sent)
        EXPECT_EQ(s, Ao(131, telegraph));
    // The ten seconds are only a ceiling for a slow machine; the wait ends as soon as a sixth
    // message arrives.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pressed().size() > 5; }, 10000));
    EXPECT_GE(clock.elapsed(), delay);
    sent = Pressed();
    // Five lever events lead to one throttle message, not five, and it carries the value on which
    // the knob came to rest.
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent.last(), Ao(130, eot->ThrottleVAlue()));

    sender.sent.clear();
    // With this fault active the order to word 131 is held back, yet the throttle still goes out
    // after its delay.
    Fault_Active[Telegraph_Fault] = 255;
    clock.restart();
    Drag_Throttle(eot, 2);
    EXPECT_TRUE(Pressed().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Pressed().isEmpty(); }, 10000));
    EXPECT_GE(clock.elapsed(), delay);
    EXPECT_EQ(Pressed(), QStringList{Ao(130, eot->ThrottleVAlue())});
}

TEST_F(Telegraph_Panels, BridgeTickShowsDialSpeedsListAndRelayout)
{
    Frm_EOT *w = Bridge();
    STEAM_reals[54] = 12.34F;
    STEAM_reals[80] = 85.6F;
    STEAM_words[1] = 140;
    // One above the highest step gives dial 240, which the control reads back as 242. The list
    // shows the plain word, 233.
    STEAM_words[2] = Shipped[0] + 1;
    Refresh(w);
    EXPECT_EQ(w->EOTctl_DQL1->TelegraphValue(), 242);   // dial 240, read two above
    EXPECT_EQ(w->Label1->text(), "RE-SIZED");
    EXPECT_EQ(w->Vship->text(), "12.3 Knots");
    EXPECT_EQ(w->Shaft_rpm->text(), "86 rpm");
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), "AI(1)   140");
    EXPECT_EQ(w->List1->item(1)->text(), "AO(131) 233");
    EXPECT_EQ(w->EOTctl_DQL1->InstructorTelegarphValue(), 140);
    // A second tick with the same words lays nothing out, and so it clears the caption that the
    // first one set.
    Refresh(w);
    EXPECT_EQ(w->Label1->text(), "");

    // Values on and beside a step: 232 gives dial 220 and reads 222, 23 gives 8 and reads 10, 24
    // gives 30 and reads 32. Each word differs from the one before, so each tick lays out again.
    const struct {
        int word, knob;
    } dials[] = {{Shipped[0], 220}, {Shipped[9], 8}, {Shipped[9] + 1, 30}};
    for (const auto &d : dials) {
        STEAM_words[2] = static_cast<int16_t>(d.word);
        Refresh(w);
        EXPECT_EQ(w->EOTctl_DQL1->TelegraphValue(), d.knob + 2) << d.word;
        EXPECT_EQ(w->Label1->text(), "RE-SIZED");
    }
}

TEST_F(Telegraph_Panels, BridgeLampsFlashStandAndClear)
{
    Frm_EOT *w = Bridge();
    VRX_logicals[94] = 255;
    Refresh(w);
    // The test does not fix which phase comes first; it takes whatever the first tick shows and
    // expects the next two to alternate from there.
    const bool first = Lit(w, "Transfer_requested_label");
    Refresh(w);
    EXPECT_NE(Lit(w, "Transfer_requested_label"), first);
    Refresh(w);
    EXPECT_EQ(Lit(w, "Transfer_requested_label"), first);
    VRX_logicals[94] = 0;
    Refresh(w);
    EXPECT_FALSE(Lit(w, "Transfer_requested_label"));
    // Logical 94 made the lamp flash; 95 alone lights it, so 94 is cleared first to tell the two
    // apart.
    VRX_logicals[95] = 255;
    Refresh(w);
    EXPECT_TRUE(Lit(w, "Transfer_requested_label"));

    EXPECT_FALSE(Lit(w, "Bridge_label"));
    EXPECT_EQ(w->EOTctl_DQL1->BackColor(), RGB(255, 255, 255));
    // Logical 93 lights the bridge lamp and turns the control's background pink. Logical 96 lights
    // the other lamp and leaves the background white on this panel.
    VRX_logicals[93] = 255;
    Refresh(w);
    EXPECT_TRUE(Lit(w, "Bridge_label"));
    EXPECT_FALSE(Lit(w, "ER_label"));
    EXPECT_EQ(w->EOTctl_DQL1->BackColor(), RGB(255, 192, 192));
    VRX_logicals[93] = 0;
    VRX_logicals[96] = 255;
    Refresh(w);
    EXPECT_TRUE(Lit(w, "ER_label"));
    EXPECT_EQ(w->EOTctl_DQL1->BackColor(), RGB(255, 255, 255));
}

TEST_F(Telegraph_Panels, BridgeLampClicksSendTheirRequestsPumpButtonsNeedRights)
{
    Frm_EOT *w = Bridge();
    Refresh(w);
    const struct {
        const char *lamp;
        int member, input;
    } lamps[] = {{"Bridge_label", 0, 4402}, {"Transfer_requested_label", 0, 4401},
                 {"ER_label", 0, 4403}};
    // The sender is cleared for each lamp, so the comparison also shows that a click sends one
    // request and nothing else.
    for (const auto &l : lamps) {
        sender.sent.clear();
        QTest::mouseClick(Control<QWidget>(w, QString::fromLatin1(l.lamp), l.member),
                          Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(l.input)}) << l.lamp;
    }
    // With both flags at 0 the station has no right to the pumps, so clicks on the three buttons
    // must stay without effect.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    sender.sent.clear();
    for (const char *b : {"ONpump", "OFFpump", "sbyPUMP"})
        QTest::mouseClick(qobject_cast<QWidget *>(Find_Control(w, QString::fromLatin1(b), 1)),
                          Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
}

namespace {
// Adds the second panel to the same fixture. Its levers are words 0 and 1, and its moves are sent
// as "#setAI#" messages, where the bridge sends "#setAOVRX#".
class Engine_Room_Telegraph : public Telegraph_Panels {
protected:
    Frm_EOT_MECD *Desk()
    {
        auto *w = Open<Frm_EOT_MECD>("Frm_EOT_MECD");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        return w;
    }
    static QString Ai(int n, int v)
    {
        return QString("#setAI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
    }
};
} // namespace

TEST_F(Engine_Room_Telegraph, InTrainerModeAMoveSendsOnlyWhatDiffersFromTheWords)
{
    STEAM_words[0] = 100;
    STEAM_words[1] = 140;
    Frm_EOT_MECD *w = Desk();
    EOTctl_DQL *eot = w->EOTctl_DQL1;
    Refresh(w);
    // The control's own readings are copied back because they need not equal the words that set
    // it: word 140 gives dial 150 and reads 152. Once they agree, a release that changes nothing
    // has nothing to send.
    STEAM_words[0] = static_cast<int16_t>(eot->ThrottleVAlue());
    STEAM_words[1] = static_cast<int16_t>(eot->TelegraphValue());
    sender.sent.clear();
    // A click to the right of the scale, at the throttle knob's own height, puts that knob back
    // where it already stands.
    QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(eot->EOTText(14)->x() + 2, Px(eot->State().Knob_Y[1])));
    EXPECT_TRUE(Pressed().isEmpty()) << Pressed().join(' ').toStdString();

    // A telegraph release at the top line: FULL ahead.
    QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 1));
    // The click lies above the scale, so the knob is clamped to the top line and reads 255. Only
    // the telegraph now differs from its word, and only that word is sent.
    EXPECT_EQ(Pressed(), QStringList{Ai(1, eot->TelegraphValue())});
    EXPECT_EQ(eot->TelegraphValue(), 255);

    // Without the trainer flag a release at the other end of the scale moves the knob but sends
    // nothing.
    Part_Task_Trainer = 0;
    sender.sent.clear();
    QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, eot->picture2()->height() - 2));
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Engine_Room_Telegraph, TickSetsKnobsFromTheLeversLampsAndCaption)
{
    Frm_EOT_MECD *w = Desk();
    // The words have other roles here than on the bridge: 0 sets the throttle knob directly, 1
    // sets the telegraph knob through the dial rule and 2 is the instructor's value. On the bridge
    // the order is word 2 and the instructor's value word 1.
    STEAM_words[0] = 77;
    STEAM_words[1] = Shipped[0] + 1;
    STEAM_words[2] = 127;
    Refresh(w);
    EXPECT_EQ(w->EOTctl_DQL1->TelegraphValue(), 242);
    EXPECT_EQ(w->EOTctl_DQL1->ThrottleVAlue(), 77);
    EXPECT_EQ(w->EOTctl_DQL1->InstructorTelegarphValue(), 127);
    EXPECT_EQ(w->Label1->text(), "RE-SIZED");
    Refresh(w);
    EXPECT_EQ(w->Label1->text(), "");

    // The title is overwritten to show that a tick writes the caption again, not only the opening
    // of the window.
    w->setWindowTitle("something else");
    VRX_logicals[96] = 255;
    Refresh(w);
    EXPECT_EQ(w->windowTitle(), "MECD Telegraph");
    EXPECT_TRUE(Lit(w, "ER_label"));
    // The same logical 96 that leaves the bridge control white turns this one yellow.
    EXPECT_EQ(w->EOTctl_DQL1->BackColor(), RGB(255, 255, 0));

    const struct {
        const char *lamp;
        int input;
    } lamps[] = {{"Bridge_label", 306}, {"Transfer_requested_label", 307}, {"ER_label", 308}};
    for (const auto &l : lamps) {
        sender.sent.clear();
        // The ER lamp is lit at this point, so its member 0 is hidden. The click has to go to
        // whichever member of the pair shows.
        QWidget *shown = Control<QWidget>(w, QString::fromLatin1(l.lamp), 0);
        if (!shown->isVisibleTo(w))
            shown = Control<QWidget>(w, QString::fromLatin1(l.lamp), 1);
        QTest::mouseClick(shown, Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(l.input)}) << l.lamp;
    }
}

namespace {
// The widgets below one window that paint, by name; a widget of Qt's own
// (a list's viewport) counts as the control holding it.
class Painted : public QObject
{
public:
    // A filter on the application sees the events of every widget, so the panel's children need no
    // filters of their own. It watches for as long as the object lives.
    explicit Painted(QWidget *window) : Window(window) { qApp->installEventFilter(this); }
    ~Painted() override { qApp->removeEventFilter(this); }
    // A set, so a control that paints several times counts once.
    QSet<QString> names;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()
            && Window->isAncestorOf(static_cast<QWidget *>(o))) {
            QObject *named = o;
            // Climbs from names that Qt gives its inner widgets to the first one that is not: the
            // list's viewport is entered as List1.
            while (named->parent() && named->objectName().startsWith(QLatin1String("qt_")))
                named = named->parent();
            names.insert(named->objectName());
        }
        // Returning false lets the event go on; the paint is noted but still takes place.
        return false;
    }

private:
    QWidget *Window;
};

} // namespace

// A re-layout at the window's own size writes no geometry: a tick whose
// watched words changed repaints only what those words moved, and a new
// size rescales the controls once, after which the same holds again.
TEST_F(Engine_Room_Telegraph, RelayoutAtTheSameSizeRepaintsOnlyWhatMoved)
{
    const struct {
        const char *panel;
        int word, value;
        QSet<QString> painted;
    } rows[] = {
        {"Frm_EOT", 3, 77, {}},   // the bridge throttle word: watched, shown nowhere
        {"Frm_EOT", 2, Shipped[5], {"EOTctl_DQL1", "List1"}},   // the order: knob and list
        {"Frm_EOT_MECD", 0, 50, {"EOTctl_DQL1"}},   // the throttle lever: its knob
        {"Frm_EOT_MECD", 1, Shipped[2], {"EOTctl_DQL1"}},   // the telegraph lever: its knob
    };
    for (const auto &r : rows) {
        // Each row starts from the same words, which gives dial 120 on either panel, so the row's
        // own word is the only change.
        for (int k = 0; k < 4; ++k)
            STEAM_words[k] = 127;
        QWidget *w = r.panel == QLatin1String("Frm_EOT") ? static_cast<QWidget *>(Bridge())
                                                         : Desk();
        auto *panel = static_cast<Telegraph_Panel *>(w);
        for (int pass = 0; pass < 2; ++pass) {
            Refresh(w, 2);   // lays out, then stands
            // Paints still pending from the layout have to be done before the watching starts, or
            // they would be counted against the word.
            Settle_Events();
            const QRect eot = panel->EOTctl_DQL1->geometry();
            // Adding the pass makes the word change again the second time. For the telegraph rows
            // it also crosses a step: 116 gives dial 100 and 117 gives 120, 186 gives 170 and 187
            // gives 190, so the knob moves in both passes.
            STEAM_words[r.word] = static_cast<int16_t>(r.value + pass);
            {
                Painted painted(w);
                Refresh(w);
                Settle_Events();
                EXPECT_EQ(panel->Label1->text(), "RE-SIZED") << r.panel << r.word;
                EXPECT_EQ(painted.names, r.painted)
                    << r.panel << " word " << r.word << " pass " << pass << ": "
                    << QStringList(painted.names.values()).join(' ').toStdString();
            }
            EXPECT_EQ(panel->EOTctl_DQL1->geometry(), eot);
            if (pass == 0) {   // smaller: the window stays on the test's screen
                w->resize(w->width() - 60, w->height() - 90);
                Settle_Events();
                EXPECT_NE(panel->EOTctl_DQL1->height(), eot.height()) << r.panel;
            }
        }
        // Closes the panel before the next row, which opens its own.
        Unload_Every_Window();
    }
}

// Each panel moved by the instructor stays where it was put through the
// re-layouts that lever moves and the plant's words bring: only its opening
// places it.
TEST_F(Engine_Room_Telegraph, APanelMovedStaysThroughItsRelayouts)
{
    for (const char *name : {"Frm_EOT", "Frm_EOT_MECD"}) {
        SCOPED_TRACE(name);
        Telegraph_Panel *w = QString(name) == "Frm_EOT" ? static_cast<Telegraph_Panel *>(Bridge())
                                                         : Desk();
        Refresh(w);
        // Any offset would do; what counts is that it differs from the place the opening chose.
        const QPoint moved = Outer_Geometry(w).topLeft() + QPoint(377, 41);
        Move_Outer(w, moved);
        QApplication::processEvents();
        // A lever move (a release on the scale), then the plant's words.
        EOTctl_DQL *eot = w->EOTctl_DQL1;
        QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(eot->EOTText(14)->x() + 2, eot->picture2()->height() / 2));
        Refresh(w);
        EXPECT_EQ(w->Label1->text(), "RE-SIZED");
        // Word 1 is watched by the engine room panel and word 3 by the bridge, so changing both
        // brings a re-layout on either one.
        STEAM_words[1] = static_cast<int16_t>(STEAM_words[1] + 40);
        STEAM_words[3] = static_cast<int16_t>(STEAM_words[3] + 40);
        Refresh(w);
        EXPECT_EQ(w->Label1->text(), "RE-SIZED");
        // Events still waiting are run first, so that a late move of the window would be seen by
        // the check.
        QApplication::processEvents();
        EXPECT_EQ(Outer_Geometry(w).topLeft(), moved);
        Unload_Window(w);
        QApplication::processEvents();
    }
}
