/*
 * Draws the four cargo tanks with their readings, level bars, valves and vent clouds, beside
 * buttons for tank temperatures, fast time and two other windows. Form_Load builds the drawing,
 * the tanks and the buttons and stores their pointers, which Timer1_Timer needs filled before its
 * first tick. Clicks hand their requests to the LNG setters, the valve pop-up or the panel calls,
 * and the display follows the store on a later tick. The refresh is not purely a reader: it also
 * works out Tank_Level_Percent for each tank.
 */
#include "LNG_form.h"

#include "Companion_Window.h"

#include "Controls.h"
#include "FormLayouts.h"
#include "Host_Share_Resize.h"
#include "LNGBlocks.h"
#include "LNG_Drawing.h"
#include "LNGState.h"
#include "LNGValveColours.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Window_State.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace LNG_Drawing;

namespace {

constexpr int32_t Gas_Pipe = RGB(0, 128, 0);
constexpr int32_t Liquid_Pipe = RGB(0, 0, 192);
constexpr int32_t Vent_Pipe = RGB(96, 96, 96);
constexpr int32_t Cloud = RGB(230, 230, 230);
constexpr int32_t White = RGB(255, 255, 255);
constexpr double Button_Points = 8;

// The tank columns: left edge of tank i's column and its width.
constexpr double First_Column = 2100;
// The step is 150 twips more than the column's width, which leaves the gap between neighbouring
// tanks. Column(0) is 2100 and Column(3) 12450, so the last column ends at 15750.
constexpr double Column_Step = 3450;
constexpr double Column_Width = 3300;
double Column(int i) { return First_Column + i * Column_Step; }

// The pipes above the tanks and the tanks themselves.
constexpr double Vapour_Main_Y = 2700;
constexpr double Spray_Main_Y = 3150;
constexpr double Tank_Top = 3700;
constexpr double Tank_Height = 4400;
constexpr double Vent_Valve_Y = 2250;
// Y grows downwards, so the mast's top at 1700 lies above the vent valve at 2250 and the vapour
// main at 2700.
constexpr double Mast_Top = 1700;

const QChar Degree(0xB0);

void Set_Shown(QWidget *w, bool on)
{
    // isVisibleTo tells whether the control itself has been hidden, even while the whole panel is
    // not on screen. isVisible would be false for each control then and would defeat the
    // comparison.
    if (w && w->isVisibleTo(w->parentWidget()) != on)
        w->setVisible(on);
}

QString Celsius(double value, const char *mask)
{
    return Format(value, QString::fromLatin1(mask)) + Degree + QStringLiteral("C");
}

QString With_Unit(double value, const char *mask, const char *unit)
{
    return Format(value, QString::fromLatin1(mask)) + QString::fromLatin1(unit);
}

} // namespace

// The caption is only text; the number beside it is what Preset_Click sends. The last caption is
// rounded, -159.558 for -159.55775. The position in this table is the k of the button and its
// handler.
const std::array<LNG_form::Preset, 5> LNG_form::Presets = {{
    {"Command8", "-161.0   C", -161.0},
    {"Command2", "-160.6   C", -160.6},
    {"Command10", "-160.0  C", -160.0},
    {"Command11", "-159.7  C", -159.7},
    {"Command12", "-159.558 C", -159.55775},
}};

// Rnd is held as a callable that returns a number from 0 up to, but not including, 1. Timer1_Timer
// draws the clouds with it.
LNG_form::LNG_form()
    : Mimic_Panel("LNG_form", "LNG Tanks", Refresh_Interval, Form_Width, Form_Height)
    , Rnd([] { return QRandomGenerator::global()->generateDouble(); })
{}

double LNG_form::Boil_Off_Rate(double flow, double mass)
{
    // Written as "not greater" so that a NaN mass also gives 0, along with a tank too empty to
    // divide by.
    if (!(mass > Least_Rated_Mass))
        return 0;
    // From kg/s to per cent of the liquid per day. With 1.5 kg/s and 10 000 000 kg: 1.5 x 86 400 x
    // 100 / 10 000 000 = 1.296.
    return flow * 3600 * 24 * 100 / mass;
}

