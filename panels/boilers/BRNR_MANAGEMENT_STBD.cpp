/*
 * Sets up the flame-safeguard panel of the starboard boiler in four columns; Burner_Management
 * does the refresh and handles the inputs with the numbers in Stbd_Numbers. Unlike the port panel
 * it draws the trip valve as a symbol on a short pipe, and it gives its lamps in the permissive
 * column a row order of their own. Build_Layout works through the columns from left to right, and
 * the column constants carry the horizontal positions, so a column is moved by changing one
 * number.
 */
#include "BRNR_MANAGEMENT_STBD.h"

#include "Controls.h"
#include "TamskValveV1_2.h"
#include "VB.h"

namespace {

// By lamp: lamp 7 stands on the ninth row, lamp 8 on the eighth.
const char *const Permissive_Captions[10] = {
    "Main FO Trip V/V Closed",       "FO Recirc V/V Closed",       "All Burner Oil V/Vs Closed",
    "All Burner Air Registers Open", "Purge Air Flow Satisfactory", "Purge In Progress",
    "Purge Complete",                "Main FO Trip V/V Open",      "Water Level Satisfactory",
    "Permission To Light Burners",
};
// Indexed by lamp and giving its row, counted from 0: lamp 7 goes to row 8 and lamp 8 to row 7.
// Each row must occur exactly once, or two lamps would share a place and another row would stay
// empty.
const int Permissive_Rows[10] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9};

// The symbol number 17 must match the valve drawn in Build_Layout. The phase pointers refer to
// variables of this panel alone, so its burner lamps don't share a flash phase with the port
// panel.
const Burner_Management_Numbers Stbd_Numbers{
    130,                      // enable
    45, 25, 61, 19,           // trips, permissives, logic alarms, modes
    {84, 85, 86},             // Manual, BLR FRONT, Auto
    {{82, 83}, {80, 81}},     // burner 1 STOP START, burner 2 STOP START
    89, 90,                   // TRIP, START
    215, 217, 17,             // recirculation and trip valves, valve(17)
    {1, 3},                   // FO flames of starboard burners 1, 2
    {119, 120, 121, 122}, 137, 139,
    {49, 52},
    {&Stbd_Burner1_Phase, &Stbd_Burner2_Phase},
    2,
};

// With a width of 3600 the columns end at 3900, 7850, 11900 and 15850, which leaves gaps of 350,
// 450 and 350 between them.
constexpr double Col1 = 300, Col2 = 4250, Col3 = 8300, Col4 = 12250;
constexpr double Col_Width = 3600;
constexpr int32_t Yellow = RGB(255, 255, 0);

} // namespace

BRNR_MANAGEMENT_STBD::BRNR_MANAGEMENT_STBD()
    : Burner_Management(QStringLiteral("BRNR_MANAGEMENT_STBD"),
                        QStringLiteral("BURNER MANAGEMENT STBD"), Stbd_Numbers)
{}

