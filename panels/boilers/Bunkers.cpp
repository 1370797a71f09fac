/*
 * Draws and runs the fuel-oil bunkering and transfer mimic: the two bunkering stations, the
 * manifold, the storage tanks, the two transfer pumps and the settling tanks. Form_Load builds the
 * controls once, and Timer1_Timer then refreshes them from the STEAM arrays. Controls are looked
 * up again by name and index instead of being kept as pointers, so the names in the tables must
 * match those used by the builders. Tank fills are redrawn only when their level changes, which is
 * why a resize has to clear the remembered levels. Clicks select a valve, go to the shared pump
 * handling or send a command.
 */
#include "Bunkers.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Heavy_Oil = RGB(128, 64, 0);
constexpr int32_t Mixture = RGB(192, 64, 0);
constexpr int32_t Diesel_Oil = RGB(255, 128, 0);
constexpr int32_t Full_Grey = RGB(128, 128, 128);
constexpr int32_t Button_Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Black = RGB(0, 0, 0);
constexpr int32_t White = RGB(255, 255, 255);

constexpr double Font = 8.25;
constexpr double Box_H = 285;
constexpr int Pipe = 3;

// The tanks in the order of the level step: the full shape, the fill in
// front of it, their element, the level real, its box and the contents
// integer.
struct Tank {
    const char *full, *fill;
    int index;
    int16_t level;
    const char *box;
    int16_t contents;
};
// The position of a row is also its place in Drawn_Tank_Level. The names and indices must be those
// Build_Tanks gives its shapes and boxes; an index of -1 marks a control that stands alone under
// its name.
constexpr Tank Tanks[Bunkers::Tank_Count] = {
    {"HOsett_full", "HOsett", 1, 249, "ZHO_sett", 28},
    {"HOsett_full", "HOsett", 2, 250, "ZHO_sett", 29},
    {"HOdeep_full", "HOdeep", 1, 235, "ZHO_deep", 26},
    {"HOdeep_full", "HOdeep", 2, 236, "ZHO_deep", 27},
    {"DObottom_full", "DObottom", 1, 240, "ZDO_double_bottom", 30},
    {"DObottom_full", "DObottom", 2, 241, "ZDO_double_bottom", 31},
    {"DOsett_full", "DOsett", -1, 251, "ZDO_sett", 32},
};

// The temperature boxes of step 8.
constexpr struct {
    const char *name;
    int index;
    int16_t real;
} Temperatures[] = {
    {"TFO_fill", -1, 253},          {"THO_deep", 1, 254}, {"THO_deep", 2, 255},
    {"TDO_double_bottom", 1, 256}, {"TDO_double_bottom", 2, 257}, {"THO_sett", 1, 258},
    {"THO_sett", 2, 259},           {"TDO_sett", -1, 260},
};

// The manifold valves, by their model number 413..420: where their circle
// stands on the manifold's lower edge (the two inlets from the stations on
// the bunker main).
struct Manifold_Valve {
    int16_t valve;
    double x, y;
};
// The x of each valve at 2900 repeats the start of a line in Build_Manifold, so a line and its
// valve have to be moved together. Valves 417 and 418 sit on the bunker main at 1200 instead.
constexpr Manifold_Valve Manifold_Valves[] = {
    {413, 6500, 2900}, {414, 7000, 2900}, {415, 9100, 2900}, {416, 9600, 2900},
    {417, 5700, 1200}, {418, 10400, 1200}, {419, 7600, 2900}, {420, 8500, 2900},
};

// A label drawn or left transparent over what lies beneath it.
void Set_Opaque(QLabel *label, int32_t colour, bool opaque)
{
    Set_BackStyle(label, opaque ? Back_Style::Opaque : Back_Style::Transparent);
    Set_BackColor(label, colour);
}

int32_t Fill_Of(QWidget *panel, const char *legend)
{
    // The colour is read from the legend on the panel, so the tanks and the legend can't disagree.
    // A legend shape that isn't found gives 0, which is black.
    auto *s = Control<Shape>(panel, QString::fromLatin1(legend));
    return s ? s->FillColor() : 0;
}

// The legend shape of a contents value: 0 DO, 1 HO, any other a mixture.
const char *Legend_Of(int16_t contents)
{
    // Values other than 0 and 1, negative ones included, end up as the mixture, so the result is
    // never null.
    return contents == 0 ? "DO_oil" : contents == 1 ? "HO_oil" : "HO_DO_oil";
}

} // namespace

