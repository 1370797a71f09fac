/*
 * Shows the state of the plant as coloured boxes on one page and opens the detailed panels from
 * it. Form_Load builds the controls from the tables below, hides what the edition or plant variant
 * lacks, and on the first creation in a program run resets the exercise. Timer1_Timer then asks
 * Compute_Overview_States for the states, read from the shared plant arrays, and paints the boxes.
 * Timer2_Timer finishes the first start with a second reset and takes the waiting message away.
 * Command_Click hides the open panels and loads the one that belongs to the button.
 */
#include "OverView.h"

#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "ExerciseReset.h"
#include "LNGState.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Window_State.h"

#include <QGroupBox>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionButton>

namespace {

// Set once the overview has been created in this program run.
bool Overview_Created = false;

constexpr double Form_Width = 16155;
constexpr double Form_Height = 12015;
constexpr double Box_Size = 240;
// Boxes of 240 twips at this pitch leave 120 twips between rows.
constexpr double Row_Pitch = 360;

// ---- The design tables ------------------------------------------------------

struct Frame_Row {
    int index;
    double left, top, width, height;
    const char *title;
};
// The index is the frame's place in Shape1, not its place in this table. Numbers 2, 7 and 9 are
// not used, so those entries of Shape1 stay null.
constexpr Frame_Row Frames[] = {
    {0, 1080, 1080, 9555, 3195, "Electrical System"},
    {6, 12600, 1380, 2775, 1815, "Key"},
    {1, 1080, 4500, 4635, 2295, "Starboard Boiler"},
    {3, 5940, 4500, 4755, 2295, "Port Boiler"},
    {15, 12240, 4500, 3855, 2295, "Gas"},
    {4, 180, 7080, 3855, 2295, "Main  SW"},
    {14, 4200, 7080, 3855, 2295, "Aux  SW"},
    {12, 8220, 7080, 3855, 2295, "Bunkers and FO"},
    {11, 12240, 7080, 3855, 2295, "Fire + Bilge + OWS"},
    {13, 180, 9540, 3855, 2295, "Feed System"},
    {8, 4200, 9540, 3855, 2295, "Condensate System"},
    {5, 8220, 9540, 3855, 2295, "LO + Purifier + Bearings"},
    {10, 12240, 9540, 3855, 2295, "Control + Service  Air"},
};

// Looks a frame up by its index. The builders use the result without a test, so a frame number in
// System_Groups or in a builder must exist in Frames.
const Frame_Row *Frame(int index)
{
    for (const Frame_Row &f : Frames) {
        if (f.index == index)
            return &f;
    }
    return nullptr;
}

// Five rows a system group, top to bottom; a box without a label shows no
// quantity (the refresh hides it).
struct Group_Rows {
    // The index of a row of Frames.
    int frame;
    struct {
        int box;
        const char *label;
    } rows[5];
};
// Box numbers do not follow the rows: the Condensate group runs from 14 at the top down to 10.
// Together the nine groups use each number from 0 to 44 once, which fills Box_shape completely. A
// row that gains or loses its label also needs a change in the hide lists of Timer1_Timer.
constexpr Group_Rows System_Groups[] = {
    {4, {{0, "SW Main Circ Pressure"}, {1, "Main Condenser Vacuum"}, {2, nullptr},
         {3, nullptr}, {4, nullptr}}},
    {13, {{5, "Turbo Feed Pump 1"}, {6, "Turbo Feed Pump 2"}, {7, "Main Feed Line Pressure"},
          {8, nullptr}, {9, nullptr}}},
    {8, {{14, "Condensate Pump Press"}, {13, "Vacuum Pump 1"}, {12, "Vacuum Pump 2"},
         {11, "Hotwell Level"}, {10, "De-aerator Level"}}},
    {14, {{19, "SW Service Pressure"}, {18, "FW Service Pressure"},
          {16, "Distilled Water Tank Level"}, {15, nullptr}, {17, nullptr}}},
    {5, {{24, "LO Sump Level"}, {23, "Gravity Tank Level"}, {22, "Purifier"},
         {20, "Bearing Temps"}, {21, nullptr}}},
    {12, {{29, "HO Tank Levels"}, {28, "HO Tank Temps"}, {27, "DO Tank Levels"},
          {25, "FO Main Pressure"}, {26, nullptr}}},
    {11, {{39, "Fire Pump"}, {36, "Bilge Level "}, {35, "OWS ppm"}, {37, nullptr},
          {38, nullptr}}},
    {10, {{34, "Control Air Bottle Pressure"}, {33, "70 psi Line Pressure"},
          {32, "20 psi Line Pressure"}, {30, nullptr}, {31, nullptr}}},
    {15, {{44, "Master FG VV"}, {43, "FG Emerg Shut Stbd"}, {42, "FG Emerg Shut Port"},
          {40, nullptr}, {41, nullptr}}},
};

// Boiler boxes: the steam and drum rows in the first column, the flames in
// the second. flame: 1..4 for the FG_Flame_Label of a gas flame, else 0.
struct Boiler_Row {
    int box;
    int column, row;
    const char *label;
    int flame;
};
constexpr Boiler_Row Boiler_Rows[] = {
    {0, 0, 0, "875 psi Super Heat Press/Temp", 0},
    {1, 0, 1, "875 psi De-Super Heat Pressure", 0},
    {12, 0, 2, "Drum Water Level", 0},
    {4, 0, 3, "FO Flame 1", 0},
    {5, 0, 4, "FO Flame 2", 0},
    {2, 1, 3, "FG Flame 1", 1},
    {3, 1, 4, "FG Flame 2", 2},
};
// Gives the port box for a starboard box: 0 becomes 6, 4 becomes 10 and 12 becomes 13. The zeros
// stand at numbers that are not in Boiler_Rows and are not looked up.
constexpr int Port_Offset[14] = {6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0, 0, 13, 0};

struct Button_Row {
    const char *caption;
    double left, top;
};
// Command1..Command23.
constexpr Button_Row Buttons[24] = {
    {"", 0, 0},
    {"Conden- sate", 7080, 9600},
    {"Stbd Boiler", 4740, 4560},
    {"Busbars", 9660, 1140},
    {"Port Boiler", 9720, 4560},
    {"Emerg S/B", 7680, 2460},
    {"D/A S/B", 3900, 2340},
    {"T/A S/B", 3900, 3300},
    {"Main Condenser", 3060, 7140},
    {"Cooling", 7080, 7140},
    {"Main Bearings", 11100, 10860},
    {"Diesel Alt", 4860, 2340},
    {"Turbo Alts", 4860, 3300},
    {"Emerg Distrib", 8880, 2460},
    {"Main Distrib", 1440, 2460},
    {"Distiller", 7080, 8340},
    {"Control Air", 15120, 10860},
    {"BOP", 15120, 4560},
    {"Fire Main", 15120, 7140},
    {"Bilge + OWS", 15120, 8400},
    {"FO Service", 11100, 8400},
    {"Bunkers", 11100, 7140},
    {"T/bines + Feed", 3060, 9600},
    {"LO + Purifier", 11100, 9600},
};
// Indexed by button number like Buttons, so the two tables must stay in step. Entry 1 is empty
// because Button_Target picks that panel from the plant variant.
const char *const Button_Targets[24] = {
    "", "", "Stbd_Boiler", "Main_SB", "Port_Boiler", "Emerg_SB_Gauges", "Main_SB_SSDG",
    "Synchronising_form", "Main_Condenser", "Salt_Water_NEW", "Main_Bearings_2", "SSDG_NEW_DA",
    "SSTG_NEW", "Emergency_swbd_Paddles", "Main_SB_1_2", "Distil", "Control_Air_System",
    "BOP_Panel", "Fire_Main", "Bilge_OWS", "FO_Service_and_Burners", "Bunkers",
    "Turbines_and_Aux_Steam", "Lube_Oil_and_Purifier",
};

// ---- Reading the shared arrays -------------------------------------------------

bool Alarm(int n) { return n >= 1 && n <= 450 && alarm_[n] != 0; }
// True as soon as one alarm of the list is set. Alarm answers false for a number outside 1..450,
// so such a number has no effect.
bool Any_Alarm(std::initializer_list<int> list)
{
    for (int n : list) {
        if (Alarm(n))
            return true;
    }
    return false;
}
// Items count from 1, characters from 0: item 272 is character 271. There is no range test, so the
// string must reach the highest item asked for here, 428.
char Item_State_Char(int n) { return State_String[n - 1]; }
// 1 stands for red and 0 for green, as Timer1_Timer reads them.
int16_t Red_If(bool condition) { return condition ? 1 : 0; }

// A push button whose caption wraps onto two lines, as the page's square
// buttons show them ("Conden- sate", "T/bines + Feed").
class Overview_Button : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button with an empty text, which keeps its normal look when pressed or
    // disabled; the caption is then drawn over it with word wrap, which a QPushButton does not do
    // by itself. A margin of 3 pixels keeps the text off the border.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Mid));
        p.setFont(font());
        p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// A box is red from the start and stays so until the first refresh that gets as far as the
// colours.
Shape *Make_Box(QWidget *parent, const QString &name, int index, double left, double top)
{
    auto *box = Make_Control<Shape>(parent, name, index);
    Place_Twips(box, left, top, Box_Size, Box_Size);
    box->setFillStyle(Shape::FillSolid);
    box->setFillColor(Overview_Red); // the designed fill
    box->setBorderColor(0);
    return box;
}

// The height is fixed at 255 twips, enough for one small line. Callers with larger text place the
// label again afterwards.
QLabel *Make_Label(QWidget *parent, const QString &name, int index, const QString &text,
                   double left, double top, double width, double points = 7.5)
{
    auto *label = Make_Control<QLabel>(parent, name, index);
    label->setText(text);
    // The page is designed in Arial: its texts fit their places in it.
    QFont font = label->font();
    font.setFamily(QStringLiteral("Arial"));
    label->setFont(font);
    Place_Twips(label, left, top, width, 255);
    Set_Font_Size(label, points);
    return label;
}

// A null entry of the shape lists is passed over.
void Fill(Shape *shape, int32_t colour)
{
    if (shape)
        shape->setFillColor(colour);
}

} // namespace

