#include "frm_HOST_NOT_MDI.h"

#include "AlarmLog.h"
#include "AlarmTable.h"
#include "BackColour.h"
#include "ConsoleCards.h"
#include "ConsoleImages.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "EOTSettings.h"
#include "ExerciseLog.h"
#include "Exit_form.h"
#include "ExerciseReset.h"
#include "Housekeeping.h"
#include "IO.h"
#include "LNGModel.h"
#include "LNGState.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PlantTables.h"
#include "PointTexts.h"
#include "RelayCard.h"
#include "SharedMemory.h"
#include "Stale_Shared_Memory.h"
#include "Sounds.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "VB.h"
#include "VBColour.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {

constexpr int16_t Relay_Card_Type = 11;

void Set_Init_Flags(uint8_t value) {
    std::fill(std::begin(Model_Init_Flags), std::end(Model_Init_Flags), value);
}

// The LNG plant's start for an exercise reset: its initial state, the clocks
// set to now, both boilers on fuel oil only.
void Reset_LNG_Plant() {
    Init_LNG_Model();
    Sim_Date_Time = Sail_Date_Time = QDateTime::currentDateTime();
    Firing_Mode[1] = Firing_Mode[2] = 1;
}

template <typename Hook, typename F>
void Install_If_Empty(Hook &hook, F function) {
    if (!hook)
        hook = function;
}

void Install_Network_Hooks(Model_Cycle_Hooks &hooks) {
    Install_If_Empty(hooks.Host_Sock_Tx_Connected,
                     [](int16_t j) { return j >= 0 && j <= 44 && HostSockTxConnected[j] == 255; });
    Install_If_Empty(hooks.tcpip_send_array_single, tcpip_send_array_single);
    Install_If_Empty(hooks.tcpip_send_array_integer, tcpip_send_array_integer);
    Install_If_Empty(hooks.tcpip_send_array_Real_from_CLIENT, tcpip_send_array_Real_from_CLIENT);
    Install_If_Empty(hooks.tcpip_send_array_integer_from_CLIENT,
                     tcpip_send_array_integer_from_CLIENT);
    Install_If_Empty(hooks.tcpip_send_Instructor_String, tcpip_send_Instructor_String);
}

} // namespace

void End_Program_As_Exit()
{
    // Nothing may wait for an answer now: the closing note of the log goes to
    // standard error.
    Set_Message_Handler({});
    Close_Session_Log();
    if (auto *exit = qobject_cast<Exit_form *>(Load_Panel(QStringLiteral("Exit_form")))) {
        exit->Command1_Click();
        return;
    }
    if (Exit_form::End_Program())
        Exit_form::End_Program()(0);
}

frm_HOST_NOT_MDI::frm_HOST_NOT_MDI(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_HOST_NOT_MDI"));
    setWindowTitle(QStringLiteral("frm_HOST_NOT_MDI"));
    Set_BackStyle(this, Back_Style::Opaque);
    // The station's backdrop: no frame, below every other window of the
    // station, nothing a window manager offers to do with it.
    Set_Window_Role(this, Window_Role::Backdrop);
    // It stands the whole exercise: what a window manager still does to it
    // (a minimise, say) is undone at once.
    Keep_Up(this);

    Timer1 = Make_Timer("Timer1", 250, true);
    Timer2 = Make_Timer("Timer2", 100, true);
    Timer_IO = Make_Timer("Timer_IO", 250, true);
    Exec_Timer = Make_Timer("Exec_Timer", 1000, true);
    Timer3 = Make_Timer("Timer3", 1000, false);
    connect(Timer1, &QTimer::timeout, this, &frm_HOST_NOT_MDI::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frm_HOST_NOT_MDI::Timer2_Timer);
    connect(Timer_IO, &QTimer::timeout, this, &frm_HOST_NOT_MDI::Timer_IO_Timer);
    connect(Exec_Timer, &QTimer::timeout, this, &frm_HOST_NOT_MDI::Exec_Timer_Timer);
    connect(Timer3, &QTimer::timeout, this, &frm_HOST_NOT_MDI::Timer3_Timer);

    // A fixed frame behind everything; neither it nor its button does anything.
    Frame_FIX = new QFrame(this);
    Frame_FIX->setObjectName(QStringLiteral("Frame_FIX"));
    Command2 = new QPushButton(Frame_FIX);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();

    Install_Services();
}

frm_HOST_NOT_MDI::~frm_HOST_NOT_MDI() { Form_Unload(); }

void frm_HOST_NOT_MDI::closeEvent(QCloseEvent *event)
{
    // The window carries the exercise (the model and housekeeping timers, the
    // console cards): a close from its close box or the window manager while
    // it is loaded is refused, and the window stays. Only the program's end
    // unloads it (Unload_Window takes it out of the registry first), and
    // only then are the cards closed.
    if (Panel(objectName()) == this) {
        event->ignore();
        return;
    }
    Form_Unload();
    QWidget::closeEvent(event);
}

void frm_HOST_NOT_MDI::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Close_IO_Cards();
}

QTimer *frm_HOST_NOT_MDI::Make_Timer(const char *name, int interval, bool running) {
    auto *timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    if (running)
        timer->start();
    return timer;
}