Bunkers::Bunkers()
    : Mimic_Panel(QStringLiteral("Bunkers"), QStringLiteral("Bunkers"), Refresh_Interval,
                  Form_Width, Form_Height)
{}

void Bunkers::Redraw_All_Tanks()
{
    // Show_Levels skips a tank whose remembered value equals the new one. Not_Drawn must therefore
    // lie outside 0..1000, the range of real values, for this to force a redraw.
    std::fill(std::begin(Drawn_Tank_Level), std::end(Drawn_Tank_Level), Not_Drawn);
}

// ---------------------------------------------------------------------------
// Form_Load

void Bunkers::Form_Load()
{
    // Captions share the name Label, and the running m_caption gives each one its own index.
    Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++, QStringLiteral("Bunkers"),
                  6000, 100, 4155, 450, 15, true, Qt::AlignCenter);
    // The order matters: Build_Transfer connects the clicks of valves 0 to 12, and some of these
    // are made here in Build_Bunker_Main.
    Build_Bunker_Main();
    Build_Manifold();
    Build_Tanks();
    Build_Transfer();
    Build_Legend();
    // Runs after the builders because it reaches only boxes that already exist. The search is
    // recursive, so it also finds the temperature box inside the shore supply frame.
    for (auto *b : TamskStretch1->findChildren<Value_Box *>())
        b->setFont(QFont(QStringLiteral("Arial")));
    Make_dummybox();

    // The manifold's fill stands where its full shape stands.
    auto *main = Control<Shape>(this, QStringLiteral("Manifold_Main_Shape"));
    auto *fill = Control<Shape>(this, QStringLiteral("Manifold_Shape"));
    Set_Twips(fill, Get_Twips(main));
    Redraw_All_Tanks();
}

void Bunkers::Build_Bunker_Main()
{
    QWidget *c = TamskStretch1;
    // Side 2 is the port station, drawn at the left, and side 1 the starboard one at the right.
    for (int side : {2, 1}) {
        const bool port = side == 2;
        Drawing_Shape(c, QStringLiteral("Station_shape"), side, Shape::Rectangle, Full_Grey,
                      port ? 300 : 15600, 1050, 250, 300);
        Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                      port ? QStringLiteral("Port Bunkering Station")
                           : QStringLiteral("Stbd Bunkering Station"),
                      port ? 100 : 13300, 650, 2700, 300, 9, true,
                      port ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    // The main runs from the right edge of the port station, 300 + 250 = 550, to the left edge of
    // the manifold at 6200. The next line comes from the other side and ends at the manifold's
    // right edge, 6200 + 3700 = 9900.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {550, 1200, 6200, 1200});
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {15600, 1200, 9900, 1200});
    Drawing_Valve(c, 0, 1300, 1200, false);
    Drawing_Valve(c, 1, 14600, 1200, false);
    Add_Value_Box(QStringLiteral("Pbunk_out"), -1, 1700, 1380, 1200, Box_H)
        ->setToolTip(QStringLiteral("Bunkering pressure"));

    // The shore supply: its temperature and the kind of fuel it supplies.
    auto *frame = Make_Control<QGroupBox>(c, QStringLiteral("Frame1"));
    frame->setTitle(QStringLiteral("Shore Supply"));
    frame->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(frame, 300, 1900, 3600, 1100);
    Set_Font_Size(frame, Font);
    // Positions from here to the end of the loop below are relative to the frame, which is 3600 by
    // 1100. The lower button ends at 680 + 300 = 980 and so still fits.
    Drawing_Label(frame, QStringLiteral("Label"), m_caption++, QStringLiteral("Temp"), 150, 330,
                  750, 260, Font);
    Place_Twips(Make_Control<Value_Box>(frame, QStringLiteral("TFO_fill")), 900, 320, 1100,
                Box_H);
    for (bool ho : {true, false}) {
        const double y = ho ? 300 : 680;
        Drawing_Label(frame, QStringLiteral("Label"), m_caption++,
                      ho ? QStringLiteral("HO") : QStringLiteral("DO"), 2300, y, 450, 300, Font,
                      true, Qt::AlignRight | Qt::AlignVCenter);
        // Timer1_Timer finds the two buttons by these names to colour the one in force.
        auto *b = Make_Control<QPushButton>(frame, ho ? QStringLiteral("Command1")
                                                      : QStringLiteral("Command2"));
        b->setToolTip(ho ? QStringLiteral("The shore supplies heavy oil")
                         : QStringLiteral("The shore supplies diesel oil"));
        Place_Twips(b, 2850, y, 500, 300);
        // The flag is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(b, &QPushButton::clicked, this, [this, ho] { Shore_Supply_Click(ho); });
    }
    // Leads from the top edge of the frame at 1900 up to the bunker main at 1200, with valve 4
    // between them.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {3300, 1900, 3300, 1200});
    Drawing_Valve(c, 4, 3300, 1560, true);
}

