/*
 * Builds and runs a panel of four gas meters, a vent duct and a boiler hood detector for each
 * side, each with alarm and trip lamps, an extraction fan's START and STOP buttons and a leak
 * slider. Form_Load lays everything out once and keeps pointers to the moving parts, which
 * Timer1_Timer then moves and recolours from the shared plant arrays. Clicks and slider moves
 * leave as numbered LNG commands; a fan button changes colour only when the running flag does,
 * while a slider also writes the local reading at once.
 */
#include "Gas_Detect.h"

#include "Controls.h"
#include "LNGBlocks.h"
#include "LNG_Drawing.h"
#include "LNGState.h"
#include "Nearest.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "VB.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

using LNG_Drawing::Paint;

namespace {

constexpr double Font = 9;
constexpr int Fans_Supply_Item = 468; // State_String character
constexpr char Fans_Supplied = '1';

// The four meters: the reading each shows.
float Reading(int m)
{
    // The meter order, vents 0 and 1, then hoods 2 and 3, is the one Build_Meter decodes with m >=
    // 2 and m % 2 + 1. Both must change together, or a pointer would show another detector's
    // reading.
    switch (m) {
    case 0: return Gas_Vent_LEL[1];
    case 1: return Gas_Vent_LEL[2];
    case 2: return Gas_Hood_LEL[1];
    default: return Gas_Hood_LEL[2];
    }
}

// Cell of detector i (1 STBD left, 2 PORT right) in the vent or hood row.
constexpr double Cell_Left[3] = {0, 600, 8300};
constexpr double Vent_Top = 1300;
// A cell's contents reach 7250 to the right and 3400 down (the lamp captions and the slider). The
// STBD cell so ends at 7850, before PORT begins at 8300, and the vent row at 4700, above the hood
// row at 5800.
constexpr double Hood_Top = 5800;
// Within a cell: the scale from Scale_Left (0 %) to Scale_Left + Scale_Span.
constexpr double Scale_Left = 1200;
constexpr double Scale_Span = 4000;

QLabel *Text(QWidget *c, const char *name, int index, const QString &text, double l, double t,
                double w, double h = 300, bool bold = false,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double points = Font)
{
    return Drawing_Label(c, QString::fromLatin1(name), index, text, l, t, w, h, points, bold,
                         align);
}

// Any non-zero flag lights the lamp, so a VB-style True of -1 counts as well as 1.
int32_t Lamp(int16_t flag) { return flag != 0 ? Gas_Detect::Red : Gas_Detect::Dark_Red; }

} // namespace

Gas_Detect::Gas_Detect()
    : Mimic_Panel("Gas_Detect", "Gas Detection Panel", Refresh_Interval, Form_Width, Form_Height)
{}

// Linear scale between the two end ticks, in their units. On the STBD meters the ticks stand at
// 1800 and 5800, so a reading of 30 gives 1800 + 30 x 4000 / 100 = 3000. The clamp bounds how far
// the pointer can run past the scale.
double Gas_Detect::Pointer_X(double zeroX, double hundredX, float reading)
{
    const double span = nearest(hundredX - zeroX);
    // NaN is caught first because std::clamp would hand it back unchanged, its comparisons all
    // being false; such a reading rests at 0 %.
    const double r = std::isnan(reading) ? 0.0
                                         : std::clamp(double(reading), double(Pointer_Low),
                                                      double(Pointer_High));
    return zeroX + r * span / 100;
}

// False only on a networked station that is not the host. The slider handlers ask this again at
// each change, as visibility is settled just once, at load.
bool Gas_Detect::Leak_Sliders_Shown() { return Is_Set(Host_PC) || !Is_Set(Networked); }

// ---- Building --------------------------------------------------------------------

