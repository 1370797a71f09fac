/*
 * Guides the operator in setting the console back to a restored snapshot. Each timer tick runs the
 * two global comparisons, whose results are left in shared mismatch flags, counts and text arrays,
 * and copies the lines into the two lists. Load arms the potentiometer list before the first tick.
 * The buttons act on shared run flags only: one starts the I/O alone, while the closing one asks
 * about mismatches still standing, sets the I/O and both run flags and unloads the window.
 */
#include "SnapCompareForm.h"

#include "BackColour.h"
#include "ConsoleImages.h"
#include "Controls.h"
#include "Housekeeping.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "SnapCompare.h"
#include "SnapForm.h"
#include "TamskStretch.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace {

constexpr double Margin = 120;
// In twips: 11700 - 2 * 120 = 11460.
constexpr double Inner_Width = SnapCompareForm::Design_Width - 2 * Margin;

// The left edge and the height are fixed here, so a label that needs another height is placed
// again by the caller, as Text1 is.
QLabel *Make_Label(QWidget *parent, const char *name, const QString &text, double top,
                   double width, double points, bool bold)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    label->setText(text);
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    label->setFont(font);
    Place_Twips(label, Margin, top, width, 330);
    Set_Font_Size(label, points);
    return label;
}

QListWidget *Make_List(QWidget *parent, const char *name, double top, double height)
{
    auto *list = Make_Control<QListWidget>(parent, QString::fromLatin1(name));
    Set_Record_Font(list);
    Place_Twips(list, Margin, top, Inner_Width, height);
    return list;
}

// The buttons share one row, from 7320 to 7815 twips, so a caller chooses only the left edge and
// the width.
QPushButton *Make_Button(QWidget *parent, const char *name, const QString &caption,
                         double left, double width)
{
    auto *button = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(caption);
    Place_Twips(button, left, 7320, width, 495);
    return button;
}

// Lines 1..count of a comparison, or none when the count is out of the
// list's reach.
QStringList Lines_Of(const QString *lines, int16_t count)
{
    QStringList out;
    // Lines are numbered from 1, so the largest index read is count itself. A count of 0 gives no
    // lines, which empties the list box.
    if (count > 0 && count < Snap_Compare_Max_Lines) {
        for (int k = 1; k <= count; ++k)
            out << lines[k];
    }
    return out;
}

QStringList Items_Of(const QListWidget *list)
{
    QStringList out;
    for (int k = 0; k < list->count(); ++k)
        out << list->item(k)->text();
    return out;
}

void Fill(QListWidget *list, const QStringList &lines)
{
    list->clear();
    list->addItems(lines);
}

} // namespace

SnapCompareForm::SnapCompareForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SnapCompareForm"));
    setWindowTitle(QStringLiteral("Snapshot Reload"));
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    Text1 = Make_Label(TamskStretch1, "Text1", QStringLiteral("Snapshot Reload"), 120,
                       Inner_Width, 12, true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFrameShape(QFrame::Box);
    Place_Twips(Text1, Margin, 120, Inner_Width, 450);
    Label3 = Make_Label(TamskStretch1, "Label3",
                        QStringLiteral("Adjust Switches and Potentiometers until both lists "
                                       "are clear."),
                        690, Inner_Width, 10, false);
    Label1 = Make_Label(TamskStretch1, "Label1", QStringLiteral("Switches"), 1080, 3000, 9, true);
    DIList = Make_List(TamskStretch1, "DIList", 1410, 2880);
    Label2 = Make_Label(TamskStretch1, "Label2", QStringLiteral("Potentiometers"), 4410, 3000, 9,
                        true);
    AIList = Make_List(TamskStretch1, "AIList", 4740, 1980);
    Label4 = Make_Label(TamskStretch1, "Label4", QStringLiteral("RUN I/O first  ( before EXIT )"),
                        6870, 5400, 9, true);

    Command1 = Make_Button(TamskStretch1, "Command1", QStringLiteral("RUN I/O"), Margin, 1800);
    // Centred at (11700 - 2880) / 2 = 4410 and ending at 7290, between "RUN I/O", which ends at
    // 1920, and "EXIT", which starts at 9780.
    Command3 = Make_Button(TamskStretch1, "Command3", QStringLiteral("Engine Room  AIR ON"),
                           (Design_Width - 2880) / 2, 2880);
    Command2 = Make_Button(TamskStretch1, "Command2", QStringLiteral("EXIT"),
                           Design_Width - Margin - 1800, 1800);
    connect(Command1, &QPushButton::clicked, this, &SnapCompareForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SnapCompareForm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SnapCompareForm::Command3_Click);

    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(Refresh_Interval);
    connect(Timer1, &Timer::fired, this, &SnapCompareForm::Timer1_Timer);
}

