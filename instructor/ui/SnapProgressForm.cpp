/*
 * Runs one small window in two modes that share the same space: a paced progress display that ends
 * in a callback, and a message waiting for a button. Run_Reload_Steps stores the callback, takes
 * the first step itself and starts Timer1; Timer1_Timer takes the remaining steps, then unloads
 * the window and runs the callback. A callback still held in m_done means the run is unfinished,
 * and the destructor acts on that. Show_Message uses neither the timer nor the callback.
 */
#include "SnapProgressForm.h"

#include "BackColour.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "SnapForm.h"
#include "TamskStretch.h"
#include "Window_State.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

QLabel *Make_Text(QWidget *parent, const char *name, double top, double height, double points)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    label->setFont(font);
    Place_Twips(label, 240, top, SnapProgressForm::Design_Width - 480, height);
    Set_Font_Size(label, points);
    return label;
}

} // namespace

SnapProgressForm::SnapProgressForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("SnapProgressForm"));
    setWindowTitle(QStringLiteral("Snapshot"));
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    // Text3 overlaps both Text1 and Text2, and CmdOK starts at the same top as ProgressBar1, so
    // the two groups must not be visible together.
    Text1 = Make_Text(TamskStretch1, "Text1", 180, 375, 10);
    Text2 = Make_Text(TamskStretch1, "Text2", 660, 375, 9);
    Text3 = Make_Text(TamskStretch1, "Text3", 300, 735, 10);
    Set_ForeColor(Text3, 0x0000C0); // dark red: a refusal
    ProgressBar1 = Make_Control<QProgressBar>(TamskStretch1, QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Place_Twips(ProgressBar1, 240, 1260, Design_Width - 480, 375);
    CmdOK = Make_Control<QPushButton>(TamskStretch1, QStringLiteral("CmdOK"));
    CmdOK->setText(QStringLiteral("OK"));
    Place_Twips(CmdOK, (Design_Width - 1320) / 2, 1260, 1320, 495);
    connect(CmdOK, &QPushButton::clicked, this, &SnapProgressForm::CmdOK_Click);

    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(Step_Interval);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::fired, this, &SnapProgressForm::Timer1_Timer);
}

SnapProgressForm::~SnapProgressForm()
{
    // Closed before its last step (the program ends): the take or restore
    // is given up, and the dialog goes with it.
    if (m_done) {
        m_done = nullptr;
        Snap_Closing_Steps();
    }
}

void SnapProgressForm::Load()
{
    // The size comes before the placing because the centring reads the box's own width and height.
    // With a dialog at left 3000 and 9520 wide and a box 5520 wide, the left becomes 3000 + 4000 /
    // 2 = 5000.
    resize(Pixels_X(Design_Width), Pixels_Y(Design_Height));
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    // Over the middle of the snapshot dialog, or beside the menu without it.
    if (QWidget *dialog = Panel(QStringLiteral("SnapForm"))) {
        Set_Left(this, Left_Of(dialog) + (Width_Of(dialog) - Width_Of(this)) / 2);
        Set_Top(this, Top_Of(dialog) + (Height_Of(dialog) - Height_Of(this)) / 2);
    } else if (QWidget *menu = Panel(QStringLiteral("Menus_form"))) {
        Set_Left(this, Left_Of(menu) + Width_Of(menu));
        Set_Top(this, Top_Of(menu) + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0));
    }
}

void SnapProgressForm::Run_Reload_Steps(const QString &what, std::function<void()> done)
{
    m_done = std::move(done);
    Text1->setText(what);
    ProgressBar1->setValue(ProgressBar1->minimum());
    for (QWidget *w : {static_cast<QWidget *>(ProgressBar1), static_cast<QWidget *>(Text1),
                       static_cast<QWidget *>(Text2)})
        w->setVisible(true);
    Text3->setVisible(false);
    CmdOK->setVisible(false);
    Show_In_Front(this);
    // Whole-number division: (100 - 0) / 20 gives 5 per step, which reaches exactly 100 at step
    // 20. A range that does not divide evenly would leave the bar short of its end.
    m_stepSize = (ProgressBar1->maximum() - ProgressBar1->minimum()) / Steps;
    m_step = 0;
    // The first step is taken at once, so 20 steps need 19 ticks and the 20th tick ends the run,
    // about 20 * 50 ms = 1 second after the start.
    Take_Step();
    Timer1->setEnabled(true);
}

void SnapProgressForm::Take_Step()
{
    ++m_step;
    ProgressBar1->setValue(ProgressBar1->value() + m_stepSize);
    if (m_step == 1)
        Text2->setText(QStringLiteral("Opening File"));
    else if (m_step == 5)
        Text2->setText(QStringLiteral("Loading Data"));
    else if (m_step == 16)
        Text2->setText(QStringLiteral("Closing File"));
}

void SnapProgressForm::Timer1_Timer()
{
    // Each step is followed by its 50 ms wait; the tick after the last wait
    // ends the steps.
    if (m_step < Steps) {
        Take_Step();
        return;
    }
    Timer1->setEnabled(false);
    // The callback leaves m_done before the unload, since a destructor that still found it there
    // would treat the run as given up. After the unload only the local copy is used, so the
    // callback does not depend on the form still existing.
    std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    Unload_Window(this);
    if (done)
        done();
}

void SnapProgressForm::Show_Message(const QString &message)
{
    for (QWidget *w : {static_cast<QWidget *>(ProgressBar1), static_cast<QWidget *>(Text1),
                       static_cast<QWidget *>(Text2)})
        w->setVisible(false);
    Text3->setVisible(true);
    CmdOK->setVisible(true);
    Show_In_Front(this);
    Text3->setText(message);
}

void SnapProgressForm::CmdOK_Click()
{
    CmdOK->setVisible(false);
    Unload_Window(this);
}