void Gas_Detect::Form_Load()
{
    QWidget *c = TamskStretch1;
    Border_shape = Drawing_Shape(c, QStringLiteral("Border_shape"), -1, Shape::Rectangle,
                                 Light_Yellow, 300, 800, Form_Width - 600, 9500);
    Border_shape->setBorderWidth(2);
    Text(c, "Title_label", -1, QStringLiteral("Gas Detection"), 4000, 150, 8155, 500, true,
            Qt::AlignCenter, 14);
    Text(c, "Side_label", 1, QStringLiteral("STBD"), Cell_Left[1], 850, 7000, 400, true,
            Qt::AlignCenter, 11);
    Text(c, "Side_label", 2, QStringLiteral("PORT"), Cell_Left[2], 850, 7000, 400, true,
            Qt::AlignCenter, 11);

    // Side i takes meters i - 1 and i + 1: STBD builds 0 and 2, PORT 1 and 3.
    for (int i = 1; i <= 2; ++i) {
        Build_Meter(i - 1, Cell_Left[i], Vent_Top, QStringLiteral("Vent Duct Gas Detector"));
        Build_Fan(false, i, Cell_Left[i], Vent_Top);
        Build_Meter(i + 1, Cell_Left[i], Hood_Top, QStringLiteral("Boiler Hood Gas Detector"));
        Build_Fan(true, i, Cell_Left[i], Hood_Top);
    }
    Build_Key();

    // Load step 3: the leak sliders on the host or a station on its own.
    const bool sliders = Leak_Sliders_Shown();
    for (int i = 1; i <= 2; ++i) {
        Vent_slider[i]->setVisible(sliders);
        Hood_slider[i]->setVisible(sliders);
    }
    // These captions are not kept as members, so they are found by the name and index Build_Meter
    // gave them; a rename there must be repeated here.
    for (int m = 0; m <= 3; ++m)
        Control<QWidget>(this, QStringLiteral("Gas_Leak_label"), m)->setVisible(sliders);
    Make_dummybox();
}

void Gas_Detect::Build_Meter(int m, double left, double top, const QString &heading)
{
    QWidget *c = TamskStretch1;
    const bool hood = m >= 2;
    const int i = m % 2 + 1;
    Text(c, "Meter_label", m, heading, left + 200, top + 100, 5400, 330, true);

    Shape *face = Drawing_Shape(c, QStringLiteral("Meter_shape"), m, Shape::Rectangle,
                                RGB(255, 255, 255), left + 600, top + 500, 5200, 1500);
    face->setBorderWidth(2);
    const double x0 = left + Scale_Left;
    const double y = top + 1250;
    // The scale: ticks at 0, 25, 50, 75 and 100 % LEL with their figures.
    for (int j = 0; j <= 4; ++j) {
        // Ticks stand 1000 apart. The two end ones are kept because the refresh takes the scale
        // from their X1, so moving them moves the pointer's range too. The inner ticks take
        // Scale_Line indices 0 to 11 over the four meters, which leaves 12 to 15 for the base
        // lines.
        const double x = x0 + Scale_Span * j / 4;
        Line *tick = nullptr;
        if (j == 0)
            tick = Zero_Line[m] = Make_Control<Line>(c, QStringLiteral("Zero_Line"), m);
        else if (j == 4)
            tick = One_Hundred_Line[m] = Make_Control<Line>(c, QStringLiteral("One_Hundred_Line"), m);
        else
            tick = Make_Control<Line>(c, QStringLiteral("Scale_Line"), 3 * m + j - 1);
        tick->setBorderColor(0);
        tick->setEnds(x, y - 150, x, y + 150);
        Text(c, "Scale_label", 5 * m + j, QString::number(25 * j), x - 300, top + 550, 600,
                285, false, Qt::AlignCenter, 8);
    }
    auto *base = Make_Control<Line>(c, QStringLiteral("Scale_Line"), 12 + m);
    base->setBorderColor(0);
    base->setEnds(x0, y + 150, x0 + Scale_Span, y + 150);
    Text(c, "Unit_label", m, QStringLiteral("% LEL"), x0 + Scale_Span / 2 - 500, top + 1450,
            1000, 285, false, Qt::AlignCenter, 8);

    Pointer_Line[m] = Make_Control<Line>(c, QStringLiteral("Pointer_Line"), m);
    Pointer_Line[m]->setBorderColor(RGB(255, 0, 0));
    Pointer_Line[m]->setBorderWidth(3);
    // Starts at zero, from just below the figures down to the base line. The refresh changes only
    // x and keeps these two heights.
    Pointer_Line[m]->setEnds(x0, y - 350, x0, y + 150);

    // Alarm and trip lamps, named like the flags they show.
    const QString alarm = hood ? QStringLiteral("Gas_Hood_Alarm") : QStringLiteral("Gas_Vent_Alarm");
    const QString trip = hood ? QStringLiteral("Gas_Hood_Trip") : QStringLiteral("Gas_Vent_Trip");
    Shape *a = Drawing_Shape(c, alarm, i, Shape::Circle, Dark_Red, left + 6000, top + 550, 400, 400);
    Shape *t = Drawing_Shape(c, trip, i, Shape::Circle, Dark_Red, left + 6000, top + 1250, 400, 400);
    Text(c, "Lamp_label", 2 * m, QStringLiteral("Alarm"), left + 6450, top + 600, 800);
    Text(c, "Lamp_label", 2 * m + 1, QStringLiteral("Trip"), left + 6450, top + 1300, 800);
    (hood ? Hood_Alarm_Lamp : Vent_Alarm_Lamp)[i] = a;
    (hood ? Hood_Trip_Lamp : Vent_Trip_Lamp)[i] = t;

    // The instructor's leak slider, 0..100 % LEL in whole numbers, acting
    // while it is dragged.
    Text(c, "Gas_Leak_label", m, QStringLiteral("Gas Leak"), left + 600, top + 3050, 1200);
    auto *slider = Make_Control<QSlider>(c, hood ? QStringLiteral("Hood_slider")
                                                 : QStringLiteral("Vent_slider"), i);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTracking(true);
    Place_Twips(slider, left + 1900, top + 3000, 4000, 400);
    (hood ? Hood_slider : Vent_slider)[i] = slider;
    // Connected after the range is set, so that setting up the slider cannot send a command. hood
    // and i are captured by value, as they are gone once Build_Meter returns.
    connect(slider, &QSlider::valueChanged, this, [this, hood, i](int value) {
        if (hood)
            Hood_slider_Change(i, value);
        else
            Vent_slider_Change(i, value);
    });
}

