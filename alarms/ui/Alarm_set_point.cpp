/*
 * Lets the operator compare up to four alarm limits with their defaults and send a new limit or
 * the default. The opener sets the alarm numbers and loads the window; Load builds the controls
 * once, lays out the rows and starts the timer, which then keeps the current values and the
 * dialled values up to date. A click on Change turns the control's position into the display unit,
 * then into the stored unit, sends it with Send_HILO and logs it. Setpoint_Scale carries the
 * layout's choice to later ticks and clicks; closing clears the alarm numbers.
 */
#include "Alarm_set_point.h"

#include "Alarm_Set_Point_Opener.h"

#include "AlarmSetPoint.h"
#include "AlarmTable.h"
#include "BackColour.h"
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "Formatting.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "UpDown_Control.h"
#include "VB.h"
#include "Window_State.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr double Row_Top[4] = {240, 420, 600, 780};
constexpr double Row_Height = 195;
constexpr double Font_Points = 8;

// The alarm number that the row stands for; 0 marks a row without an alarm, and callers test for
// it before they read or send a limit.
int16_t Row_Alarm(int row) { return *Setpoint_Row_Of(row).alarm; }

// The row's limit in the model's unit: its high or its low limit.
float Stored_Limit(int row, int16_t n) { return alarm_HILO(Setpoint_Row_Of(row).limit, n); }
float Stored_Default(int row, int16_t n)
{
    return alarm_HILO_DEFAULT(Setpoint_Row_Of(row).limit, n);
}

// Looked up again at each use, because SI_Units may change while the window is open.
Setpoint_Unit Unit_Of(int16_t n)
{
    return Setpoint_Display_Unit(Alarm_Unit_Field(n), SI_Units != 0, Press_Factor);
}

bool May_Change_Limits() { return Instructor_PC != 0 || Part_Task_Trainer != 0; }

} // namespace

Alarm_set_point::Alarm_set_point(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Alarm_set_point"));
    setWindowTitle(QStringLiteral("Alarm Set Point"));
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);
    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::fired, this, [this] { Timer1_Timer(); });
}

void Alarm_set_point::Form_Load()
{
    // The frame first, so that every other control lies above it.
    Shape2 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape2"));
    Place_Twips(Shape2, 0, 0, Design_Width, Design_Height);
    auto label = [this](const QString &name, int index, double l, double t, double w,
                        Qt::Alignment align) {
        auto *lb = Make_Control<QLabel>(TamskStretch1, name, index);
        lb->setAlignment(align | Qt::AlignVCenter);
        // The labels take the frame's colour, so the rows read as one panel.
        Set_BackColor(lb, Popup_Frame_Fill);
        Place_Twips(lb, l, t, w, Row_Height);
        Set_Font_Size(lb, Font_Points);
        return lb;
    };
    Label3 = label(QStringLiteral("Label3"), -1, 60, 0, 4455, Qt::AlignLeft);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    // The word Default stands twice: at 2580 over the default values and at 7260 over the buttons
    // that send them. Positions are in twips.
    const struct {
        const char *text;
        double left;
    } headings[] = {{"Default", 2580}, {"Current", 3540}, {"Change", 4980},
                    {"Default", 7260}, {"Alarm ID", 8400}};
    for (int h = 0; h < 5; ++h) {
        QLabel *heading = label(QStringLiteral("Heading_label"), h, headings[h].left, 0, 780,
                                Qt::AlignLeft);
        heading->setText(QString::fromLatin1(headings[h].text));
    }
    for (int i = 0; i < Setpoint_Rows; ++i) {
        const double top = Row_Top[i];
        Label1[i] = label(QStringLiteral("Label1"), i, 60, top, 1770, Qt::AlignRight);
        Label1[i]->setText(QString::fromLatin1(Setpoint_Row_Of(i).caption));
        Label4[i] = label(QStringLiteral("Label4"), i, 2160, top, 1080, Qt::AlignHCenter);
        Label2[i] = label(QStringLiteral("Label2"), i, 3240, top, 1260, Qt::AlignHCenter);
        Set_ForeColor(Label2[i], RGB(255, 0, 0));
        NEW_label[i] = label(QStringLiteral("NEW_label"), i, 4560, top, 960, Qt::AlignHCenter);
        UpDown2[i] = Make_Control<UpDown_Control>(TamskStretch1, QStringLiteral("UpDown2"), i);
        Place_Twips(UpDown2[i], 5580, top, 675, Row_Height);
        Command1[i] = Make_Control<QPushButton>(TamskStretch1, QStringLiteral("Command1"), i);
        Command1[i]->setToolTip(QStringLiteral("Send the Change value"));
        Place_Twips(Command1[i], 6480, top, 495, Row_Height);
        FORCE_default[i] = Make_Control<QPushButton>(TamskStretch1,
                                                     QStringLiteral("FORCE_default"), i);
        FORCE_default[i]->setToolTip(QStringLiteral("Send the Default value"));
        Place_Twips(FORCE_default[i], 7440, top, 495, Row_Height);
        Alarm_No[i] = label(QStringLiteral("Alarm_No"), i, 8280, top, 720, Qt::AlignHCenter);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(FORCE_default[i], &QPushButton::clicked, this,
                [this, i] { FORCE_default_Click(i); });
    }
    // Exit shares the array with the Change buttons as index 4, after the row buttons 0 to 3.
    Command1[4] = Make_Control<QPushButton>(TamskStretch1, QStringLiteral("Command1"), 4);
    Command1[4]->setText(QStringLiteral("Exit"));
    Set_Font_Size(Command1[4], Font_Points);
    Place_Twips(Command1[4], 9180, 600, 975, 375);
    connect(Command1[4], &QPushButton::clicked, this, [this] { Command1_Click(4); });
    for (QPushButton *b : Command1)
        b->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *b : FORCE_default)
        b->setFocusPolicy(Qt::NoFocus);
}

