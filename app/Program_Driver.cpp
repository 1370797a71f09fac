/*
 * Lets a test drive the program with lines of text. Start_Program_Driver sets two things going: a
 * timer that fills in and accepts the start-up window, and a reader on standard input. The reader
 * cuts the input into lines and gives each to Execute, which finds windows and controls by name,
 * acts on them or reads them, and returns one line for Say to print. A second timer prints
 * "accepted" when the exercise is ready, and a test should wait for that before it commands the
 * plant. All of it runs from the GUI thread's event loop.
 */
#include "Program_Driver.h"

#include "Controls.h"
#include "LNGState.h"
#include "PanelRegistry.h"
#include "PopupControls.h"
#include "PanelManagement.h"
#include "StationState.h"
#include "VB.h"
#include "VRXmodule.h"
#include "frm_HOST_NOT_MDI.h"
#include "frm_intro_LNG.h"
#include "GraphFrm.h"
#include "OverView.h"
#include "PlantArrays.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Standard output to a pipe is buffered in blocks; without the flush the test would wait for
    // an answer still held here.
    std::fflush(stdout);
}

// The control C (element index, -1 for a single control) of window W.
QWidget *Control_Of(const QString &window, const QString &control, int index,
                    QString *error)
{
    QWidget *w = Panel(window);
    if (!w) {
        *error = QStringLiteral("error no window %1").arg(window);
        return nullptr;
    }
    // A registered object that is no widget fails the cast and gives the same error as a missing
    // one. On null the caller returns *error as its answer.
    auto *c = qobject_cast<QWidget *>(Find_Control(w, control, index));
    if (!c)
        *error = QStringLiteral("error no control %1 in %2").arg(control, window);
    return c;
}

// A left click as the mouse gives it: press and release at the middle.
void Click(QWidget *c)
{
    // A button takes Qt's own click(), which also toggles a checkable one and does nothing on a
    // disabled one. Other controls get the two mouse events below.
    if (auto *button = qobject_cast<QAbstractButton *>(c)) {
        button->click();
        return;
    }
    const QPointF local(c->width() / 2.0, c->height() / 2.0);
    const QPointF global = c->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent returns after the press has been handled, so press and release keep their order.
    QCoreApplication::sendEvent(c, &press);
    // The held buttons are now none, as Qt reports the state after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &release);
}

QString Text_Of(QWidget *c)
{
    if (auto *label = qobject_cast<QLabel *>(c))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(c))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(c))
        return box->text();
    // Other kinds of control have no text here, so the answer is the word "text" with nothing
    // after it.
    return QString();
}

// The panel a trainee is looking at on the first screen: the one recorded by
// the navigation, else the overview, else the main menu.
QWidget *Panel_On_Screen()
{
    // The empty caption is ruled out first, or a visible window without a title would match when
    // no panel is recorded.
    for (QWidget *w : Open_Windows()) {
        if (w->isVisible() && !Screen1_Panel_Caption.isEmpty()
            && w->windowTitle() == Screen1_Panel_Caption)
            return w;
    }
    if (QWidget *overview = Panel(QStringLiteral("OverView")); overview && overview->isVisible())
        return overview;
    // Returned whether or not it is visible.
    return Panel(QStringLiteral("Menus_form"));
}