// ---------------------------------------------------------------------------

Overview_States Compute_Overview_States()
{
    Overview_States s;
    // The 15 boxes without a label in System_Groups get no value in this function; Timer1_Timer
    // hides them.
    int16_t *B = s.Box;
    B[0] = Red_If(Alarm(97));
    B[1] = Red_If(Alarm(91));
    // The limit itself counts as stopped: a reading of exactly 0.02f is red even without the
    // alarm.
    B[5] = Red_If(STEAM_reals[398] <= 0.02f || Alarm(73));
    B[6] = Red_If(STEAM_reals[399] <= 0.02f || Alarm(74));
    B[7] = Red_If(Alarm(75));
    B[14] = Red_If(Alarm(99));
    // The numbers cross here: box 13 is labelled "Vacuum Pump 1" and shows pump 45, box 12 is
    // "Vacuum Pump 2" and shows pump 46.
    B[13] = Red_If(Pump_State[45] == 0);
    B[12] = Red_If(Pump_State[46] == 0);
    B[11] = Red_If(Alarm(92));
    B[10] = Red_If(Any_Alarm({81, 76}));
    B[19] = Red_If(Alarm(98));
    // Here the limit counts as normal: 0.5 is green, anything below it red. Box 39 follows the
    // same rule.
    B[18] = Red_If(STEAM_reals[895] < 0.5f);
    B[16] = Red_If(Alarm(80));
    B[24] = Red_If(Alarm(130));
    B[23] = Red_If(Alarm(124));
    const char purifier = Item_State_Char(272);
    // The characters '2' to '5' are green; any other character is red.
    B[22] = Red_If(purifier < '2' || purifier > '5');
    bool bearing = false;
    // One logical set among the 25 from 65 to 89 turns the single bearing box red.
    for (int i = 65; i <= 89; ++i)
        bearing = bearing || VRX_logicals[i] != 0;
    B[20] = Red_If(bearing);
    B[29] = Red_If(Any_Alarm({45, 44}));
    B[28] = Red_If(Any_Alarm({37, 36, 29, 28}));
    B[27] = Red_If(Any_Alarm({47, 43}));
    B[25] = Red_If(Any_Alarm({33, 25}));
    B[39] = Red_If(STEAM_reals[336] < 0.5f);
    B[36] = Red_If(Any_Alarm({115, 114, 116, 117}));
    B[35] = Red_If(Alarm(275));
    B[34] = Red_If(Alarm(32));
    B[33] = Red_If(Alarm(39));
    B[32] = Red_If(Alarm(31));
    // For the gas valves a state of 0 is red and any other value green.
    B[44] = Red_If(LNG_Valve_State[19] == 0);
    B[43] = Red_If(LNG_Valve_State[3] == 0);
    B[42] = Red_If(LNG_Valve_State[21] == 0);

    int16_t *R = s.Boiler;
    R[0] = Red_If(Any_Alarm({14, 7, 6}));
    R[1] = Red_If(Alarm(15));
    R[12] = Red_If(Any_Alarm({13, 5}));
    // Flames 1 and 2 belong to the starboard boiler and 3 and 4 to the port boiler, for gas and
    // oil alike. The box numbers match Boiler_Rows and, on the port side, Port_Offset.
    R[2] = Red_If(Gas_Flame[1] == 0);
    R[3] = Red_If(Gas_Flame[2] == 0);
    R[4] = Red_If(FO_Flame[1] == 0);
    R[5] = Red_If(FO_Flame[2] == 0);
    R[6] = Red_If(Any_Alarm({59, 51, 50}));
    R[7] = Red_If(Alarm(58));
    R[13] = Red_If(Any_Alarm({60, 52}));
    R[8] = Red_If(Gas_Flame[3] == 0);
    R[9] = Red_If(Gas_Flame[4] == 0);
    R[10] = Red_If(FO_Flame[3] == 0);
    R[11] = Red_If(FO_Flame[4] == 0);

    // Unlike the other two arrays, this one holds finished colours, because box 3 has a third
    // state.
    int32_t *E = s.Elec;
    auto running = [](int n) { return Item_State_Char(n) == '2' || Item_State_Char(n) == '3'; };
    // A reading of exactly 100 is still red; the box turns green above it.
    E[0] = STEAM_reals[30] <= 100 ? Overview_Red : Overview_Green;
    E[1] = STEAM_reals[34] <= 100 ? Overview_Red : Overview_Green;
    E[2] = Item_State_Char(422) == '1' ? Overview_Green : Overview_Red;
    if (Item_State_Char(395) == '1')
        E[3] = Overview_Purple;
    else
        E[3] = Item_State_Char(394) == '1' ? Overview_Green : Overview_Red;
    E[4] = Item_State_Char(415) == '1' ? Overview_Green : Overview_Red;
    E[5] = running(426) ? Overview_Green : Overview_Red;
    // Box 5 is the D/A. In the next two lines T/A 1 reads item 428 and T/A 2 item 427, so the
    // items do not rise with the boxes.
    E[6] = running(428) ? Overview_Green : Overview_Red;
    E[7] = running(427) ? Overview_Green : Overview_Red;
    return s;
}

