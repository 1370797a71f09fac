#pragma once
// The fixture of the plant panel tests: a temporary installation, every
// window of the program registered, a recording command sender and message
// box, and on request the stand-in plant model at sea, loaded the way the
// program loads it and stepped by the model cycle's own tick.
//
// A test opens a panel as a menu does (shown, Timer1 running), sets the plant
// arrays or runs the plant, and steps the panel's refresh with Refresh().
#include "AlarmSetPoint.h"
#include "Alarm_set_point.h"
#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "GroupTables.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "StationState.h"
#include "TempInstall.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Waits.h"

#include <QTest>

#include <array>

#include "LNGState.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>

class Panel_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The panels paint as in the program, in the station's style (its
        // start-up sets it once): a coloured button flat in its colour.
        static const bool styled = (Set_Station_Style(), true);
        Q_UNUSED(styled);
        Unload_Every_Window();
        Reset_Station_State();
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Clear_Plant_Arrays();
        std::memset(State_String, '0', sizeof State_String);
        std::memset(Gas_Flame, 0, sizeof Gas_Flame);
        Instructor_PC = -1;
        Part_Task_Trainer = -1;
        LNG_Enabled = -1;
        I_am_running_model = 0; // inputs become text commands: the sender records them
        Set_SI_Units(false);
        Advanced_Mode = 0;
        Opened_Controller_Code = 0;
        Selected_Valve = No_Valve_Selected; // the pop-ups' hand-over of the test before
        Selected_Pump = 100;
        Register_Framework_Windows();
        Register_Popup_Controls();
        Register_Plant_Panels();
        Install_Alarm_Set_Point_Opener(); // as the alarm windows' registration does
        Load_Panel(QStringLiteral("Menus_form"));
    }

    void TearDown() override
    {
        Unload_Every_Window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_modelLoaded)
            Set_Model_Api(m_previousApi);
        Reset_Model_Cycle_State();
        Reset_Station_State();
        Clear_Plant_Arrays();
        Set_SI_Units(false);
        Advanced_Mode = 0;
        Opened_Controller_Code = 0;
        Instructor_Menu_Shown = false;
        Instructor_Menu_Height = 0;
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
    }

    // The panel shown as a menu shows it, with its refresh running.
    template <class T>
    T *Open(const char *name)
    {
        auto *w = qobject_cast<T *>(Load_Panel(QString::fromLatin1(name)));
        if (w)
            Show_And_Start(w);
        return w;
    }

    // One refresh of the panel, as its Timer1 gives it.
    static void Refresh(QWidget *panel, int times = 1)
    {
        auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
        for (int i = 0; i < times && timer; ++i)
            emit timer->fired();
    }

    // The commands sent, without the exercise-log lines that follow them.
    QStringList Pressed() const
    {
        QStringList out;
        for (const QString &t : sender.sent)
            if (!t.startsWith(QLatin1String("#SET_LOG#")))
                out << t;
        return out;
    }
    // Waits until n commands (exercise-log lines aside) have been sent.
    bool Wait_For_Sends(int n) const
    {
        return QTest::qWaitFor([&] { return Pressed().size() >= n; }, Long_Wait_Ms);
    }
    static QString Pcdi(int n) { return QString("#SET_PCDI#%1#").arg(n, 5, 10, QChar('0')); }
    // The pop-up (or any window) of that name while it is loaded and shows.
    static QWidget *Shown_Popup(const char *name)
    {
        QWidget *w = Panel(QString::fromLatin1(name));
        return w && w->isVisible() ? w : nullptr;
    }
    // Clicks a window's control (an element of a control array by index).
    static void Click_Control(QWidget *window, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(window, QString::fromLatin1(name), index);
        ASSERT_NE(c, nullptr) << name << " " << index;
        QTest::mouseClick(c, Qt::LeftButton);
    }
    // The text of a window's value box, label or button; "<none>" for any
    // other control or none of that name.
    static QString Control_Text(QWidget *window, const char *name, int index = -1)
    {
        QWidget *w = Control<QWidget>(window, QString::fromLatin1(name), index);
        if (auto *b = qobject_cast<QLineEdit *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QPushButton *>(w))
            return b->text();
        return QStringLiteral("<none>");
    }
    // The display units as the station's unit buttons set them.
    static void Set_Units(bool si, float pressFactor)
    {
        Set_SI_Units(si);
        Press_Factor = pressFactor;
    }
    // The rows (HH, H, L, LL) of the alarm set-point editor; -1 each while it
    // does not show.
    static std::array<int, 4> Editor_Rows()
    {
        if (!Shown_Popup("Alarm_set_point"))
            return {-1, -1, -1, -1};
        return {Setpoint_Alarm_HH, Setpoint_Alarm_H, Setpoint_Alarm_L, Setpoint_Alarm_LL};
    }
    // Valve v at a position (%) with the state code the model cycle gives it
    // (0 closed, 3 open above 98 %, else 1).
    static void Set_Valve(int v, int16_t position)
    {
        Valve_Position[v] = position;
        Status_Code[v] = position == 0 ? 0 : position > 98 ? 3 : 1;
    }
    // The element of a window's picture set that shows: -1 none, -2 several.
    static int Shown_Element(QWidget *window, const char *name)
    {
        int shown = -1;
        for (QWidget *w : Picture_Set(window, QString::fromLatin1(name)).Elements()) {
            if (w->isVisibleTo(window))
                shown = shown == -1 ? Control_Index(w) : -2;
        }
        return shown;
    }

    // The stand-in model at sea: loaded through the program's loader,
    // initialised, its push-button tables handed over, and stepped by the
    // model timer up to its first read-outs. This station then runs it.
    void Start_Plant_At_Sea()
    {
        QString error;
        m_previousApi = Model();
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
        m_modelLoaded = true;
        qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(install.installDir() + "/model"));
        Install_VRX_Hooks();
        Model().INIT_VRX();
        Fill_Push_Button_Tables();
        Run_Flag_A = Run_Flag_B = 255;
        Tick(6);
    }
    // n ticks of the model timer.
    static void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Model_Cycle_Tick();
    }

    TempInstall install;
    RecordingSender sender;
    RecordingMessageBox boxes;

private:
    ModelApi m_previousApi;
    bool m_modelLoaded = false;
};
