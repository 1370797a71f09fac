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

// These tests put an alarm text file in the temporary install folder, or use the one already
// there, read it into Alarm_Text and check the entries and any message box. SetUp empties the
// table, so an entry that no item filled stays empty.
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
    // Replaces the whole file. A failed ASSERT here leaves only this helper, not the calling test,
    // which would then go on with the old file.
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
        // The size is asserted before the text is taken apart: 46 characters are five of number,
        // four of unit and 37 of description.
        ASSERT_EQ(Alarm_Text[n].size(), 46) << n;
        EXPECT_EQ(Alarm_Text[n].left(5).toInt(), n);
    }
    EXPECT_EQ(Alarm_Description(91).trimmed(), QStringLiteral("Main Condenser Vacuum Low"));
}

TEST_F(AlarmText, ItemsAreTakenByTheNumberInTheirFirstFiveColumns) {
    // The items cover numbers outside 1 to 450 (0 and 451), a lone character, a text that is too
    // long, commas with and without quotes, and a number given twice, where the last item wins.
    Write("00003degFStbd Burner FO Temperature High\r\n"
          "00000    Nothing\r\n"
          "00451    Beyond the table\r\n"
          "7\r\n"
          "00004psi Drum Pressure High with a description far too long to keep\r\n"
          "00006psi Steam Press, 00008in  After the comma\r\n"
          "   \"00010psi Air, Bottle Low\",\"00011in  Second, Quoted\"\r\n"
          "00005    2nd Stage Level High\r\n"
          "00003degFReplaced Later\r\n");
    Read_Alarm_Text_File();
    // Alarm 4 is cut at 46 characters, right after "description". Alarm 52 is checked because a
    // reader that went past the fifth column and skipped blanks would turn "00005    2nd" into 52.
    const struct {
        int n;
        const char *text; // nullptr: no item took it
    } cases[] = {
        {3, "00003degFReplaced Later"},
        {7, nullptr}, // a single character is no item
        {4, "00004psi Drum Pressure High with a description "},
        // The words after an unquoted comma stay in the description and
        // never become an alarm of their own.
        {6, "00006psi Steam Press, 00008in  After the comma"},
        {8, nullptr},
        {10, "00010psi Air, Bottle Low"},
        {11, "00011in  Second, Quoted"},
        // A blank unit and a description that begins with a digit: alarm 5.
        {5, "00005    2nd Stage Level High"},
        {52, nullptr},
        {450, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        if (c.text)
            EXPECT_EQ(Alarm_Text[c.n], QString::fromLatin1(c.text).leftJustified(46, u' ', true));
        else
            EXPECT_TRUE(Alarm_Text[c.n].isEmpty());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(AlarmText, TheShippedFileNamesEveryAlarmOfTheBoilerPanelsAndQuotesACommaItem) {
    Read_Alarm_Text_File();
    // These alarms need a unit and a real description: four blanks would mean no unit, and "Spare"
    // an unused entry.
    for (int n : {1, 3, 9, 11, 21, 25, 26, 27, 28, 29, 33, 36, 37, 43, 44, 45, 46, 47, 54, 56,
                  62, 64, 68}) {
        SCOPED_TRACE(n);
        EXPECT_NE(Alarm_Unit_Field(int16_t(n)), QStringLiteral("    "));
        EXPECT_FALSE(Alarm_Description(int16_t(n)).contains(QLatin1String("Spare")));
    }
    // The comma belongs to the description, which survives only because the item is quoted in the
    // file.
    EXPECT_EQ(Alarm_Description(39).trimmed(),
              QStringLiteral("Service Air, 70 psi Line Press Low"));
}

TEST_F(AlarmText, AMissingFileIsReportedAndTheTextsStay) {
    // A text is put in first, so that a reader which emptied the table before failing would be
    // caught.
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
    // Closed before the file is removed and replaced below.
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

// Each test sets alarm flags or trip sources directly, calls Scan and reads the list. One scan
// copies the electrical and gas-trip sources over their alarm numbers, takes off alarms that
// neither stand nor wait for acceptance, and puts new ones on top. Since the flags and the list
// are global, the same clearing runs before and after every test.
class AlarmList : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Alarm_Table();
        Clear_Plant_Arrays();
        FG_Trip = 0;
        Gas_Vent_Alarm[1] = 0;
    }
    void TearDown() override { SetUp(); }
    // The time has to be set before the update, which stamps it on the alarms that enter.
    void Scan(const char *time) {
        Current_Time_Text = QString::fromLatin1(time);
        Update_Active_Alarm_List();
    }
    // Position 1 is the top of the list and the first 0 ends it. The bound of 451 stops the loop
    // if no 0 is found.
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
    // Alarms are taken in rising number and each goes on top, so of two that rise in the same scan
    // the higher ends up first. Newly_Listed_Alarms keeps the order of entry, 12 before 30.
    EXPECT_EQ(List(), (std::vector<int16_t>{30, 12}));
    EXPECT_EQ(Newly_Listed_Alarms(), (std::vector<int16_t>{12, 30}));
    EXPECT_EQ(Alarm_List_Time[1], QStringLiteral("10:00:00"));
    EXPECT_EQ(Alarm_List_Time[2], QStringLiteral("10:00:00"));

    alarm_[20] = 255;
    Scan("10:00:01");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 30, 12}));
    EXPECT_EQ(Newly_Listed_Alarms(), std::vector<int16_t>{20});

    alarm_[30] = 0;
    // The flash flag is what holds an alarm in the list once its cause has gone; the scan at
    // 10:00:03 drops alarm 30 after the flag is cleared.
    alarm_FLASH[30] = -1; // gone but not accepted: stays
    Scan("10:00:02");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 30, 12}));
    EXPECT_TRUE(Newly_Listed_Alarms().empty());
    alarm_FLASH[30] = 0;
    Scan("10:00:03");
    EXPECT_EQ(List(), (std::vector<int16_t>{20, 12}));
    // Alarm 12 moves from position 3 to 2 and its time moves with it. Position 2 had held alarm 30
    // and position 1 keeps 10:00:01.
    EXPECT_EQ(Alarm_List_Time[2], QStringLiteral("10:00:00"));
}

