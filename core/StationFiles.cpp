#include "StationFiles.h"

#include "MessageBox.h"
#include "Paths.h"
#include "StationState.h"
#include "VB.h"

#include <QDir>

#include <optional>

namespace {

const char *const kSecondLine = "You must ensure this file is correct before proceeding";
const char *const kTitle = "Initialization Error";

bool failed(const QString &fileName)
{
    MsgBox(Station_File_Error_Text(fileName), MsgButtons::OK, MsgIcon::Critical, kTitle);
    return false;
}

std::optional<Field_Reader> openFields(const QString &fileName)
{
    const auto text = Read_Latin1_File(Paths::Station_File(fileName));
    if (!text)
        return std::nullopt;
    return Field_Reader(*text);
}

} // namespace

QString Station_File_Error_Text(const QString &fileName)
{
    if (fileName.compare("TCPIP_15.INI", Qt::CaseInsensitive) == 0)
        return QStringLiteral("There was an error reading the from the TCPIP.INI file\n")
               + kSecondLine;
    return "There was an error reading "
           + QDir::toNativeSeparators(Paths::Station_File(fileName)) + "\n" + kSecondLine;
}

QString Drive_Letter_From_Field(const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("u");
    const qsizetype colon = field.indexOf(':');
    const QString rest = colon < 0 ? field : field.mid(colon + 1);
    return rest.isEmpty() ? QStringLiteral(" ") : rest.left(1);
}

bool Card_Address_From_Field(const QString &field, QString *host, uint16_t *port)
{
    const qsizetype colon = field.indexOf(':');
    if (colon < 0)
        return false;
    const QString address = field.mid(colon + 1).trimmed();
    const qsizetype last = address.lastIndexOf(':');
    QString name = address;
    uint16_t number = 502;
    if (last >= 0) {
        name = address.left(last).trimmed();
        bool ok = false;
        const uint port = address.mid(last + 1).trimmed().toUInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return false;
        number = uint16_t(port);
    }
    if (name.isEmpty())
        return false;
    *host = name;
    *port = number;
    return true;
}

bool Station_Number_From_Name(const QString &name, int16_t *number)
{
    if (name.size() < 2)
        return false;
    bool ok = true;
    const int16_t n = CInt(Val(name.right(2)), &ok);
    if (!ok)
        return false;
    *number = n;
    return true;
}

QString Address_From_Field(const QString &field) { return Trim(field.left(15)); }

QString Upper_Command_Line(const QStringList &stationArguments)
{
    return stationArguments.join(' ').toUpper();
}

bool Has_Switch(const QString &upperCommandLine, const QString &upperSwitch)
{
    return upperCommandLine.contains(upperSwitch);
}

Station_Role Decide_Station_Role(const QString &upperCommandLine, int16_t pcNumber)
{
    Station_Role r;
    if (Has_Switch(upperCommandLine, "/NETWORKED")) {
        r.Networked = VB_True;
        r.Host_PC = VB_Flag(pcNumber == 0);
    } else {
        r.Networked = VB_False;
        r.Host_PC = VB_True; // a stand-alone PC is its own host and instructor
    }
    r.Instructor_PC = r.Host_PC;
    r.Class_And_Course_Shown = Is_Set(r.Host_PC);
    return r;
}

Edition Decide_Edition(const QString &upperCommandLine)
{
    Edition e;
    const bool steamOnly = Has_Switch(upperCommandLine, "/NOLNG");
    e.LNG_Enabled = VB_Flag(!steamOnly);
    e.No_LNG = VB_Flag(steamOnly);
    e.No_LNG_Byte = Low_Byte(e.No_LNG);
    e.Air_Ejector_Option = Byte_Flag(steamOnly);
    e.Ship_Shown = !steamOnly;
    return e;
}

Screen_Split Screens_From_Desktop_Width(int pixels)
{
    if (pixels > 1280)
        return {VB_True, 4};
    return {VB_False, 2};
}

bool read_STEAM_INI_file()
{
    const QString name = QStringLiteral("Steam.ini");
    auto fields = openFields(name);
    if (!fields)
        return failed(name);
    const auto drive = fields->Next();
    if (!drive)
        return failed(name);
    Mapped_Drive_Letter = Drive_Letter_From_Field(*drive);

    const auto hardware = fields->Next();
    if (!hardware)
        return failed(name);
    const bool consoles = Contains_Yes(*hardware);
    No_Hardware_Byte = Byte_Flag(!consoles);
    Part_Task_Trainer = VB_Flag(!consoles);

    int16_t *const flags[] = {&Force_SI_Units, &Names_Required, &Pressure_In_MPa};
    for (int16_t *flag : flags) {
        const auto f = fields->Next();
        if (!f)
            return failed(name);
        *flag = VB_Flag(Contains_Yes(*f));
    }

    // The console cards' lines may be missing; a line without an address
    // names no card.
    for (int card = 1; card <= 2; ++card) {
        Console_Card_Host[card].clear();
        Console_Card_Port[card] = 502;
        const auto f = fields->Next();
        if (f)
            Card_Address_From_Field(*f, &Console_Card_Host[card], &Console_Card_Port[card]);
    }
    return true;
}

bool read_PC_config_INI_file(int desktopWidthPixels)
{
    const QString name = QStringLiteral("PC_config.ini");
    auto fields = openFields(name);
    if (!fields)
        return failed(name);
    const auto pcName = fields->Next();
    int16_t number = 0;
    if (!pcName || !Station_Number_From_Name(*pcName, &number))
        return failed(name);
    // Every table of the system has room for stations 0 to 15 only; a number
    // outside that range would index past them, so it is a faulty file too.
    if (number < 0 || number > Max_Station)
        return failed(name);
    This_PC_name = *pcName;
    This_PC_number = number;

    const Screen_Split s = Screens_From_Desktop_Width(desktopWidthPixels);
    Dual_Screen = s.Dual_Screen;
    Screen_Divisor = s.Screen_Divisor;
    return true;
}

bool read_TCPIP_INI_file()
{
    const QString name = QStringLiteral("TCPIP_15.INI");
    auto fields = openFields(name);
    if (!fields)
        return failed(name);
    const auto host = fields->Next();
    if (!host)
        return failed(name);
    Host_IP_Address = Address_From_Field(*host);
    for (int k = 1; k <= Max_Station; ++k) {
        const auto f = fields->Next();
        if (!f)
            return failed(name);
        Station_IP_Address[k] = Address_From_Field(*f);
        Station_Present[k] = VB_Flag(Contains_Yes(*f));
    }
    return true;
}
