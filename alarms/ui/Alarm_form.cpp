/*
 * Shows the standing alarms in two lists and sends the inputs of the alarm buttons in timed order.
 * On each timer tick Rebuild flips the blink phase, asks Entry_Text for the text of each position
 * of the active list and sorts the entries into critical and other; Show_Entries then touches a
 * list only where something changed. The buttons go another way: Send_Alarm_Inputs puts their
 * inputs into one queue, shared by the whole program and owned by the application, which sends
 * them through Send_PC_Digital_Input. Make_Alarm_Label and Make_Alarm_Log_List serve the alarm log
 * window too.
 */
#include "Alarm_form.h"

#include "Log_List.h"

#include "AlarmTable.h"
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "Formatting.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <deque>

namespace {

// ---- The inputs of the alarm buttons, 200 ms apart ------------------------------

class Alarm_Input_Queue : public QObject
{
public:
    static constexpr int Spacing_Ms = 200;

    Alarm_Input_Queue() : QObject(qApp)
    {
        m_timer.setSingleShot(true);
        // Never sooner than the 200 ms: a coarse timer may fire 5 % early.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(Spacing_Ms);
        connect(&m_timer, &QTimer::timeout, this, [this] { Run(true); });
    }

    // Queues one button's inputs and, after them, its further effect. On an idle queue {92, 177,
    // 328, 712} sends 92 before the call returns, then 177, 328 and 712 after 200, 400 and 600 ms.
    // The first input and the further effect do not wait: they run as soon as their turn comes.
    void Add(std::initializer_list<int16_t> inputs, std::function<void()> then)
    {
        bool first = true;
        for (int16_t n : inputs) {
            m_steps.push_back({n, nullptr, !first});
            first = false;
        }
        if (then)
            m_steps.push_back({0, std::move(then), false});
        // A running timer means that a step is already waiting, and its timeout will go on to the
        // new steps in their order. Calling Run now would start the interval afresh and delay that
        // step.
        if (!m_timer.isActive())
            Run(false);
    }

    bool Pending() const { return !m_steps.empty(); }

private:
    struct Step {
        int16_t input;
        std::function<void()> then; // the button's further effect, after its inputs
        bool waits;                 // comes 200 ms after the input before it
    };

    // Runs the steps due now and sets the timer for the next one that waits.
    void Run(bool waited)
    {
        while (!m_steps.empty()) {
            if (m_steps.front().waits && !waited) {
                m_timer.start();
                return;
            }
            // One timeout pays for one waiting step; the next one that waits starts the timer
            // again.
            waited = false;
            const Step step = std::move(m_steps.front());
            // Taken out before it runs, so Pending no longer counts it and steps that it might add
            // go behind the rest.
            m_steps.pop_front();
            if (step.then)
                step.then();
            else
                Send_PC_Digital_Input(step.input);
        }
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
};

Alarm_Input_Queue &Input_Queue()
{
    // Made at the first use, which needs the QApplication to exist, and not deleted here: it is a
    // child of qApp and so does not end with a window.
    static auto *queue = new Alarm_Input_Queue;
    return *queue;
}

// ---- Design, in twips ---------------------------------------------------------------

constexpr double List_Left = 240;
constexpr double List_Width = 15675;
constexpr double Title_Points = 12;
// The headers are proportional text over fixed-pitch lists; at this size
// their words stand over the columns of the entries.
constexpr double Header_Points = 11.5;
constexpr double List_Points = 9.75;

const QString Critical_Header = QStringLiteral(
    "       TIME          ID              Critical Alarm Description                            "
    "Value");
const QString Other_Header = QStringLiteral(
    "       TIME          ID                       Alarm Description                              "
    "Value");

} // namespace

void Send_Alarm_Inputs(std::initializer_list<int16_t> inputs, std::function<void()> then)
{
    Input_Queue().Add(inputs, std::move(then));
}

bool Alarm_Inputs_Pending() { return Input_Queue().Pending(); }

namespace {

QFont Alarm_List_Font(bool bold)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(bold);
    return f;
}

constexpr int32_t List_Back = RGB(255, 255, 255);
constexpr int32_t List_Text = RGB(255, 0, 0);

} // namespace

QListWidget *Make_Alarm_List(QWidget *parent, const QString &name, bool bold)
{
    auto *list = Make_Control<QListWidget>(parent, name);
    list->setFont(Alarm_List_Font(bold));
    Set_BackColor(list, List_Back);
    Set_ForeColor(list, List_Text);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

Log_List *Make_Alarm_Log_List(QWidget *parent, const QString &name)
{
    auto *list = Make_Control<Log_List>(parent, name);
    list->setFont(Alarm_List_Font(true));
    // As a list box takes its back and text colours.
    QPalette p = list->palette();
    p.setColor(QPalette::Base, Resolve_VB_Colour(List_Back));
    p.setColor(QPalette::Text, Resolve_VB_Colour(List_Text));
    list->setPalette(p);
    return list;
}

QLabel *Make_Alarm_Label(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = Make_Control<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText); // the headers' runs of blanks stay
    label->setText(text);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    label->setFont(f);
    return label;
}

Alarm_form::Alarm_form()
    : Mimic_Panel(QStringLiteral("Alarm_form"), QStringLiteral("Active Alarms"), 1000)
{}