void Bunkers::Build_Manifold()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Manifold"), 6200, 620,
                  3700, 300, 9, true, Qt::AlignCenter);
    Drawing_Shape(c, QStringLiteral("Manifold_Main_Shape"), -1, Shape::Rectangle, Full_Grey, 6200,
                  950, 3700, 1650);
    // Made with the rectangle of the full shape; Show_Manifold_Level later shrinks it from the
    // top.
    Drawing_Shape(c, QStringLiteral("Manifold_Shape"), -1, Shape::Rectangle, Heavy_Oil, 6200,
                  950, 3700, 1650);
    // Holds the manifold's contents; never shown.
    auto *fuel = Drawing_Label(c, QStringLiteral("Manifold_fuel"), -1, QStringLiteral("HO"), 6200,
                               1600, 3700, 300, Font, true, Qt::AlignCenter);
    // Show_Manifold_Level runs before Show_Contents, so the first refresh paints the manifold in
    // this starting colour.
    Set_BackColor(fuel, Heavy_Oil);
    fuel->setVisible(false);

    // The lines from the manifold to the four storage tanks and the pumps.
    const std::initializer_list<double> runs[] = {
        {6500, 2600, 6500, 3100, 900, 3100, 900, 3800},
        {7000, 2600, 7000, 3300, 3700, 3300, 3700, 3800},
        {9100, 2600, 9100, 3300, 11100, 3300, 11100, 5000},
        {9600, 2600, 9600, 3100, 13700, 3100, 13700, 5000},
        {7600, 2600, 7600, 3900, 7200, 3900, 7200, 4750},
        {8500, 2600, 8500, 3900, 8900, 3900, 8900, 4750},
    };
    // The two outer lines turn at 3100 and the two inner ones at 3300, which keeps them from
    // crossing. The last two runs end at 4750, the top edge of the pumps.
    for (const auto &run : runs)
        Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, run);

    // Each manifold valve: its symbol unseen, drawn as a circle with a bar
    // beside it and a transparent label over it, both click targets.
    for (const Manifold_Valve &m : Manifold_Valves) {
        // The symbol is numbered 400 below the model valve, 413 becoming 13, while the circle, bar
        // and label keep the full number as their index. Show_Valves relies on both numberings.
        const int n = m.valve - 400;
        // The unseen symbol is still needed: Show_Valves refreshes it and copies its colour to the
        // circle.
        Drawing_Valve(c, n, m.x, m.y, false)->setVisible(false);
        Drawing_Shape(c, QStringLiteral("VV_shape"), m.valve, Shape::Circle, Full_Grey,
                      m.x - 130, m.y - 130, 260, 260);
        auto *bar = Make_Control<Click_Label>(c, QStringLiteral("VV_label"), m.valve);
        Set_BackColor(bar, Black);
        Place_Twips(bar, m.x + 160, m.y - 120, 60, 240);
        // The label is 300 wide over a circle of 260, so the click area reaches 20 beyond the
        // circle on each side.
        auto *over = Make_Control<Click_Label>(c, QStringLiteral("VV_label_over_shape"), m.valve);
        Place_Twips(over, m.x - 150, m.y - 150, 300, 300);
        Set_Opaque(over, Background_Colour, false);
        over->setToolTip(QStringLiteral("Manifold valve %1").arg(m.valve));
        const int16_t v = m.valve;
        // The two targets act differently: the bar selects the valve and shows the pop-up in
        // place, while the label opens the valve control and is marked at once.
        connect(bar, &Click_Label::Click, this, [this, v] { VV_label_Click(v); });
        connect(over, &Click_Label::Click, this, [this, v] { VV_label_over_shape_Click(v); });
    }
    Drawing_Valve(c, 405, 8000, 2900, false)->setVisible(false);
}

