#pragma once
// The three station files and the two command-line switches.
//
//   Steam.ini      five fields: drive letter, consoles fitted, force SI units,
//                  names required, pressures in MPa; then, optional, the
//                  addresses of console cards 1 and 2
//   PC_config.ini  one field: the PC name, ending in the station number
//   TCPIP_15.INI   sixteen fields: host address, then stations 1..15, each an
//                  address in its first 15 characters and "yes" when present
//
// Each read fills the station state (StationState.h). A file that cannot be
// read to its last needed field, or holds a value that does not parse or is
// out of its range, shows the "Initialization Error" box naming the file's
// real path (and the line at fault) and the read returns false; the caller
// then ends the program with exit code 2 (nothing here exits).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// ---- Field rules (pure) ----------------------------------------------------------

// Field 1 of Steam.ini: "u" when empty; otherwise the first character after the
// first colon (the whole field when it has none); a blank when nothing follows.
QString Drive_Letter_From_Field(const QString &field);

// Fields 6 and 7 of Steam.ini ("Console card 1 (MECD): 192.168.1.21:502"):
// the text after the first colon, trimmed, is host[:port], split at its last
// colon; port 502 when it has none. False (no card) when no host is left or
// the port is not a number from 1 to 65535; in the second case, with a host
// given, why says so (the line is then in error).
bool Card_Address_From_Field(const QString &field, QString *host, uint16_t *port,
                             QString *why = nullptr);

// Whether the two console cards' host names name one machine, for the check
// that the cards are two servers. The network installs the one that looks
// the names up (Install_Host_Lookup); until then, the names are compared
// as written, letter case aside.
using Host_Comparison = std::function<bool(const QString &a, const QString &b)>;
Host_Comparison &Card_Host_Comparison();

// The station number from the PC name: "PC" and two digits 00 to 15 (PC07 ->
// 7; the letters in either case). Any other name ("PCx5", "PC1x", "PC1e",
// "PC 7", "PC16") names no station: nothing.
bool Station_Number_From_Name(const QString &name, int16_t *number);

// An address field of TCPIP_15.INI: its first 15 characters, blanks trimmed.
QString Address_From_Field(const QString &field);

// ---- Command line (pure) ------------------------------------------------------------

// The command line as the switches are looked for in it: the station arguments
// joined by blanks and upper-cased.
QString Upper_Command_Line(const QStringList &stationArguments);
// A switch counts when its text occurs anywhere in the upper-cased command line.
bool Has_Switch(const QString &upperCommandLine, const QString &upperSwitch);

struct Station_Role {
    int16_t Networked = 0;
    int16_t Host_PC = 0;
    int16_t Instructor_PC = 0;
    bool Class_And_Course_Shown = false;
};
Station_Role Decide_Station_Role(const QString &upperCommandLine, int16_t pcNumber);

struct Edition {
    int16_t LNG_Enabled = 0;
    int16_t No_LNG = 0;
    uint8_t No_LNG_Byte = 0;
    uint8_t Air_Ejector_Option = 0;
    bool Ship_Shown = false;
};
Edition Decide_Edition(const QString &upperCommandLine);

struct Screen_Split {
    int16_t Dual_Screen = 0;
    int16_t Screen_Divisor = 2;
};
// More than 1280 pixels of desktop is two screens; exactly 1280 is one.
Screen_Split Screens_From_Desktop_Width(int pixels);

// ---- Reads (fill the station state; false after the error box) ------------------

bool read_STEAM_INI_file();
// Also sets Dual_Screen and Screen_Divisor from the desktop's width in pixels.
bool read_PC_config_INI_file(int desktopWidthPixels);
bool read_TCPIP_INI_file();

// The text of the error box of each file, as shown to the user: the file's
// real path, the line at fault when one is known (line > 0) and why, when
// the reader can say.
QString Station_File_Error_Text(const QString &fileName, int line = 0,
                                const QString &why = QString());

// ---- Checks of the values read (pure) --------------------------------------------
// Every value must be what its field can mean, or the file is in error:
//   a "yes" field's answer (after its label's colon) is empty or says yes or no;
//   the drive letter is a letter;
//   an address is an IP address or a host name (a station left out may have
//   none), and what follows its 15 characters is empty or says yes or no;
//   the PC name is "PC" and a station number 00 to 15;
//   no file holds control characters (random bytes are no text).
bool Yes_No_Field_Is_Sound(const QString &field);
bool Drive_Letter_Is_Sound(const QString &letter);
bool Address_Is_Sound(const QString &address);
bool Presence_Mark_Is_Sound(const QString &field);
