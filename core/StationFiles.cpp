/*
 * Turns three small text files and the command line into the station's settings. Each read
 * function loads its file whole, refuses control characters, then takes the fields in a fixed
 * order from one Station_Fields cursor, checking and storing them as it goes. The first fault
 * shows the error box and ends the read with false; globals filled before it keep their new
 * values, so the caller must not carry on with them. The rules for single fields and switches
 * write no station state and can be called on their own.
 */
#include "StationFiles.h"

#include "MessageBox.h"
#include "Paths.h"
#include "StationState.h"
#include "VB.h"

#include <QDir>
#include <QRegularExpression>

#include <optional>

namespace {

const char *const kSecondLine = "You must ensure this file is correct before proceeding";
const char *const kTitle = "Initialization Error";

bool failed(const QString &fileName, int line = 0, const QString &why = QString())
{
    MsgBox(Station_File_Error_Text(fileName, line, why), MsgButtons::OK, MsgIcon::Critical,
           kTitle);
    return false;
}

// A station file's fields, and the line each was found on.
class Station_Fields
{
public:
    // m_text is copied before text is moved into the reader. Members are initialised in the order
    // they are declared, so m_text must stay declared ahead of m_reader.
    explicit Station_Fields(QString text) : m_text(text), m_reader(std::move(text)) {}
    std::optional<QString> Next()
    {
        const qsizetype at = m_reader.Position();
        m_line = int(m_text.left(at).count(QLatin1Char('\n'))) + 1;
        return m_reader.Next();
    }
    // The line of the field Next last returned.
    int Line() const { return m_line; }
    // The first line that holds a control character (a file of random bytes,
    // not of text), or 0.
    int Control_Character_Line() const
    {
        int line = 1;
        for (const QChar c : m_text) {
            const ushort u = c.unicode();
            // Tab, carriage return and line feed are allowed; other codes below 0x20 and those
            // from 0x7F to 0x9F are not. Latin-1 letters such as 0xE9 lie above that range and
            // pass.
            if (u == '\n')
                ++line;
            else if (u != '\r' && u != '\t' && (u < 0x20 || (u >= 0x7f && u < 0xa0)))
                return line;
        }
        return 0;
    }

private:
    QString m_text;
    Field_Reader m_reader;
    int m_line = 0;
};

// Nothing is returned when the file cannot be read, which keeps that case apart from an empty
// file, whose fields simply run out.
std::optional<Station_Fields> openFields(const QString &fileName)
{
    const auto text = Read_Latin1_File(Paths::Station_File(fileName));
    if (!text)
        return std::nullopt;
    return Station_Fields(*text);
}

// The answer of a "yes" field: the text after its label's colon, or the whole
// field; blanks trimmed.
QString Answer_Of(const QString &field)
{
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    return Trim(colon < 0 ? field : field.mid(colon + 1));
}

} // namespace

bool Yes_No_Field_Is_Sound(const QString &field)
{
    const QString answer = Answer_Of(field);
    // The words may stand anywhere in the answer, so "yes, both" passes and "maybe" is refused.
    return answer.isEmpty() || answer.contains(QLatin1String("yes"), Qt::CaseInsensitive)
           || answer.contains(QLatin1String("no"), Qt::CaseInsensitive);
}

bool Drive_Letter_Is_Sound(const QString &letter)
{
    // isLetter alone would let accented letters through; the bound of 128 leaves A to Z in either
    // case. The blank that Drive_Letter_From_Field gives for a missing letter fails here.
    return letter.size() == 1 && letter.at(0).unicode() < 128 && letter.at(0).isLetter();
}