void Bunkers::Build_Tanks()
{
    QWidget *c = TamskStretch1;
    const struct {
        const char *full, *fill;
        int index;
        double l, t, w, h;
        const char *caption;
        const char *temp, *level;
        double boxX, boxY;
    } tanks[] = {
        {"HOdeep_full", "HOdeep", 1, 300, 3800, 1200, 2800, "Stbd HO Deep Tank", "THO_deep",
         "ZHO_deep", 1600, 4300},
        {"HOdeep_full", "HOdeep", 2, 3100, 3800, 1200, 2800, "Port HO Deep Tank", "THO_deep",
         "ZHO_deep", 4400, 4300},
        {"DObottom_full", "DObottom", 1, 10900, 5000, 1600, 1500, "Stbd DO Double Bottom Tank",
         "TDO_double_bottom", "ZDO_double_bottom", 10900, 6580},
        {"DObottom_full", "DObottom", 2, 13500, 5000, 1600, 1500, "Port DO Double Bottom Tank",
         "TDO_double_bottom", "ZDO_double_bottom", 13500, 6580},
        {"HOsett_full", "HOsett", 1, 300, 8300, 1200, 2400, "Stbd HO Settling  Tank", "THO_sett",
         "ZHO_sett", 1600, 8600},
        {"HOsett_full", "HOsett", 2, 3100, 8300, 1200, 2400, "Port HO  Settling  Tank",
         "THO_sett", "ZHO_sett", 4400, 8600},
        {"DOsett_full", "DOsett", -1, 12800, 8300, 1400, 2400, "DO  Settling  Tank", "TDO_sett",
         "ZDO_sett", 14300, 8600},
    };
    for (const auto &t : tanks) {
        Drawing_Shape(c, QString::fromLatin1(t.full), t.index, Shape::Rectangle, Full_Grey, t.l,
                      t.t, t.w, t.h);
        // The fill starts with no height on the bottom edge of its tank, for the first deep tank
        // at 3800 + 2800 = 6600. Show_Levels later raises it from there.
        Drawing_Shape(c, QString::fromLatin1(t.fill), t.index, Shape::Rectangle, Heavy_Oil, t.l,
                      t.t + t.h, t.w, 0);
        // The double bottoms carry their caption above, the others beside.
        const bool above = QLatin1String(t.full) == QLatin1String("DObottom_full");
        // (right of the line that fills them).
        const double capY = above ? t.t - 560 : t.boxY;
        QLabel *cap = Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    QString::fromLatin1(t.caption), above ? t.l + 350 : t.boxX,
                                    capY, 1500, 520, Font, true,
                                    Qt::AlignLeft | Qt::AlignVCenter);
        cap->setWordWrap(true);
        // For the double bottoms boxY is the row of the temperature box itself, 6580, just under
        // the tank's edge at 6500. For the others it is the caption's row, and the boxes follow
        // 600 lower: 4300 gives 4900 for the temperature and 5250 for the level.
        const double y = above ? t.boxY : t.boxY + 600;
        Add_Value_Box(QString::fromLatin1(t.temp), t.index, t.boxX, y, 1250, Box_H)
            ->setToolTip(QStringLiteral("Temperature"));
        Add_Value_Box(QString::fromLatin1(t.level), t.index, t.boxX, y + 350, 1250, Box_H)
            ->setToolTip(QStringLiteral("Level"));
    }
    // Alarm lamps and the set-point editor's rows (0: no row).
    const struct {
        const char *name;
        int index;
        int16_t high, low;
    } lamps[] = {{"THO_deep", 1, 26, 0}, {"THO_deep", 2, 27, 0}, {"THO_sett", 1, 28, 36},
                 {"THO_sett", 2, 29, 37}, {"ZHO_sett", 1, 0, 44},  {"ZHO_sett", 2, 0, 45},
                 {"ZDO_sett", -1, 43, 47}};
    // The boxes are used without a null test, so each row must name one that the loop above has
    // created.
    for (const auto &l : lamps)
        Control<Value_Box>(this, QString::fromLatin1(l.name), l.index)
            ->Set_Alarms(0, l.high, l.low, 0);
}