void Gas_Detect::Build_Fan(bool hood, int i, double left, double top)
{
    QWidget *c = TamskStretch1;
    const int m = (hood ? 2 : 0) + i - 1;
    Text(c, "Fan_label", m,
            hood ? QStringLiteral("Hood Extraction Fan") : QStringLiteral("Vent Extraction Fan"),
            left + 600, top + 2250, 2200);
    auto button = [this](const QString &name, int index, const QString &text, double l, double t) {
        QPushButton *b = Add_Button(name, index, text, l, t, 1300, 420);
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
        return b;
    };
    QPushButton *start = button(hood ? QStringLiteral("Hood_Fan_Start_cmd")
                                     : QStringLiteral("Vent_Fan_Start_cmd"),
                                i, QStringLiteral("START"), left + 2900, top + 2200);
    QPushButton *stop = button(hood ? QStringLiteral("Hood_Fan_Stop_cmd")
                                    : QStringLiteral("Vent_Fan_Stop_cmd"),
                               i, QStringLiteral("STOP"), left + 4300, top + 2200);
    (hood ? Hood_Fan_Start_cmd : Vent_Fan_Start_cmd)[i] = start;
    (hood ? Hood_Fan_Stop_cmd : Vent_Fan_Stop_cmd)[i] = stop;
    connect(start, &QPushButton::clicked, this, [this, hood, i] {
        // Set before the handler runs, so also for a START that the supply check refuses.
        Refocus_Pending = true;
        hood ? Hood_Fan_Start_cmd_Click(i) : Vent_Fan_Start_cmd_Click(i);
    });
    connect(stop, &QPushButton::clicked, this, [this, hood, i] {
        Refocus_Pending = true;
        hood ? Hood_Fan_Stop_cmd_Click(i) : Vent_Fan_Stop_cmd_Click(i);
    });
}

// The percentages are caption text only: no reading is compared with 30 or 50 here, and the lamps
// follow the alarm and trip flags. If those limits change, these captions must be changed by hand.
void Gas_Detect::Build_Key()
{
    QWidget *c = TamskStretch1;
    Text(c, "Key_label", 0, QStringLiteral("Key"), 600, 10500, 800, 330, true);
    Drawing_Shape(c, QStringLiteral("Key_shape"), 0, Shape::Circle, Red, 1500, 10480, 360, 360);
    Text(c, "Key_label", 1, QStringLiteral("30% LEL Alarm"), 1950, 10500, 2200, 330);
    Drawing_Shape(c, QStringLiteral("Key_shape"), 1, Shape::Circle, Red, 4500, 10480, 360, 360);
    Text(c, "Key_label", 2, QStringLiteral("50% LEL Gas Trip"), 4950, 10500, 2400, 330);
}