// Runs its set-up once; a second call returns at the top. The order matters: the sizes come from
// Shape2, which Form_Load places, the position at the menu's bottom needs the final height, and
// the timer starts when the rows are ready.
void Alarm_set_point::Load()
{
    if (m_loaded)
        return;
    Form_Load();
    m_loaded = true;
    // 1. The window and its container take the frame's size.
    const TwipsRect frame = Get_Twips(Shape2);
    Place_Twips(TamskStretch1, 0, 0, frame.Width, frame.Height);
    resize(TamskStretch1->size());
    // 2. At the bottom of the navigation menu, at its right edge.
    Set_Top(this, Menu_Top() + Menu_Height() - Height_Of(this));
    Set_Left(this, Menu_Left() + 0.98 * Menu_Width());
    // 3. The frame's colours.
    Shape2->setBorderColor(Popup_Frame_Border);
    Shape2->setFillColor(Popup_Frame_Fill);
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setBackColor(Popup_Frame_Fill);
    Shape2->setBackStyle(Shape::BackOpaque);
    // 4. The window's colour.
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    // 5. The rows.
    InitializeAlarmSetPoints();
    // Noted so that the first tick does not take the units for changed and lay the rows out again.
    Setpoint_Units_Seen = SI_Units;
    // 6. Only a station that may change the plant changes limits.
    for (int i = 0; i < Setpoint_Rows; ++i) {
        // Exit, Command1[4], is outside this loop and stays enabled.
        Command1[i]->setEnabled(May_Change_Limits());
        FORCE_default[i]->setEnabled(May_Change_Limits());
    }
    // 7. The colours once more, over the rows now shown.
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    // 8. The editor and a pop-up control are never open together.
    Unload_Other_Popups(objectName());
    Timer1->setEnabled(true);
}

// Lays the rows out for the present alarm numbers and units: hides all, shows those with an alarm,
// and gives each up-down control its range. It can set the controls' positions too, so a change
// that was dialled but not sent may be lost when it runs again.
void Alarm_set_point::InitializeAlarmSetPoints()
{
    for (int i = 0; i < Setpoint_Rows; ++i) {
        for (QWidget *w : std::initializer_list<QWidget *>{Label1[i], Label4[i], Label2[i],
                                                          NEW_label[i], UpDown2[i], Command1[i],
                                                          FORCE_default[i]})
            w->setVisible(false);
    }
    // Rows without an alarm keep 0 here and still get a range below, so each row has a scale.
    float current[Setpoint_Rows] = {};
    float deflt[Setpoint_Rows] = {};
    int16_t lowest = 0;
    for (int i = 0; i < Setpoint_Rows; ++i) {
        const int16_t n = Row_Alarm(i);
        if (n == 0)
            continue;
        const Setpoint_Unit unit = Unit_Of(n);
        current[i] = Setpoint_To_Display(unit, Stored_Limit(i, n));
        deflt[i] = Setpoint_To_Display(unit, Stored_Default(i, n));
        Label4[i]->setText(Format_With_Unit(deflt[i], unit.text));
        for (QWidget *w : std::initializer_list<QWidget *>{Label1[i], Label4[i], Label2[i],
                                                          NEW_label[i], UpDown2[i], Command1[i],
                                                          FORCE_default[i]})
            w->setVisible(true);
        // Overwritten row by row, so the last row with an alarm gives the title: with alarms in
        // rows 0 and 2, row 2 does.
        lowest = n;
    }
    for (int i = 0; i < Setpoint_Rows; ++i) {
        const Setpoint_Range r = Setpoint_Range_For(current[i], deflt[i]);
        // The shown number is the control's position divided by this scale: with a scale of 10,
        // position 125 is read back as 12.5.
        Setpoint_Scale[i] = r.scale;
        UpDown2[i]->setIncrement(r.increment);
        UpDown2[i]->setMax(r.max);
        UpDown2[i]->setMin(r.min);
        if (r.takesPosition)
            UpDown2[i]->setValue(r.position);
    }
    Label3->setText(lowest != 0 ? Setpoint_Title(Setpoint_Description(lowest)) : QString());
}