bool Address_Is_Sound(const QString &address)
{
    if (address.isEmpty())
        return false;
    // Four numbers 0..255 joined by points.
    static const QRegularExpression ipv4(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    if (const auto m = ipv4.match(address); m.hasMatch()) {
        for (int i = 1; i <= 4; ++i) {
            if (m.captured(i).toInt() > 255)
                return false;
        }
        return true;
    }
    // An IPv6 address, short enough for the field (such as ::1 or fe80::1).
    static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:]*:[0-9A-Fa-f:]*:[0-9A-Fa-f:]*$"));
    // "::" stands for a run of zero groups and may occur once only. count() includes overlapping
    // matches, so ":::" counts as two and is refused.
    if (ipv6.match(address).hasMatch())
        return address.count(QStringLiteral("::")) <= 1;
    // A host name: labels of letters, digits and hyphens, joined by points.
    static const QRegularExpression name(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // All digits and points is a broken numeric address, not a name.
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    // 10.0.0 fits the host name pattern but consists of digits and points alone, so the second
    // test refuses it.
    return name.match(address).hasMatch() && !numeric.match(address).hasMatch();
}

bool Presence_Mark_Is_Sound(const QString &field)
{
    const QString rest = Trim(field.mid(15));
    return rest.isEmpty() || rest.contains(QLatin1String("yes"), Qt::CaseInsensitive)
           || rest.contains(QLatin1String("no"), Qt::CaseInsensitive);
}

QString Station_File_Error_Text(const QString &fileName, int line, const QString &why)
{
    const QString path = QDir::toNativeSeparators(Paths::Station_File(fileName));
    QString where = line > 0 ? QStringLiteral(", line %1").arg(line) : QString();
    if (!why.isEmpty())
        where += ": " + why;
    if (fileName.compare("TCPIP_15.INI", Qt::CaseInsensitive) == 0)
        return QStringLiteral("There was an error reading the from the TCPIP.INI file: ") + path
               + where + "\n" + kSecondLine;
    return "There was an error reading " + path + where + "\n" + kSecondLine;
}

QString Drive_Letter_From_Field(const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("u");
    const qsizetype colon = field.indexOf(':');
    // The character straight after the colon is taken without trimming: "Drive:U" gives "U",
    // "Drive: U" gives a blank.
    const QString rest = colon < 0 ? field : field.mid(colon + 1);
    return rest.isEmpty() ? QStringLiteral(" ") : rest.left(1);
}

// There are three outcomes: true with host and port written; false with why untouched, meaning no
// card; false with why filled, meaning a faulty line. On false, host and port keep what the caller
// put there.
bool Card_Address_From_Field(const QString &field, QString *host, uint16_t *port, QString *why)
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
        const QString given = address.mid(last + 1).trimmed();
        bool ok = false;
        const uint port = given.toUInt(&ok);
        // Parsed as a wider number first, so that 70000 is seen to be out of range instead of
        // being cut to 16 bits.
        if (!ok || port < 1 || port > 65535) {
            if (why && !name.isEmpty())
                *why = given.isEmpty()
                           ? QStringLiteral("no port after the last colon")
                           : QStringLiteral("port %1 is not a number from 1 to 65535").arg(given);
            return false;
        }
        number = uint16_t(port);
    }
    if (name.isEmpty())
        return false;
    *host = name;
    *port = number;
    return true;
}

Host_Comparison &Card_Host_Comparison()
{
    // An empty std::function until one is assigned through the returned reference;
    // read_STEAM_INI_file tests for that before calling it.
    static Host_Comparison compare;
    return compare;
}

bool Station_Number_From_Name(const QString &name, int16_t *number)
{
    // Read as a number, the last two characters would make "PCx5" station 0,
    // the host, and "PC1e" or "PC 7" stations 1 and 7.
    static const QRegularExpression station(QStringLiteral("^[Pp][Cc](0[0-9]|1[0-5])$"));
    // Blanks around the name do not matter, and number is written only on a match.
    const QRegularExpressionMatch m = station.match(Trim(name));
    if (!m.hasMatch())
        return false;
    *number = int16_t(m.captured(1).toInt());
    return true;
}

QString Address_From_Field(const QString &field) { return Trim(field.left(15)); }

QString Upper_Command_Line(const QStringList &stationArguments)
{
    return stationArguments.join(' ').toUpper();
}

bool Has_Switch(const QString &upperCommandLine, const QString &upperSwitch)
{
    // The comparison minds letter case, so both texts must already be upper case.
    return upperCommandLine.contains(upperSwitch);
}

