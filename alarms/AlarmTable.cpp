/*
 * Holds the alarm texts, keeps the list of standing alarms and prepares limits for showing. A scan
 * runs in a fixed order: the overlays copy electrical and gas-trip states into the shared alarm
 * arrays, Update_Standing derives alarm_STANDING from those, and Insert_New and Remove_Gone bring
 * Alarm_List into line with it. alarm_IN_LIST mirrors membership of the list, so the two must
 * change together.
 */
#include "AlarmTable.h"

#include "AlarmLog.h"
#include "LNGState.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// A high limit from here up means the alarm has none, and its low limit applies.
constexpr float No_High_Limit = 999.999f;

// Emptied at the start of each scan and filled by Insert_New, so it describes one scan only.
std::vector<int16_t> newlyListed;

const QString File_Error = QStringLiteral("File Error");

QString Alarm_Text_File_Path() {
    const QString name = English_Language != 0
                             ? QStringLiteral("E_Steam_LNG_AlarmText.txt")
                             : Language_Letter + QStringLiteral("_Steam_LNG_AlarmText.txt");
    return Paths::Install_File(QStringLiteral("Text\\") + name);
}

// The alarm number stands in columns 1-5 of an item; a blank unit field and a
// description that begins with a digit must not run into it.
void Take_Alarm_Item(const QString &item) {
    const double value = Val(item.left(5));
    if (!(value > 0))
        return;
    // The range is tested after rounding, because 0.4 passes the test above and then becomes 0.
    const int n = CInt(value);
    if (n < 1 || n > Alarm_Count || item.size() < 2)
        return;
    // Cutting or padding to the full length keeps the fixed columns valid for the unit and the
    // description. A later item with the same number replaces the earlier one.
    Alarm_Text[n] = item.left(Alarm_Text_Length).leftJustified(Alarm_Text_Length, u' ');
}

// The items of one line of the alarm text file. Leading blanks are skipped; an
// item in double quotes runs to its closing quote, and a comma after it starts
// the next item; an item without quotes runs to the end of the line, commas
// and all, so that the words after a comma stay in its description instead of
// being read as an alarm of their own.
QStringList Alarm_Text_Items(const QString &line) {
    QStringList items;
    qsizetype pos = 0;
    for (;;) {
        while (pos < line.size() && (line.at(pos) == u' ' || line.at(pos) == u'\t'))
            ++pos;
        if (pos >= line.size() || line.at(pos) != u'"') {
            // A blank line, or a comma at the end of a line, gives an empty item here, which
            // Take_Alarm_Item drops.
            items << line.mid(pos);
            return items;
        }
        const qsizetype close = line.indexOf(u'"', pos + 1);
        // With no closing quote the rest of the line is the item, without its opening quote.
        if (close < 0) {
            items << line.mid(pos + 1);
            return items;
        }
        items << line.mid(pos + 1, close - pos - 1);
        // Anything between the closing quote and the next comma is skipped.
        const qsizetype comma = line.indexOf(u',', close + 1);
        if (comma < 0)
            return items;
        pos = comma + 1;
    }
}

bool Flag(int16_t value) { return value != 0; }

void Overlay_Electrical() {
    // The 69 entries fill alarms 351 to 419, right below the gas-trip group that starts at 420.
    for (int k = 1; k <= 69; ++k) {
        alarm_[350 + k] = elec_alarm[k];
        alarm_FLASH[350 + k] = elec_alarm_FLASH[k];
        alarm_STEADY[350 + k] = elec_alarm_STEADY[k];
    }
}

// The LNG plant's Boolean behind each gas-trip entry; entries without a source
// never rise.
bool Gas_Trip_Source(int k) {
    if (k == 1)
        return Flag(FG_Trip);
    // The causes count from 1 within their own array: entry 2 reads cause 1 and entry 9 cause 8.
    // The later groups shift the same way, so entry 12 reads starboard cause 1 and entry 18 port
    // cause 1.
    if (k >= 2 && k <= 9)
        return Flag(FG_Trip_Cause[k - 1]);
    if (k == 11)
        return Flag(Boiler_Gas_Trip[1]);
    if (k >= 12 && k <= 15)
        return Flag(Stbd_Gas_Trip_Cause[k - 11]);
    if (k == 17)
        return Flag(Boiler_Gas_Trip[2]);
    if (k >= 18 && k <= 21)
        return Flag(Port_Gas_Trip_Cause[k - 17]);
    if (k == 22 || k == 23)
        return Flag(Gas_Vent_Alarm[k - 21]);
    if (k == 24 || k == 25)
        return Flag(Gas_Hood_Alarm[k - 23]);
    return false;
}

