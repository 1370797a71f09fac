#pragma once
// What the tests of the two entry windows share: a scratch installation, the
// recording sender and message box, a clock the test sets, the exercise log
// read back, and the station's role.
#include "ActionTables.h"
#include "ExerciseLog.h"
#include "FaultTables.h"
#include "Instructor_Windows.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "TextTables.h"

#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"
#include "Waits.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

class Entry_Window_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_State();
        previousEntryClock = Set_Entry_Clock([this] { return now; });
        previousLogClock = Set_Log_Clock([this] { return now; });
        Register_Instructor_Windows();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Set_Entry_Clock(previousEntryClock);
        Set_Log_Clock(previousLogClock);
        Clear_State();
    }
    static void Clear_State()
    {
        Reset_Exercise_Log();
        Reset_Fault_Tables();
        Reset_Action_Tables();
        Scheduled_Fault_Count = 0;
        std::fill(std::begin(Active_Faults), std::end(Active_Faults), int16_t(0));
        std::fill(std::begin(Active_Actions_A), std::end(Active_Actions_A), int16_t(0));
        std::fill(std::begin(Active_Actions_B), std::end(Active_Actions_B), int16_t(0));
        std::fill(std::begin(VRX_logicals), std::end(VRX_logicals), uint8_t(0));
        This_PC_number = Host_PC = Instructor_PC = Networked = I_am_running_model = 0;
        Part_Task_Trainer = -1;
        Log_User_Name.clear();
    }

    // The instructor's own station, stepping no model (the instructor's group
    // runs on another station), with the exercise log open.
    void Instructor_Station()
    {
        Host_PC = Instructor_PC = -1;
        This_PC_number = 0;
        Log_User_Name = QStringLiteral("Instructor");
        Open_Session_Log();
    }
    // Student station 3, no model of its own.
    void Student_Station(const QString &user)
    {
        This_PC_number = 3;
        Networked = -1;
        Log_User_Name = user;
    }

    void Write_Text_File(const QString &name, const QByteArray &text)
    {
        QFile f(install.installDir() + "/text/E_" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // The lines of the open exercise log that hold what.
    QStringList Log_Lines(const QString &what)
    {
        if (!Load_Log_Text(Log_Path + Log_File_Name))
            return {QStringLiteral("<no log>")};
        return Log_View_Text.mid(1).split('\n').filter(what);
    }
    QStringList Sent(const QString &keyword) const { return sender.sent.filter(keyword); }

    template <class W>
    W *Open(const QString &name)
    {
        auto *w = qobject_cast<W *>(Load_Panel(name));
        if (w)
            Show_And_Start(w);
        return w;
    }

    static void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Clicks the row of list whose leading number is n; false when none.
    static bool Click_Row(QListWidget *list, int n, bool twice = false)
    {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            if (Leading_Number(item->text()) != n)
                continue;
            list->scrollToItem(item);
            const QPoint at = list->visualItemRect(item).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            if (twice)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
        return false;
    }
    // Clicks row i of list.
    static void Click_Item(QListWidget *list, int i)
    {
        QListWidgetItem *item = list->item(i);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static void Type_Into(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 5, 3));
    TempInstall install;
    RecordingSender sender;
    RecordingMessageBox boxes;

private:
    Entry_Clock previousEntryClock;
    Log_Clock previousLogClock;
};
