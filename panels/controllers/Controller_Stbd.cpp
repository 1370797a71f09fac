/*
 * Draws the starboard combustion control diagram once at load and then keeps its live parts
 * current from the plant arrays. Form_Load calls the Build_ methods, which share no data except
 * coordinates: the master's demand runs down Bus_X, the air and fuel loops branch off it, and each
 * loop taps the other's flow line. Controls that change later are made with a name and sometimes
 * an index, and Timer1_Timer finds them again by the same name and index. A renamed control must
 * therefore be renamed in both places. The tick only reads the plant arrays; it sends nothing to
 * the plant.
 */
#include "Controller_Stbd.h"

#include "AlarmSetPoint.h"
#include "Controls.h"
#include "PlantArrays.h"
#include "Value_Box.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rows of the drawing.
constexpr double Master_Y = 1380, Air_Y = 3450, Air_Flow_Y = 5650, Fuel_Y = 7250,
                 Fuel_Flow_Y = 9350;
// The demand from the master down to both loops; the taps across them.
constexpr double Bus_X = 7900, Fuel_Tap_X = 7600, Air_Tap_X = 7300;
// Sum_X is the centre line of the air and fuel comparison circles, along which their flow feedback
// rises from below. Chain_X is the centre line of both actuator chains. Moving one of them shifts
// both loops together.
constexpr double Sum_X = 10950, Chain_X = 13500;

// The pattern asks for at least one digit before the point and two after it, so small values such
// as 0.5 keep their leading zero.
QString Volts(double v)
{
    return Value_Text(v, QStringLiteral("##0.00"), QStringLiteral(" V"));
}

} // namespace

Controller_Stbd::Controller_Stbd()
    : Combustion_Diagram(QStringLiteral("Controller_Stbd"), QStringLiteral("Stbd Control"),
                         Form_Width, Form_Height)
{}

// Pieces are centred on y: texts are 255 high and start at y - 128, blocks are 330 high and start
// at y - 165. A block without a given width is 540 wide, so the transmitter at 1200 ends at 1740,
// where the next signal starts, and f(t) at 3800 ends at 4340. Callers continue from that x, so a
// changed width here must be followed in Build_Air and Build_Fuel.
void Controller_Stbd::Measurement_Chain(const QString &heading, const QString &measured,
                                        const QString &transmitter, double y)
{
    Text(heading, 150, y - 650, 2200, 285, 0, 9, true, Left_Aligned);
    Text(measured, 100, y - 128, 1000, 255, Measured);
    Signal({1050, y, 1200, y});
    Block(transmitter, 1200, y - 165);
    Text(QStringLiteral("15 mA"), 1800, y - 330, 700);
    Signal({1740, y, 2500, y});
    Block(QStringLiteral("I/E"), 2500, y - 165);
    Text(QStringLiteral("7.5 V"), 3100, y - 330, 700);
    Signal({3040, y, 3800, y});
    Block(QStringLiteral("f(t)"), 3800, y - 165);
}

// Works downwards from y in steps of 750: each 540 by 330 block starts at x - 270 to sit centred
// on the line, and the signal after it starts at its lower edge, as y + 450 + 330 = y + 780. The
// position label ends at y + 2475. For the fuel loop y is 7450, so it ends at 9925, inside the
// form height of 10095; there is little room to move that loop down.
QLabel *Controller_Stbd::Actuator_Chain(double x, double y, const QString &element,
                                        const QString &positionName, int positionIndex)
{
    Text(QStringLiteral("7.5 V"), x + 80, y + 60, 700);
    Signal({x, y, x, y + 450});
    Block(QStringLiteral("E/I"), x - 270, y + 450);
    Text(QStringLiteral("15 mA"), x + 80, y + 840, 700);
    Signal({x, y + 780, x, y + 1200});
    Block(QStringLiteral("I/P"), x - 270, y + 1200);
    Text(QStringLiteral("15 psi"), x + 80, y + 1590, 700);
    Signal({x, y + 1530, x, y + 1950});
    Text(element, x - 800, y + 1950, 1600, 255, 0, 8, true);
    QLabel *position = Drawing_Label(TamskStretch1, positionName, positionIndex,
                                     QStringLiteral("100 %"), x - 400, y + 2220, 800, 255, 8,
                                     false, Qt::AlignCenter);
    return position;
}

