#include "IO.h"

#include "ConsoleImages.h"
#include "ExerciseLog.h"
#include "Housekeeping.h"
#include "IOBlockMap.h"
#include "IoDriver.h"
#include "MessageBox.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

void IO_QTimer::Disable()
{
    if (m_timer)
        m_timer->stop();
}

namespace {

// Cards whose stop has been told (element 0 unused), the card that stopped
// first, and whether the line of what the stop means for both consoles has
// been told.
bool Stop_Told[3] = {};
int16_t First_Stopped_Card = 0;
bool Remedy_Told = false;
// Stop lines told before the exercise log opened (a card that failed at
// start-up), for the log once it is open.
QStringList Untold_Stop_Lines;

// A failed driver call: the timer goes off first; the stop is told; then
// the box.
bool Failed(IO_Driving_Timer &timer, int16_t card, int16_t status)
{
    timer.Disable();
    Tell_Console_IO_Stopped(card, status);
    Show_IO_Error(status);
    return false;
}

// The image element of the first point of a block of the card's points; the
// driver refuses a card other than 1 or 2 before the base matters.
int Base_Of(int16_t card, IO_Points points, int16_t block)
{
    for (const IO_Block_Step &step : IO_Block_Map) {
        if (step.Card == card && step.Points == points)
            return step.Base(block);
    }
    return 0;
}

// One line of a stop, on standard error and in the exercise log (kept for
// the log while it is not open yet).
void Tell_Console_Line(const QString &line)
{
    qWarning().noquote() << line;
    if (Log_File_Open == 255)
        Write_Log_Line(line, Log_Console_Note);
    else
        Untold_Stop_Lines << line;
}

} // namespace

void Tell_Console_Card_Stopped(int16_t card, int16_t status)
{
    Console_IO_Stopped |= card == 1 || card == 2 ? card : 3;
    if (card < 1 || card > 2 || Stop_Told[card])
        return;
    Stop_Told[card] = true;
    if (First_Stopped_Card == 0)
        First_Stopped_Card = card;
    Tell_Console_Line(Console_IO_Stopped_Text(card, status));
}

void Tell_Console_IO_Remedy()
{
    if (First_Stopped_Card == 0 || Remedy_Told)
        return;
    Remedy_Told = true;
    const int16_t other = First_Stopped_Card == 1 ? 2 : 1;
    Tell_Console_Line(Console_IO_Remedy_Text(First_Stopped_Card, Stop_Told[other]));
}

void Tell_Console_IO_Stopped(int16_t card, int16_t status)
{
    Tell_Console_Card_Stopped(card, status);
    Tell_Console_IO_Remedy();
}

void Log_Earlier_Console_Stops()
{
    if (Log_File_Open != 255)
        return;
    for (const QString &line : std::as_const(Untold_Stop_Lines))
        Write_Log_Line(line, Log_Console_Note);
    Untold_Stop_Lines.clear();
}

bool IO_Cycle(IO_Driving_Timer &timer)
{
    for (const IO_Block_Step &step : IO_Block_Map) {
        bool ok = false;
        switch (step.Points) {
        case IO_Points::Lamps:
            ok = Write_Lamp_Blocks(timer, step.Card, step.First_Block, step.Last_Block);
            break;
        case IO_Points::Meters:
            ok = Write_Meter_Blocks(timer, step.Card, step.First_Block, step.Last_Block);
            break;
        case IO_Points::Switches:
            ok = Read_Switch_Blocks(timer, step.Card, step.First_Block, step.Last_Block);
            break;
        case IO_Points::Pots:
            ok = Read_Pot_Blocks(timer, step.Card, step.First_Block, step.Last_Block);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool Write_Lamp_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last)
{
    for (int16_t block = first; block <= last; ++block) {
        int16_t &toggle = Lamp_Flash_Toggle[card == 2 ? 2 : 1];
        toggle = toggle == 0 ? -1 : 0;
        const int base = Base_Of(card, IO_Points::Lamps, block);
        uint8_t buffer[4] = {};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 8; ++i) {
                const int e = base + 16 * k + 2 * i;
                if (e >= 0 && e + 1 <= 4000 && Lamp_Lit(DO[e], DO[e + 1], toggle))
                    buffer[k] |= uint8_t(1u << i);
            }
        }
        if (!Write_Output_Block(buffer, timer, card, block, 4))
            return false;
    }
    return Refresh_Outputs(timer, card);
}

