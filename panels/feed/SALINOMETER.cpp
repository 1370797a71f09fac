/*
 * Draws a companion window of selector buttons and a gauge, and repaints it from the plant arrays.
 * A click changes no lamp by itself: it sends an input, and the colours and the gauge follow once
 * STEAM_logicals and STEAM_reals show the change at a refresh. "Set Point" reads the same logicals
 * to choose its alarm. The refresh finds the controls by the names and indexes given in Form_Load,
 * so the two must stay in step.
 */
#include "SALINOMETER.h"

#include "CommandPath.h"
#include "Controls.h"
#include "HGauge.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"
#include "Alarm_Set_Point_Opener.h"
#include "Window_State.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int32_t Lit = 0xFF00;     // green: the point is selected
constexpr int32_t Unlit = 0x808080; // grey
constexpr int Points = 6;

const char *const Point_Names[Points] = {
    "Condenser Hotwell", "Atmospheric Drain Tank", "Starboard Boiler Drum",
    "Port Boiler Drum",  "Distilling Plant",       "Distilled Water Tank",
};

// The alarm of each point, in the order "Set Point" looks for the selection.
constexpr int16_t Point_Alarm[Points] = {77, 82, 82, 82, 87, 82};

constexpr double Row_Top = 1500;
constexpr double Row_Step = 400;

} // namespace

SALINOMETER::SALINOMETER()
    : Companion_Window(QStringLiteral("SALINOMETER"), QStringLiteral("Salinometer"),
                       500, Form_Width, Form_Height)
{}

int SALINOMETER::Gauge_Value(float ppm)
{
    // The scale is linear, 51 steps to 1 ppm: 3 ppm gives 153. The limits come before the
    // conversion to int, so 7 ppm, which works out at 357, gives 255 and a negative reading gives
    // 0.
    const float c = ppm * 255.0f / 5.0f;
    if (c > 255)
        return 255;
    if (c < 0)
        return 0;
    return int(nearest(c));
}

int16_t SALINOMETER::Selected_Point_Alarm()
{
    // The lowest index wins if several logicals are set: with points 0 and 4 both on, the result
    // is 77, not 87.
    for (int i = 0; i < Points; ++i) {
        if (STEAM_logicals[First_Logical + i] != 0)
            return Point_Alarm[i];
    }
    return 0;
}

void SALINOMETER::Form_Load()
{
    QWidget *c = TamskStretch1;
    auto label = [c](const QString &name, int index, const QString &text, double l, double t,
                     double w, double h, double points, Qt::Alignment align) {
        auto *q = Make_Control<QLabel>(c, name, index);
        q->setText(text);
        q->setAlignment(align);
        q->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        Place_Twips(q, l, t, w, h);
        Set_Font_Size(q, points);
        return q;
    };
    label(QStringLiteral("Label1"), -1, QStringLiteral("SALINITY MONITOR"), 200, 80, 4400, 360,
          12, Qt::AlignCenter);
    auto *close = Make_Control<QPushButton>(c, QStringLiteral("Command1"));
    close->setText(QStringLiteral("x"));
    Place_Twips(close, Form_Width - 520, 80, 360, 330);
    connect(close, &QPushButton::clicked, this, [this] { Exit_Click(); });

    auto *gauge = Make_Control<HGauge>(c, QStringLiteral("Salinometer_gauge"));
    Place_Twips(gauge, 300, 520, Form_Width - 600, 560);
    Set_Font_Size(gauge, 8);
    // Mark t reads t - 1, so the six marks show 0 to 5, the range that Gauge_Value spreads over 0
    // to 255.
    for (int t = 1; t <= 6; ++t)
        gauge->setScale_Mark(t, QString::number(t - 1));
    gauge->setValue(0);
    label(QStringLiteral("Label4"), 6, QStringLiteral("SALINITY    ppm"), 300, 1100,
          Form_Width - 600, 300, 9, Qt::AlignCenter);

    // The loop runs one past the names, so i = 6 makes the test button, at 1500 + 6 * 400 = 3900.
    // It takes no Label4: index 6 of that name belongs to the gauge caption.
    for (int i = 0; i <= Points; ++i) {
        auto *b = Make_Control<QPushButton>(c, QStringLiteral("SALLY"), i);
        const double top = Row_Top + i * Row_Step;
        if (i < Points) {
            Place_Twips(b, 400, top, 420, 320);
            label(QStringLiteral("Label4"), i, QString::fromLatin1(Point_Names[i]), 950, top,
                  2700, 320, 9, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            b->setText(QStringLiteral("Test"));
            Place_Twips(b, 400, top, 900, 320);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { SALLY_Click(i); });
    }
    auto *set = Make_Control<QPushButton>(c, QStringLiteral("Set_Point"));
    set->setText(QStringLiteral("Set Point"));
    Place_Twips(set, 3800, Row_Top + 4 * Row_Step, 1200, 400);
    connect(set, &QPushButton::clicked, this, [this] { Set_Point_Click(); });

    // Outside the container, below the design area: it only takes the focus.
    dummybox = Make_Control<QLineEdit>(this, QStringLiteral("dummybox"));
    Place_Twips(dummybox, 0, Form_Height + 120, 600, 285);
}

void SALINOMETER::Place_Window()
{
    Place_Twips(this, Mimic_Panel::Panel_Left(), Mimic_Panel::Panel_Top(), Form_Width,
                Form_Height);
}

void SALINOMETER::SALLY_Click(int i)
{
    // Set before the station check, so the focus leaves the button even where no input is sent.
    Return_Focus = true;
    if (Is_Set(Instructor_PC) || Is_Set(Part_Task_Trainer))
        Send_PC_Digital_Input(int16_t(First_Input + i));
}

void SALINOMETER::Set_Point_Click()
{
    // Closes an editor left open for an earlier point, even when no point is selected now and
    // nothing opens in its place.
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    const int16_t a = Selected_Point_Alarm();
    if (a > 0)
        Open_Alarm_Set_Point(0, a, 0, 0);
}

void SALINOMETER::Timer1_Timer()
{
    // Cleared as it is served, so one click moves the focus once and later refreshes leave it
    // alone.
    if (Return_Focus) {                                               // 1
        Return_Focus = false;
        if (dummybox)
            dummybox->setFocus();
    }
    if (auto *gauge = Control<HGauge>(this, QStringLiteral("Salinometer_gauge"))) // 2
        gauge->setValue(Gauge_Value(STEAM_reals[585]));
    // The loop stops short of index 6, so the test button is not coloured as a lamp.
    for (int i = 0; i < Points; ++i) {                                // 3
        if (auto *b = Control<QWidget>(this, QStringLiteral("SALLY"), i))
            Set_BackColor(b, STEAM_logicals[First_Logical + i] != 0 ? Lit : Unlit);
    }
}

void Open_Salinometer()
{
    QWidget *w = Load_Panel(QStringLiteral("SALINOMETER"));
    if (!w)
        return;
    Show_In_Front(w);
}