// ---------------------------------------------------------------------------

OverView::OverView(QWidget *parent)
    : Mimic_Panel(QStringLiteral("OverView"), QStringLiteral("OverView"), Refresh_Interval,
                  Form_Width, Form_Height, parent)
{
    // Created stopped: its first tick uses controls that exist only after Build_Controls, so
    // Form_Load starts it.
    Timer2 = new Timer(this);
    Register_Control(Timer2, QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setEnabled(false);
    connect(Timer2, &Timer::fired, this, &OverView::Timer2_Timer);
}

void OverView::Build_Controls()
{
    // Made first, so that this background lies below the controls created after it.
    Shape2 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape2"));
    Place_Twips(Shape2, 0, 0, Form_Width, Form_Height);
    Shape2->setFillStyle(Shape::FillSolid);

    auto *title = Make_Label(TamskStretch1, QStringLiteral("Label1"), -1,
                             QStringLiteral("Overview"), 1080, 300, 4000, 16);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    Place_Twips(title, 1080, 300, 4000, 600);

    // Null entries up to 15 let a frame be stored under its own index, whatever the order of the
    // table.
    for (int i = 0; i < 16; ++i)
        Shape1 << nullptr;
    for (const Frame_Row &f : Frames) {
        auto *frame = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape1"), f.index);
        Place_Twips(frame, f.left, f.top, f.width, f.height);
        frame->setShapeKind(Shape::RoundedRectangle);
        frame->setBorderColor(RGB(24, 84, 116));
        Shape1[f.index] = frame;
        // The width stops short of the button at the frame's right. For "Main  SW" the heading
        // runs from 360 to 360 + 2655 = 3015, and the button starts at 3060.
        auto *heading = Make_Label(TamskStretch1, QStringLiteral("Title_label"), f.index,
                                   QString::fromLatin1(f.title), f.left + 180, f.top + 60,
                                   f.width - 1200, 8);
        Place_Twips(heading, f.left + 180, f.top + 60, f.width - 1200, 300);
        heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    }
    Build_Groups();
    Build_Electrical();
    Build_Key();
    Build_Pumps();
    Build_Buttons();

    // Made last, so that the waiting message covers the page. It stays hidden unless Form_Load
    // starts the exercise.
    Loading_Frame = Make_Control<QGroupBox>(TamskStretch1, QStringLiteral("Loading_Frame"));
    Place_Twips(Loading_Frame, 4680, 4800, 6600, 1800);
    auto *wait = Make_Label(Loading_Frame, QStringLiteral("Label2"), -1,
                            QStringLiteral("Please wait for initialization..."), 300, 360,
                            6000, 12);
    Place_Twips(wait, 300, 300, 6000, 540);
    wait->setAlignment(Qt::AlignCenter);
    ProgressBar1 = Make_Control<QProgressBar>(Loading_Frame, QStringLiteral("ProgressBar1"));
    Place_Twips(ProgressBar1, 600, 1080, 5400, 360);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    Loading_Frame->setVisible(false);
}

void OverView::Build_Groups()
{
    // Filled with nulls first because the boxes arrive in table order, not by number.
    for (int i = 0; i < 45; ++i)
        Box_shape << nullptr;
    for (const Group_Rows &g : System_Groups) {
        const Frame_Row *f = Frame(g.frame);
        // In the Condensate group the first box stands at 9540 + 480 = 10020 and the fifth at
        // 10020 + 4 * 360 = 11460. Its lower edge at 11700 is still inside the frame, which ends
        // at 11835.
        const double first = f->top + (g.frame == 15 ? 420 : 480);
        for (int r = 0; r < 5; ++r) {
            const double left = f->left + 180, top = first + r * Row_Pitch;
            const int box = g.rows[r].box;
            Box_shape[box] = Make_Box(TamskStretch1, QStringLiteral("Box_shape"), box, left, top);
            if (g.rows[r].label)
                // The label's text starts at its top, 60 twips below the box's.
                Make_Label(TamskStretch1, QStringLiteral("Box_label"), box,
                           QString::fromLatin1(g.rows[r].label), left + 420, top + 60,
                           f->width - 420 - 180 - 1000)
                    ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    for (int i = 0; i < 14; ++i)
        Boiler_shape << nullptr;
    // Side 0 is starboard in frame 1, side 1 is port in frame 3. One table serves both.
    for (int side = 0; side < 2; ++side) {
        const Frame_Row *f = Frame(side == 0 ? 1 : 3);
        for (const Boiler_Row &b : Boiler_Rows) {
            const int box = side == 0 ? b.box : Port_Offset[b.box];
            // The flames of the second column stand below the panel button.
            const double left = f->left + 180 + b.column * 1740;
            const double top = f->top + 480 + b.row * Row_Pitch;
            Boiler_shape[box] =
                Make_Box(TamskStretch1, QStringLiteral("Boiler_shape"), box, left, top);
            const QString text = QString::fromLatin1(b.label);
            // The upper three rows have the line up to the panel button to themselves. The flame
            // rows share it with a second column: on the starboard side a label from 1680 may run
            // to 2940, as the next box starts at 3000.
            const double width = b.row < 3 ? 3000 : 1260;
            // Gas flame labels get a name of their own, numbered 1 and 2 for starboard and 3 and 4
            // for port, so that Apply_Edition can find and hide them.
            if (b.flame)
                Make_Label(TamskStretch1, QStringLiteral("FG_Flame_Label"), b.flame + 2 * side,
                           text, left + 420, top, width);
            else
                Make_Label(TamskStretch1, QStringLiteral("Boiler_label"), box, text, left + 420,
                           top, width);
        }
    }
}

void OverView::Build_Electrical()
{
    // The single line: the main busbar, the tie breaker, the emergency busbar,
    // and a dropper from the busbars to each supply.
    auto bar = [this](const char *name, int index, double x1, double y1, double x2, double y2,
                      int width) {
        auto *line = Make_Control<Line>(TamskStretch1, QString::fromLatin1(name), index);
        line->setBorderColor(RGB(24, 84, 116));
        line->setBorderWidth(width);
        line->setEnds(x1, y1, x2, y2);
    };
    // The height of both busbars. They leave a gap from 6960 to 7320, in which the tie breaker box
    // stands.
    constexpr double Bus = 1980;
    bar("Bus_line", 0, 1320, Bus, 6960, Bus, 4);
    bar("Bus_line", 1, 7320, Bus, 9480, Bus, 4);
    // A dropper meets the middle of its box: 2900 is the left edge 2780 of Shore Supply plus half
    // a box, 120. The index counts droppers and is not the box number; dropper 4 leads to box 3,
    // the EDG.
    for (const auto &[index, x] : {std::pair{0, 2900.0}, {1, 3560.0}, {2, 6100.0},
                                   {3, 6700.0}, {4, 8520.0}})
        bar("Dropper_line", index, x, Bus, x, Bus + 420, 2);

    struct Elec_Row {
        int box;
        double left, top;
        const char *label;
        double labelLeft, labelTop, labelWidth;
    };
    // The boxes are made after the lines and so cover the dropper ends. For the EDG this shows:
    // its box starts at Bus + 300, while the dropper runs on to Bus + 420.
    const Elec_Row rows[8] = {
        {0, 1320, 1440, "Main Busbars", 1740, 1440, 2400},
        // The label ends short of the "Busbars" button at 9660.
        {1, 7800, 1440, "Emergency Busbars", 8190, 1440, 1440},
        {2, 7020, Bus - 120, "Tie Breaker", 6540, Bus - 420, 1200},
        {3, 8400, Bus + 300, "EDG", 8760, Bus + 300, 600},
        // The label starts right of the "Main Distrib" button (1440 + 915).
        {4, 2780, Bus + 420, "Shore Supply", 2380, Bus + 720, 1000},
        {5, 3440, Bus + 420, "D/A", 3380, Bus + 720, 360},
        {6, 5980, Bus + 420, "T/A 1", 5860, Bus + 720, 480},
        {7, 6580, Bus + 420, "T/A 2", 6460, Bus + 720, 480},
    };
    for (int i = 0; i < 8; ++i)
        Elec_shape << nullptr;
    for (const Elec_Row &r : rows) {
        Elec_shape[r.box] =
            Make_Box(TamskStretch1, QStringLiteral("Elec_shape"), r.box, r.left, r.top);
        auto *label = Make_Label(TamskStretch1, QStringLiteral("Elec_label"), r.box,
                                 QString::fromLatin1(r.label), r.labelLeft, r.labelTop,
                                 r.labelWidth);
        // The two busbar labels stand beside their boxes and keep the default alignment. From the
        // tie breaker on, labels are centred, except that of the EDG, which also stands beside its
        // box.
        if (r.box >= 2)
            label->setAlignment(r.box == 3 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

void OverView::Build_Key()
{
    const Frame_Row *f = Frame(6);
    struct Key_Row {
        // Points to the member that receives the new shape, so that one loop can fill three
        // members.
        Shape **shape;
        const char *name;
        int32_t colour;
        const char *label;
    };
    const Key_Row rows[3] = {
        {&Green_shape, "Green_shape", Overview_Green, "Running/Normal"},
        {&Red_shape, "Red_shape", Overview_Red, "Stopped/Abnormal"},
        {&Purple_shape, "Purple_shape", Overview_Purple, "Auto/Standby"},
    };
    for (int i = 0; i < 3; ++i) {
        const double left = f->left + 180, top = f->top + 480 + i * Row_Pitch;
        Shape *s = Make_Box(TamskStretch1, QString::fromLatin1(rows[i].name), -1, left, top);
        // The key keeps these colours; the refresh does not touch its shapes.
        s->setFillColor(rows[i].colour);
        *rows[i].shape = s;
        Make_Label(TamskStretch1, QStringLiteral("Key_label"), i,
                   QString::fromLatin1(rows[i].label), left + 420, top, 1800);
    }
}

void OverView::Build_Pumps()
{
    // Pumps 45 and 46, the vacuum pumps, with their (display only) buttons.
    const double lefts[2] = {12300, 14220};
    for (int k = 0; k < 2; ++k) {
        // Control index 5 goes with pump 45 and 6 with pump 46. Timer1_Timer passes the same pairs
        // to Show_TamskPump_State, so both places must change together.
        const int i = 5 + k;
        auto *pump = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), i);
        Place_Twips(pump, lefts[k], 3420, 540, 540);
        Keep_Square(pump);
        const char *names[3] = {"ONpump", "OFFpump", "sbyPUMP"};
        const char *captions[3] = {"ON", "OFF", "S/B"};
        for (int b = 0; b < 3; ++b) {
            auto *button =
                Make_Control<QPushButton>(TamskStretch1, QString::fromLatin1(names[b]), i);
            button->setText(QString::fromLatin1(captions[b]));
            // The three buttons of the first pump end at 12300 + 600 + 2 * 420 + 405 = 14145, just
            // before the second pump at 14220.
            Place_Twips(button, lefts[k] + 600 + b * 420, 3540, 405, 315);
            Set_Font_Size(button, 6.5);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void OverView::Build_Buttons()
{
    // A null in place 0 makes Command[n] the button named "Command" plus n.
    Command << nullptr;
    for (int n = 1; n <= 23; ++n) {
        auto *button = new Overview_Button(TamskStretch1);
        Register_Control(button, "Command" + QString::number(n));
        button->setText(QString::fromLatin1(Buttons[n].caption));
        Place_Twips(button, Buttons[n].left, Buttons[n].top, Button_Size, Button_Size);
        Set_Font_Size(button, 7.5);
        // The number is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, n] { Command_Click(n); });
        Command << button;
    }
}

// Returns the first label with exactly this text, blanks included, or null if there is none. A
// caption changed in the tables must be changed in Apply_Edition as well, or its label is no
// longer found and stays visible.
QLabel *OverView::Label_Of(const QString &caption) const
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->text() == caption)
            return label;
    }
    return nullptr;
}

// Hides the gas items when LNG is not enabled, and the vacuum pump rows when Air_Ejector_Option is
// not 0. It needs the controls in place, so it runs after Build_Controls. The refresh goes on
// colouring the hidden boxes but does not make them visible again.
void OverView::Apply_Edition()
{
    const bool lng = Is_Set(LNG_Enabled);
    for (int i : {2, 3, 8, 9})
        Boiler_shape[i]->setVisible(lng);
    for (int i = 1; i <= 4; ++i) {
        if (auto *label = Control<QLabel>(this, QStringLiteral("FG_Flame_Label"), i))
            label->setVisible(lng);
    }
    Shape1[15]->setVisible(lng);
    for (int i = 40; i <= 44; ++i)
        Box_shape[i]->setVisible(lng);
    for (const char *caption :
         {"Gas", "Master FG VV", "FG Emerg Shut Stbd", "FG Emerg Shut Port"}) {
        if (QLabel *label = Label_Of(QString::fromLatin1(caption)))
            label->setVisible(lng);
    }
    // The "BOP" button, which stands in the gas frame.
    Command[17]->setVisible(lng);

    const bool vacuumPumps = Air_Ejector_Option == 0;
    for (const char *caption : {"Vacuum Pump 1", "Vacuum Pump 2"}) {
        if (QLabel *label = Label_Of(QString::fromLatin1(caption)))
            label->setVisible(vacuumPumps);
    }
    Box_shape[12]->setVisible(vacuumPumps);
    Box_shape[13]->setVisible(vacuumPumps);
}

// The order matters: the controls must exist before the edition hides some of them, and the timers
// start last, when everything they touch is in place.
void OverView::Form_Load()
{
    Build_Controls();
    // 1. and 2. Edition and plant variant.
    Apply_Edition();
    // 3. Size: the frame shape's (the base class sizes the window to the
    // stretch container, which is made the frame's size here).
    const TwipsRect frame = Get_Twips(Shape2);
    Place_Twips(TamskStretch1, 0, 0, frame.Width, frame.Height);
    // 5. Colour (the base class then applies Background_Colour to the
    // controls).
    Shape2->setBorderColor(Background_Colour);
    Shape2->setFillColor(Background_Colour);
    Shape2->setBackColor(Background_Colour);
    // 6. and 7. The first creation in a program run starts the exercise.
    if (!Overview_Created) {
        // The flag belongs to the program run and not to the window, so a page closed and opened
        // again does not reset a running exercise. Overview_First_Load asks Timer2_Timer for the
        // second half of the start.
        Overview_Created = true;
        Overview_First_Load = true;
        Reset_Simulation();
        Loading_Frame->setVisible(true);
        Set_BackColor(Loading_Frame, 0xFFFFFF);
    }
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
}

void OverView::Place_Window()
{
    // 4. Bottom edges aligned with the main menu; overlapping its right edge
    // by 2 % of its width.
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    const double w = Get_Twips(Shape2).Width, h = Get_Twips(Shape2).Height;
    // Without a main menu the window goes to the top left corner. With a menu at left 0 and 3000
    // wide, it starts at 0.98 * 3000 = 2940 and covers the menu's last 60 twips.
    const double top = menu ? Top_Of(menu) + Height_Of(menu) - h : 0;
    const double left = menu ? Left_Of(menu) + 0.98 * Width_Of(menu) : 0;
    Place_Twips(this, left, top, w, h);
}

// Does its work once, on the first tick after a first creation: it resets the exercise again,
// hides the waiting message and clears Overview_First_Load. Later ticks return at the top.
void OverView::Timer2_Timer()
{
    if (!Overview_First_Load)
        return;
    ProgressBar1->setVisible(true);
    // Stops the bar short of its maximum, in steps of 5; with a range of 0 to 100 it gets no
    // further than 95.
    if (ProgressBar1->value() < ProgressBar1->maximum() - 5)
        ProgressBar1->setValue(ProgressBar1->value() + 5);
    Reset_Simulation();
    Loading_Frame->setVisible(false);
    Overview_First_Load = false;
    ProgressBar1->setVisible(false);
}

void OverView::Timer1_Timer()
{
    for (int i : {2, 3, 4})
        Box_shape[i]->setVisible(false);
    // With any other value the page stops here and keeps the colours and pump states it last
    // showed; only boxes 2, 3 and 4 have been hidden by then.
    if (Run_Flag_A != 255)
        return;
    // The remaining boxes without a label. Apply_Edition makes 40 and 41 visible along with the
    // gas group, and this hides them again.
    for (int i : {8, 9, 15, 17, 21, 26, 30, 31, 37, 38, 40, 41})
        Box_shape[i]->setVisible(false);
    Show_TamskPump_State(this, 5, 45);
    Show_TamskPump_State(this, 6, 46);
    // One set of states serves the whole tick, so all boxes are painted from the same reading.
    const Overview_States s = Compute_Overview_States();
    for (int i = 0; i < 45; ++i)
        Fill(Box_shape[i], s.Box[i] != 0 ? Overview_Red : Overview_Green);
    for (int i = 0; i < 14; ++i)
        Fill(Boiler_shape[i], s.Boiler[i] != 0 ? Overview_Red : Overview_Green);
    for (int i = 0; i < 8; ++i)
        Fill(Elec_shape[i], s.Elec[i]);
}

QString OverView::Button_Target(int n)
{
    if (n == 1)
        return QString::fromLatin1(STEAM_words[19] == 1 ? "Condensate_4"
                                                        : "Condensate_with_VAC_Pumps");
    if (n < 1 || n > 23)
        return {};
    return QString::fromLatin1(Button_Targets[n]);
}

// Opens the panel of a button at the overview's own left edge and starts its Timer1. Button 7 is
// the exception and opens two windows side by side with the menu.
void OverView::Command_Click(int n)
{
    if (n < 1 || n > 23)
        return;
    Hide_All_Panels();
    if (n == 7) {
        QWidget *sync = Load_Panel(QStringLiteral("Synchronising_form"));
        // Show_a_Form replaces the window it is given, so sync may point to a different window
        // afterwards, or to none.
        Show_a_Form(sync);
        // Unloaded and loaded again, so that the gauges start afresh. They are shown after the
        // synchronising window and at the same left edge, the right side of the menu, and so come
        // to lie in front.
        Unload_Panel(QStringLiteral("Main_SB_Gauges"));
        QWidget *gauges = Load_Panel(QStringLiteral("Main_SB_Gauges"));
        if (!gauges)
            return;
        QWidget *menu = Panel(QStringLiteral("Menus_form"));
        const double left = menu ? Left_Of(menu) + Width_Of(menu) : 0;
        Set_Left(gauges, left);
        Show_In_Front(gauges);
        Set_Left(gauges, left); // the frame is known once shown
        Enable_Timer1(gauges, true);
        return;
    }
    QWidget *target = Load_Panel(Button_Target(n));
    if (!target)
        return;
    const double left = Left_Of(this);
    Set_Left(target, left);
    Show_In_Front(target);
    Set_Left(target, left); // the frame is known once shown
    Enable_Timer1(target, true);
}

// Recreates a loaded window and shows it to the right of the menu. The parameter is a reference
// because the old window goes away: the caller's pointer is set to the new one, or to null if
// loading fails. A null window is left alone.
void OverView::Show_a_Form(QWidget *&window)
{
    if (!window)
        return;
    Opened_On_Screen2 = false;
    const QString caption = window->windowTitle();
    Screen1_Panel_Caption = caption;
    // A caption is recorded for one screen at a time, so the entry of screen 2 is cleared when the
    // same panel opens here.
    if (Screen2_Panel_Caption == caption)
        Screen2_Panel_Caption.clear();
    // Created afresh: its load handler runs again.
    const QString name = window->objectName();
    // The name and the caption have been read by now, because the old window must not be used
    // after this call.
    Unload_Window(window);
    window = Load_Panel(name);
    if (!window)
        return;
    Show_In_Front(window);
    Enable_Timer1(window, true);
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    Set_Left(window, menu ? Left_Of(menu) + Width_Of(menu) : 0);
}

void Register_OverView()
{
    Register_Panel(QStringLiteral("OverView"), [] { return new OverView; });
}

// After this the next Form_Load counts as the first again and resets the exercise. Clearing
// Overview_First_Load also cancels a second reset that is still waiting for Timer2.
void Forget_Overview_Creation()
{
    Overview_Created = false;
    Overview_First_Load = false;
}