void Controller_Stbd::Contact(const QString &name, double x, double y0, double y1)
{
    // The gap takes the middle 40 percent of the run. For the air contact, y0 3650 and y1 4500
    // give a = 3905 and b = 4245. Both arms hinge at the lower end b: the closed one reaches a,
    // the open one leans 180 to the left and stops 30 short of it.
    const double a = y0 + (y1 - y0) * 0.3, b = y1 - (y1 - y0) * 0.3;
    Wire({x, y0, x, a});
    Wire({x, b, x, y1});
    auto *open = Make_Control<Line>(TamskStretch1, name, 0);
    open->setBorderWidth(2);
    open->setEnds(x, b, x - 180, a + 30);
    auto *closed = Make_Control<Line>(TamskStretch1, name, 1);
    closed->setBorderWidth(2);
    closed->setEnds(x, b, x, a);
    // The closed arm starts hidden so that one arm alone shows before the first tick. Timer1_Timer
    // then gives elements 0 and 1 opposite visibility.
    closed->setVisible(false);
}

void Controller_Stbd::Form_Load()
{
    Notice(150, 120);
    // The parts meet by coordinates alone, so a row constant can be moved only together with the
    // wires that end on it.
    Build_Master();
    Build_Logic();
    Build_Air();
    Build_Fuel();
    Key_Button(6700, 9650);
}