// Holds the text at the two ends, so an overfilled tank reads 100 and a negative level 0.
// Tank_Level_Percent keeps the figure as calculated.
QString LNG_form::Level_Text(double level)
{
    if (level > 99.999)
        return QStringLiteral("100.000 %");
    if (level < 0.001)
        return QStringLiteral("0.000 %");
    return Format(level, QStringLiteral("##0.000")) + QStringLiteral("%");
}

// ---- Building --------------------------------------------------------------------

void LNG_form::Form_Load()
{
    Build_Drawing();
    for (int i = 0; i < 4; ++i)
        Build_Tank(i);
    Build_Controls();
    Make_dummybox();
    // Build_Drawing creates these two labels, so this must come after it. The timer writes them
    // again on each tick.
    Sail_Date->setText(Format_Date(Sail_Date_Time, QStringLiteral("dddd, d mmmm yyyy")));
    Sail_Time->setText(Format_Date(Sail_Date_Time, QStringLiteral("hh:nn:ss")));
}

void LNG_form::Build_Drawing()
{
    QWidget *c = TamskStretch1;
    Text(c, "Label22", -1, QStringLiteral("LNG Tanks"), First_Column, 100, 4 * Column_Step, 480,
         14, true, Qt::AlignCenter);

    // The ambient air and the two dates.
    Text(c, "Label9", -1, QStringLiteral("Ambient"), 150, 650, 1000, 285, Label_Points, true);
    // Framed boxes that start empty. The returned pointer goes into a member, through which the
    // value is written later.
    auto box = [c](const char *name, double l, double w) {
        QLabel *b = Text(c, name, -1, QString(), l, 650, w, 285);
        b->setFrameShape(QFrame::Box);
        return b;
    };
    Tamb_lbl = box("Tamb_lbl", 1200, 1100);
    Pamb_lbl = box("Pamb_lbl", 2350, 1400);
    Text(c, "Label7", -1, QStringLiteral("Start Date/Time"), 4100, 650, 1600, 285, Label_Points,
         true);
    Sail_Date = box("Sail_Date", 5750, 2900);
    Sail_Time = box("Sail_Time", 8700, 1000);
    Text(c, "Label6", -1, QStringLiteral("Actual Date/Time"), 10100, 650, 1700, 285,
         Label_Points, true);
    Sim_Date = box("Sim_Date", 11850, 2900);
    Sim_Time = box("Sim_Time", 14800, 1000);

    // The vapour main (gas) and the spray main (liquid) along the tank tops.
    int pipe = 0;
    Text(c, "BOG_lbl", 4, QStringLiteral("VAPOUR MAIN"), 150, Vapour_Main_Y - 300, 1900, 285,
         Label_Points, true);
    Pipe(c, pipe, Gas_Pipe, {150, Vapour_Main_Y, Column(3) + Column_Width, Vapour_Main_Y});
    Text(c, "BOG_lbl", 5, QStringLiteral("SPRAY MAIN"), 150, Spray_Main_Y - 300, 1900, 285,
         Label_Points, true);
    Pipe(c, pipe, Liquid_Pipe, {150, Spray_Main_Y, Column(3) + Column_Width, Spray_Main_Y});

    // The row headings left of the tanks.
    Text(c, "BOG_lbl", 8, QStringLiteral("CARGO"), 150, Tank_Top, 1800, 300, 10, true);
    Text(c, "Label2", -1, QStringLiteral("Gas"), 150, Tank_Top + 450, 1800, 285, Label_Points,
         true);
    Text(c, "Label3", -1, QStringLiteral("SVP"), 150, Tank_Top + 1450, 1800, 285, Label_Points,
         true);
    Text(c, "Label1", -1, QStringLiteral("Liquid"), 150, Tank_Top + 2150, 1800, 285,
         Label_Points, true);
    Text(c, "Label4", -1, QStringLiteral("Boiling Rate"), 150, Tank_Top + Tank_Height + 200, 1800,
         285, Label_Points, true);

    // The key of the pipes.
    const double key = Tank_Top + Tank_Height + 1700;
    // The key starts at 3700 + 4400 + 1700 = 9800, below the lowest box under the tanks, which
    // ends at 9570. Another row of boxes there would run into it.
    Pipe(c, pipe, Gas_Pipe, {150, key + 150, 750, key + 150});
    Text(c, "BOG_lbl", 6, QStringLiteral("LNG GAS"), 850, key, 1200, 285, Label_Points, true);
    Pipe(c, pipe, Liquid_Pipe, {150, key + 500, 750, key + 500});
    Text(c, "BOG_lbl", 7, QStringLiteral("LNG LIQUID"), 850, key + 350, 1200, 285, Label_Points,
         true);

    // The gas clouds over the vent masts; the fifth over the middle of the
    // deck, never drawn.
    for (int k = 0; k < 5; ++k) {
        // Clouds 0 to 3 use the same offset of 2600 as the vent masts in Build_Tank, so the two
        // must be moved together. The fifth falls at 5550 + 3300 + 75 = 8925, the middle of the
        // gap between the second and third tank.
        const double x = k < 4 ? Column(k) + 2600 : Column(1) + Column_Width + 75;
        LNG_Shape[size_t(k)] = Drawing_Shape(c, QStringLiteral("LNG_Shape"), k, Shape::Oval,
                                             Cloud, x - 600, 1000, 1200, 650);
        LNG_Shape[size_t(k)]->setBorderColor(RGB(160, 160, 160));
        LNG_Shape[size_t(k)]->setVisible(false);
    }
}