void Overlay_Gas_Trips() {
    for (int k = 1; k <= 31; ++k)
        gas_alarm[k] = Gas_Trip_Source(k) ? 255 : 0;
    for (int k = 1; k <= 30; ++k) {
        // A rising trip starts to flash and loses any earlier acceptance.
        if (gas_alarm[k] != 0 && gas_alarm_LAST[k] == 0) {
            gas_alarm_FLASH[k] = 255;
            gas_alarm_STEADY[k] = 0;
        }
        // Only an accepted trip clears when its condition goes. An unaccepted one keeps flashing
        // until Accept_Gas_Trip_Alarms makes it steady, and the next scan then clears it.
        if (gas_alarm[k] == 0 && gas_alarm_STEADY[k] != 0)
            gas_alarm_FLASH[k] = gas_alarm_STEADY[k] = 0;
        // This must follow the rise test, which needs the state of the previous scan.
        gas_alarm_LAST[k] = gas_alarm[k];
    }
    for (int k = 1; k <= 31; ++k) {
        alarm_[419 + k] = gas_alarm[k];
        // The latches hold 255 for set, while the shared arrays get -1.
        alarm_FLASH[419 + k] = gas_alarm_FLASH[k] != 0 ? -1 : 0;
        alarm_STEADY[419 + k] = gas_alarm_STEADY[k] != 0 ? -1 : 0;
    }
}

void Update_Standing() {
    for (int n = 1; n <= Alarm_Count; ++n) {
        // The scan neither sets nor clears the standing flag of these two.
        if (n == 69 || n == 70)
            continue;
        // An alarm begins to stand with its condition and stops only when the condition, the
        // flashing and the steady state are all gone. While just a latch remains, the flag keeps
        // its value.
        if (alarm_[n] != 0)
            alarm_STANDING[n] = -1;
        else if (alarm_FLASH[n] == 0 && alarm_STEADY[n] == 0)
            alarm_STANDING[n] = 0;
    }
}

void Insert_New() {
    for (int n = 1; n <= Alarm_Count; ++n) {
        if (alarm_STANDING[n] == 0 || alarm_IN_LIST[n] != 0)
            continue;
        // Shifting from the bottom up copies each entry before it is overwritten. An alarm is
        // listed once at most, so 450 alarms leave one of the 451 slots free and none is pushed
        // out.
        for (int p = Alarm_List_Length; p >= 2; --p) {
            Alarm_List[p] = Alarm_List[p - 1];
            Alarm_List_Time[p] = Alarm_List_Time[p - 1];
        }
        // Numbers are visited in rising order, so if 5 and 9 come in the same scan, 9 ends above
        // 5.
        Alarm_List[1] = int16_t(n);
        Alarm_List_Time[1] = Current_Time_Text;
        alarm_IN_LIST[n] = -1;
        newlyListed.push_back(int16_t(n));
    }
}

void Remove_Gone() {
    for (int n = 1; n <= Alarm_Count; ++n) {
        if (alarm_IN_LIST[n] == 0 || alarm_STANDING[n] != 0)
            continue;
        for (int p = 1; p <= Alarm_List_Length; ++p) {
            if (Alarm_List[p] != n)
                continue;
            // Closes the gap and keeps the order: 9, 5, 3 without 5 becomes 9, 3.
            for (int q = p; q < Alarm_List_Length; ++q) {
                Alarm_List[q] = Alarm_List[q + 1];
                Alarm_List_Time[q] = Alarm_List_Time[q + 1];
            }
        }
        // The shift never writes the last slot, so it is emptied here.
        Alarm_List[Alarm_List_Length] = 0;
        alarm_IN_LIST[n] = 0;
        // Its next entry is a new occurrence, which the alarm log records
        // again even when the log never saw this one clear.
        alarm_LOGGED[n] = 0;
    }
}

} // namespace

void Read_Alarm_Text_File() {
    const QString path = Alarm_Text_File_Path();
    const std::optional<QString> text = Read_Latin1_File(path);
    if (!text) {
        MsgBox(QStringLiteral("The file E_Steam_LNG_AlarmText.txt is missing or corrupt"),
               MsgButtons::OK, MsgIcon::None, File_Error);
        return;
    }
    for (const QString &line : Split_Lines(*text)) {
        for (const QString &item : Alarm_Text_Items(line))
            Take_Alarm_Item(item);
    }
}