// Element i of a named array of this station's LNG plant, as text; "" for
// no such name or element.
QString LNG_Value(const QString &name, int i)
{
    // Each entry sets one of the two pointers, flags for int16_t and reals for float, and leaves
    // the other null. last is the highest index that may be read, and 0 marks a single variable.
    struct Array {
        const char *name;
        const int16_t *flags;
        const float *reals;
        int last;
    };
    static const Array arrays[] = {
        {"LNG_Valve_State", LNG_Valve_State, nullptr, 100},
        {"LNG_Valve_Travel", nullptr, LNG_Valve_Travel, 100},
        {"Main_Line_Purge_Permissive", Main_Line_Purge_Permissive, nullptr, 10},
        {"Header_Purge_Permissive", Header_Purge_Permissive, nullptr, 15},
        {"FG_Trip_Cause", FG_Trip_Cause, nullptr, 10},
        {"Gas_Flame", Gas_Flame, nullptr, 4},
        {"Gas_Node_Pressure", nullptr, Gas_Node_Pressure, 10},
        {"FG_Trip", &FG_Trip, nullptr, 0},
        {"Main_Line_Purge_Permitted", &Main_Line_Purge_Permitted, nullptr, 0},
        {"Main_Line_Purge_Active", &Main_Line_Purge_Active, nullptr, 0},
        {"Main_Line_Purged", &Main_Line_Purged, nullptr, 0},
        {"Main_Line_Purge_Percent", nullptr, &Main_Line_Purge_Percent, 0},
        {"Header_Purged", Header_Purged, nullptr, 2},
        {"Header_Purge_Percent", nullptr, Header_Purge_Percent, 2},
        {"Burner_Purged", Burner_Purged, nullptr, 4},
        {"Burner_Purge_Percent", nullptr, Burner_Purge_Percent, 4},
        {"LD_State", LD_State, nullptr, 2},
        {"LD_LP_Trip", LD_LP_Trip, nullptr, 2},
        {"LD_HP_Trip", LD_HP_Trip, nullptr, 2},
        {"BOG_Auto", BOG_Auto, nullptr, 2},
        {"Vent_Fan_Running", Vent_Fan_Running, nullptr, 2},
        {"Hood_Fan_Running", Hood_Fan_Running, nullptr, 2},
        {"Gas_Vent_Alarm", Gas_Vent_Alarm, nullptr, 2},
        {"Gas_Hood_Alarm", Gas_Hood_Alarm, nullptr, 2},
        {"Gas_Vent_Trip", Gas_Vent_Trip, nullptr, 2},
        {"Gas_Hood_Trip", Gas_Hood_Trip, nullptr, 2},
        {"Gas_Vent_LEL", nullptr, Gas_Vent_LEL, 2},
        {"Gas_Hood_LEL", nullptr, Gas_Hood_LEL, 2},
    };
    for (const Array &a : arrays) {
        if (name != QLatin1String(a.name))
            continue;
        // A single variable ignores the index, so "lng FG_Trip 7" reads FG_Trip itself. For
        // Gas_Flame, whose last is 4, index 4 is read and 5 gives "".
        const int at = a.last == 0 ? 0 : i;
        if (at < 0 || at > a.last)
            return QString();
        // A real is written with six significant digits, so 12.345678 comes out as 12.3457.
        return a.flags ? QString::number(a.flags[at]) : QString::number(a.reals[at]);
    }
    return QString();
}

// The colour a control shows, &HBBGGRR: a shape's FillColor, a line's
// BorderColor, else its BackColor.
int32_t Colour_Of(QWidget *c)
{
    if (auto *shape = qobject_cast<Shape *>(c))
        return shape->FillColor();
    if (auto *line = qobject_cast<Line *>(c))
        return line->BorderColor();
    return Get_BackColor(c);
}

// The colour a control shows as drawn on the screen (in the program's
// style, over what stands behind it): the commonest colour of its part of
// its window's picture, &HBBGGRR.
int32_t Shown_Colour_Of(QWidget *c)
{
    QWidget *window = c->window();
    // The window is grabbed, not the control, so that what lies behind a transparent control is in
    // the picture. The control's corner is first mapped to window coordinates.
    const QImage picture =
        window->grab(QRect(c->mapTo(window, QPoint(0, 0)), c->size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        // The mask drops the alpha byte, so that pixels differing only in it count as one colour.
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) & 0xFFFFFF];
    }
    QRgb most = 0;
    // Starts below any count, so the first colour is always taken. On a tie the one met first
    // stays, and QHash promises no order; an empty picture leaves black.
    int seen = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > seen) {
            seen = it.value();
            most = it.key();
        }
    }
    // QRgb holds red in the high byte and the answer holds it in the low one: pure red, 0xFF0000,
    // is reported as 255.
    return RGB(qRed(most), qGreen(most), qBlue(most));
}