// The layers above the core hand the model cycle, the housekeeping timers and
// the exercise reset their functions here; a layer that installed its own
// already keeps it.
void frm_HOST_NOT_MDI::Install_Services() {
    Install_Alarm_Cycle_Hooks();
    Install_LNG_Cycle_Hooks();
    Install_Network_Hooks(Cycle_Hooks());

    auto &house = Housekeeping_Hooks();
    Install_If_Empty(house.Run_LNG_Controls, Run_LNG_Controls);
    Install_If_Empty(house.SoundWhenModelRunning, SoundWhenModelRunning);
    Install_If_Empty(house.Sound_Mixer_Open, [] { return Sound_Mixer_Open != 0; });
    Install_If_Empty(house.Stop_Sound_Channel, Stop_Sound_Channel);
    house.DO = DO;
    house.AO = AO;
    house.DI = DI;
    house.AI = AI;
    // Timer_IO drives the cycle, and a failed card call stops it.
    house.IO_Cycle = [timer = QPointer<QTimer>(Timer_IO)] {
        IO_QTimer driving(timer);
        return IO_Cycle(driving);
    };

    auto &reset = Exercise_Reset_Hooks();
    Install_If_Empty(reset.Reset_LNG_Plant, Reset_LNG_Plant);
    Install_If_Empty(reset.Request_Alarm_Reset, [] { Reset_Alarms = -1; });
    // Once the handler that reset the exercise is done: a reset may run inside
    // a window's load, and the windows go with the program.
    Install_If_Empty(reset.End_Program,
                     [] { QTimer::singleShot(0, qApp, [] { End_Program_As_Exit(); }); });
}

void frm_HOST_NOT_MDI::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Frame_FIX->setGeometry(rect());
}

bool frm_HOST_NOT_MDI::Form_Load() {
    // 1. Relay card.
    Relay_Card_Handle = -1;
    Relay_Card_Handle = Register_Card(Relay_Card_Type, 0);

    // 2. The shared network drive.
    char drive = Mapped_Drive_Letter.isEmpty() ? ' ' : Mapped_Drive_Letter.at(0).toLatin1();
    Model().set_Mapped_Drive_Char(&drive);

    // 3. Alarm log.
    Clear_Alarm_Log_File();

    // 4. Background colour.
    Background_Colour = RGB(207, 232, 245);
    Default_Background_Colour = Background_Colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, To_QColor(Background_Colour));
    setPalette(pal);

    // 5. The fixed frame fills the window; the window goes behind the others.
    Frame_FIX->setGeometry(rect());
    lower();

    // 6. First shared-memory exchange. A segment of this station's key that
    // a killed station left is this station's to take anew, with a lock that
    // no one holds.
    Remove_Stale_Shared_Memory(Shared_Memory_Key());
    share_memory(255, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);

    // 7. Point texts.
    Build_PC_DI_Texts();

    // 8. Model logical 195 follows the run flag; station 0 sends it again on
    // the first tick of Timer2.
    int16_t logical = 195;
    uint8_t running = Run_Flag_A != 0 ? 255 : 0;
    Model().set_STEAM_logicals(&logical, &running);
    Last_Run_Flag = uint8_t(~Run_Flag_A);

    // 9. Plant tables.
    if (!Load_Plant_Tables(Load_Occasion::Start_Up)) {
        Timer1->stop();
        Timer2->stop();
        Timer_IO->stop();
        Exec_Timer->stop();
        return false;
    }

    // 10., 11. Display and language settings; socket index limits.
    SI_Units = 0;
    English_Language = 255;
    Applied_Speed = -123;
    move(0, y());
    Sounds_On = 255;
    Max_Host_sock_Tx = 44;
    Max_HostSockRx = 29;
    Max_Client_sock_Tx = 1;
    Max_Client_Sock_Rx = 2;

    // 12. Sound engine.
    InitialiseSounds();

    // 13. First size of the electrical control panel.
    Elec_Panel_Height = 4875;
    Elec_Panel_Width = 4470;

    // 14. - 16. Model initialised, alarm texts, push-button tables.
    Initialise_Model();
    Read_Alarm_Text_File();
    Fill_Push_Button_Tables();

    // 17. Halted until the instructor runs it.
    Halt_Model();

    // The console cards, on the host unless screens replace the consoles.
    Choose_IO_Driver();
    Start_IO_Cards();

    // 18. Listening and sending sockets of the host in group operation.
    if (Host_PC != 0 && Networked != 0)
        Host_Socket_Setup();

    // 19. Telegraph thresholds.
    Read_EOT_Settings();
    return true;
}

void frm_HOST_NOT_MDI::Initialise_Model() {
    Set_Init_Flags(255);
    Model().INIT_VRX();
    Step_Model();
    Run_Flag_A = Run_Flag_B = 255;
    Set_Init_Flags(0);
    Step_Model();
}

void frm_HOST_NOT_MDI::Halt_Model() {
    Shore_Connection = 0;
    Set_Init_Flags(0);
    Run_Flag_A = Run_Flag_B = 0;
    Spare_Step_Byte_1 = Spare_Step_Byte_2 = 0;
}

void frm_HOST_NOT_MDI::Hardware_Test_Procedure() {
    Run_Flag_A = Run_Flag_B = 0;
    IO_Running = 0;
    if (QWidget *w = Load_Panel(QStringLiteral("FrmHardwareTest"))) {
        // In the middle of the first screen, over the panels.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - w->frameGeometry().center()
                    + w->pos());
        Show_In_Front(w);
        m_hardwareTestShown = true;
    }
}

void frm_HOST_NOT_MDI::Timer1_Timer() { Model_Cycle_Tick(); }

void frm_HOST_NOT_MDI::Timer2_Timer() { Timer2_Tick(); }

void frm_HOST_NOT_MDI::Timer_IO_Timer() { Timer_IO_Tick(); }

void frm_HOST_NOT_MDI::Exec_Timer_Timer() { Exec_Timer_Tick(); }

void frm_HOST_NOT_MDI::Timer3_Timer() {
    Timer3->stop();
    Timer3_Tick();
    if (m_hardwareTestShown)
        if (QWidget *w = Panel(QStringLiteral("FrmHardwareTest")); w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
}