void SnapCompareForm::Load()
{
    // Arms the filling of AIList at the first tick that finds a mismatch. DIList needs no such
    // flag, because the tick compares its rows with the current lines.
    AI_List_Refresh = -1;
    resize(Pixels_X(Design_Width), Pixels_Y(Design_Height));
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    if (QWidget *menu = Panel(QStringLiteral("Menus_form"))) {
        Set_Left(this, Left_Of(menu) + Width_Of(menu));
        Set_Top(this, Top_Of(menu) + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0));
    }
}

// The leading :: selects the global comparison; without it the method would call itself without
// end.
void SnapCompareForm::DI_Compare()
{
    ::DI_Compare();
}

void SnapCompareForm::AI_Compare()
{
    ::AI_Compare();
}

void SnapCompareForm::Timer1_Timer()
{
    DI_Compare();
    // Rebuilt whenever the listed switches change: one put right while
    // another goes wrong leaves the count as it was but not the list.
    const QStringList switches = Lines_Of(DI_Mismatch_Text, DI_Mismatch_Count);
    // An unchanged list is not refilled, since clearing it would drop the selection and the scroll
    // position.
    if (DI_Mismatch_Count != DI_Mismatch_Shown || Items_Of(DIList) != switches) {
        DI_Mismatch_Shown = DI_Mismatch_Count;
        Fill(DIList, switches);
    }

    AI_Compare();
    // The flag is lowered before the fill, so later ticks leave the rows alone until it is
    // non-zero again.
    if (AI_Mismatch != 0 && AI_List_Refresh != 0) {
        AI_List_Refresh = 0;
        AI_Mismatch_Shown = AI_Mismatch_Count;
        Fill(AIList, Lines_Of(AI_Mismatch_Text, AI_Mismatch_Count));
    }
    // Runs once when the last mismatch goes: with 3 rows shown the list is cleared and the shown
    // count becomes 0, so the next tick skips this.
    if (AI_Mismatch == 0 && AI_Mismatch_Shown > 0) {
        AIList->clear();
        AI_Mismatch_Shown = 0;
    }
}

// Run_Flag_A and Run_Flag_B stay untouched and the window stays open, so the lists can still be
// worked through before "EXIT".
void SnapCompareForm::Command1_Click()
{
    IO_Running = 255;
}

// The flags tested are those of the last comparison, which may be a whole timer interval old.
// Answering No returns before any run flag is set. Otherwise IO_Running is set here too, so
// leaving works even when "RUN I/O" was not pressed. The unload comes last, as nothing of the
// window may be needed after it.
void SnapCompareForm::Command2_Click()
{
    if (DI_Mismatch != 0 || AI_Mismatch != 0) {
        Msg_Result = MsgBox(QStringLiteral("You have not reset all all inputs to the state they "
                                           "were in \nwhen this snapshot was taken. Are you "
                                           "sure you want to continue ?"),
                            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Warning"));
        if (Msg_Result == MsgResult::No)
            return;
    }
    IO_Running = 255;
    Run_Flag_A = 255;
    Run_Flag_B = 255;
    Unload_Window(this);
}

// Sets this one element and nothing else: the window stays open, and no method here sets it back.
void SnapCompareForm::Command3_Click()
{
    DO[1137] = 255;
}
