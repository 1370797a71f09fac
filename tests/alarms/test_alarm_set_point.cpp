// The alarm set-point editor: rows laid out from the limits and units, what
// its buttons send and log, the change of units, and the opener every panel
// calls.
#include "AlarmSetPoint.h"
#include "AlarmTable.h"
#include "Alarm_Set_Point_Opener.h"
#include "Alarm_Windows.h"
#include "Alarm_set_point.h"
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "Screenshots.h"
#include "StationState.h"
#include "TempInstall.h"
#include "UpDown_Control.h"
#include "VB.h"
#include "Waits.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test fills table entries with Alarm, opens the editor with one alarm number for each of its
// four rows (high-high, high, low, low-low; 0 leaves a row unused), and then reads the labels or
// presses buttons. Limits are stored in imperial units, shown in the units chosen by SI_Units and
// Press_Factor, and converted back when sent. What the editor sends ends up in sender.sent. The
// state is global, so SetUp and TearDown both reset it.
class SetPoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Station_State();
        Clear_Plant_Arrays();
        Clear_Alarm_Table();
        // A student station of a part-task trainer: it may change limits,
        // and its changes travel to the host as commands.
        This_PC_number = Control_PC_Number = 3;
        I_am_running_model = 0;
        Log_User_Name = QStringLiteral("Trainee");
        SI_Units = 0;
        // This factor shows pressures in psi; the tests use 1 for bar and 0.1 for MPa.
        Press_Factor = 14.502f;
        Register_Alarm_Windows();
    }
    void TearDown() override
    {
        // The windows are unloaded before the globals and tables that they display are cleared.
        Unload_Every_Window();
        Reset_Station_State();
        Clear_Alarm_Table();
        Clear_Plant_Arrays();
        I_am_running_model = 0;
        Control_PC_OK = 0;
        SI_Units = 0;
        Press_Factor = 14.502f;
        Setpoint_Alarm_HH = Setpoint_Alarm_H = Setpoint_Alarm_L = Setpoint_Alarm_LL = 0;
    }

    // Fills one alarm as the text file would: five digits of number, a four-character unit field,
    // then the description, padded or cut to 46 characters. The line argument therefore starts
    // with the unit, padded with blanks when short, as in "psi Stbd". The first index of
    // alarm_HILO is 1 for high and 2 for low.
    static void Alarm(int n, const char *line, float high, float low, float defHigh,
                      float defLow)
    {
        Alarm_Text[n] = (Format(n, QStringLiteral("00000")) + QString::fromLatin1(line))
                            .leftJustified(46, u' ', true);
        alarm_HILO(1, n) = high;
        alarm_HILO(2, n) = low;
        alarm_HILO_DEFAULT(1, n) = defHigh;
        alarm_HILO_DEFAULT(2, n) = defLow;
    }

    // Gives null when no editor is open, which the unload checks rely on. Fetch it again after
    // every opening instead of keeping an old pointer.
    static Alarm_set_point *Editor()
    {
        return qobject_cast<Alarm_set_point *>(Panel(QStringLiteral("Alarm_set_point")));
    }

    TempInstall install; // the windows a panel switch loads read and write files
    RecordingMessageBox boxes;
    RecordingSender sender;
};

} // namespace