void LNG_form::Build_Tank(int i)
{
    QWidget *c = TamskStretch1;
    Tank_Labels &t = Tank[size_t(i)];
    const double x = Column(i);
    // Tank i numbers its pipes from 100 x (i + 1), so the tanks' blocks start at 100, 200, 300 and
    // 400, clear of the count from 0 in Build_Drawing.
    int pipe = 100 * (i + 1);

    // The tank, and its level bar: the blue liquid in the yellow column.
    t.Shape1 = Drawing_Shape(c, QStringLiteral("Shape1"), i, Shape::RoundedRectangle, White,
                             x + 100, Tank_Top, Column_Width - 200, Tank_Height);
    t.Shape_Yellow = Drawing_Shape(c, QStringLiteral("Shape_Yellow"), i, Shape::Rectangle, Yellow,
                                   x + Column_Width - 600, Tank_Top + 300, 300, Tank_Height - 600);
    // The blue bar starts with exactly the yellow column's rectangle, as if full. Show_Tank then
    // works out its place from the yellow one, which stays as it is.
    t.Shape_Blue = Drawing_Shape(c, QStringLiteral("Shape_Blue"), i, Shape::Rectangle, Blue,
                                 x + Column_Width - 600, Tank_Top + 300, 300, Tank_Height - 600);
    Text(c, "Tank_Name", i, QStringLiteral("Tank %1").arg(i + 1), x + 200, Tank_Top + 80, 1400,
         300, 10, true);

    // The vapour valve to the vapour main, the valve beside it on the spray
    // main, and the vent valve on its mast.
    Pipe(c, pipe, Gas_Pipe, {x + 700, Tank_Top, x + 700, Vapour_Main_Y});
    Pipe(c, pipe, Liquid_Pipe, {x + 1700, Tank_Top, x + 1700, Spray_Main_Y});
    Pipe(c, pipe, Vent_Pipe, {x + 2600, Tank_Top, x + 2600, Mast_Top});
    Text(c, "BOG_lbl", i, QStringLiteral("BOG "), x + 100, Tank_Top - 500, 420, 250);
    // The click is connected on each valve, but BV_Click acts only on 40 to 43.
    auto valve = [this, c](int n, double vx, double vy, int type) {
        TamskValveV1_2 *v = Drawing_Valve(c, QStringLiteral("BV"), n, vx, vy, true, type);
        connect(v, &TamskValveV1_2::Click, this, [this, n] { BV_Click(n); });
        return v;
    };
    // The valve numbers follow the tank: i = 2, the third tank, gets 42 on the vapour main, 46 on
    // the spray main and 63 on the vent mast. The refresh loops rely on these ranges.
    valve(40 + i, x + 700, Tank_Top - 280, TamskValveV1_2::Gate);
    valve(44 + i, x + 1700, Tank_Top - 280, TamskValveV1_2::Gate);
    // The pointer is kept because Show_Vent opens and closes this symbol directly and does not
    // colour it by travel.
    Vent[size_t(i)] = valve(61 + i, x + 2600, Vent_Valve_Y, TamskValveV1_2::Relief);

    // The readings inside the tank, then the flows and rates below it.
    auto reading = [c, i, x](const char *name, double top, double width = 2400) {
        // A reading of the default width ends at x + 2600, just short of the level column at x +
        // 2700. A wider one would cover the bar.
        return Text(c, name, i, QString(), x + 200, top, width, 270, Label_Points, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    };
    t.Temp_Gas = reading("Temp_Gas", Tank_Top + 450);
    t.Mass_Gas = reading("Mass_Gas", Tank_Top + 750);
    t.Press_Gas = reading("Press_Gas", Tank_Top + 1050);
    t.Press_SVP = reading("Press_SVP", Tank_Top + 1450);
    t.Press_SVP_kPa = reading("Press_SVP_kPa", Tank_Top + 1750);
    t.Temp_Liquid = reading("Temp_Liquid", Tank_Top + 2150);
    t.Mass_Liquid = reading("Mass_Liquid", Tank_Top + 2450);
    t.Qtank = reading("Qtank", Tank_Top + 2850);
    t.Tank_level = reading("Tank_level", Tank_Top + Tank_Height - 600, 1400);

    auto flow = [c, i, x](const char *name, double top) {
        QLabel *l = Text(c, name, i, QString(), x + 100, top, Column_Width - 200, 270,
                         Label_Points, false, Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Box);
        return l;
    };
    const double below = Tank_Top + Tank_Height + 200;
    t.Fevap = flow("Fevap", below);
    t.BOG_rate_evap = flow("BOG_rate_evap", below + 300);
    t.Fout_Gas_lbl = flow("Fout_Gas_lbl", below + 700);
    t.BOG_rate = flow("BOG_rate", below + 1000);
}

void LNG_form::Build_Controls()
{
    // Left edge of the button strip, 12450 + 3300 + 300 = 16050; the strip takes what is left of
    // the form's width less a margin of 200.
    const double left = Column(3) + Column_Width + 300;
    const double width = Form_Width - left - 200;
    Text(TamskStretch1, "Label5", -1, QStringLiteral("Initialsise Tank Temps"), left, Tank_Top,
         width, 300, Label_Points, true, Qt::AlignCenter);
    auto button = [this, left, width](const char *name, const QString &caption, double top) {
        QPushButton *b = Add_Button(QString::fromLatin1(name), -1, caption, left, top, width, 400);
        Set_Font_Size(b, Button_Points);
        return b;
    };
    // The five buttons stand 450 apart from Tank_Top + 350, so the last ends at Tank_Top + 2550. A
    // sixth would end at + 3000 and overlap the time buttons, which start at + 2800.
    for (int k = 0; k < int(Presets.size()); ++k) {
        const Preset &p = Presets[size_t(k)];
        QPushButton *b = button(p.button, QString::fromLatin1(p.caption), Tank_Top + 350 + k * 450);
        connect(b, &QPushButton::clicked, this, [this, k] { Preset_Click(k); });
    }
    const char *names[3] = {"Normal_Time", "Fast_100", "Fast_1000"};
    const char *captions[3] = {"Normal Time", "Fast Time x 100", "Fast Time x 1000"};
    for (int m = 0; m < 3; ++m) {
        // The order of the names is the mode number: 0 normal, 1 for x 100, 2 for x 1000.
        // Fast_Time_Click sends it and the refresh compares it with Fast_Time_Mode, so the buttons
        // must not be reordered alone.
        Time_Button[size_t(m)] =
            button(names[m], QString::fromLatin1(captions[m]), Tank_Top + 2800 + m * 450);
        connect(Time_Button[size_t(m)], &QPushButton::clicked, this,
                [this, m] { Fast_Time_Click(int16_t(m)); });
    }
    QPushButton *svp = button("Command9", QStringLiteral("Methane SVP"), Tank_Top + 4450);
    connect(svp, &QPushButton::clicked, this, [this] { Command9_Click(); });
    QPushButton *ld = button("Command4", QStringLiteral("LD Compr"), Tank_Top + 4900);
    connect(ld, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void LNG_form::Colour_Controls()
{
    // The base class goes first, so that the tank colours set below are the ones that stay.
    Mimic_Panel::Colour_Controls();
    // The tanks and their level figures stand on the tank colour.
    for (Tank_Labels &t : Tank) {
        t.Shape1->setFillColor(Tank_Colour);
        Set_BackColor(t.Tank_level, Tank_Colour);
    }
}

void LNG_form::Form_Resize()
{
    Resize_To_Host_Share(this, Layout_Slot, Height_Share, Room_Below_Panel_Top);
}

// ---- Handlers ----------------------------------------------------------------------

void LNG_form::Preset_Click(int k)
{
    // An index outside the table does nothing at all, not even a change of focus.
    if (k < 0 || k >= int(Presets.size()))
        return;
    // The click moves no focus itself. It raises this flag, and Timer1_Timer calls Refocus at the
    // start of its next tick.
    Refocus_Pending = true;
    Set_LNG_Tanks(Presets[size_t(k)].temperature);
}

void LNG_form::Fast_Time_Click(int16_t mode)
{
    Refocus_Pending = true;
    // The buttons are not repainted here; the green moves when the refresh finds the new
    // Fast_Time_Mode.
    Set_LNG_Fast(mode);
}

void LNG_form::Command9_Click()
{
    Refocus_Pending = true;
    QWidget *calculator = Load_Panel(QStringLiteral("Methane_SVP_Form"));
    if (!calculator)
        return;
    // Placed before it is shown, so that the calculator does not first appear elsewhere and then
    // jump.
    Place_Tool_Window(calculator, Left_Of(this));
    Show_In_Front(calculator);
}

void LNG_form::Command4_Click()
{
    Refocus_Pending = true;
    Navigate(QStringLiteral("LD_Compressor"), Navigation::Switch);
}

void LNG_form::BV_Click(int n)
{
    // The tanks' vapour valves only; the others are indicators.
    if (n >= 40 && n <= 43)
        LNG_Valve_Click(int16_t(n));
}

// ---- Refresh -----------------------------------------------------------------------

void LNG_form::Show_Vent(int i)
{
    TamskValveV1_2 *v = Vent[size_t(i)];
    // The symbol's own flag serves as the memory of the blink, so no extra member is needed: each
    // tick starts from what is on the screen.
    bool open = v->OpenTopLeft();
    switch (LNG_Valve_State[61 + i]) {
    case 3: open = true; break;
    case 0: open = false; break;
    default: open = !open; break; // moving: blinks at 1 Hz
    }
    // Both halves are set to the same value, so the symbol reads as wholly open or wholly closed.
    v->setOpenTopLeft(open);
    v->setOpenBtmRight(open);
}

void LNG_form::Show_Tank(int i)
{
    Tank_Labels &t = Tank[size_t(i)];
    const double mass = Tank_Liquid_Mass[i];
    Set_Text(t.Temp_Liquid, Celsius(Tank_Liquid_Temp[i], "##0.000"));
    Set_Text(t.Mass_Liquid, With_Unit(mass, "### ### ##0.0", " kg"));
    Set_Text(t.Press_SVP, With_Unit(Tank_SVP[i], "##0.000 000", " Bar abs"));
    // The vapour pressure is held in bar absolute, so x 100 gives kPa and taking off the
    // atmosphere gives gauge. For 1.1 bar with 101.325 kPa outside: 110 - 101.325 = 8.675.
    Set_Text(t.Press_SVP_kPa,
             With_Unit(Tank_SVP[i] * 100 - Atmos_Pressure, "##0.000", " kPa g"));
    Set_Text(t.Temp_Gas, Celsius(Tank_Vapour_Temp[i], "##0.000"));
    Set_Text(t.Mass_Gas, With_Unit(Tank_Vapour_Mass[i], "##0.0", " kg"));
    Set_Text(t.Press_Gas, With_Unit(Tank_Pressure[i] - Atmos_Pressure, "##0.000", " kPa g"));
    Set_Text(t.Fevap, With_Unit(Tank_Boil_Off[i], "##0.000 000", " kg/s"));
    // Both daily rates divide by the same liquid mass. This one takes what boils off in the tank,
    // BOG_rate below what flows to the header.
    Set_Text(t.BOG_rate_evap,
             With_Unit(Boil_Off_Rate(Tank_Boil_Off[i], mass), "##0.000 000", " %/day"));
    Set_Text(t.Fout_Gas_lbl, With_Unit(Tank_Header_Flow[i], "##0.000 000", " kg/s"));
    Set_Text(t.BOG_rate,
             With_Unit(Boil_Off_Rate(Tank_Header_Flow[i], mass), "##0.000 000", " %/day"));

    // Full_Liquid_Mass stands for a level of 98 %, not 100 %: that mass gives 98, half of it 49. A
    // mass about 2 % above it reaches 100.
    const double level = mass * 98 / Full_Liquid_Mass;
    // Stored before the bar holds the level to 0..100, so a reader of this array can meet a value
    // outside that range.
    Tank_Level_Percent[i] = level;

    // The bar: the blue column's top m below the yellow one's, m the empty
    // share of its height. A level beyond 0..100 (or none) draws the bar
    // held at an end, inside its column.
    const TwipsRect column = Get_Twips(t.Shape_Yellow);
    // NaN is tested first because std::clamp would hand it back unchanged, and the pixel sizes
    // below would then be made from it.
    const double shown = std::isnan(level) ? 0 : std::clamp(level, 0.0, 100.0);
    // The column is 3800 twips high by design. At a level of 75, m = 25 x 0.01 x 3800 = 950, so
    // the bar starts 950 below the column's top and is 2850 high.
    const double m = (100 - shown) * 0.01 * column.Height;
    const TwipsRect bar{column.Left, column.Top + m, column.Width, column.Height - m};
    // Placed as Set_Twips places it (so that a rescale keeps it), and only
    // when it moves by a pixel.
    const QRect want(Pixels_X(bar.Left), Pixels_Y(bar.Top), std::max(0, Pixels_X(bar.Width)),
                     std::max(0, Pixels_Y(bar.Height)));
    if (t.Shape_Blue->geometry() != want)
        Set_Twips(t.Shape_Blue, bar);

    Set_Text(t.Tank_level, Level_Text(level));
    Set_Text(t.Qtank, With_Unit(Tank_Heat_In[i], "##0", " kJ/s"));
}

void LNG_form::Timer1_Timer()
{
    Refocus();

    // 1. The fast-time buttons; a mode outside 0..2 leaves them as they are.
    if (Fast_Time_Mode >= 0 && Fast_Time_Mode <= 2) {
        // At most one button is green, and the other two go back to the plain button face.
        for (int m = 0; m < 3; ++m)
            Paint(Time_Button[size_t(m)], m == Fast_Time_Mode ? Green : int32_t(VB_Button_Face));
    }

    // 2. The vapour valves and the valves beside them, after their travel.
    for (int n = 40; n <= 47; ++n)
        Colour_LNG_Valve(this, int16_t(n), n);

    // 3. The vent valves.
    for (int i = 0; i < 4; ++i)
        Show_Vent(i);

    // 4. The dates.
    Set_Text(Sail_Date, Format_Date(Sail_Date_Time, QStringLiteral("dddd, d mmmm yyyy")));
    Set_Text(Sail_Time, Format_Date(Sail_Date_Time, QStringLiteral("hh:nn:ss")));
    Set_Text(Sim_Date, Format_Date(Sim_Date_Time, QStringLiteral("dddd, d mmmm yyyy")));
    Set_Text(Sim_Time, Format_Date(Sim_Date_Time, QStringLiteral("hh:nn:ss")));

    // 5. The gas cloud: two draws of the four shapes while a vent is open.
    bool venting = false;
    // Only state 3 counts, so a vent that is still moving and blinking raises no cloud. One open
    // vent is enough for all four masts to take part in the draw.
    for (int v = 61; v <= 64; ++v)
        venting = venting || LNG_Valve_State[v] == 3;
    // Starts all false on each tick, so the clouds change place from tick to tick and disappear
    // once no vent is open.
    std::array<bool, 5> cloud{};
    if (venting) {
        for (int draw = 0; draw < 2; ++draw) {
            // A draw of 0.6 gives floor(2.4) = 2, the third mast. The clamp keeps the index in
            // range should Rnd return 1, which would give 4. Both draws may hit the same mast, so
            // one or two clouds show.
            const int k = std::clamp(int(std::floor(Rnd() * 4)), 0, 3);
            cloud[size_t(k)] = true;
        }
    }
    // Covers the fifth shape as well, whose entry is not set by the draws, so it stays hidden.
    for (int k = 0; k < 5; ++k)
        Set_Shown(LNG_Shape[size_t(k)], cloud[size_t(k)]);

    // 6. The ambient air.
    Set_Text(Tamb_lbl, Celsius(Ambient_Temp, "##0.0"));
    Set_Text(Pamb_lbl, With_Unit(Atmos_Pressure, "##0.000", " kPa"));

    // 7. The tanks.
    for (int i = 0; i < 4; ++i)
        Show_Tank(i);
}
