#pragma once
// The alarm table's own state: the 450 alarm text lines, the list of standing
// alarms (newest first) with the time each entered, and the overlays of the
// electrical and gas-trip alarms. The condition and status arrays themselves
// (alarm, alarm_FLASH, alarm_STEADY, alarm_CRITICAL, elec_alarm ...) are the
// plant arrays that the model cycle fills.
#include <QString>
#include <cstdint>
#include <vector>

constexpr int Alarm_Count = 450;
constexpr int Alarm_Text_Length = 46;
constexpr int Alarm_List_Length = 451;

inline QString Alarm_Text[Alarm_Count + 1];              // 1..450, 46 characters each
inline int16_t Alarm_List[Alarm_List_Length + 1] = {};   // 1..451, 0 an empty slot
inline QString Alarm_List_Time[Alarm_List_Length + 1];   // 1..451
inline int16_t alarm_STANDING[Alarm_Count + 1] = {};
inline int16_t alarm_IN_LIST[Alarm_Count + 1] = {};      // 0..450
inline int16_t Reset_Alarms = 0;                         // -1: empty the list at the next scan

// Gas-trip group: entry k is alarm 419 + k (k = 1..31).
inline uint8_t gas_alarm[32] = {};
inline uint8_t gas_alarm_LAST[32] = {};
inline uint8_t gas_alarm_FLASH[32] = {};
inline uint8_t gas_alarm_STEADY[32] = {};

// Reads the alarm text file into Alarm_Text; a missing or unreadable file
// shows a "File Error" message and the texts read so far stay.
void Read_Alarm_Text_File();

// One scan of the standing alarms: reset request, electrical and gas-trip
// overlays, standing state, insertion of new alarms at the top of the list
// and removal of those no longer standing.
void Update_Active_Alarm_List();

// The alarm numbers that the last scan put into the list, in the order they
// went in (the last one is at the top).
const std::vector<int16_t> &Newly_Listed_Alarms();

// The description of alarm n: its text line from the tenth character on.
QString Alarm_Description(int16_t n);

// The alarm window's ACCEPT for the gas trips this station latches itself:
// every unaccepted latch of entries 1..30 becomes accepted.
void Accept_Gas_Trip_Alarms();

// Columns 6-9 of alarm n's text line: the unit its limits are held in ("psi ",
// "degF", "inHg", "in  ", "%   "), four blanks when the alarm shows no limit.
QString Alarm_Unit_Field(int16_t n);

// The limit an alarm window shows: the high limit with ">" while it is below
// 999.999, otherwise the low limit with "<".
struct Shown_Limit {
    QChar sign;
    float limit = 0;
};
Shown_Limit Alarm_Shown_Limit(int16_t n);

// A limit converted for showing, with the unit text that goes after it.
// In SI display the unit field alone decides (a "psi" in a description
// converts nothing): "psi" gives "Mpa " (limit / 145) with pressFactor at most
// 0.5, "bar " (/ 14.5) up to 10, and stays psi above; "degF" gives "degC";
// "inHg" gives "mmHg" and "in" "mm " (x 25.4); anything else stays as it is.
// In imperial display the limit and the unit field are returned unchanged.
struct Display_Limit {
    float value = 0;
    QString unit;
};
Display_Limit Convert_Alarm_Limit(const QString &unitField, float limit, bool si,
                                  float pressFactor);

// Back to program start: texts blank, list empty, every flag and latch clear.
void Clear_Alarm_Table();

// Installs the alarm functions into the model cycle's hooks.
void Install_Alarm_Cycle_Hooks();