void Bunkers::Build_Transfer()
{
    QWidget *c = TamskStretch1;
    for (int i = 0; i <= 1; ++i) {
        const double x = i == 0 ? 7200 : 8900;
        // Symbol 0 stands for pump 4 and symbol 1 for pump 16. The same pairing is written out
        // again in Timer1_Timer and TamskPump1_Click and must be changed in all three places.
        Pump_Numbers[i] = i == 0 ? 4 : 16;
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        pump->setDirection(3);
        // Centres the pump on its line: 7200 - 250 = 6950, and 500 wide. It spans 4750 to 5250,
        // where the line from the manifold ends and the next one begins.
        Place_Twips(pump, x - 250, 4750, 500, 500);
        connect(pump, &DeviVuzPump::Click, this, &Bunkers::TamskPump1_Click);
        Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                      i == 0 ? QStringLiteral("No 1") : QStringLiteral("No 2"),
                      i == 0 ? x - 850 : x + 300, 4870, 550, 260, Font, true,
                      i == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Drawing_Valve(c, i == 0 ? 8 : 9, x, 4350, true);
        Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {x, 5250, x, 7600});
        Drawing_Valve(c, i == 0 ? 2 : 3, x, 5700, true);
    }
    auto *spare = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 10);
    Place_Twips(spare, 8000, 4750, 500, 500);
    spare->setVisible(false);
    QLabel *cap = Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                QStringLiteral("FO Transfer Pumps"), 7400, 5250, 1300, 520, Font,
                                true, Qt::AlignCenter);
    cap->setWordWrap(true);
    // Joins the lines below the two pumps, with valve 12 at the middle, (7200 + 8900) / 2 = 8050.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {7200, 6300, 8900, 6300});
    Drawing_Valve(c, 12, 8050, 6300, false);

    // The HO header to the HO settling tanks, the DO header to the DO one.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {7200, 7600, 900, 7600});
    // The branches meet their tanks at the middle of the top edge, here 300 + 1200 / 2 = 900.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {900, 7600, 900, 8300});
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {3700, 7600, 3700, 8300});
    // The diesel line has a name of its own and so counts separately from the Fuel_line pieces.
    int diesel = 0;
    Drawing_Pipe(c, QStringLiteral("DO_line"), diesel, Diesel_Oil, Pipe,
                 {8900, 7600, 13500, 7600, 13500, 8300});
    Drawing_Valve(c, 10, 5800, 7600, false);
    Drawing_Valve(c, 11, 10500, 7600, false);
    Drawing_Valve(c, 5, 900, 7950, true);
    Drawing_Valve(c, 6, 3700, 7950, true);
    Drawing_Valve(c, 7, 13500, 7950, true);
    // Has to come after valves 0 to 12 have been made, as a missing one is passed over silently
    // and would never react. Symbols 13 to 20 are left out, because their circles and bars take
    // the clicks.
    for (int n = 0; n <= 12; ++n) {
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), n))
            connect(v, &TamskValveV1_2::Click, this, &Bunkers::valve_Click);
    }
}

void Bunkers::Build_Legend()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Tank Colours"), 6500,
                  9300, 3000, 300, 9, true);
    // These names are the ones Legend_Of returns. A colour changed here also changes the tank
    // fills, since Fill_Of reads it back from the shape.
    const struct {
        const char *name;
        int32_t colour;
        const char *caption;
    } legend[] = {{"HO_oil", Heavy_Oil, "HO"}, {"HO_DO_oil", Mixture, "HO/ DO"},
                  {"DO_oil", Diesel_Oil, "DO"}};
    double y = 9700;
    for (const auto &l : legend) {
        Drawing_Shape(c, QString::fromLatin1(l.name), -1, Shape::Rectangle, l.colour, 6500, y,
                      500, 300);
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QString::fromLatin1(l.caption),
                      7100, y, 900, 300, Font);
        y += 400;
    }
    auto *service = Add_Button(QStringLiteral("Command6"), -1, QStringLiteral("FO Service"), 14000,
                               11200, 1800, 400);
    connect(service, &QPushButton::clicked, this, [this] {
        Navigate(QStringLiteral("FO_Service_and_Burners"), Navigation::Switch);
    });
}

// A tank with a steady level would otherwise be skipped by Show_Levels and keep a fill of the old
// size. The manifold needs no such reset, as its fill is worked out at each refresh.
void Bunkers::Form_Resize()
{
    Mimic_Panel::Form_Resize();
    // The fills follow the new size at the next refresh.
    Redraw_All_Tanks();
}

// ---------------------------------------------------------------------------
// Timer1