// Reads the limits and the controls afresh at each tick, so a limit changed elsewhere or a
// position just dialled shows within about half a second.
void Alarm_set_point::JFSetPointRefresh()
{
    for (int i = 0; i < Setpoint_Rows; ++i) {
        const int16_t n = Row_Alarm(i);
        Alarm_No[i]->setText(n != 0 ? QString::number(n) : QString());
        Alarm_No[i]->setVisible(n != 0);
    }
    // Each row in its own unit: one row may be a pressure, the next a level.
    for (int i = 0; i < Setpoint_Rows; ++i) {
        const int16_t n = Row_Alarm(i);
        const Setpoint_Unit unit = Unit_Of(n);
        const float current = n != 0 ? Setpoint_To_Display(unit, Stored_Limit(i, n)) : 0.0f;
        Label2[i]->setText(Format_With_Unit(current, unit.text));
        // A scale of 0 or less counts as 1, so there is no division by zero and the position is
        // shown as it is.
        const float scale = Setpoint_Scale[i] > 0 ? Setpoint_Scale[i] : 1;
        NEW_label[i]->setText(Format_With_Unit(float(UpDown2[i]->Value()) / scale, unit.text));
    }
}

void Alarm_set_point::Timer1_Timer()
{
    // On a switch of units the rows are laid out first; otherwise the refresh would divide by a
    // scale chosen for the old unit.
    if (SI_Units != Setpoint_Units_Seen) {
        InitializeAlarmSetPoints();
        Setpoint_Units_Seen = SI_Units;
    }
    JFSetPointRefresh();
}

void Alarm_set_point::Command1_Click(int index)
{
    // Exit comes before the range check, which would turn index 4 away.
    if (index == 4) {
        Unload_Window(this);
        return;
    }
    if (index < 0 || index >= Setpoint_Rows)
        return;
    Check_Control_PC();
    const int16_t n = Row_Alarm(index);
    if (Control_PC_OK == 0 || n == 0)
        return;
    const float scale = Setpoint_Scale[index] > 0 ? Setpoint_Scale[index] : 1;
    const float shown = float(UpDown2[index]->Value()) / scale;
    const Setpoint_Unit unit = Unit_Of(n);
    // The number on show is in the display unit, so it is turned back into the stored unit before
    // it is sent; the log line keeps the displayed one.
    Send_HILO(n, Setpoint_To_Stored(unit, shown));
    Write_Log_Line(Setpoint_Log_Text(index, n, Format_With_Unit(shown, unit.text)),
                   Log_Alarm_Limit);
}

void Alarm_set_point::FORCE_default_Click(int index)
{
    if (index < 0 || index >= Setpoint_Rows)
        return;
    Check_Control_PC();
    const int16_t n = Row_Alarm(index);
    if (Control_PC_OK == 0 || n == 0)
        return;
    // The stored default itself goes back, not the rounded number the
    // Default column shows: 50 psi stays 50 psi whatever the display units.
    const float stored = Stored_Default(index, n);
    const Setpoint_Unit unit = Unit_Of(n);
    Send_HILO(n, stored);
    Write_Log_Line(Setpoint_Log_Text(index, n,
                                     Format_With_Unit(Setpoint_To_Display(unit, stored),
                                                      unit.text)),
                   Log_Alarm_Limit);
}

void Alarm_set_point::closeEvent(QCloseEvent *e)
{
    // Runs once even if the window gets a second close event. The timer stops before the alarm
    // numbers go to 0, so no tick shows emptied rows.
    if (!m_unloaded) {
        m_unloaded = true;
        Timer1->setEnabled(false);
        for (int i = 0; i < Setpoint_Rows; ++i)
            *Setpoint_Row_Of(i).alarm = 0;
    }
    QWidget::closeEvent(e);
    // Closed from its title bar: unloaded like Exit.
    if (Panel(objectName()) == this)
        Unload_Window(this);
}

void Install_Alarm_Set_Point_Opener()
{
    Alarm_Set_Point_Opener() = [](int hh, int h, int l, int ll) {
        // The order matters: an editor that closes sets its rows' alarm numbers to 0, so the old
        // one goes before the new numbers are set, and those have to be in place before the new
        // window lays out its rows.
        Unload_Panel(QStringLiteral("Alarm_set_point"));
        Setpoint_Alarm_HH = int16_t(hh);
        Setpoint_Alarm_H = int16_t(h);
        Setpoint_Alarm_L = int16_t(l);
        Setpoint_Alarm_LL = int16_t(ll);
        Show_In_Front(Load_Panel(QStringLiteral("Alarm_set_point")));
    };
}
