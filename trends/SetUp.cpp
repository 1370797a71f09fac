/*
 * Assigns channels from a database list to the eight pens of the trend plotter and keeps the
 * chosen sample interval. Combo1 names the pen, and a click in List2 stores the channel and name
 * for it in Pen_Channels and Pen_Names, passes the names to the plotter's chart and moves Combo1
 * on to the next pen. A run of list clicks therefore fills consecutive pens. Combo2 works apart
 * from this and changes only m_interval.
 */
#include "SetUp.h"

#include "Controls.h"
#include "DataBase.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "PanelRegistry.h"
#include "Plot_Chart.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The sample interval of each entry in ms; 0: "1 min" keeps the interval.
const struct {
    const char *text;
    int ms;
} Intervals[] = {{"0.5 sec", 500},  {"1 sec", 1000},   {"2 sec", 2000},   {"5 sec", 5000},
                 {"10 sec", 10000}, {"20 sec", 20000}, {"30 sec", 30000}, {"1 min", 0}};

QLabel *Heading(QWidget *parent, const char *name, const char *text, double left, double top)
{
    auto *l = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    l->setText(QString::fromLatin1(text));
    Place_Twips(l, left, top, 2400, 255);
    Set_Font_Size(l, 8);
    return l;
}

// Starts disabled; the handlers enable a button when it has something to act on.
QPushButton *Button(QWidget *parent, const char *name, const char *caption, double left,
                    double top)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    Place_Twips(b, left, top, 1800, 435);
    Set_Font_Size(b, 8);
    b->setEnabled(false);
    return b;
}

} // namespace

SetUp::SetUp()
    : Companion_Window(QStringLiteral("SetUp"), QStringLiteral("Graph Set up"), 1000, Form_Width,
                       Form_Height)
{}

// Reads the number stored with the entry, not its position. With no entry current the data
// converts to 0, which means no pen, so callers must test for 0 before indexing with pen - 1.
int SetUp::Chosen_Pen() const
{
    const int pen = Combo1->currentData().toInt();
    return pen >= 1 && pen <= 8 ? pen : 0;
}

void SetUp::Form_Load()
{
    // The window acts only on its controls: no refresh.
    Timer1->setEnabled(false);
    QWidget *c = TamskStretch1;
    Heading(c, "Label1", "Series", 240, 240);
    Combo1 = Make_Control<QComboBox>(c, QStringLiteral("Combo1"));
    Place_Twips(Combo1, 240, 510, 2400, 315);
    Set_Font_Size(Combo1, 8);
    Heading(c, "Label2", "Variables", 240, 1020);
    List2 = Make_Control<QListWidget>(c, QStringLiteral("List2"));
    Place_Twips(List2, 240, 1290, 5760, 3240);
    Set_Font_Size(List2, 8);
    List2->setEnabled(false);
    Command4 = Button(c, "Command4", "Clear Series", 2880, 450);
    Heading(c, "Label3", "Sample Interval", 240, 4650);
    Combo2 = Make_Control<QComboBox>(c, QStringLiteral("Combo2"));
    Place_Twips(Combo2, 1920, 4620, 1800, 315);
    Set_Font_Size(Combo2, 8);
    Command1 = Button(c, "Command1", "OK", 4200, 4590);

    // Channel -1 marks a free pen. This must come before the Combo1_Click call below, which reads
    // Pen_Channels.
    for (int p = 1; p <= 8; ++p) {                                       // 1.1
        Pen_Channels[p - 1] = -1;
        Pen_Names[p - 1] = QStringLiteral(" ");
    }
    for (int k = 0; k < 8; ++k)                                          // 1.2
        Combo1->addItem(QStringLiteral("Pen %1").arg(k + 1), k + 1);
    for (const auto &i : Intervals)                                      // 1.3
        Combo2->addItem(QString::fromLatin1(i.text));
    // Connected after the filling, because adding the first entry to an empty combo box already
    // changes its current index and would run the handlers too early.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    Combo1->setCurrentIndex(0);
    Combo1_Click(); // entry 0 was current already: its choice runs here
    // The index moves from 0 to 1, so the signal runs Combo2_Click and m_interval starts at 1000.
    Combo2->setCurrentIndex(1);
    // 1.4: a database that cannot be read says so (naming it) and leaves the
    // list empty.
    Fill_List_From_Database(IO_Database_File(), List2, QString::fromLatin1(Meter_Query));

    connect(List2, &QListWidget::itemClicked, this, &SetUp::List2_Click);
    connect(Command4, &QPushButton::clicked, this, &SetUp::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &SetUp::Command1_Click);
}

void SetUp::Combo1_Click()
{
    const int pen = Chosen_Pen();
    List2->setEnabled(true);
    // The test for pen 0 comes first and keeps the index from becoming -1.
    Command4->setEnabled(pen != 0 && Pen_Channels[pen - 1] != -1);
}

void SetUp::Combo2_Click()
{
    // The entry's position is also its index in Intervals, so the combo must keep the table's
    // order. The index is -1 when nothing is selected.
    const int k = Combo2->currentIndex();
    if (k >= 0 && k < int(std::size(Intervals)) && Intervals[k].ms != 0)
        m_interval = Intervals[k].ms;
}

void SetUp::List2_Click(QListWidgetItem *item)
{
    const int pen = Chosen_Pen();
    if (!item || pen == 0)
        return;
    // The channel number is carried in the item's user data, apart from the text it shows.
    Pen_Channels[pen - 1] = int16_t(item->data(Qt::UserRole).toInt());     // 4.1
    Pen_Names[pen - 1] = item->text();
    // 4.2, 4.3: pen p's name is the legend of the plotter's set p; its chart
    // shows bars until its next Start.
    if (auto *plotter = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")))) {
        // Skipped when the panel is not a GraphFrm; the assignment above stands all the same.
        Set_Legend_Texts(Pen_Names, 1, 8, *plotter->Graph1);
        plotter->Graph1->Set_Mode(Plot_Chart::Mode::Bar);
        plotter->Graph1->Redraw();
    }
    // Must precede the move to the next pen, whose signal runs Combo1_Click and sets this button
    // for that pen. At pen 8 there is no move, so the button stays enabled for the pen just
    // assigned.
    Command4->setEnabled(true);                                          // 4.4
    ++m_assignments;
    // Index 2 (pen 3) moves to index 3 (pen 4); index 7 is the last and stays.
    if (Combo1->currentIndex() >= 0 && Combo1->currentIndex() < 7)       // 4.5
        Combo1->setCurrentIndex(Combo1->currentIndex() + 1);
    Command1->setEnabled(m_assignments > 0);                             // 4.6
}

void SetUp::Command4_Click()
{
    const int pen = Chosen_Pen();
    if (pen == 0)
        return;
    // The same free state that Form_Load gives. m_assignments is not lowered, so Command1 stays
    // enabled.
    Pen_Channels[pen - 1] = -1;
    Pen_Names[pen - 1] = QStringLiteral(" ");
}

// Nothing is left to store here: the list and interval handlers have already recorded each choice
// as it was made.
void SetUp::Command1_Click()
{
    Exit_Click();
}
