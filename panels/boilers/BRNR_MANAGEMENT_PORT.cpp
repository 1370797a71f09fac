/*
 * Sets up the flame-safeguard panel of the port boiler; the refresh and the inputs come from the
 * base class Burner_Management. The constructor hands the base the window name, the title and
 * Port_Numbers, the table of model numbers for this boiler. Build_Layout then creates the lamps,
 * click areas and gauges, each group placed by fixed coordinates. The name and index given to a
 * lamp tie it to its part of the panel, so they matter more than the position.
 */
#include "BRNR_MANAGEMENT_PORT.h"

namespace {

// Lamp 7 is the water level and lamp 8 the open trip valve, the reverse of the starboard table, so
// the two arrays can't be swapped. No row table goes with this one.
const char *const Permissive_Captions[10] = {
    "Main FO Trip V/V Closed",      "FO Recirc V/V Closed",       "All Burner Oil V/Vs Closed",
    "All BurnerAir Registers Open", "Purge Air Flow Satisfactory", "Purge In Progress",
    "Purge Complete",               "Water Level Satisfactory",   "Main FO Trip V/V Open",
    "Permission To Light Burners",
};

// The middle mode entry is 0 because this panel has no second mode; Build_Layout makes Boiler_mode
// lamps 1 and 3 only.
const Burner_Management_Numbers Port_Numbers{
    131,                        // enable
    52, 35, 66, 22,             // trips, permissives, logic alarms, modes
    {165, 0, 167},              // Manual, -, Auto
    {{163, 164}, {161, 162}},   // burner 1 STOP START, burner 2 STOP START
    170, 171,                   // TRIP, START
    208, 216, -1,               // recirculation and trip valves, no trip-valve symbol
    {2, 4},                     // FO flames of port burners 1, 2
    {123, 124, 125, 126}, 138, 140,
    {55, 58},
    {&Port_Burner1_Phase, &Port_Burner2_Phase},
    0,
};

} // namespace

BRNR_MANAGEMENT_PORT::BRNR_MANAGEMENT_PORT()
    : Burner_Management(QStringLiteral("BRNR_MANAGEMENT_PORT"),
                        QStringLiteral("BURNER MANAGEMENT PORT"), Port_Numbers)
{}

void BRNR_MANAGEMENT_PORT::Build_Layout()
{
    Text(QStringLiteral("Title_label"), -1, QStringLiteral("FO BURNER MANAGEMENT PORT"), 2000, 150,
         12155, 480, 16, true, Qt::AlignCenter);

    Build_Lamp_Column("Permissive", 10, Permissive_Captions, "PURGE PERMISSIVES", 300, 900);
    Lamp_Shape(QStringLiteral("MOTV_Closed"), -1, 360, 6400, Red_Dark);
    Text(QStringLiteral("Label"), 900, QStringLiteral("Fuel Oil Trip Valve Closed"), 780, 6370,
         4100, 360);
    Build_Lamp_Column("B_trip", 7, Trip_Captions, "CAUSE OF BOILER TRIP", 5500, 900);
    Build_Lamp_Column("Logic_alarm", 5, Alarm_Captions, "LOGIC ALARMS", 5500, 4650);

    // Boiler firing: START, held for 5 seconds; emergency trip.
    const double x3 = 10700;
    Heading(QStringLiteral("BOILER FIRING"), x3, 900, 2500, 360, 10, Qt::AlignCenter);
    // The inner rectangle keeps a margin of 50 on each side: 450 - 400 at the left, and 1700 -
    // 1600 = 2 * 50 in width.
    Add_Start_Area({x3 + 400, 1350, 1700, 900}, {x3 + 450, 1400, 1600, 800});
    Add_Message_Label(x3, 2300, 2500, 330);
    Heading(QStringLiteral("EMERGENCY TRIP"), x3 + 2700, 900, 2600, 360, 10, Qt::AlignCenter);
    Add_Trip_Area({x3 + 3400, 1300, 1100, 1100}, {x3 + 3500, 1600, 900, 500});

    // Firing mode, recirculation and the two burners.
    Heading(QStringLiteral("Manual"), x3, 2900, 2000, 330, Font, Qt::AlignCenter);
    Heading(QStringLiteral("Auto"), x3 + 2600, 2900, 2000, 330, Font, Qt::AlignCenter);
    Lamp_Label(QStringLiteral("Boiler_mode"), 1, QString(), x3, 3250, 2000);
    Lamp_Label(QStringLiteral("Boiler_mode"), 3, QString(), x3 + 2600, 3250, 2000);
    Heading(QStringLiteral("FO RECIRCULATION V/V"), x3, 3900, 4600, 330, 10, Qt::AlignCenter);
    Lamp_Label(QStringLiteral("FO_recirc_label"), 0, QStringLiteral("     CLOSE"), x3, 4300, 2000);
    Lamp_Label(QStringLiteral("FO_recirc_label"), 1, QStringLiteral("       OPEN"), x3 + 2600,
               4300, 2000);
    const char *const starts[2] = {"          START", "          START "};
    for (int b = 1; b <= 2; ++b) {
        // Burner 1 starts at 5000 and burner 2 at 6900, so their lamps stand at 5400 and 7300 and
        // their gauges at 5880 and 7780.
        const double y = 5000 + (b - 1) * 1900;
        const QString name = QStringLiteral("Burner%1_label").arg(b);
        Heading(QStringLiteral("FO BURNER %1").arg(b), x3, y, 4600, 330, 10, Qt::AlignCenter);
        Lamp_Label(name, 0, QStringLiteral("       STOP"), x3, y + 400, 2000);
        Lamp_Label(name, 1, QString::fromLatin1(starts[b - 1]), x3 + 2600, y + 400, 2000);
        Add_Scanner_Gauges(b, x3, y + 880, 2000, 700, 2600);
    }

    // Oxygen and smoke.
    Add_Edge_Gauge(true, 900, 7200, 1800, 3700, 11000);
    Add_Edge_Gauge(false, 3300, 7200, 1800, 3700, 11000);
}
