// The alarm text file, the active alarm list and the alarm log file.
#include "AlarmLog.h"
#include "AlarmTable.h"
#include "LNGState.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

class AlarmText : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Alarm_Table();
        English_Language = 255;
    }
    void TearDown() override {
        Clear_Alarm_Table();
        English_Language = 0;
    }
    void Write(const QByteArray &content) {
        QFile f(Paths::Install_File("Text\\E_Steam_LNG_AlarmText.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    TempInstall install;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(AlarmText, TheShippedFileFillsEveryAlarm) {
    Read_Alarm_Text_File();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    for (int n = 1; n <= 450; ++n) {
        ASSERT_EQ(Alarm_Text[n].size(), 46) << n;
        EXPECT_EQ(Alarm_Text[n].left(5).toInt(), n);
    }
    EXPECT_EQ(Alarm_Description(91).trimmed(), QStringLiteral("Main Condenser Vacuum Low"));
}

TEST_F(AlarmText, ItemsAreTakenByTheirLeadingNumber) {
    Write("00003degFStbd Burner FO Temperature High\r\n"
          "00000    Nothing\r\n"
          "00451    Beyond the table\r\n"
          "7\r\n"
          "00004psi Drum Pressure High with a description far too long to keep\r\n"
          "00006psi Steam Press, 00008in  After the comma\r\n"
          "5    2 High Level\r\n"
          "00003degFReplaced Later\r\n");
    Read_Alarm_Text_File();
    EXPECT_EQ(Alarm_Text[3], QStringLiteral("00003degFReplaced Later").leftJustified(46));
    EXPECT_TRUE(Alarm_Text[7].isEmpty()); // a single character is no item
    EXPECT_EQ(Alarm_Text[4], QStringLiteral("00004psi Drum Pressure High with a description "
                                            "far too long to keep").left(46));
    EXPECT_EQ(Alarm_Text[6], QStringLiteral("00006psi Steam Press").leftJustified(46));
    EXPECT_EQ(Alarm_Text[8], QStringLiteral("00008in  After the comma").leftJustified(46));
    EXPECT_EQ(Alarm_Text[52], QStringLiteral("5    2 High Level").leftJustified(46));
    EXPECT_TRUE(Alarm_Text[5].isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(AlarmText, AMissingFileIsReportedAndTheTextsStay) {
    Alarm_Text[9] = QStringLiteral("00009psi Kept").leftJustified(46);
    QFile::remove(Paths::Install_File("Text\\E_Steam_LNG_AlarmText.txt"));
    Read_Alarm_Text_File();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("The file E_Steam_LNG_AlarmText.txt is missing or corrupt"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(Alarm_Text[9].startsWith(QLatin1String("00009psi Kept")));
}

TEST_F(AlarmText, TheAlarmLogIsEmptiedToOneBlankLineOrTheFailureShown) {
    Clear_Alarm_Log_File();
    QFile log(Alarm_Log_File());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray(" \r\n"));
    log.close();
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A folder in the file's place cannot be written.
    ASSERT_TRUE(QFile::remove(Alarm_Log_File()));
    ASSERT_TRUE(QDir().mkpath(Alarm_Log_File()));
    Clear_Alarm_Log_File();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("There was an error writing to Alarm_Log.txt\n"
                                                  "Ensure this file is correct before proceeding"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Initialization Error"));
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
}

namespace {

class AlarmList : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Alarm_Table();
        Clear_Plant_Arrays();
        FG_Trip = 0;
        Gas_Vent_Alarm[1] = 0;
    }
    void TearDown() override { SetUp(); }
    void Scan(const char *time) {
        Current_Time_Text = QString::fromLatin1(time);
        Update_Active_Alarm_List();
    }
    std::vector<int16_t> List() const {
        std::vector<int16_t> list;
        for (int p = 1; p <= 451 && Alarm_List[p] != 0; ++p)
            list.push_back(Alarm_List[p]);
        return list;
    }
};

} // namespace

TEST_F(AlarmList, AlarmsEnterNewestFirstAndLeaveWhenNoLongerStanding) {
    alarm_[12] = 255;
    alarm_[30] = 255;
    Scan("10:00:00");
    EXPECT_EQ(List(), (std::vector<int16_t>{30, 12}));
    EXPECT_EQ(Newly_Listed_Alarms(), (std::vector<int16_t>{12, 30}));
    EXPECT_EQ(Alarm_List_Time[1], QStringLiteral("10:00:00"));
    EXPECT_EQ(Alarm_List_Time[2], QStringLiteral("10:00:00"));

    alarm_[20] = 255;
    Scan("10:00:01");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 30, 12}));
    EXPECT_EQ(Newly_Listed_Alarms(), std::vector<int16_t>{20});

    alarm_[30] = 0;
    alarm_FLASH[30] = -1; // gone but not accepted: stays
    Scan("10:00:02");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 30, 12}));
    EXPECT_TRUE(Newly_Listed_Alarms().empty());
    alarm_FLASH[30] = 0;
    Scan("10:00:03");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 12}));
    EXPECT_EQ(Alarm_List_Time[2], QStringLiteral("10:00:00"));
}

TEST_F(AlarmList, AResetRelistsTheStandingAlarmsWithTheCurrentTime) {
    alarm_[3] = alarm_[8] = 255;
    Scan("09:00:00");
    Reset_Alarms = -1;
    Scan("09:30:00");
    EXPECT_EQ(Reset_Alarms, 0);
    EXPECT_EQ(List(), (std::vector<int16_t>{8, 3}));
    EXPECT_EQ(Alarm_List_Time[1], QStringLiteral("09:30:00"));
    EXPECT_EQ(Newly_Listed_Alarms(), (std::vector<int16_t>{3, 8}));
}

TEST_F(AlarmList, AlarmsSixtyNineAndSeventyAndSourcelessGasTripsNeverStand) {
    alarm_[69] = alarm_[70] = 255;
    for (int n : {429, 435, 445, 450})
        alarm_[n] = 255; // overwritten by the gas-trip overlay
    Scan("08:00:00");
    EXPECT_TRUE(List().empty());
}

TEST_F(AlarmList, ElectricalAlarmsOverlayTheirNumbers) {
    elec_alarm[5] = 255;
    elec_alarm[70] = 255; // beyond the copied range
    Scan("08:00:00");
    EXPECT_EQ(List(), std::vector<int16_t>{355});
}

TEST_F(AlarmList, AGasTripLatchesUntilAcceptedAndLeavesOnceAcceptedAndClear) {
    FG_Trip = -1;
    Scan("07:00:00");
    EXPECT_EQ(List(), std::vector<int16_t>{420});
    EXPECT_EQ(alarm_FLASH[420], -1);
    FG_Trip = 0; // clears before it is accepted: still flashing, still listed
    Scan("07:00:01");
    EXPECT_EQ(List(), std::vector<int16_t>{420});
    EXPECT_EQ(alarm_FLASH[420], -1);

    Gas_Vent_Alarm[1] = -1; // alarm 441: accepted while present
    Scan("07:00:02");
    gas_alarm_FLASH[22] = 0;
    gas_alarm_STEADY[22] = 255;
    Scan("07:00:03");
    EXPECT_EQ(alarm_STEADY[441], -1);
    Gas_Vent_Alarm[1] = 0;
    Scan("07:00:04");
    EXPECT_EQ(List(), std::vector<int16_t>{420});
}
