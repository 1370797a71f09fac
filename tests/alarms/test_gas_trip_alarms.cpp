// The gas trip alarms of the shipped alarm text file against the trips that
// raise them: each trip cause is brought about on the LNG plant, the gas plant's
// trip steps and the alarm scan run, and the one cause alarm that rises must
// name that cause in its text, as the burner operation panel's lamp does.
#include "AlarmTable.h"
#include "LNGState.h"
#include "LNGTrips.h"
#include "LNGValves.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "StationState.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <set>
#include <vector>

namespace {

// The alarms that stand for one trip cause each (not the trips themselves,
// 420, 430 and 436).
std::set<int> Standing_Cause_Alarms()
{
    std::set<int> up;
    for (int n = 421; n <= 440; ++n)
        if (n != 429 && n != 430 && n != 435 && n != 436 && alarm_[n] != 0)
            up.insert(n);
    return up;
}

// A gas plant at work with no trip cause: both pairs of extraction fans
// running, the BOG warm, every valve closed, no flame.
void Healthy_Gas_Plant()
{
    Reset_LNG_Store();
    Clear_Plant_Arrays();
    for (int i : {1, 2}) {
        Vent_Fan_Running[i] = -1;
        Hood_Fan_Running[i] = -1;
    }
    Gas_Node_Temp[3] = 20;
    Gas_Node_Pressure[5] = Gas_Node_Pressure[6] = 180;
}

void Trip_Steps()
{
    // Twice: the master trip sees the boilers' trips of the step before.
    for (int k = 0; k < 2; ++k) {
        FG_Trip_Step();
        Stbd_Gas_Trip_Step();
        Port_Gas_Trip_Step();
    }
}

} // namespace

TEST(GasTripAlarms, EachTripCauseRaisesTheAlarmThatNamesIt)
{
    TempInstall install;
    RecordingMessageBox boxes;
    English_Language = 255;
    Clear_Alarm_Table();
    Read_Alarm_Text_File();
    ASSERT_TRUE(boxes.boxes.isEmpty());

    struct Case {
        const char *cause; // the burner operation panel's lamp
        std::function<void()> bring_about;
        int alarm;
        QStringList words; // what the alarm's text must say
    };
    const std::vector<Case> cases = {
        {"WHEEL HOUSE", [] { FG_Trip_Cause[1] = -1; }, 421, {"FG Trip", "Wheel House"}},
        {"N2 PURGE VALVE", [] { LNG_Valve_State[Main_Line_N2_Valve] = 1; }, 422,
         {"FG Trip", "N2 Purge Valve"}},
        {"GAS LEAK DETECT", [] { Gas_Hood_Trip[2] = -1; }, 423, {"FG Trip", "Gas Leak"}},
        {"BOG TEMP LL", [] { Gas_Node_Temp[3] = 0.5f; }, 424,
         {"FG Trip", "BOG Temperature Low Low"}},
        {"FG EXTR. FANS", [] { Vent_Fan_Running[2] = 0; }, 425,
         {"FG Trip", "FG Extraction Fan"}},
        {"ER EXTR. FANS", [] { Hood_Fan_Running[1] = 0; }, 426,
         {"FG Trip", "ER Extraction Fan"}},
        {"BOTH BOILERS TRIPPED", [] { STEAM_logicals[47] = STEAM_logicals[54] = 255; }, 427,
         {"FG Trip", "Both Boilers"}},
        {"ESDS ACTIVATED", [] { FG_Trip_Cause[8] = -1; }, 428, {"FG Trip", "ESDS"}},
        {"STBD FG HDR PRESS LL",
         [] {
             Gas_Flame[1] = -1;
             Gas_Node_Pressure[5] = 100;
         },
         431, {"Stbd Gas Trip", "Hdr Press Low Low"}},
        {"STBD FG HDR PRESS HH",
         [] {
             Gas_Flame[2] = -1;
             Gas_Node_Pressure[5] = 270;
         },
         432, {"Stbd Gas Trip", "Hdr Press High High"}},
        {"STBD MANUAL TRIP", [] { Stbd_Gas_Trip_Cause[3] = -1; }, 433,
         {"Stbd Gas Trip", "Manual Trip"}},
        {"STBD HDR VENT V OPEN", [] { LNG_Valve_State[Header_Vent_Valve[1]] = 3; }, 434,
         {"Stbd Gas Trip", "Header Vent Valve Open"}},
        {"PORT FG HDR PRESS LL",
         [] {
             Gas_Flame[4] = -1;
             Gas_Node_Pressure[6] = 100;
         },
         437, {"Port Gas Trip", "Hdr Press Low Low"}},
        {"PORT FG HDR PRESS HH",
         [] {
             Gas_Flame[3] = -1;
             Gas_Node_Pressure[6] = 270;
         },
         438, {"Port Gas Trip", "Hdr Press High High"}},
        {"PORT MANUAL TRIP", [] { Port_Gas_Trip_Cause[3] = -1; }, 439,
         {"Port Gas Trip", "Manual Trip"}},
        {"PORT HDR VENT V OPEN", [] { LNG_Valve_State[Header_Vent_Valve[2]] = 1; }, 440,
         {"Port Gas Trip", "Header Vent Valve Open"}},
    };

    Healthy_Gas_Plant();
    Trip_Steps();
    Update_Active_Alarm_List();
    EXPECT_TRUE(Standing_Cause_Alarms().empty()) << "the healthy plant trips nothing";

    for (const Case &c : cases) {
        SCOPED_TRACE(c.cause);
        Healthy_Gas_Plant();
        Clear_Alarm_Table();
        Read_Alarm_Text_File();
        c.bring_about();
        Trip_Steps();
        Update_Active_Alarm_List();
        EXPECT_EQ(Standing_Cause_Alarms(), std::set<int>{c.alarm});
        const QString text = Alarm_Text[c.alarm];
        ASSERT_EQ(text.size(), 46);
        EXPECT_EQ(text.left(5), QStringLiteral("%1").arg(c.alarm, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(text.mid(5, 4), QStringLiteral("    ")) << "a trip shows no limit";
        for (const QString &w : c.words)
            EXPECT_TRUE(Alarm_Description(int16_t(c.alarm)).contains(w, Qt::CaseInsensitive))
                << "alarm " << c.alarm << " reads \""
                << Alarm_Description(int16_t(c.alarm)).toStdString() << "\", not "
                << w.toStdString();
    }

    Reset_LNG_Store();
    Clear_Plant_Arrays();
    Clear_Alarm_Table();
    English_Language = 0;
}