void Gas_Detect::Colour_Controls()
{
    Mimic_Panel::Colour_Controls();
    // Set after the base class has coloured the controls, so that this fill is the one that stays.
    Border_shape->setFillColor(Light_Yellow);
}

// ---- Handlers ----------------------------------------------------------------------

namespace {

bool Fans_Have_Supply() { return State_Char(Fans_Supply_Item) == Fans_Supplied; }

} // namespace

void Gas_Detect::Vent_Fan_Start_cmd_Click(int i)
{
    // Logicals 1 and 2 are the vent fans, 3 and 4 the hood fans; -1 starts and 0 stops. Another
    // index is dropped, since 3 here would address a hood fan.
    if ((i == 1 || i == 2) && Fans_Have_Supply())
        Send_LNG_Logical(int16_t(i), -1);
}

void Gas_Detect::Vent_Fan_Stop_cmd_Click(int i)
{
    // Unlike START, STOP does not ask for the supply, so a fan can be stopped whatever its state.
    if (i == 1 || i == 2)
        Send_LNG_Logical(int16_t(i), 0);
}

void Gas_Detect::Hood_Fan_Start_cmd_Click(int i)
{
    if ((i == 1 || i == 2) && Fans_Have_Supply())
        Send_LNG_Logical(int16_t(2 + i), -1);
}

void Gas_Detect::Hood_Fan_Stop_cmd_Click(int i)
{
    if (i == 1 || i == 2)
        Send_LNG_Logical(int16_t(2 + i), 0);
}

void Gas_Detect::Vent_slider_Change(int i, int value)
{
    if ((i != 1 && i != 2) || !Leak_Sliders_Shown())
        return;
    // At once on this station; the model station's value follows in the
    // LNG real block.
    Gas_Vent_LEL[i] = float(value);
    // Settings 1 and 2 belong to the vents, 3 and 4 to the hoods, while the commands are reals 5,
    // 6 and 7, 8. The PORT hood slider at 40 thus writes Gas_Hood_LEL[2] and Gas_Leak_Setting[4]
    // and sends real 8.
    Gas_Leak_Setting[i] = float(value);
    Send_LNG_Real(int16_t(4 + i), float(value));
}

void Gas_Detect::Hood_slider_Change(int i, int value)
{
    if ((i != 1 && i != 2) || !Leak_Sliders_Shown())
        return;
    Gas_Hood_LEL[i] = float(value);
    Gas_Leak_Setting[i + 2] = float(value);
    Send_LNG_Real(int16_t(6 + i), float(value));
}

// ---- Refresh -----------------------------------------------------------------------

void Gas_Detect::Timer1_Timer()
{
    Refocus();

    for (int m = 0; m <= 3; ++m) { // 1
        Line *p = Pointer_Line[m];
        // Worked out afresh from the end ticks and not from the pointer's last place, so no error
        // builds up between refreshes.
        const double x = Pointer_X(Zero_Line[m]->X1(), One_Hundred_Line[m]->X1(), Reading(m));
        p->setEnds(x, p->Y1(), x, p->Y2());
    }

    for (int i = 1; i <= 2; ++i) { // 2
        Vent_Alarm_Lamp[i]->setFillColor(Lamp(Gas_Vent_Alarm[i]));
        Hood_Alarm_Lamp[i]->setFillColor(Lamp(Gas_Hood_Alarm[i]));
        Vent_Trip_Lamp[i]->setFillColor(Lamp(Gas_Vent_Trip[i]));
        Hood_Trip_Lamp[i]->setFillColor(Lamp(Gas_Hood_Trip[i]));
    }

    for (int i = 1; i <= 2; ++i) { // 3
        // The bright button names the present state: green START while running, red STOP while
        // stopped. It follows the plant's flag and not the click, so a refused start leaves the
        // colours as they were.
        const bool vent = Vent_Fan_Running[i] != 0;
        Paint(Vent_Fan_Start_cmd[i], vent ? Green : Dark_Green);
        Paint(Vent_Fan_Stop_cmd[i], vent ? Dark_Red : Red);
        const bool hood = Hood_Fan_Running[i] != 0;
        Paint(Hood_Fan_Start_cmd[i], hood ? Green : Dark_Green);
        Paint(Hood_Fan_Stop_cmd[i], hood ? Dark_Red : Red);
    }
}
