/*
 * Gives the engineers buttons and a scroll bar that change the shared relay states and frequency,
 * and sends the new state out after each change. The display runs the other way: the timer reads
 * the shared data back into the text box, the list and the phase label, so the handlers do not
 * touch them. Loading saves IO_Running before replacing it, and an accepted close or the
 * destructor restores it once.
 */
#include "TEST_SCOPE.h"

#include "ConsoleImages.h"
#include "Controls.h"
#include "Engineering_Tests.h"
#include "Housekeeping.h"
#include "VB.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Callers pass -1 as the index for a label that stands alone, and 0 and 1 for the two that share
// the name Label1.
QLabel *Text_Label(QWidget *parent, const char *name, int index, const QString &text,
                   double left, double top, double width, double height)
{
    auto *l = Make_Control<QLabel>(parent, QString::fromLatin1(name), index);
    l->setText(text);
    Place_Twips(l, left, top, width, height);
    Set_Font_Size(l, 8);
    return l;
}

} // namespace

TEST_SCOPE::TEST_SCOPE()
    : Companion_Window(QStringLiteral("TEST_SCOPE"),
                       QStringLiteral("Synchro-Scope and Synchro-Lamp Test"), 500, Form_Width,
                       Form_Height)
{}

// Covers a window destroyed without an accepted close; after such a close the call does nothing.
TEST_SCOPE::~TEST_SCOPE()
{
    Restore_IO_Running();
}

void TEST_SCOPE::Form_Load()
{
    QWidget *c = TamskStretch1;
    // Top down: the scope relay, then relays 2..7; the two relays that start
    // energised with it are marked as working the other way round.
    const struct {
        // Button and relay numbers differ: Command7 switches relay 1, and Command1 to Command6
        // switch relays 2 to 7. Command is indexed by the button number, so its element 0 stays
        // null.
        int button;
        int relay;
        const char *caption;
    } buttons[] = {{7, 1, "SCOPE ON/OFF"},     {1, 2, "LOCK RELAY"},
                   {2, 3, "PARK ALL RELAY"},   {3, 4, "PARK SCOPE RELAY"},
                   {4, 5, "TOP LAMP RELAY"},   {5, 6, "LEFT LAMP RELAY"},
                   {6, 7, "RIGHT LAMP RELAY"}};
    int row = 0;
    int inverted = 0;
    for (const auto &b : buttons) {
        // Rows are 540 twips apart, from 240 for the first to 3480 for the seventh.
        const double top = 240 + row++ * 540;
        auto *w = Make_Control<QPushButton>(c, QStringLiteral("Command%1").arg(b.button));
        w->setText(QString::fromLatin1(b.caption));
        Place_Twips(w, 2160, top, 2400, 435);
        Set_Font_Size(w, 8);
        // The lambda keeps its own copy of the number, because the table is gone once Form_Load
        // returns.
        const int relay = b.relay;
        connect(w, &QPushButton::clicked, this, [this, relay] { Relay_Click(relay); });
        Command[b.button] = w;
        // The label is 285 high beside a button of 435, so 75 twips down centres it.
        if (relay == 2 || relay == 3)
            Text_Label(c, "Label1", inverted++, QStringLiteral("Inverted LOGIC  >>>>>"), 240,
                       top + 75, 1860, 285);
    }

    Text_Label(c, "Label2", -1, QStringLiteral("Frequency Difference"), 4680, 4080, 2100, 285);
    VScroll1 = Make_Control<QScrollBar>(c, QStringLiteral("VScroll1"));
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setRange(0, 100);
    VScroll1->setValue(0);
    Place_Twips(VScroll1, 4800, 240, 285, 3735);
    // Connected after the range and value are set, so building the bar sends nothing.
    connect(VScroll1, &QScrollBar::valueChanged, this, &TEST_SCOPE::VScroll1_Change);

    Text1 = Make_Control<QLineEdit>(c, QStringLiteral("Text1"));
    Place_Twips(Text1, 5400, 240, 5160, 315);
    Set_Font_Size(Text1, 8);
    Scope_list = Make_Control<QListWidget>(c, QStringLiteral("Scope_list"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamily(QStringLiteral("Courier New"));
    // The hint asks for another typewriter face where Courier New is not installed, which keeps
    // the list's columns aligned.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    Scope_list->setFont(fixed);
    Place_Twips(Scope_list, 5400, 660, 5160, 3315);
    Set_Font_Size(Scope_list, 8);

    Text_Label(c, "Label3", -1, QStringLiteral("Synchro-Scope Phase Difference ( 0 to 255 )"),
               240, 4500, 4320, 285);
    Phase_diff = Text_Label(c, "Phase_diff", -1, QString(), 5400, 4500, 2400, 285);

    // The old value must be saved before 255 is written. Clearing m_restored arms the restore; it
    // starts as true, so a window that was never loaded leaves IO_Running alone.
    m_ioRunningFound = IO_Running;
    m_restored = false;
    IO_Running = 255;
    Reset_Scope_Test_Relays();
    Send_Scope_Test(Scope_Test_Frequency);
}

void TEST_SCOPE::Relay_Click(int relay)
{
    Toggle_Scope_Test_Relay(relay);
    Send_Scope_Test(Scope_Test_Frequency);
}

void TEST_SCOPE::VScroll1_Change(int value)
{
    Scope_Test_Frequency = Scope_Frequency_Of(value);
    // The console's synchroscope turns the other way to the scroll bar.
    Send_Scope_Test(-Scope_Test_Frequency);
}

// Each control is written only when its text differs, which spares repaints and leaves the cursor
// and selection alone while nothing changes.
void TEST_SCOPE::Timer1_Timer()
{
    const QString frequency = Scope_Frequency_Text();
    if (Text1->text() != frequency)
        Text1->setText(frequency);
    // The list is rebuilt only when a line changed.
    const QStringList items = Scope_List_Items();
    // The counts are compared first, so item(i) is not asked for a row the list lacks.
    bool same = Scope_list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = Scope_list->item(i)->text() == items[i];
    if (!same) {
        Scope_list->clear();
        Scope_list->addItems(items);
    }
    const QString phase = QStringLiteral("AI(47) = ") + Format(int(AI[47]), QStringLiteral("##0"));
    if (Phase_diff->text() != phase)
        Phase_diff->setText(phase);
}

void TEST_SCOPE::closeEvent(QCloseEvent *e)
{
    // The base class decides first, since it may refuse the close; a window that stays open keeps
    // the exchange on.
    Companion_Window::closeEvent(e);
    if (e->isAccepted())
        Restore_IO_Running();
}

void TEST_SCOPE::Restore_IO_Running()
{
    if (m_restored)
        return;
    // Set once, so that the destructor, running after a close, cannot overwrite a value given to
    // IO_Running in the meantime.
    m_restored = true;
    IO_Running = m_ioRunningFound;
}
