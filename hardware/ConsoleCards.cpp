#include "ConsoleCards.h"

#include "DataBase.h"
#include "IO.h"
#include "Housekeeping.h"
#include "IoDriver.h"
#include "MessageBox.h"
#include "ModbusIoDriver.h"
#include "ModelLibrary.h"
#include "SimulatedIoDriver.h"
#include "StationState.h"
#include "VB.h"

#include <memory>

void Choose_IO_Driver()
{
    if (Consoles_In_Use()) {
        Set_IO_Driver(std::make_unique<ModbusIoDriver>(
            ModbusIoDriver::Address{Console_Card_Host[1], Console_Card_Port[1]},
            ModbusIoDriver::Address{Console_Card_Host[2], Console_Card_Port[2]}));
        return;
    }
    if (!dynamic_cast<SimulatedIoDriver *>(&IO_Driver()))
        Set_IO_Driver(std::make_unique<SimulatedIoDriver>());
}

void Start_IO_Cards()
{
    IO_Cards_OK = VB_False;
    if (Host_PC != 0 && Part_Task_Trainer == 0) {
        // A card that does not open stops console I/O as a failed cycle
        // does: its line (card, address, cause) and the status box's note,
        // then its box. What that means for the other console is said once
        // both have been tried: off too, or failed too.
        const auto open = [](int16_t card, const char *box) {
            int16_t status = 0;
            if (IO_Driver().IO_Init(card, status))
                return true;
            Tell_Console_Card_Stopped(card, status);
            MsgBox(QString::fromLatin1(box), MsgButtons::OK, MsgIcon::Critical,
                   QStringLiteral("Error"));
            return false;
        };
        const bool a = open(1, "IO Card A failed to initialise");
        const bool b = open(2, "IO Card B failed to initialise");
        Tell_Console_IO_Remedy();
        IO_Cards_OK = VB_Flag(a && b);
    }
    int16_t logical = 71;
    uint8_t value = 255;
    Model().set_STEAM_logicals(&logical, &value);
}

void Close_IO_Cards()
{
    if (Part_Task_Trainer == 0) {
        int16_t status = 0;
        IO_Driver().IO_Exit(1, status);
        IO_Driver().IO_Exit(2, status);
    }
    Empty_DataBase_Procedure();
}