TEST_F(SetPoint, ThePartsExamplesLayOutSendAndLog)
{
    struct Case {
        const char *name;
        const char *line;  // unit field and description
        // Stored as both limit and default, so the two labels must show the same text.
        float current;     // the row's limit and its default, stored
        int16_t si;
        float pressFactor;
        int row;           // 1 high, 2 low
        const char *currentText;
        // The control holds whole numbers, the shown limit times scale. 150 psi is 10.34 bar or
        // 1.034 MPa; at scale 10 the latter becomes position 10, which reads back as 1.00 MPa. Max
        // is 50 times the scaled limit and min a fiftieth of it, both rounded: 10.34 gives 517 and
        // 0. A negative limit keeps its sign, so -27.5 gives a max of -1375 and a min of -1.
        int scale, increment, max, min, position;
        const char *changeText;
        // Converted back from the rounded position, not from the stored limit: 82 deg C gives 82 *
        // 1.8 + 32 = 179.6 degF although 180 was stored, and 10 bar gives 10 * 14.5 = 145 psi.
        const char *sent;  // the limit as the command carries it
    } cases[] = {
        {"psi imperial", "psi Stbd Drum Steam Pressure High", 150, 0, 14.502f, 1, "150 psi",
         1, 1, 7500, 3, 150, "150 psi", "150.000"},
        {"psi in bar", "psi Stbd Drum Steam Pressure High", 150, -1, 1, 1, "10.3 bar", 1, 1,
         517, 0, 10, "10.00 bar", "145.000"},
        {"psi in MPa", "psi Stbd Drum Steam Pressure High", 150, -1, 0.1f, 1, "1.03 MPa", 10,
         1, 517, 0, 10, "1.00 MPa", "145.000"},
        {"degF in SI", "degFStbd HO Settling Tank Temp High", 180, -1, 1, 1, "82.2 deg C", 1,
         1, 4111, 2, 82, "82.0 deg C", "179.600"},
        {"negative inHg", "inHgMain Condenser Vacuum Low", -27.5f, 0, 14.502f, 2,
         "-27.5 inHg", 1, 1, -1375, -1, -28, "-28.0 inHg", "-28.000"},
        {"below one", "%   Stbd Flue Gas Oxygen Low", 0.35f, 0, 14.502f, 2, "0.35 %", 100, 1,
         1750, 1, 35, "0.35 %", "0.350"},
        {"steps of five", "psi Stbd Drum Steam Pressure High", 250, 0, 14.502f, 1, "250 psi", 1,
         5, 12500, 5, 250, "250 psi", "250.000"},
        {"no high limit", "psi Stbd Drum Steam Pressure High", 999.999f, 0, 14.502f, 1,
         "1000 psi", 1, 5, 50000, 20, 1000, "1000 psi", "1000.000"},
        {"min is no inch", "min Purge Time Low", 2, -1, 1, 2, "2.00 min", 10, 1, 1000, 0, 20,
         "2.00 min", "2.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int n = 12;
        const bool high = c.row == 1;
        // The side not under test gets the values for no limit: 999.999 for high, 0 for low.
        Alarm(n, c.line, high ? c.current : 999.999f, high ? 0 : c.current,
              high ? c.current : 999.999f, high ? 0 : c.current);
        SI_Units = c.si;
        Press_Factor = c.pressFactor;
        // The editor of the previous case is still open here, so each opening must also lay the
        // rows out afresh for the new alarm text and units.
        Open_Alarm_Set_Point(0, high ? n : 0, high ? 0 : n, 0);
        Alarm_set_point *w = Editor();
        ASSERT_NE(w, nullptr);
        // Brings the pending text up to date at once, without waiting for the window's timer.
        w->JFSetPointRefresh();
        const int r = c.row;
        EXPECT_EQ(w->Label2[r]->text(), QString::fromLatin1(c.currentText));
        EXPECT_EQ(w->Label4[r]->text(), QString::fromLatin1(c.currentText)); // the default
        EXPECT_EQ(Setpoint_Scale[r], c.scale);
        EXPECT_EQ(w->UpDown2[r]->Increment(), c.increment);
        EXPECT_EQ(w->UpDown2[r]->Max(), c.max);
        EXPECT_EQ(w->UpDown2[r]->Min(), c.min);
        EXPECT_EQ(w->UpDown2[r]->Value(), c.position);
        EXPECT_EQ(w->NEW_label[r]->text(), QString::fromLatin1(c.changeText));
        EXPECT_EQ(w->Alarm_No[r]->text(), QStringLiteral("12"));

        // Drops whatever opening the editor may have sent, so the list holds only this click's
        // commands.
        sender.sent.clear();
        QTest::mouseClick(w->Command1[r], Qt::LeftButton);
        const QString prefix = QString::fromLatin1(Setpoint_Row_Of(r).logPrefix);
        // One click sends two commands in this order: the limit in stored units with three
        // decimals, then a log entry with the pending text in shown units and the logged-in user's
        // name.
        EXPECT_EQ(sender.sent,
                  (QStringList{"#SET_HILO#00012#" + QString::fromLatin1(c.sent) + "#",
                               "#SET_LOG#" + prefix + "12 " + Trim(Alarm_Description(12))
                                   + " to " + c.changeText + "#Trainee#"}));
    }
}

TEST_F(SetPoint, OneStepMovesThePendingLimitByTheRowsScale)
{
    Alarm(1, "psi Stbd Burner FO Pressure High", 150, 0, 150, 0);
    SI_Units = -1;
    Press_Factor = 0.1f;
    Open_Alarm_Set_Point(0, 1, 0, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    UpDown_Control *u = w->UpDown2[1];
    // The right half of the control steps up, so the click lands three quarters of the way across.
    // The position goes from 10 to 11, which at scale 10 is 1.10 MPa.
    QTest::mouseClick(u, Qt::LeftButton, {}, QPoint(u->width() * 3 / 4, u->height() / 2));
    w->JFSetPointRefresh();
    EXPECT_EQ(w->NEW_label[1]->text(), QStringLiteral("1.10 MPa"));
    sender.sent.clear();
    w->Command1_Click(1);
    ASSERT_FALSE(sender.sent.isEmpty());
    // 1.10 MPa is 11 bar, and 11 * 14.5 = 159.5 psi.
    EXPECT_EQ(sender.sent[0], QStringLiteral("#SET_HILO#00001#159.500#"));
}

TEST_F(SetPoint, DefaultSendsTheStoredDefaultAndEachRowKeepsItsUnit)
{
    // A pressure row and a level row together.
    Alarm(13, "in  Stbd Drum Water Level Low", 999.999f, -4, 999.999f, -5);
    Alarm(6, "psi Stbd Superheated Steam Press High", 700, 0, 50, 0);
    SI_Units = -1;
    Press_Factor = 0.1f;
    Open_Alarm_Set_Point(0, 6, 13, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    w->JFSetPointRefresh();
    // 50 psi / 14.5 is 3.448 bar, or 0.34 MPa. The level row turns inches into millimetres
    // instead: -4 * 25.4 = -101.6, shown as -102.
    EXPECT_EQ(w->Label4[1]->text(), QStringLiteral("0.34 MPa"));
    EXPECT_EQ(w->Label2[1]->text(), QStringLiteral("4.83 MPa"));
    EXPECT_EQ(w->Label2[2]->text(), QStringLiteral("-102 mm"));
    EXPECT_EQ(w->Label4[2]->text(), QStringLiteral("-127 mm"));
    // The lowest row names the value, without LOW.
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Stbd Drum Water Level"));

    sender.sent.clear();
    QTest::mouseClick(w->FORCE_default[1], Qt::LeftButton);
    // The stored 50 is sent as it is. Converting the displayed 0.34 MPa back would give 49.3 psi.
    EXPECT_EQ(sender.sent, (QStringList{"#SET_HILO#00006#50.000#",
                                        "#SET_LOG#Changed HI Setpoint for Alarm No 6 Stbd "
                                        "Superheated Steam Press High to 0.34 MPa#Trainee#"}));
    sender.sent.clear();
    w->FORCE_default_Click(2);
    ASSERT_FALSE(sender.sent.isEmpty());
    EXPECT_EQ(sender.sent[0], QStringLiteral("#SET_HILO#00013#-5.000#"));
    Save_Screenshot(w, "Alarm_set_point");
}

TEST_F(SetPoint, RowsLeftAtZeroShowNothingAndTheTitleLosesHighAndLow)
{
    Alarm(80, "in  Lube Oil FLOW Low", 999.999f, 3, 999.999f, 3);
    Open_Alarm_Set_Point(0, 0, 80, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    // The check comes after a timer tick, so the tick must not bring an unused row back either.
    ASSERT_TRUE(Wait_For_Timer(w));
    // A child of a window that isn't shown is never visible, so without this the checks on the
    // empty rows would prove nothing. Alarm_No[2] below confirms that a used row does appear.
    w->show();
    for (int r : {0, 1, 3}) {
        SCOPED_TRACE(r);
        for (QWidget *c : std::initializer_list<QWidget *>{w->Label1[r], w->Label4[r],
                                                          w->Label2[r], w->NEW_label[r],
                                                          w->UpDown2[r], w->Command1[r],
                                                          w->FORCE_default[r], w->Alarm_No[r]})
            EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    }
    EXPECT_TRUE(w->Alarm_No[2]->isVisible());
    EXPECT_EQ(w->Label1[2]->text(), QStringLiteral("LOW Set Point:"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Lube Oil F"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Alarm Set Point"));
}

TEST_F(SetPoint, AChangeOfUnitsLaysTheRowsOutAgainAtTheNextTick)
{
    Alarm(1, "psi Stbd Burner FO Pressure High", 150, 0, 150, 0);
    Open_Alarm_Set_Point(0, 1, 0, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    w->UpDown2[1]->Step(true); // a pending 151 psi, not applied
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(w->NEW_label[1]->text(), QStringLiteral("151 psi"));
    // Only the globals change; nothing tells the editor, which has to notice at its next tick.
    SI_Units = -1;
    Press_Factor = 1;
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(w->Label4[1]->text(), QStringLiteral("10.3 bar"));
    EXPECT_EQ(w->Label2[1]->text(), QStringLiteral("10.3 bar"));
    // The layout starts from the stored 150 psi, 10.34 * 50 = 517. The pending 151 psi would have
    // given 521, so the unapplied step is dropped.
    EXPECT_EQ(w->UpDown2[1]->Max(), 517);
    EXPECT_EQ(w->NEW_label[1]->text(), QStringLiteral("10.00 bar"));
    // Records the unit setting that the rows were last laid out for.
    EXPECT_EQ(Setpoint_Units_Seen, -1);
}

TEST_F(SetPoint, WithoutRightsTheButtonsAreDisabledAndExitStaysEnabled)
{
    Alarm(1, "psi Stbd Burner FO Pressure High", 150, 0, 150, 0);
    // Both flags must be off before the editor opens; either one may give the right to change
    // limits.
    Part_Task_Trainer = 0;
    Instructor_PC = 0;
    Open_Alarm_Set_Point(0, 1, 0, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    for (int r = 0; r < 4; ++r) {
        EXPECT_FALSE(w->Command1[r]->isEnabled());
        EXPECT_FALSE(w->FORCE_default[r]->isEnabled());
    }
    // Command1 has a fifth button after the four row buttons. It is Exit, so a change to the row
    // buttons must not sweep it up.
    EXPECT_TRUE(w->Command1[4]->isEnabled());
    EXPECT_EQ(w->Command1[4]->text(), QStringLiteral("Exit"));
}

TEST_F(SetPoint, EveryUnloadZeroesTheRowsAndPopUpsAndTheEditorExcludeEachOther)
{
    Alarm(3, "degFStbd Burner FO Temperature High", 275, 0, 275, 0);
    Alarm(11, "degFStbd Burner FO Temperature Low", 999.999f, 203, 999.999f, 203);
    // A high-high and a high row first; then a caller that sets rows 1 and 2
    // never sees row 0 of the earlier opening.
    Open_Alarm_Set_Point(3, 3, 0, 0);
    // Opened over the earlier editor without closing it. The high-high number left from the first
    // call has to be gone, or row 0 would appear again.
    Open_Alarm_Set_Point(0, 3, 11, 0);
    EXPECT_EQ(Setpoint_Alarm_HH, 0);
    Alarm_set_point *w = Editor();
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_FALSE(w->Label1[0]->isVisible());
    EXPECT_TRUE(w->Label1[1]->isVisible() && w->Label1[2]->isVisible());

    // Exit, the close box, a panel switch and a pop-up each unload it.
    const std::function<void()> closers[] = {
        [] { QTest::mouseClick(Editor()->Command1[4], Qt::LeftButton); },
        [] { Editor()->close(); },
        [] { Hide_All_Panels(); },
        [] {
            Register_Popup_Controls();
            Load_Panel(QStringLiteral("Valve_Control_P_Relief"));
        },
    };
    for (const auto &close : closers) {
        Open_Alarm_Set_Point(0, 3, 11, 0);
        ASSERT_NE(Editor(), nullptr);
        close();
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(Setpoint_Alarm_H, 0);
        EXPECT_EQ(Setpoint_Alarm_L, 0);
    }
    // The editor's load closes an open pop-up.
    EXPECT_NE(Panel(QStringLiteral("Valve_Control_P_Relief")), nullptr);
    Open_Alarm_Set_Point(0, 3, 0, 0);
    EXPECT_EQ(Panel(QStringLiteral("Valve_Control_P_Relief")), nullptr);
    // Closing the pop-up during the load must not wipe the row number that the caller has just
    // set.
    EXPECT_EQ(Setpoint_Alarm_H, 3);
}