void Update_Active_Alarm_List() {
    newlyListed.clear();
    // The standing flags survive a reset, so alarms that still stand return in this same scan,
    // with the current time and the highest number on top. Their logged marks stay as well.
    if (Reset_Alarms != 0) {
        for (int n = 1; n <= Alarm_Count; ++n) {
            Alarm_List[n] = 0;
            alarm_IN_LIST[n] = 0;
            Alarm_List_Time[n] = QStringLiteral("00 00 00");
        }
        Reset_Alarms = 0;
    }
    Overlay_Electrical();
    Overlay_Gas_Trips();
    Update_Standing();
    Insert_New();
    Remove_Gone();
}

const std::vector<int16_t> &Newly_Listed_Alarms() { return newlyListed; }

QString Alarm_Description(int16_t n) {
    if (n < 1 || n > Alarm_Count)
        return QString();
    // A text not yet read is empty and gives an empty description.
    return Alarm_Text[n].mid(9);
}

// Changes the gas latches only; alarm_FLASH and alarm_STEADY follow at the next scan's overlay.
void Accept_Gas_Trip_Alarms() {
    for (int k = 1; k <= 30; ++k) {
        if (gas_alarm_FLASH[k] != 0) {
            gas_alarm_FLASH[k] = 0;
            gas_alarm_STEADY[k] = 255;
        }
    }
}

QString Alarm_Unit_Field(int16_t n) {
    if (n < 1 || n > Alarm_Count)
        return QString(4, u' ');
    return Alarm_Text[n].mid(5, 4).leftJustified(4, u' ');
}

Shown_Limit Alarm_Shown_Limit(int16_t n) {
    if (n < 1 || n > Alarm_Count)
        return {u'<', 0};
    const float high = alarm_HILO(1, n);
    // A high limit of 120 is shown as ">" with 120; one of exactly 999.999 already gives way to
    // the low limit.
    if (high < No_High_Limit)
        return {u'>', high};
    return {u'<', alarm_HILO(2, n)};
}

Display_Limit Convert_Alarm_Limit(const QString &unitField, float limit, bool si,
                                  float pressFactor) {
    if (!si)
        return {limit, unitField};
    if (unitField.contains(QLatin1String("psi"), Qt::CaseInsensitive)) {
        if (pressFactor <= 0.5f)
            return {limit / 145.0f, QStringLiteral("Mpa ")};
        if (pressFactor <= 10.0f)
            return {limit / 14.5f, QStringLiteral("bar ")};
        return {limit, unitField};
    }
    if (unitField.contains(QLatin1String("degF"), Qt::CaseInsensitive))
        return {(limit - 32.0f) * 5.0f / 9.0f, QStringLiteral("degC")};
    // Must come before the "in" test, which "inHg" would also pass.
    if (unitField == QLatin1String("inHg"))
        return {limit * 25.4f, QStringLiteral("mmHg")};
    if (unitField.left(2) == QLatin1String("in"))
        return {limit * 25.4f, QStringLiteral("mm ")};
    return {limit, unitField};
}

void Clear_Alarm_Table() {
    for (QString &t : Alarm_Text)
        t.clear();
    for (QString &t : Alarm_List_Time)
        t.clear();
    std::fill(std::begin(Alarm_List), std::end(Alarm_List), int16_t(0));
    std::fill(std::begin(alarm_STANDING), std::end(alarm_STANDING), int16_t(0));
    std::fill(std::begin(alarm_IN_LIST), std::end(alarm_IN_LIST), int16_t(0));
    std::fill(std::begin(alarm_LOGGED), std::end(alarm_LOGGED), int16_t(0));
    // The arrays decay to pointers in this list, so their length of 32 has to be given.
    for (uint8_t *latch : {gas_alarm, gas_alarm_LAST, gas_alarm_FLASH, gas_alarm_STEADY})
        std::fill(latch, latch + 32, uint8_t(0));
    Reset_Alarms = 0;
    newlyListed.clear();
}

void Install_Alarm_Cycle_Hooks() {
    auto &hooks = Cycle_Hooks();
    hooks.Update_Active_Alarm_List = Update_Active_Alarm_List;
    // The lambda returns a plain vector, a copy that the next scan's clearing does not touch.
    hooks.Newly_Listed_Alarms = [] { return Newly_Listed_Alarms(); };
    hooks.Alarm_Description = Alarm_Description;
}