TEST_F(AlarmList, AResetRelistsTheStandingAlarmsWithTheCurrentTime) {
    alarm_[3] = alarm_[8] = 255;
    Scan("09:00:00");
    // -1 asks for the reset, and the scan sets it back to 0 so that it happens once.
    Reset_Alarms = -1;
    Scan("09:30:00");
    EXPECT_EQ(Reset_Alarms, 0);
    EXPECT_EQ(List(), (std::vector<int16_t>{8, 3}));
    EXPECT_EQ(Alarm_List_Time[1], QStringLiteral("09:30:00"));
    // Both alarms count as new again, although neither of them went away.
    EXPECT_EQ(Newly_Listed_Alarms(), (std::vector<int16_t>{3, 8}));
}

TEST_F(AlarmList, AlarmsSixtyNineAndSeventyAndSourcelessGasTripsNeverStand) {
    alarm_[69] = alarm_[70] = 255;
    // The flash and steady flags are set as well, so neither can bring these two numbers into the
    // list.
    alarm_FLASH[69] = alarm_STEADY[70] = -1;
    // These numbers lie in the gas-trip range but no trip drives them. The overlay must clear both
    // the alarm and its flash flag, or they would stand with no source.
    for (int n : {429, 435, 445, 446, 447, 448, 449, 450}) {
        alarm_[n] = 255; // overwritten by the gas-trip overlay
        alarm_FLASH[n] = -1;
    }
    Scan("08:00:00");
    EXPECT_TRUE(List().empty());
}