// Runs one command and returns its answer, or an empty string for a blank line, which then gets no
// reply. Each verb checks its word count as part of its match, so a known verb with too few words
// falls through to the unknown command at the end.
QString Execute(const QString &line)
{
    // Words are split at white space, so window and control names cannot contain any; simplified()
    // also removes a carriage return at the line's end.
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return QString();
    const QString &verb = w[0];
    // "click SoundMix CmdExit" gives -1, a single control, and "click SoundMix Check0 5" gives
    // element 5. A word that is no number becomes 0.
    const int index = w.size() > 3 ? w[3].toInt() : -1;
    QString error;
    if ((verb == QLatin1String("click") || verb == QLatin1String("text")
         || verb == QLatin1String("colour") || verb == QLatin1String("shows"))
        && w.size() >= 3) {
        QWidget *c = Control_Of(w[1], w[2], index, &error);
        if (!c)
            return error;
        // An answer is one line: a text's line breaks as a backslash and n.
        if (verb == QLatin1String("text"))
            return QStringLiteral("text ") + Text_Of(c).replace(QLatin1Char('\n'), "\\n");
        if (verb == QLatin1String("colour"))
            return QStringLiteral("colour %1").arg(Colour_Of(c));
        if (verb == QLatin1String("shows"))
            return QStringLiteral("shows %1").arg(Shown_Colour_Of(c));
        // Only a click needs the control shown and enabled, as a user's would; text, colour and
        // shows have already answered for hidden ones.
        if (!c->isVisible() || !c->isEnabled())
            return QStringLiteral("error %1 of %2 does not show").arg(w[2], w[1]);
        Click(c);
        // Built from the command's words, not from the control, which the click may have
        // destroyed.
        return QStringLiteral("ok click %1 %2 %3").arg(w[1], w[2]).arg(index);
    }
    if ((verb == QLatin1String("row") || verb == QLatin1String("item")) && w.size() >= 4) {
        // The fourth word is a row number or the text sought, not an element index, so only single
        // lists can be reached.
        QWidget *c = Control_Of(w[1], w[2], -1, &error);
        if (!c)
            return error;
        auto *list = qobject_cast<QListWidget *>(c);
        if (!list)
            return QStringLiteral("error %1 of %2 is no list").arg(w[2], w[1]);
        if (verb == QLatin1String("item")) {
            // The first row whose text holds the rest of the line.
            const QString wanted = w.mid(3).join(QLatin1Char(' '));
            // The match is case-sensitive, and the text sought has single spaces between its
            // words, however many the command had.
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->text().contains(wanted))
                    return QStringLiteral("item %1").arg(i);
            }
            return QStringLiteral("item -1");
        }
        // item() gives null for a number outside the list, which covers negative and too large
        // rows alike.
        QListWidgetItem *item = list->item(w[3].toInt());
        if (!item || !list->isVisible())
            return QStringLiteral("error no row %1 in %2 of %3").arg(w[3], w[2], w[1]);
        // Scroll first: visualItemRect depends on the scroll position, and a row out of view would
        // give a point outside the viewport.
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        // A Qt list takes its mouse events on the viewport, and the item's rectangle is in the
        // viewport's coordinates.
        QWidget *view = list->viewport();
        const QPointF global = view->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        return QStringLiteral("ok row %1 %2 %3").arg(w[1], w[2], w[3]);
    }
    if (verb == QLatin1String("alarm") && w.size() == 2) {
        // A word that is no number becomes 0 and is refused by the lower bound.
        const int n = w[1].toInt();
        if (n < 1 || n > 450)
            return QStringLiteral("error no alarm %1").arg(w[1]);
        // The alarm table's state, which the alarm window lists: the model's
        // word with the electrical and LNG gas-trip alarms laid over it.
        const int word = (alarm_[n] != 0 ? 1 : 0) | (alarm_FLASH[n] != 0 ? 2 : 0)
                         | (alarm_STEADY[n] != 0 ? 4 : 0) | (alarm_CRITICAL[n] != 0 ? 8 : 0);
        // The states add up as bits: an alarm that is on and flashing answers 3, and one on,
        // steady and critical answers 1 + 4 + 8 = 13.
        return QStringLiteral("alarm %1").arg(word);
    }
    if (verb == QLatin1String("pen") && w.size() == 2) {
        auto *g = qobject_cast<GraphFrm *>(Panel(QStringLiteral("GraphFrm")));
        const int n = w[1].toInt();
        // The cast leaves g null when the graph window does not exist, which gets the same error
        // as a pen outside 1 to 8.
        if (!g || n < 1 || n > 8)
            return QStringLiteral("error no pen %1").arg(w[1]);
        // With no samples the buffer is not read and the answer is -1.
        return QStringLiteral("pen %1").arg(g->Sample_Count > 0 ? g->Plot_Buffer[g->Points_Per_Pen][n] : -1);
    }
    if (verb == QLatin1String("show") && w.size() == 2) {
        // A window that nothing opens, by its registry name.
        QWidget *window = Load_Panel(w[1]);
        if (!window)
            return QStringLiteral("error no window %1").arg(w[1]);
        Show_And_Start(window);
        return QStringLiteral("ok show %1").arg(w[1]);
    }
    // All five words are needed here, so a single control must be given its index as -1.
    if (verb == QLatin1String("slide") && w.size() == 5) {
        QWidget *c = Control_Of(w[1], w[2], index, &error);
        if (!c)
            return error;
        auto *slider = qobject_cast<QAbstractSlider *>(c);
        if (!slider)
            return QStringLiteral("error %1 of %2 is no slider").arg(w[2], w[1]);
        if (!c->isVisible() || !c->isEnabled())
            return QStringLiteral("error %1 of %2 does not show").arg(w[2], w[1]);
        // As a drag ends there: the slider's own range holds the value.
        slider->setSliderPosition(w[4].toInt());
        // Answers with the value the slider holds now, not the one asked for: 6000 on a range of 0
        // to 5000 is reported as 5000.
        return QStringLiteral("ok slide %1 %2 %3 %4").arg(w[1], w[2]).arg(index).arg(slider->value());
    }
    if (verb == QLatin1String("ends") && w.size() >= 3) {
        QWidget *c = Control_Of(w[1], w[2], index, &error);
        if (!c)
            return error;
        auto *line = qobject_cast<Line *>(c);
        if (!line)
            return QStringLiteral("error %1 of %2 is no line").arg(w[2], w[1]);
        return QStringLiteral("ends %1 %2 %3 %4")
            .arg(line->X1()).arg(line->Y1()).arg(line->X2()).arg(line->Y2());
    }
    if (verb == QLatin1String("close") && w.size() == 2) {
        // As its close box does.
        QWidget *window = Panel(w[1]);
        if (!window)
            return QStringLiteral("error no window %1").arg(w[1]);
        // The result of close() is not looked at, so "ok" says that the close was asked for, not
        // that the window agreed.
        window->close();
        return QStringLiteral("ok close %1").arg(w[1]);
    }
    if (verb == QLatin1String("shown") && w.size() == 2) {
        QWidget *window = Panel(w[1]);
        // A window that does not exist answers 0 like a hidden one, so a test can ask before it
        // has been opened.
        return QStringLiteral("shown %1").arg(window && window->isVisible() ? 1 : 0);
    }
    if ((verb == QLatin1String("pump") || verb == QLatin1String("valve")) && w.size() == 2) {
        const int n = w[1].toInt();
        if (verb == QLatin1String("pump")) {
            // The selection goes through these globals, as Open_Pump_Control is given only the
            // panel. The second pump and both standby numbers are zeroed, or values from an
            // earlier selection would stay in force.
            Popup_Pump = int16_t(n);
            Popup_Pump_2 = 0;
            Popup_Pump_SBY = Popup_Pump_2_SBY = 0;
            Open_Pump_Control(Panel_On_Screen());
        } else {
            Select_Valve(int16_t(n));
            Open_Valve_Control(Panel_On_Screen());
        }
        return QStringLiteral("ok %1 %2").arg(verb).arg(n);
    }
    if (verb == QLatin1String("lngvalve") && w.size() == 2) {
        const int n = w[1].toInt();
        Select_Valve(int16_t(n));
        // This flag is all that sets the command apart from "valve"; it is set after the selection
        // and before the control opens.
        LNG_Valve_Selected = -1;
        Open_Valve_Control(Panel_On_Screen());
        return QStringLiteral("ok lngvalve %1").arg(n);
    }
    if (verb == QLatin1String("lng") && (w.size() == 2 || w.size() == 3)) {
        // Without a third word element 0 is read.
        const QString value = LNG_Value(w[1], w.size() == 3 ? w[2].toInt() : 0);
        if (value.isEmpty())
            return QStringLiteral("error no LNG value %1").arg(w.mid(1).join(QLatin1Char(' ')));
        return QStringLiteral("lng ") + value;
    }
    if (verb == QLatin1String("quit")) {
        // Put off to the event loop, so that "bye" is printed before the program starts to end.
        QTimer::singleShot(0, qApp, [] { End_Program_As_Exit(); });
        return QStringLiteral("bye");
    }
    return QStringLiteral("error unknown command \"%1\"").arg(line.trimmed());
}