void Bunkers::Timer1_Timer()
{
    Show_Manifold_Marks();
    Show_Manifold_Level();
    Refocus();
    // Any value other than 0 counts as heavy oil; Shore_Supply_Click sends 255 for it. Just one of
    // the two buttons is coloured at a time.
    const bool ho = STEAM_logicals[7] != 0;
    if (auto *b = Control<QWidget>(this, QStringLiteral("Command1")))
        Set_BackColor(b, ho ? Heavy_Oil : Button_Grey);
    if (auto *b = Control<QWidget>(this, QStringLiteral("Command2")))
        Set_BackColor(b, ho ? Button_Grey : Diesel_Oil);
    for (auto *b : TamskStretch1->findChildren<Value_Box *>())
        b->Show_Alarms();
    // Updates the stored manifold colour only after Show_Manifold_Level has used it, so a change
    // of contents shows in the manifold one refresh later than in the tanks.
    Show_Contents();
    for (const auto &t : Temperatures) {
        if (auto *b = Control<Value_Box>(this, QString::fromLatin1(t.name), t.index))
            b->setText(Temperature_Text(STEAM_reals[t.real], QStringLiteral("##0")));
    }
    if (auto *b = Control<Value_Box>(this, QStringLiteral("Pbunk_out")))
        b->setText(Pressure_Text(STEAM_reals[261]));
    Show_Levels();
    Show_TamskPump_State(this, 0, 4);
    Show_TamskPump_State(this, 1, 16);
    Show_Valves();
}

void Bunkers::Show_Manifold_Marks()
{
    // Goes through all eight valves, so that the mark of a valve no longer selected is removed as
    // well as the new one set.
    for (const Manifold_Valve &m : Manifold_Valves) {
        if (auto *l = Control<QLabel>(this, QStringLiteral("VV_label_over_shape"), m.valve)) {
            const bool marked = Selected_Valve == m.valve;
            Set_Opaque(l, marked ? Yellow : Background_Colour, marked);
        }
    }
}

void Bunkers::Show_Manifold_Level()
{
    auto *main = Control<Shape>(this, QStringLiteral("Manifold_Main_Shape"));
    auto *fill = Control<Shape>(this, QStringLiteral("Manifold_Shape"));
    auto *fuel = Control<QWidget>(this, QStringLiteral("Manifold_fuel"));
    // The hidden contents label isn't required here: without it the level is still drawn and the
    // fill just keeps its colour.
    if (!main || !fill)
        return;
    // 200 fills the manifold; a ratio out of 0..1 (or not a number) is held
    // to the nearer end, so the fill never leaves its shape.
    const double v = STEAM_reals[237] / 200.0;
    // The test for not-a-number has to come first, because std::clamp would hand such a value
    // straight back.
    const double r = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
    const TwipsRect m = Get_Twips(main);
    TwipsRect f = Get_Twips(fill);
    // The fill keeps its bottom edge while its height changes. At the design size a reading of 50
    // gives a ratio of 0.25, a height of 0.25 * 1650 = 412.5 and a top of 950 + 1650 - 412.5 =
    // 2187.5.
    f.Height = r * m.Height;
    f.Top = m.Top + m.Height - f.Height;
    Set_Twips(fill, f);
    // The contents as the previous refresh left them in Manifold_fuel.
    if (fuel)
        fill->setFillColor(Get_BackColor(fuel));
}

void Bunkers::Show_Contents()
{
    for (const Tank &t : Tanks) {
        if (auto *s = Control<Shape>(this, QString::fromLatin1(t.fill), t.index))
            s->setFillColor(Fill_Of(this, Legend_Of(STEAM_integers[t.contents])));
    }
    auto *fuel = Control<QLabel>(this, QStringLiteral("Manifold_fuel"));
    if (!fuel)
        return;
    // The manifold uses the same coding as the tanks, 0 for DO, 1 for HO and the rest a mixture,
    // so the text chosen below must stay in step with Legend_Of.
    const int16_t kind = STEAM_integers[24];
    Set_BackColor(fuel, Fill_Of(this, Legend_Of(kind)));
    Set_ForeColor(fuel, kind == 0 ? Black : White);
    fuel->setText(kind == 0 ? QStringLiteral("DO")
                            : kind == 1 ? QStringLiteral("HO") : QStringLiteral("HO/DO mixture"));
}