TEST_F(AlarmList, ElectricalAlarmsOverlayTheirNumbers) {
    // Electrical alarm n becomes alarm 350 + n, so 5 is listed as 355. Number 70 would land on
    // 420, the first gas trip, so the copy must stop before it.
    elec_alarm[5] = 255;
    elec_alarm[70] = 255; // beyond the copied range
    Scan("08:00:00");
    EXPECT_EQ(List(), std::vector<int16_t>{355});
}

TEST_F(AlarmList, AGasTripLatchesUntilAcceptedAndLeavesOnceAcceptedAndClear) {
    // Gas trip n becomes alarm 419 + n: this trip is 1, shown as 420, and the vent alarm further
    // down is 22, shown as 441.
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
    // Accepts trip 22 alone by setting its flags by hand. Accept_Gas_Trip_Alarms would accept 420
    // too, which has to stay unaccepted for now.
    gas_alarm_FLASH[22] = 0;
    gas_alarm_STEADY[22] = 255;
    Scan("07:00:03");
    EXPECT_EQ(alarm_STEADY[441], -1);
    Gas_Vent_Alarm[1] = 0;
    Scan("07:00:04");
    // 441 was accepted before its source cleared, so it leaves at once. 420 cleared first and
    // still waits for acceptance.
    EXPECT_EQ(List(), std::vector<int16_t>{420});

    // ACCEPT: the trip that cleared unaccepted goes at the next scan.
    Accept_Gas_Trip_Alarms();
    EXPECT_EQ(gas_alarm_STEADY[1], 255);
    Scan("07:00:05");
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(alarm_FLASH[420], 0);
}

TEST_F(AlarmList, TheLimitShownIsTheHighOneUnlessThereIsNone) {
    alarm_HILO(1, 5) = 150;
    alarm_HILO(2, 5) = 20;
    // 999.999 stands for no high limit, so the low limit is shown with its sign.
    alarm_HILO(1, 6) = 999.999f;
    alarm_HILO(2, 6) = 20;
    EXPECT_EQ(Alarm_Shown_Limit(5).sign, u'>');
    EXPECT_EQ(Alarm_Shown_Limit(5).limit, 150.0f);
    EXPECT_EQ(Alarm_Shown_Limit(6).sign, u'<');
    EXPECT_EQ(Alarm_Shown_Limit(6).limit, 20.0f);
}

// The conversion gets everything as arguments, so no fixture is needed. 145 psi / 14.5 is 10 bar,
// and a factor of 0.1 makes that 1 MPa. The factor 14.502 leaves psi alone even with SI on, and
// "min " must not be taken for inches because it contains "in".
TEST(AlarmLimits, OnlyTheUnitFieldChoosesTheConversion) {
    struct Case {
        const char *unit;
        float limit;
        bool si;
        float pressFactor;
        float value;
        const char *shown;
    } cases[] = {
        {"psi ", 145, true, 0.1f, 1, "Mpa "},
        {"psi ", 145, true, 1, 10, "bar "},
        {"PSI ", 145, true, 14.502f, 145, "PSI "},
        {"psi ", 145, false, 14.502f, 145, "psi "},
        {"degF", 212, true, 1, 100, "degC"},
        {"inHg", 2, true, 1, 50.8f, "mmHg"},
        {"in  ", 2, true, 1, 50.8f, "mm "},
        {"%   ", 3, true, 1, 3, "%   "},
        {"min ", 2, true, 1, 2, "min "},
        {"    ", 7, true, 1, 7, "    "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        const Display_Limit d = Convert_Alarm_Limit(QString::fromLatin1(c.unit), c.limit, c.si,
                                                    c.pressFactor);
        // Compared with a small tolerance, because results such as 10 * 0.1 need not be exact in
        // float.
        EXPECT_FLOAT_EQ(d.value, c.value);
        EXPECT_EQ(d.unit, QString::fromLatin1(c.shown));
    }
}