bool Write_Meter_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last)
{
    for (int16_t block = first; block <= last; ++block) {
        const int base = Base_Of(card, IO_Points::Meters, block);
        uint8_t buffer[8] = {};
        for (int j = 0; j < 4; ++j) {
            const uint8_t value = base + j >= 0 && base + j <= 500 ? AO[base + j] : 0;
            buffer[2 * j] = value;
            buffer[2 * j + 1] = Meter_Companion(value);
        }
        if (!Write_Output_Block(buffer, timer, card, block, 8))
            return false;
    }
    return Refresh_Outputs(timer, card);
}

bool Read_Switch_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last)
{
    for (int16_t block = first; block <= last; ++block) {
        uint8_t buffer[4] = {};
        if (!Read_Input_Block(buffer, timer, card, block, 4))
            return false;
        const int base = Base_Of(card, IO_Points::Switches, block);
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 8; ++i) {
                const int e = base + 8 * k + i;
                if (e >= 0 && e <= 4000)
                    DI[e] = (buffer[k] >> i) & 1 ? 255 : 0;
            }
        }
    }
    return true;
}

bool Read_Pot_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last)
{
    for (int16_t block = first; block <= last; ++block) {
        uint8_t buffer[8] = {};
        if (!Read_Input_Block(buffer, timer, card, block, 8))
            return false;
        const int base = Base_Of(card, IO_Points::Pots, block);
        for (int j = 0; j < 4; ++j) {
            if (base + j >= 0 && base + j <= 200)
                AI[base + j] = buffer[2 * j];
        }
    }
    return true;
}

bool Write_Output_Block(const uint8_t *buffer, IO_Driving_Timer &timer, int16_t card,
                        int16_t block, int16_t count)
{
    int16_t status = 0;
    if (!IO_Driver().IO_WriteQByte(card, block, 0, count, buffer, status))
        return Failed(timer, card, status);
    return true;
}

bool Refresh_Outputs(IO_Driving_Timer &timer, int16_t card)
{
    int16_t status = 0;
    if (!IO_Driver().IO_RefreshOutput(card, status))
        return Failed(timer, card, status);
    return true;
}

bool Read_Input_Block(uint8_t *buffer, IO_Driving_Timer &timer, int16_t card, int16_t block,
                      int16_t count)
{
    int16_t status = 0;
    if (!IO_Driver().IO_RefreshInput(card, status))
        return Failed(timer, card, status);
    if (!IO_Driver().IO_ReadIByte(card, block, 0, count, buffer, status))
        return Failed(timer, card, status);
    return true;
}

QString IO_Error_Text(int16_t status)
{
    switch (status) {
    case IO_Status_Parameters:
        return QStringLiteral("Function Paramaters Incorrect");
    case IO_Status_Address:
        return QStringLiteral("Invalid WinBloc Address");
    case IO_Status_Not_Initialised:
        // A card is opened only at the station's start, from its address in
        // Steam.ini (there is no card software to run): what that takes.
        return QStringLiteral("Applicom dialogue Software Not Resident in Memory\r\n"
                              "Please check the card's address in Steam.ini and its server, "
                              "then restart the station");
    case IO_Status_Card_Number:
        return QStringLiteral("Invalid Profi Card Number");
    case IO_Status_Inaccessible:
        return QStringLiteral("Applicom Driver Inacessable");
    default:
        return QString();
    }
}

QString Console_Card_Name(int16_t card)
{
    const QString name = card == 1   ? QStringLiteral(" (MECD)")
                         : card == 2 ? QStringLiteral(" (Electrical)")
                                     : QString();
    return QStringLiteral("card %1%2").arg(card).arg(name);
}

QString Console_IO_Stopped_Text(int16_t card, int16_t status)
{
    return QStringLiteral("Console I/O stopped: %1 at %2: %3")
        .arg(Console_Card_Name(card), IO_Driver().Card_Address(card),
             IO_Driver().Failure_Cause(card, status));
}

QString Console_IO_Remedy_Text(int16_t card, bool otherFailed)
{
    // One card's failure ends the exchange of both (the driving timer stops,
    // or the cycle never starts), and nothing starts it again.
    return QStringLiteral("Console I/O: %1 %2; only a restart of the station brings both "
                          "consoles back")
        .arg(Console_Card_Name(card == 1 ? 2 : 1),
             otherFailed ? QStringLiteral("failed too") : QStringLiteral("is off too"));
}

void Show_IO_Error(int16_t status)
{
    MsgBox(IO_Error_Text(status), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
}

void Reset_IO_State()
{
    Lamp_Flash_Toggle[1] = 0;
    Lamp_Flash_Toggle[2] = 0;
    Stop_Told[1] = Stop_Told[2] = false;
    First_Stopped_Card = 0;
    Remedy_Told = false;
    Untold_Stop_Lines.clear();
}
