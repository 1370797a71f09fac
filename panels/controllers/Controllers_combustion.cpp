/*
 * Draws the plant master level of the combustion control in one pass at load, from the
 * transmitters on the left to the two boiler set points at the bottom. The steam pressures go
 * through a high selector and the controller, the steam flows through a summer and a factor, and
 * both paths meet in a second summer whose output splits to the boilers. The figures are fixed
 * texts, and after the load only the buttons act, by opening other windows by name. Sections join
 * by coordinates alone.
 */
#include "Controllers_combustion.h"

#include "Controls.h"
#include "VB.h"

#include <QPushButton>

Controllers_combustion::Controllers_combustion()
    : Combustion_Diagram(QStringLiteral("Controllers_combustion"),
                         QStringLiteral("Combustion Control"), Form_Width, Form_Height)
{}

// One boiler's transmitter chain along y: the measured value, the
// transmitter, 15 mA, the converter, 7.5 V; it ends at x 4300.
void Controllers_combustion::Transmitter_Chain(const QString &side, const QString &measured,
                                               const QString &kind, double y)
{
    Text(side, 150, y - 128, 500, 255, 0, 8, true, Left_Aligned);
    Text(measured, 600, y - 128, 850, 255, Measured);
    Block(kind, 1550, y - 165);
    Signal({1450, y, 1550, y});
    Text(QStringLiteral("15 mA"), 2150, y - 330, 700);
    Signal({2090, y, 2900, y});
    // The block is 540 wide and nothing is drawn to the right of it but the voltage text, so
    // callers start their signal at x 3440.
    Block(QStringLiteral("I/E"), 2900, y - 165);
    Text(QStringLiteral("7.5 V"), 3500, y - 330, 700);
}