// Lines from standard input as they come; the end of input ends the program.
class Command_Reader : public QObject
{
public:
    explicit Command_Reader(QObject *parent)
        : QObject(parent)
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    // Makes one read for each activation. If more input is waiting, the notifier fires again, so
    // read() is not called when it could block the windows.
    void Read()
    {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // 0 is the end of input and a negative count an error. The notifier goes off first,
        // because a descriptor at its end stays readable and would fire again and again while the
        // program ends.
        if (n <= 0) {
            m_notifier.setEnabled(false);
            End_Program_As_Exit();
            return;
        }
        // A chunk may stop in the middle of a line: "shown Men" waits here until "us_form" and its
        // line break arrive, while several lines in one chunk are all run below.
        m_pending.append(chunk, qsizetype(n));
        qsizetype nl;
        while ((nl = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(m_pending.left(nl));
            // Taken out before it runs: should the command start an event loop of its own, a
            // nested Read must not find the same line again.
            m_pending.remove(0, nl + 1);
            const QString answer = Execute(line);
            if (!answer.isEmpty())
                Say(answer);
        }
        // What remains here is an unfinished line, since the loop has used up the complete ones.
        if (m_pending.size() > 4096)
            m_pending.clear(); // no command is that long
    }

    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

// Says "accepted" once the exercise has started: the overview page loaded
// and its first load's resets of the plant done (the second half a second
// after the first, which follows Accept by the host's Timer3), so that no
// command of a test is undone by a reset still to come.
void Say_Accepted_Once_Started()
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // Both conditions are needed: the page can exist while its first load is still going on.
        if (!Panel(QStringLiteral("OverView")) || Overview_First_Load)
            return;
        // Stopped so that the word is said once, and deleted later because the timer is still
        // inside its own signal.
        poll->stop();
        poll->deleteLater();
        Say(QStringLiteral("accepted"));
    });
    poll->start();
}