void BRNR_MANAGEMENT_STBD::Build_Layout()
{
    QWidget *c = TamskStretch1;
    Text(QStringLiteral("Title_label"), -1, QStringLiteral("FO BURNER MANAGEMENT STBD"), 2000,
         150, 12155, 480, 16, true, Qt::AlignCenter);
    const Qt::Alignment centre = Qt::AlignCenter;

    // First column: the trip valve, the trip, the firing, its mode, the
    // recirculation.
    Lamp_Shape(QStringLiteral("MOTV_Closed"), -1, Col1 + 60, 1000, Red_Dark);
    Text(QStringLiteral("Label"), 900, QStringLiteral("Fuel Oil Trip Valve Closed"), Col1 + 480,
         970, 3200, 360);
    int pipe = 0;
    // The pipe runs from 700 to 3500, and the valve stands at its middle, 300 + 3600 / 2 = 2100.
    Drawing_Pipe(c, QStringLiteral("Pipe_line"), pipe, RGB(128, 64, 0), 3,
                 {Col1 + 400, 1750, Col1 + Col_Width - 400, 1750});
    Drawing_Valve(c, 17, Col1 + Col_Width / 2, 1750, false);

    Heading(QStringLiteral("EMERGENCY TRIP"), Col1, 2600, Col_Width, 360, 10, centre);
    Add_Trip_Area({Col1 + 1250, 3050, 1100, 1100}, {Col1 + 1350, 3350, 900, 500});

    Heading(QStringLiteral("BOILER FIRING"), Col1, 4750, Col_Width, 360, 10, centre);
    Add_Start_Area({Col1 + 950, 5200, 1700, 900}, {Col1 + 1000, 5250, 1600, 800});
    QLabel *message = Add_Message_Label(Col1 + 500, 6200, Col_Width - 1000, 330);
    Set_BackColor(message, Yellow);
    Set_ForeColor(message, RGB(0, 0, 0));

    Heading(QStringLiteral("BOILER FIRING MODE"), Col1, 7000, Col_Width, 360, 10, centre);
    const char *const modes[3] = {"Manual", "BLR FRONT", "Auto"};
    for (int k = 1; k <= 3; ++k) {
        // The three modes stand at 300, 1550 and 2800; the last ends at 2800 + 1100 = 3900, the
        // right edge of the column.
        const double x = Col1 + (k - 1) * 1250;
        QLabel *caption = Heading(QString::fromLatin1(modes[k - 1]), x, 7400, 1100, 330, Font,
                                  centre);
        // Lamp 2 is created as well and only hidden, so the indices 1 to 3 keep matching the three
        // mode numbers 84, 85 and 86.
        Push_Label *lamp = Lamp_Label(QStringLiteral("Boiler_mode"), k, QString(), x, 7750, 1100);
        // The boiler-front mode is not offered on this panel.
        caption->setVisible(k != 2);
        lamp->setVisible(k != 2);
    }

    Heading(QStringLiteral("FUEL OIL RECIRC"), Col1, 8700, Col_Width, 360, 10, centre);
    // The captions are centred by alignment here, where the port panel pads them with leading
    // spaces.
    Lamp_Label(QStringLiteral("FO_recirc_label"), 0, QStringLiteral("CLOSE"), Col1, 9100, 1600)
        ->setAlignment(centre);
    Lamp_Label(QStringLiteral("FO_recirc_label"), 1, QStringLiteral("OPEN"), Col1 + 2000, 9100,
               1600)
        ->setAlignment(centre);

    // Second column: trip causes over oxygen and smoke.
    Build_Lamp_Column("B_trip", 7, Trip_Captions, "CAUSE OF BOILER TRIP", Col2, 900, 3200);
    Add_Edge_Gauge(true, Col2 + 100, 5400, 1600, 5000, 10500);
    Add_Edge_Gauge(false, Col2 + 1950, 5400, 1600, 5000, 10500);

    // Third column: the purge permissives.
    Build_Lamp_Column("Permissive", 10, Permissive_Captions, "PURGE PERMISSIVES", Col3, 900,
                      3300, Permissive_Rows);

    // Fourth column: burner 2, burner 1, the logic alarms.
    for (int b = 2; b >= 1; --b) {
        // Burner 2 stands above burner 1: its heading is at 900, its gauges at 1320 and its lamps
        // at 2200. For burner 1 these are 3300, 3720 and 4600, which leaves the logic alarms free
        // to begin at 6000.
        const double y = b == 2 ? 900 : 3300;
        const QString name = QStringLiteral("Burner%1_label").arg(b);
        Heading(QStringLiteral("FO BURNER %1").arg(b), Col4, y, Col_Width, 360, 10, centre);
        Add_Scanner_Gauges(b, Col4, y + 420, 1700, 700, 1900);
        Lamp_Label(name, 0, QStringLiteral("STOP"), Col4, y + 1300, 1700)->setAlignment(centre);
        Lamp_Label(name, 1, QStringLiteral("START"), Col4 + 1900, y + 1300, 1700)
            ->setAlignment(centre);
    }
    Build_Lamp_Column("Logic_alarm", 5, Alarm_Captions, "LOGIC ALARMS", Col4, 6000, 3200);
}