void Controllers_combustion::Form_Load()
{
    Notice(150, 120);

    // Steam pressure of both boilers into the plant master's high selector.
    Text(QStringLiteral("Steam Pressure"), 150, 650, 2500, 285, 0, 9, true, Left_Aligned);
    Transmitter_Chain(QStringLiteral("Stbd"), QStringLiteral("875 psi"), QStringLiteral("PT"), 1250);
    Transmitter_Chain(QStringLiteral("Port"), QStringLiteral("875 psi"), QStringLiteral("PT"), 1950);

    // The plant master.
    Frame(4200, 700, 3700, 2350);
    Text(QStringLiteral("Plant Master"), 4200, 730, 3700, 285, 0, 9, true);
    auto *master = Hot_Spot(QStringLiteral("Command1"), 7550, 760, 255, 195);
    connect(master, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controller_PLANT_MASTER")); });
    Signal({3440, 1250, 4400, 1250});
    Signal({3440, 1950, 4400, 1950});
    // The glyph spans 1100 to 2100, which takes in the two chains at 1250 and 1950; its output
    // leaves at 1600, halfway between them.
    Glyph(Diagram_Glyph::High_Select, 4400, 1100, 650, 1000);
    Text(QStringLiteral("SP"), 5150, 1080, 350, 255, 0, 8, true, Right_Aligned);
    Text(QStringLiteral("875 psi"), 5550, 1080, 800, 255, Set_Point, 8, false, Left_Aligned);
    Signal({5650, 1330, 5650, 1450});
    Drawing_Shape(TamskStretch1, QStringLiteral("Sum_shape"), 1, Shape::Circle, Block_Fill, 5500,
                  1450, 300, 300);
    // The plus belongs to the set point entering from above, the minus to the pressure from the
    // left. With 875 psi set and 860 psi as the higher pressure the controller sees +15.
    Text(QStringLiteral("+"), 5800, 1330, 200, 255, 0, 9, true);
    Text(QStringLiteral("-"), 5300, 1730, 200, 255, 0, 9, true);
    Signal({5050, 1600, 5500, 1600});
    Signal({5800, 1600, 5950, 1600});
    Glyph(Diagram_Glyph::PID, 5950, 1390, 850, 420);
    // The automatic contact made, the manual one open.
    Wire({6800, 1600, 7050, 1600, 7300, 1430});
    Text(QStringLiteral("Auto"), 7150, 1150, 600, 255, 0, 8, true);
    Text(QStringLiteral("Man"), 7150, 1900, 600, 255, 0, 8, true);
    Wire({7300, 1770, 7500, 1770});
    // Ends at (7500, 2500), where the wire to the second summer takes over further down.
    Wire({7300, 1430, 7500, 1430, 7500, 2500});
    Text(QStringLiteral("7.5 V"), 6800, 2250, 700);

    // Steam flow of both boilers, averaged and scaled into the feed-forward.
    Text(QStringLiteral("Steam Flow"), 150, 3150, 2500, 285, 0, 9, true, Left_Aligned);
    Transmitter_Chain(QStringLiteral("Stbd"), QStringLiteral("6.0 kg/s"), QStringLiteral("FT"), 3750);
    Transmitter_Chain(QStringLiteral("Port"), QStringLiteral("6.0 kg/s"), QStringLiteral("FT"), 4450);
    Signal({3440, 3750, 4400, 3750});
    Signal({3440, 4450, 4400, 4450});
    Glyph(Diagram_Glyph::Summer, 4400, 3600, 650, 1000);
    // The 2 enters the summer from below as the divisor: two signals of 7.5 V add up to 15 V and
    // leave as 7.5 V.
    Text(QStringLiteral("2"), 4600, 4850, 250, 255, 0, 8, true);
    Wire({4725, 4850, 4725, 4600});
    Signal({5050, 4100, 5450, 4100});
    Block(QStringLiteral("*"), 5450, 3935);
    Text(QStringLiteral("k"), 5450, 3450, 540, 255, 0, 8, true);
    Signal({5720, 3700, 5720, 3935});
    Signal({5990, 4100, 6600, 4100});
    Text(QStringLiteral("8.0 V"), 5950, 3800, 700);

    // Feed-back plus feed-forward plus bias, balanced between the boilers.
    Wire({7500, 2500, 7500, 3250, 6900, 3250});
    Signal({6900, 3250, 6900, 3600});
    Glyph(Diagram_Glyph::Summer, 6600, 3600, 600, 1000);
    Text(QStringLiteral("0.5 V"), 7550, 3980, 700);
    Wire({7550, 4100, 7200, 4100});
    Text(QStringLiteral("7.5 V"), 6950, 4750, 700);
    Signal({6900, 4600, 6900, 5150});
    Text(QStringLiteral("Bal"), 6650, 5150, 500, 300, 0, 9, true);
    // Opens the same faceplate as the plant master's own button.
    auto *bal = Hot_Spot(QStringLiteral("Command2"), 7200, 5200, 255, 195);
    connect(bal, &QPushButton::clicked, this,
            [] { Bring_To_Front(QStringLiteral("Controller_PLANT_MASTER")); });
    Wire({6900, 5450, 6900, 5750});
    // One line serves both boilers. Its drops at 3100 and 6000 are the centres of the two captions
    // below, 2350 + 750 and 5250 + 750.
    Wire({3100, 5750, 6900, 5750});
    Signal({3100, 5750, 3100, 6150});
    Signal({6000, 5750, 6000, 6150});
    Text(QStringLiteral("Stbd Master SP"), 2350, 6180, 1500, 255, 0, 8, true);
    Text(QStringLiteral("Port Master SP"), 5250, 6180, 1500, 255, 0, 8, true);
    auto *stbd = Hot_Spot(QStringLiteral("Command3"), 3900, 6210, 255, 255);
    // Controller_Stbd has a button that names this window in turn, so the two diagrams lead to
    // each other.
    connect(stbd, &QPushButton::clicked, this,
            [] { Show_In_Front(QStringLiteral("Controller_Stbd")); });
    Hot_Spot(QStringLiteral("Command4"), 6800, 6210, 255, 255);

    Key_Button(3650, 6900);
}