Station_Role Decide_Station_Role(const QString &upperCommandLine, int16_t pcNumber)
{
    Station_Role r;
    // The PC number counts only with the switch: networked station 0 is host and instructor,
    // networked station 5 is neither, and station 5 without the switch is both.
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
    // The one switch sets every field: with /NOLNG, LNG_Enabled is 0, No_LNG -1, both bytes 255
    // and the ship hidden; without it, -1, 0, 0, 0 and the ship shown.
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
    // Done before the first field is taken, so random bytes are reported as such and not misread
    // as settings.
    if (const int line = fields->Control_Character_Line())
        return failed(name, line);
    const auto drive = fields->Next();
    if (!drive)
        return failed(name);
    Mapped_Drive_Letter = Drive_Letter_From_Field(*drive);
    if (!Drive_Letter_Is_Sound(Mapped_Drive_Letter))
        return failed(name, fields->Line());

    const auto hardware = fields->Next();
    if (!hardware)
        return failed(name);
    if (!Yes_No_Field_Is_Sound(*hardware))
        return failed(name, fields->Line());
    const bool consoles = Contains_Yes(*hardware);
    // One answer sets two flags that must agree: yes gives 0 and 0, no or an empty answer gives
    // 255 and -1.
    No_Hardware_Byte = Byte_Flag(!consoles);
    Part_Task_Trainer = VB_Flag(!consoles);

    // The order here is the order of the fields in the file; changing one without the other would
    // put answers into the wrong flags.
    int16_t *const flags[] = {&Force_SI_Units, &Names_Required, &Pressure_In_MPa};
    for (int16_t *flag : flags) {
        const auto f = fields->Next();
        if (!f)
            return failed(name);
        if (!Yes_No_Field_Is_Sound(*f))
            return failed(name, fields->Line());
        *flag = VB_Flag(Contains_Yes(*f));
    }

    // The console cards' lines may be missing; a line without an address
    // names no card. A port that is no port, or both cards at one address,
    // is an error of the line.
    for (int card = 1; card <= 2; ++card) {
        // Reset first, so a missing line or a second read in the same process does not leave an
        // earlier card in place.
        Console_Card_Host[card].clear();
        Console_Card_Port[card] = 502;
        const auto f = fields->Next();
        QString why;
        if (f && !Card_Address_From_Field(*f, &Console_Card_Host[card], &Console_Card_Port[card],
                                          &why)
            && !why.isEmpty())
            return failed(name, fields->Line(), why);
    }
    // One server under two names ("localhost", "127.0.0.1") is one address.
    if (!Console_Card_Host[1].isEmpty() && !Console_Card_Host[2].isEmpty()
        && Console_Card_Port[1] == Console_Card_Port[2]
        && (Card_Host_Comparison()
                ? Card_Host_Comparison()(Console_Card_Host[1], Console_Card_Host[2])
                : Console_Card_Host[1].compare(Console_Card_Host[2], Qt::CaseInsensitive) == 0))
        return failed(
            name, fields->Line(),
            Console_Card_Host[1].compare(Console_Card_Host[2], Qt::CaseInsensitive) == 0
                ? QStringLiteral("console card 2 has card 1's address %1:%2")
                      .arg(Console_Card_Host[1])
                      .arg(Console_Card_Port[1])
                : QStringLiteral("console card 2 at %1:%3 has card 1's address %2:%3")
                      .arg(Console_Card_Host[2], Console_Card_Host[1])
                      .arg(Console_Card_Port[1]));
    return true;
}

bool read_PC_config_INI_file(int desktopWidthPixels)
{
    const QString name = QStringLiteral("PC_config.ini");
    auto fields = openFields(name);
    if (!fields)
        return failed(name);
    if (const int line = fields->Control_Character_Line())
        return failed(name, line);
    const auto pcName = fields->Next();
    int16_t number = 0;
    // Every table of the system has room for stations 0 to 15 only; any other
    // name is a faulty file, named with its line.
    if (!pcName)
        return failed(name);
    if (!Station_Number_From_Name(*pcName, &number))
        return failed(name, fields->Line());
    // Kept as the field gave it; only the number comes from the trimmed name.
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
    if (const int line = fields->Control_Character_Line())
        return failed(name, line);
    const auto host = fields->Next();
    if (!host)
        return failed(name);
    // The host address is compulsory, unlike a station's, and the text behind its 15 characters is
    // not checked.
    Host_IP_Address = Address_From_Field(*host);
    if (!Address_Is_Sound(Host_IP_Address))
        return failed(name, fields->Line());
    // All fifteen station fields must be there, even for stations left out; a file that ends early
    // fails.
    for (int k = 1; k <= Max_Station; ++k) {
        const auto f = fields->Next();
        if (!f)
            return failed(name);
        Station_IP_Address[k] = Address_From_Field(*f);
        Station_Present[k] = VB_Flag(Contains_Yes(*f));
        // A station that takes part needs an address the host can reach; one
        // left out may have none.
        const bool addressSound = Address_Is_Sound(Station_IP_Address[k])
                                  || (!Station_Present[k] && Station_IP_Address[k].isEmpty());
        if (!addressSound || !Presence_Mark_Is_Sound(*f))
            return failed(name, fields->Line());
    }
    return true;
}