void Alarm_form::Form_Load()
{
    QWidget *s = TamskStretch1;
    auto place = [](QWidget *w, double l, double t, double wd, double h, double points) {
        Place_Twips(w, l, t, wd, h);
        if (points > 0)
            Set_Font_Size(w, points);
    };
    Label2 = Make_Alarm_Label(s, QStringLiteral("Label2"), QStringLiteral("Critical Alarms"));
    place(Label2, List_Left, 120, 6000, 360, Title_Points);
    Label4 = Make_Alarm_Label(s, QStringLiteral("Label4"), Critical_Header);
    place(Label4, List_Left, 525, List_Width, 270, Header_Points);
    List1 = Make_Alarm_List(s, QStringLiteral("List1"), true);
    place(List1, List_Left, 795, List_Width, 3480, List_Points);
    Label3 = Make_Alarm_Label(s, QStringLiteral("Label3"), QStringLiteral("Alarms"));
    place(Label3, List_Left, 4440, 6000, 360, Title_Points);
    Label5 = Make_Alarm_Label(s, QStringLiteral("Label5"), Other_Header);
    place(Label5, List_Left, 4845, List_Width, 270, Header_Points);
    List2 = Make_Alarm_List(s, QStringLiteral("List2"), false);
    place(List2, List_Left, 5115, List_Width, 5700, List_Points);

    auto button = [&](const QString &name, const QString &text, double left) {
        auto *b = Make_Control<QPushButton>(s, name);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        place(b, left, 11070, 1800, 600, 10);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    Alarm_Silence = button(QStringLiteral("Alarm_Silence"), QStringLiteral("SILENCE"), 240);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("RESET"), 2280);
    Command6 = button(QStringLiteral("Command6"), QStringLiteral("ACCEPT"), 4320);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("Exit"), 14115);
    connect(Alarm_Silence, &QPushButton::clicked, this, [this] { Alarm_Silence_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Read_Alarm_Text_File();
    // SILENCE is shown on an instructor or part-task-trainer station only; RESET and ACCEPT are
    // not hidden.
    if (Instructor_PC == 0 && Part_Task_Trainer == 0)
        Alarm_Silence->setVisible(false);
}

// Builds one line from left to right: time of entry, number, description and, if the alarm has a
// unit, the sign and limit in the display units. An empty string tells Rebuild to skip the
// position: k outside the list, no valid alarm number, or an alarm that neither flashes nor stands
// steady.
QString Alarm_form::Entry_Text(int k)
{
    if (k < 1 || k > Alarm_List_Length)
        return QString();
    const int16_t n = Alarm_List[k];
    if (n < 1 || n > Alarm_Count || (alarm_FLASH[n] == 0 && alarm_STEADY[n] == 0))
        return QString();
    QString text = Alarm_List_Time[k] + QStringLiteral("  ") + Format(n, QStringLiteral("000"))
                   + QStringLiteral("   ") + Alarm_Description(n);
    const QString unit = Alarm_Unit_Field(n);
    // Four blanks stand for an alarm without a unit; its line ends after the description.
    if (unit == QLatin1String("    "))
        return text;
    const Shown_Limit limit = Alarm_Shown_Limit(n);
    const Display_Limit shown = Convert_Alarm_Limit(unit, limit.limit, SI_Units != 0,
                                                    Press_Factor);
    return text + QStringLiteral("  ") + limit.sign + Format_With_Unit(shown.value, shown.unit);
}

namespace {

// A list shows these entries: rebuilt whole where any differs (where the
// reader had scrolled to stays), untouched where they all stand.
void Show_Entries(QListWidget *list, const QStringList &entries)
{
    // The texts include the blink marker, so a list with a flashing alarm is rebuilt at each tick,
    // while one of steady alarms is left alone until an entry changes.
    bool same = list->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = list->item(i)->text() == entries.at(i);
    if (same)
        return;
    // Clearing the list loses the scroll position, so it is read before and set again once the new
    // items are in.
    const int top = list->verticalScrollBar()->value();
    list->clear();
    list->addItems(entries);
    list->verticalScrollBar()->setValue(top);
}

} // namespace

void Alarm_form::Rebuild()
{
    // Flips between 0 and -1, so a marker shows at every second rebuild.
    Alarm_Blink = Alarm_Blink != 0 ? 0 : -1;
    if (!List1->font().bold()) {
        QFont bold = List1->font();
        bold.setBold(true);
        List1->setFont(bold);
    }
    QStringList critical_entries, other_entries;
    for (int k = 1; k <= Alarm_Count; ++k) {
        const QString text = Entry_Text(k);
        if (text.isEmpty())
            continue;
        // A text that is not empty proves that the number lies in 1..Alarm_Count, so it can index
        // the alarm tables below.
        const int16_t n = Alarm_List[k];
        const bool critical = alarm_CRITICAL[n] != 0;
        // Each marker is three characters wide, blank or not, so the columns of the fixed-pitch
        // list do not shift as it blinks.
        QString marker = QStringLiteral("   ");
        if (alarm_FLASH[n] != 0 && Alarm_Blink != 0)
            marker = critical ? QStringLiteral("** ") : QStringLiteral("*  ");
        (critical ? critical_entries : other_entries).append(marker + text);
    }
    Show_Entries(List1, critical_entries);
    Show_Entries(List2, other_entries);
}

void Alarm_form::Alarm_Silence_Click() { Send_Alarm_Inputs({326, 714}); }

void Alarm_form::Command3_Click() { Send_Alarm_Inputs({92, 177, 328, 712}); }

// Accept_Gas_Trip_Alarms runs right after 708 has gone out, on an idle queue 200 ms after the
// click.
void Alarm_form::Command6_Click() { Send_Alarm_Inputs({93, 708}, Accept_Gas_Trip_Alarms); }

void Alarm_form::Command2_Click() { Unload_Window(this); }

void Alarm_form::closeEvent(QCloseEvent *e)
{
    Mimic_Panel::closeEvent(e);
    // Closed from its title bar: unloaded like Exit.
    if (Panel(objectName()) == this)
        Unload_Window(this);
}