void Controller_Stbd::Build_Master()
{
    Text(QStringLiteral("Stbd Master SP"), 150, Master_Y - 128, 1600, 255, 0, 8, true,
         Left_Aligned);
    auto *up = Hot_Spot(QStringLiteral("Command3"), 1750, Master_Y - 98, 255, 195);
    // The target window is named by its string and the lambda captures nothing. Passing this as
    // context ties the connection to the life of the diagram. The other buttons here work the same
    // way.
    connect(up, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controllers_combustion")); });
    Signal({2100, Master_Y, 4300, Master_Y});

    // Steam pressure into the comparison.
    const double y = 2150;
    // This chain is drawn piece by piece instead of through Measurement_Chain because it has no
    // f(t) block: it leaves the I/E block at x 3040 and turns up at x 4450 into the bottom of the
    // comparison circle.
    Text(QStringLiteral("875 psi"), 100, y - 128, 1000, 255, Measured);
    Signal({1050, y, 1200, y});
    Block(QStringLiteral("PT"), 1200, y - 165);
    Text(QStringLiteral("15 mA"), 1800, y - 330, 700);
    Signal({1740, y, 2500, y});
    Block(QStringLiteral("I/E"), 2500, y - 165);
    Text(QStringLiteral("7.5 V"), 3100, y - 330, 700);
    Wire({3040, y, 4450, y, 4450, Master_Y + 150});

    Frame(3800, 650, 3700, 1850);
    Text(QStringLiteral("Stbd Master"), 3800, 690, 3700, 285, 0, 9, true);
    auto *master = Hot_Spot(QStringLiteral("Command1"), 7150, 720, 255, 195);
    connect(master, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controller_MASTER_STBD")); });
    // The circle is 300 wide around (4450, 1380). The set point enters from the left at the plus
    // sign, the pressure from below at the minus sign, so pressure under the set point gives a
    // positive difference.
    Drawing_Shape(TamskStretch1, QStringLiteral("Sum_shape"), 1, Shape::Circle, Block_Fill, 4300,
                  Master_Y - 150, 300, 300);
    Text(QStringLiteral("+"), 4080, Master_Y - 330, 200, 255, 0, 9, true);
    Text(QStringLiteral("-"), 4500, Master_Y + 180, 200, 255, 0, 9, true);
    Signal({4600, Master_Y, 4850, Master_Y});
    Glyph(Diagram_Glyph::PID, 4850, Master_Y - 210, 850, 420);
    // This switch is made of plain wires without a control name, so Timer1_Timer does not move it,
    // unlike the switch of the air loop.
    Wire({5700, Master_Y, 5950, Master_Y, 6250, Master_Y - 170});
    Text(QStringLiteral("Auto"), 6000, Master_Y - 520, 600, 255, 0, 8, true);
    Wire({6250, Master_Y, 6600, Master_Y});
    Text(QStringLiteral("7.5 V"), 6550, Master_Y - 330, 700);
    // The bus goes down past Air_Y to Fuel_Y, so one master signal reaches the first selector of
    // both loops.
    Wire({6600, Master_Y, Bus_X, Master_Y, Bus_X, Fuel_Y});
}

void Controller_Stbd::Build_Logic()
{
    // Low fire while the first burner has been in service under 10 s or the
    // steam pressure is low.
    const double x = 8500;
    Text(QStringLiteral("1st Burner in Service 10 sec"), x, 780, 2500, 255, 0, 8, false,
         Left_Aligned);
    Signal({x + 2350, 910, x + 2700, 910});
    Block(QStringLiteral("NOT"), x + 2700, 745, 600);
    Wire({x + 3300, 910, x + 3550, 910, x + 3550, 1100});
    Text(QStringLiteral("Boiler Steam Pressure LOW"), x, 1480, 2500, 255, 0, 8, false,
         Left_Aligned);
    Wire({x + 2350, 1610, x + 3550, 1610, x + 3550, 1430});
    Signal({x + 3550, 1100, x + 3700, 1100});
    Block(QStringLiteral("OR"), x + 3700, 1100, 600);
    Wire({x + 4000, 1430, x + 4000, 1750});
    // The lamp starts dark red. Its name and index 1 are what Timer1_Timer looks up to brighten
    // it.
    Drawing_Shape(TamskStretch1, QStringLiteral("Logic_alarm"), 1, Shape::Circle, RGB(128, 0, 0),
                  x + 3850, 1750, 300, 300);
    Text(QStringLiteral("LOW Fire Indicator Lamp"), x + 1400, 2100, 2800, 255, 0, 8, false,
         Right_Aligned);
}

void Controller_Stbd::Build_Air()
{
    // Demand: the higher of the master and the fuel flow, not below the low
    // fire setting while the relay holds.
    Signal({Bus_X, Air_Y, 8100, Air_Y});
    // The glyph spans 3300 to 4000, so its inputs at 3450 and 3800 fall inside it and its output
    // leaves at the middle, 3650.
    Glyph(Diagram_Glyph::High_Select, 8100, Air_Y - 150, 600, 700);
    Signal({Fuel_Tap_X, Air_Y + 350, 8100, Air_Y + 350});
    // The tap runs down to the fuel flow line at 9350. With the master at 6 V and the fuel flow at
    // 7 V the selector passes 7 V, so when the load falls the air demand waits for the fuel to
    // come down first.
    Wire({Fuel_Tap_X, Air_Y + 350, Fuel_Tap_X, Fuel_Flow_Y});
    Signal({8700, Air_Y + 200, 9650, Air_Y + 200});
    Text(QStringLiteral("Low Fire Relay AIR"), 8300, 2700, 1900, 255, 0, 8, true, Left_Aligned);
    Value_Text_Box(QStringLiteral("SP_AIR_low_fire"), 8850, Air_Y + 1050, 900);
    // The contact joins the low fire setting at y 4500 to the demand line at y 3650. The box above
    // takes the same bottom coordinate, so the two have to move together.
    Contact(QStringLiteral("Air_Contact_shape"), 9300, Air_Y + 200, Air_Y + 1050);
    Text(QStringLiteral("k"), 9650, Air_Y - 280, 540, 255, 0, 8, true);
    Block(QStringLiteral("f(x)"), 9650, Air_Y + 35);
    Value_Text_Box(QStringLiteral("SP_auto_air"), 9750, Air_Y + 480, 900, Set_Point);
    Signal({10190, Air_Y + 200, Sum_X - 150, Air_Y + 200});

    Frame(10450, 2650, 2500, 1900);
    Text(QStringLiteral("Stbd Air"), 10450, 2690, 2500, 285, 0, 9, true);
    auto *air = Hot_Spot(QStringLiteral("Command2"), 12600, 2720, 255, 195);
    connect(air, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controller_AIR_STBD")); });
    Drawing_Shape(TamskStretch1, QStringLiteral("Sum_shape"), 2, Shape::Circle, Block_Fill,
                  Sum_X - 150, Air_Y + 50, 300, 300);
    Text(QStringLiteral("+"), Sum_X - 370, Air_Y - 130, 200, 255, 0, 9, true);
    Text(QStringLiteral("-"), Sum_X + 60, Air_Y + 380, 200, 255, 0, 9, true);
    Signal({Sum_X + 150, Air_Y + 200, 11250, Air_Y + 200});
    Glyph(Diagram_Glyph::PID, 11250, Air_Y - 10, 800, 420);
    Value_Text_Box(QStringLiteral("PID_out_air"), 11200, Air_Y - 400, 900);
    // The switch: automatic from the controller, manual from the hand set point.
    Wire({12050, Air_Y + 200, 12250, Air_Y + 200});
    Text(QStringLiteral("Auto"), 12100, Air_Y - 130, 600, 255, 0, 8, true);
    Text(QStringLiteral("Man"), 12100, Air_Y + 800, 600, 255, 0, 8, true);
    Value_Text_Box(QStringLiteral("SP_man_air"), 11200, Air_Y + 550, 900, Set_Point);
    Wire({12100, Air_Y + 700, 12250, Air_Y + 700});
    // Both lines end at (12600, 3650), the common point of the switch. The automatic one comes
    // straight from the controller output, the manual one slants up from the hand set point at y
    // 4150. One is shown at a time, starting with automatic.
    auto *autoLine = Make_Control<Line>(TamskStretch1, QStringLiteral("Air_Auto_line"));
    autoLine->setBorderWidth(2);
    autoLine->setEnds(12250, Air_Y + 200, 12600, Air_Y + 200);
    auto *manLine = Make_Control<Line>(TamskStretch1, QStringLiteral("Air_Man_line"));
    manLine->setBorderWidth(2);
    manLine->setEnds(12250, Air_Y + 700, 12600, Air_Y + 200);
    manLine->setVisible(false);
    Wire({12600, Air_Y + 200, Chain_X, Air_Y + 200});
    Actuator_Chain(Chain_X, Air_Y + 200, QStringLiteral("Stbd Air Damper"),
                   QStringLiteral("FD_position_label"), 1);

    // The purge relay drives the damper open with 10 V.
    Frame(11000, 5000, 1700, 900);
    Text(QStringLiteral(" Purge Relay"), 11050, 5100, 1600, 255, 0, 8, true);
    Text(QStringLiteral("24 V (Purge)"), 11050, 5450, 1600);
    Text(QStringLiteral("10 V (Purge)"), 11300, 4650, 1400);
    Wire({12700, 4750, 13100, 4750});
    Signal({13100, 4750, Chain_X - 270, 4750});

    // Air flow: the pressure across the air heater, square-rooted.
    Measurement_Chain(QStringLiteral("Air Pressure"), QStringLiteral("12 in H2O"),
                      QStringLiteral("PT"), Air_Flow_Y);
    Signal({4340, Air_Flow_Y, 4600, Air_Flow_Y});
    // Flow varies with the square root of the differential pressure: a quarter of the pressure
    // stands for half of the flow.
    Glyph(Diagram_Glyph::Square_Root, 4600, Air_Flow_Y - 210, 650, 420);
    Text(QStringLiteral("Air Flow"), 5400, Air_Flow_Y - 330, 1000, 255, 0, 8, true);
    Value_Text_Box(QStringLiteral("mv_air"), 5450, Air_Flow_Y + 60, 900, Measured);
    // Build_Fuel taps this wire at Air_Tap_X for its first low selector, so it must stay on
    // Air_Flow_Y and pass x 7300.
    Wire({5250, Air_Flow_Y, Sum_X, Air_Flow_Y});
    Wire({Sum_X, Air_Flow_Y, Sum_X, Air_Y + 350});
    Text(QStringLiteral("0.5 V"), 8850, Air_Y + 1380, 900);
}

void Controller_Stbd::Build_Fuel()
{
    // Demand: the lower of the master and the air flow, then the low fire
    // minimum while its relay holds.
    Signal({Bus_X, Fuel_Y, 8100, Fuel_Y});
    // The counterpart of the air loop's high selector: with the master at 7 V and the air flow at
    // 6 V it passes 6 V, so when the load rises the fuel waits for the air.
    Glyph(Diagram_Glyph::Low_Select, 8100, Fuel_Y - 150, 600, 700);
    Wire({Air_Tap_X, Air_Flow_Y, Air_Tap_X, Fuel_Y + 350});
    Signal({Air_Tap_X, Fuel_Y + 350, 8100, Fuel_Y + 350});
    Signal({8700, Fuel_Y + 200, 9100, Fuel_Y + 200});
    Glyph(Diagram_Glyph::Low_Select, 9100, Fuel_Y - 150, 600, 700);
    Text(QStringLiteral("Low Fire Relay FUEL"), 8300, 6500, 2000, 255, 0, 8, true, Left_Aligned);
    // The contact's upper end, 7250 + 550 = 7800, touches the lower edge of the second selector.
    // That selector passes the lower input, so with the contact closed a demand of 4 V leaves it
    // as 0.5 V.
    Contact(QStringLiteral("Fuel_Contact_shape"), 9400, Fuel_Y + 550, Fuel_Y + 1300);
    Text(QStringLiteral("0.5 V"), 8950, Fuel_Y + 1300, 900);
    Value_Text_Box(QStringLiteral("SP_auto_fuel"), 9800, Fuel_Y - 300, 900, Set_Point);
    Signal({9700, Fuel_Y + 200, Sum_X - 150, Fuel_Y + 200});

    Frame(10450, 6450, 2500, 1900);
    Text(QStringLiteral("Stbd Fuel"), 10450, 6490, 2500, 285, 0, 9, true);
    auto *fuel = Hot_Spot(QStringLiteral("Command4"), 12600, 6520, 255, 195);
    connect(fuel, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controller_FUEL_STBD")); });
    Drawing_Shape(TamskStretch1, QStringLiteral("Sum_shape"), 3, Shape::Circle, Block_Fill,
                  Sum_X - 150, Fuel_Y + 50, 300, 300);
    Text(QStringLiteral("+"), Sum_X - 370, Fuel_Y - 130, 200, 255, 0, 9, true);
    Text(QStringLiteral("-"), Sum_X + 60, Fuel_Y + 380, 200, 255, 0, 9, true);
    Signal({Sum_X + 150, Fuel_Y + 200, 11250, Fuel_Y + 200});
    Glyph(Diagram_Glyph::PID, 11250, Fuel_Y - 10, 800, 420);
    Value_Text_Box(QStringLiteral("PID_out_fuel"), 11200, Fuel_Y - 400, 900);
    Wire({12050, Fuel_Y + 200, 12250, Fuel_Y + 200, 12550, Fuel_Y + 30});
    Text(QStringLiteral("Auto"), 12100, Fuel_Y - 300, 600, 255, 0, 8, true);
    Wire({12550, Fuel_Y + 200, Chain_X, Fuel_Y + 200});
    Actuator_Chain(Chain_X, Fuel_Y + 200, QStringLiteral("Stbd Fuel Valve"),
                   QStringLiteral("Fuel_pos_stbd"), 2);

    Measurement_Chain(QStringLiteral("Fuel Flow"), QStringLiteral("2.0 lb/s"),
                      QStringLiteral("FT"), Fuel_Flow_Y);
    Value_Text_Box(QStringLiteral("mv_fuel"), 5450, Fuel_Flow_Y + 60, 900, Measured);
    // The fuel flow goes from f(t) to the comparison with no square root. On its way it crosses
    // Fuel_Tap_X, where the air loop's selector picks it up.
    Wire({4340, Fuel_Flow_Y, Sum_X, Fuel_Flow_Y, Sum_X, Fuel_Y + 350});
}

// ---------------------------------------------------------------------------

void Controller_Stbd::Timer1_Timer()
{
    // 1. The air controller's switch: automatic in modes 2 and 4.
    const int16_t mode = STEAM_integers[39];
    // A mode other than 2 or 4, zero included, shows the manual line.
    const bool automatic = mode == 2 || mode == 4;
    // Here and below the lookup is tested before use, so a control that is not found is skipped
    // and the rest of the tick still runs.
    if (auto *l = Control<QWidget>(this, QStringLiteral("Air_Auto_line")))
        l->setVisible(automatic);
    if (auto *l = Control<QWidget>(this, QStringLiteral("Air_Man_line")))
        l->setVisible(!automatic);

    // 2. Live values in volts.
    const struct {
        // Must match the name given to the box in Build_Air or Build_Fuel; with a wrong name the
        // box simply keeps its old text.
        const char *box;
        // The factors bring each source to the diagram's 0 to 10 V: 255 / 25.5 and 1.0 * 10.0 both
        // give 10 V, and a set point of 5 * 0.1 gives 0.5 V. The table is rebuilt on each tick,
        // which is what makes the values current.
        double volts;
    } values[] = {
        {"SP_AIR_low_fire", alarm_HILO(2, 250) * 0.1},
        {"SP_auto_fuel", STEAM_reals[523] / 25.5},
        {"SP_auto_air", STEAM_reals[527] / 25.5},
        {"SP_man_air", STEAM_reals[529] / 25.5},
        {"PID_out_air", STEAM_reals[834] * 10.0},
        {"PID_out_fuel", STEAM_reals[835] * 10.0},
        {"mv_fuel", STEAM_reals[832] * 10.0},
        {"mv_air", STEAM_reals[833] * 10.0},
    };
    for (const auto &v : values) {
        if (auto *box = Control<QLineEdit>(this, QString::fromLatin1(v.box)))
            box->setText(Volts(v.volts));
    }

    // 3. The fuel low-fire contact, closed while logical 109 is set.
    const bool fuelLowFire = STEAM_logicals[109] != 0;
    // Both arms take their visibility from one flag, once negated, so the contact cannot show open
    // and closed together.
    if (auto *c = Control<QWidget>(this, QStringLiteral("Fuel_Contact_shape"), 0))
        c->setVisible(!fuelLowFire);
    if (auto *c = Control<QWidget>(this, QStringLiteral("Fuel_Contact_shape"), 1))
        c->setVisible(fuelLowFire);

    // 4. Low fire of the powered burner management: the lamp and the air contact.
    const bool lowFire = STEAM_logicals[130] != 0 && STEAM_logicals[62] != 0;
    // Colours hold red in the low byte, so 0x80 is the dark red RGB(128, 0, 0) of the load and
    // 0xFF is full red. The lamp needs logicals 130 and 62 both set; it is not worked out from the
    // drawn NOT and OR blocks.
    if (auto *lamp = Control<Shape>(this, QStringLiteral("Logic_alarm"), 1))
        lamp->setFillColor(lowFire ? 0xFF : 0x80);
    // The air contact follows the lamp's condition, not logical 109, so the two low-fire contacts
    // can differ: with 109 set and 130 clear the fuel contact is closed and the air contact open.
    if (auto *c = Control<QWidget>(this, QStringLiteral("Air_Contact_shape"), 0))
        c->setVisible(!lowFire);
    if (auto *c = Control<QWidget>(this, QStringLiteral("Air_Contact_shape"), 1))
        c->setVisible(lowFire);
}