void Bunkers::Show_Levels()
{
    for (int i = 0; i < Tank_Count; ++i) {
        const Tank &t = Tanks[i];
        const float level = STEAM_reals[t.level];
        // The number is written before the check for an unchanged level, so it stays current even
        // when the fill isn't redrawn.
        if (auto *b = Control<Value_Box>(this, QString::fromLatin1(t.box), t.index))
            b->setText(Percent_Text(level, QStringLiteral("##0.0")));
        // Tenths of a percent, held to 0..100 %: no fill outside its tank.
        const int32_t L = Nearest_In(double(level) * 10, 0, 1000);
        // Changes that vanish in the rounding to tenths of a percent cause no redraw.
        if (L == Drawn_Tank_Level[i])
            continue;
        auto *full = Control<Shape>(this, QString::fromLatin1(t.full), t.index);
        auto *fill = Control<Shape>(this, QString::fromLatin1(t.fill), t.index);
        if (!full || !fill)
            continue;
        // Remembered only once both shapes are found; otherwise a tank that couldn't be drawn
        // would count as done and not be tried again.
        Drawn_Tank_Level[i] = L;
        const TwipsRect F = Get_Twips(full);
        TwipsRect r = Get_Twips(fill);
        // A level of 62.5 gives L = 625, so at the design size the first deep tank gets a height
        // of 0.625 * 2800 = 1750 and a top of 3800 + 2800 - 1750 = 4850. Sizes are taken from the
        // full shape, so the result follows the panel's scale.
        r.Height = L * 0.001 * F.Height;
        r.Top = F.Top + F.Height - r.Height;
        Set_Twips(fill, r);
    }
}

void Bunkers::Show_Valves()
{
    // Symbols 0 to 12 stand for model valves 370 to 382, while 13 to 20 stand for 413 to 420. The
    // two ranges don't join, hence the two loops.
    for (int n = 0; n <= 12; ++n)
        Show_Valve_State(this, int16_t(370 + n), n, -1);
    for (int n = 13; n <= 20; ++n) {
        // Comes before the colour is copied, so that the circle takes the symbol's colour after
        // this refresh and not the one before it.
        Show_Valve_State(this, int16_t(400 + n), n, -1);
        auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), n);
        auto *s = Control<Shape>(this, QStringLiteral("VV_shape"), 400 + n);
        if (v && s)
            s->setFillColor(v->ColourOpen());
    }
}

// ---------------------------------------------------------------------------
// Clicks

void Bunkers::valve_Click(int index)
{
    // The same split as in Show_Valves: index 5 is valve 375, index 13 would be 413.
    const int16_t v = int16_t(index <= 12 ? 370 + index : 400 + index);
    // Selected_Valve is tested after this call, so the symbol turns yellow only if the click has
    // really left this valve selected.
    Valve_Symbol_Click(v);
    // Marked at once, not only at the next refresh.
    if (Selected_Valve == v) {
        if (auto *s = Control<TamskValveV1_2>(this, QStringLiteral("valve"), index))
            s->setBackColour(Yellow);
    }
}

void Bunkers::VV_label_over_shape_Click(int16_t n)
{
    // No control-PC check: the pop-up's arrows make it.
    Select_Valve(n);
    // Called after Select_Valve, so the selection is already in place when the control opens.
    Open_Valve_Control(this);
    if (auto *l = Control<QLabel>(this, QStringLiteral("VV_label_over_shape"), n))
        Set_Opaque(l, Yellow, true);
}

void Bunkers::VV_label_Click(int16_t n)
{
    // Nothing is marked here; the yellow appears when Show_Manifold_Marks next finds this valve
    // selected.
    Select_Valve(n);
    Show_Popup_In_Place(QStringLiteral("Valve_Control"));
}

void Bunkers::TamskPump1_Click(int index)
{
    // Other indices are ignored, which keeps an index such as 10, the hidden pump, from being
    // taken for pump 16.
    if (index == 0 || index == 1)
        Pump_Symbol_Click(index == 0 ? 4 : 16, -1, false, false);
}

void Bunkers::Shore_Supply_Click(bool heavyOil)
{
    // The button colours aren't touched in this method; they follow STEAM_logicals[7] at a later
    // refresh and so show the state held there, not the click itself.
    Refocus_Pending = true;
    // Through the command path, so that a student station's choice reaches
    // the plant its station serves.
    Send_STEAM_Logical(7, heavyOil ? 255 : 0);
}
