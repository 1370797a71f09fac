/*
 * Puts the station's globals back to their starting values and tells whether the console cards are
 * to be driven. The values repeat the initialisers in the header, so a default changed there must
 * be changed here too.
 */
#include "StationState.h"

void Reset_Station_State()
{
    This_PC_number = 0;
    This_PC_name.clear();
    Networked = 0;
    Host_PC = 0;
    Instructor_PC = 0;
    Control_PC_Number = 0;
    LNG_Enabled = 0;
    No_LNG = 0;
    No_LNG_Byte = 0;
    Model_Spare_Byte = 0;
    Air_Ejector_Option = 0;
    // Goes with No_Hardware_Byte 255 below: no consoles until Steam.ini says otherwise.
    Part_Task_Trainer = -1;
    Dual_Screen = 0;
    Screen_Divisor = 2;
    Language_Letter = QStringLiteral("E");
    Mapped_Drive_Letter = QStringLiteral("u");
    No_Hardware_Byte = 255;
    Force_SI_Units = 0;
    Names_Required = 0;
    Pressure_In_MPa = 0;
    Console_Card_Host.fill(QString());
    Console_Card_Port = {0, 502, 502};
    Host_IP_Address.clear();
    Station_IP_Address.fill(QString());
    Station_Present.fill(0);
    Medium_Speed = 0;
    Split_Mode = 0;
    Instructor_Name.clear();
    Class_Name.clear();
    Course_Title.clear();
    Log_User_Name.clear();
}

bool Consoles_In_Use()
{
    return No_Hardware_Byte == 0
           && (!Console_Card_Host[1].isEmpty() || !Console_Card_Host[2].isEmpty());
}
