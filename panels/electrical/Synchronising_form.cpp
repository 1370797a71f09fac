#include "Synchronising_form.h"

#include "Switchboard_Section.h"

#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Synchroscope.h"

#include <QLabel>
#include <QSlider>

namespace {

// Design twips: one row, from the left the selector, the CHECK SYNCH and
// synchroscope switches, the incoming volts and frequency and the dial.
constexpr double Border_Width = 14400;
constexpr double Border_Height = 3300;
constexpr int Border_Pixels = 3;
constexpr double Meter = 2250;
constexpr double Meter_Top = 380;
constexpr double Meter_Left[3] = {7400, 9725, 12050};
constexpr double Switch_Size = 950;
constexpr double Text_Points = 9;

QLabel *Front_Text(QWidget *front, int index, const QString &text, double left, double top,
                   double width, double height, double points = Text_Points)
{
    QLabel *l = Drawing_Label(front, QStringLiteral("Label1"), index, text, left, top, width,
                              height, points, true, Qt::AlignCenter);
    Set_BackColor(l, Switchboard_Section::Front_Colour);
    return l;
}

} // namespace

Synchronising_form::Synchronising_form()
    : Mimic_Panel(QStringLiteral("Synchronising_form"), QStringLiteral("Synchronising"),
                  Refresh_Interval, Border_Width + Border_Pixels + 8,
                  Border_Height + Border_Pixels + 8)
{}

void Synchronising_form::Form_Load()
{
    Section = new Switchboard_Section(this);
    QWidget *c = TamskStretch1;
    // 1. The synchroscope's transmission delay.
    Tx_delay = 300;
    Section->Make_Face_Holders(c);

    TamskStretch2 = Make_Control<TamskStretch>(c, QStringLiteral("TamskStretch2"));
    QWidget *front = TamskStretch2;
    Border_shape = Make_Control<Shape>(front, QStringLiteral("Border_shape"));
    Border_shape->setBorderWidth(Border_Pixels);
    Border_shape->setBorderColor(0x404040);
    TamskStretch2->setBackColour(Switchboard_Section::Front_Colour);
    // The front: the frame's size, its border width and 8 twips; the outer
    // container (and so the window) as high as the front.
    Place_Twips(TamskStretch2, 0, 0, Border_Width + Border_shape->BorderWidth() + 8,
                Border_Height + Border_shape->BorderWidth() + 8);
    Place_Twips(Border_shape, 0, 0, Border_Width, Border_Height);

    Switchboard_Section *s = Section;
    Front_Text(front, 0, QStringLiteral("Synchronizing"), 150, 90, 2600, 330, 12);
    auto *ta = Drawing_Label(front, QStringLiteral("Label22"), -1, QStringLiteral("T/A S/B"),
                             150, 2900, 1400, 300, 8, true);
    Set_BackColor(ta, Switchboard_Section::Front_Colour);

    // The selector: OFF up, then T/A 1, T/A 2 and D/A clockwise.
    const double sx = 1100, sy = 1250, size = 1000;
    Front_Text(front, 1, QStringLiteral("Incoming Machine"), 300, 2500, 3200, 300);
    s->Add_Selector(front, sx, sy, size);
    const double cx = sx + size / 2, cy = sy + size / 2;
    struct Position {
        int k;
        const char *caption;
        double left, top;
    };
    const Position positions[] = {
        {0, "OFF", cx - 350, cy - 930},  {3, "T/A 1", cx + 330, cy - 800},
        {2, "T/A 2", cx + 630, cy - 420}, {1, "D/A", cx + 640, cy - 120},
    };
    for (const Position &p : positions)
        s->Add_Selector_Label(front, p.k, QString::fromLatin1(p.caption), p.left, p.top, 700,
                              280);

    // CHECK SYNCH and the synchroscope switch: OFF left, ON right.
    const double checkX = 4000, scopeX = 5950, swY = 1250;
    Front_Text(front, 2, QStringLiteral("Check Synch"), checkX - 500, 2500, 1950, 300);
    s->Add_Check_Synch_Switch(front, checkX, swY, Switch_Size);
    s->Add_Check_Synch_OFF(front, checkX - 560, swY - 400, 650, 280);
    s->Add_Check_Synch_ON(front, -1, checkX + 860, swY - 400, 500, 280);
    Front_Text(front, 3, QStringLiteral("Synchroscope"), scopeX - 500, 2500, 1950, 300);
    Image_Control *scope = s->Add_Synchroscope_Switch(front, scopeX, swY, Switch_Size);
    // Its picture has no handler here: the ON and OFF labels work it.
    QObject::disconnect(scope, &Image_Control::MouseDown, s, nullptr);
    s->Add_Synchroscope_OFF(front, scopeX - 560, swY - 400, 650, 280);
    s->Add_Synchroscope_ON(front, scopeX + 860, swY - 400, 500, 280);

    // The meters and the dial, each with its caption under it.
    V_Incoming_gauge = s->Add_Gauge(front, QStringLiteral("V_Incoming_gauge"), -1,
                                    Meter_Left[0], Meter_Top, Meter);
    Hz_Incoming_gauge = s->Add_Gauge(front, QStringLiteral("Hz_Incoming_gauge"), -1,
                                     Meter_Left[1], Meter_Top, Meter);
    s->Add_Synchroscope(front, Meter_Left[2], Meter_Top, Meter);
    const double captionTop = Meter_Top + Meter + 10;
    Front_Text(front, 4, QStringLiteral("Incoming Volts"), Meter_Left[0], captionTop, Meter, 300);
    Front_Text(front, 5, QStringLiteral("Incoming Freq"), Meter_Left[1], captionTop, Meter, 300);
    Front_Text(front, 6, QStringLiteral("Synchroscope"), Meter_Left[2], captionTop, Meter, 300);
    for (int i = 0; i <= 5; ++i)
        V_Incoming_gauge->setLegend(i, QString::number(100 * i));
    for (int i = 0; i <= 4; ++i)
        Hz_Incoming_gauge->setLegend(i, QString::number(50 + 5 * i));
    V_Incoming_gauge->setUnits(QStringLiteral("V"));
    Hz_Incoming_gauge->setUnits(QStringLiteral("Hz"));

    // The outer container as high as the front; the window takes its size.
    const TwipsRect f = Get_Twips(TamskStretch2);
    Place_Twips(TamskStretch1, 0, 0, f.Width, f.Height);
    Section->Timer3->setEnabled(true);
    Section->Timer2->setEnabled(true);
}

void Synchronising_form::Place_Window()
{
    // Its size is its containers'; the menu that shows it sets Left.
    Place_Twips(this, Panel_Left(), Panel_Top(), Design_Width(), Design_Height());
}

void Synchronising_form::Form_Resize()
{
    // Only the top follows the menu and the instructor bar.
    Set_Top(this, Panel_Top());
}

void Synchronising_form::Timer1_Timer()
{
    Section->Show_Selector();                                                  // 1, 2
    update_Gauge(V_Incoming_gauge, float(STEAM_reals[714] * 255.0f / 500.0));  // 3
    update_Gauge(Hz_Incoming_gauge, float((STEAM_reals[715] - 50) * 255.0f / 20.0));
    Section->Show_Synch_Switches();                                            // 4
}