// Accepts the start-up window once it offers Accept, as a trainee would.
void Watch_Start_Up(frm_intro_LNG *intro)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(100);
    // Becomes null when the window is deleted, as happens if it is closed before Accept is
    // pressed. The poll then ends and "accepted" is never said.
    QPointer<frm_intro_LNG> window(intro);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, window] {
        if (!window) {
            poll->deleteLater();
            return;
        }
        if (window->Details_Required->isVisible()) {
            // The name carries the station's PC name, so that the exercise
            // log tells the stations of a classroom apart.
            const QString name = This_PC_name.trimmed().isEmpty()
                                     ? QStringLiteral("Trainee")
                                     : QStringLiteral("Trainee ") + This_PC_name.trimmed();
            for (QLineEdit *box : {window->InstrNameBox, window->ClassNameBox,
                                   window->CourseTitleBox}) {
                // Text already in a box is kept, so repeated ticks change nothing. InstrNameBox
                // gets the name made above and the other two get plain "Trainee".
                if (box->isVisible() && box->text().isEmpty())
                    box->setText(box == window->InstrNameBox ? name : QStringLiteral("Trainee"));
            }
        }
        // Tested after the filling, so the boxes shown have their text before Accept is pressed.
        if (!window->Accept[0]->isVisible())
            return;
        // Stopped before the click: if Accept runs an event loop, another tick would press it a
        // second time.
        poll->stop();
        poll->deleteLater();
        window->Accept[0]->click();
        Say_Accepted_Once_Started();
    });
    poll->start();
}

} // namespace

// The reader starts at once and does not wait for the start-up window, so "quit" or the end of
// input works before Accept. It belongs to qApp and lives as long as the program.
void Start_Program_Driver(frm_intro_LNG *intro)
{
    Watch_Start_Up(intro);
    new Command_Reader(qApp);
}
