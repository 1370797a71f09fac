#pragma once
// The start-up window: the first window of the program. Its load step reads
// the station files and the command line, decides who this station is and
// which edition runs, and prepares the name entry. The pre-load, the network
// wait and the hand-over (the three timers and Accept) build on it.
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

// Connection state of a student station at start-up (zero at program start).
inline int32_t Connect_Tick_Count = 0; // Timer1 ticks while the downlinks are not all in
inline uint8_t Rx_All_Connected = 0;   // 255 once every receive socket is connected

// The student station's link to the host as the start-up window uses it: the
// network layer by default; a test puts its own in place.
struct Startup_Link {
    std::function<void()> tcpip_initialise;
    std::function<bool(int16_t k)> Client_Sock_Rx_Connected;
    std::function<bool()> Client_sock_Tx0_Connected;
    std::function<void(const QString &text)> SendMessage;
};
Startup_Link &Startup_Link_Hooks();

// Shows and stacks the menus and the second screen's background, and arms the
// host window's one-shot overview timer.
void Stack_Start_Menus();

// Makes the exercise log's folder (Log_Folder) when it is missing; one that
// cannot be made is named in a message. Accept calls it before the log opens.
void Make_Log_Folder();

// Registers the core's windows (the host window) with the window registry.
void Register_Core_Windows();

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScreen;
class QTimer;

// Reports a change of the display: the work area or size of a screen, or a
// screen coming or going.
class SysInfo : public QObject
{
    Q_OBJECT
public:
    explicit SysInfo(QObject *parent = nullptr);
signals:
    void DisplayChanged();

private:
    void Watch_Screen(QScreen *screen);
};

class frm_intro_LNG : public QWidget
{
    Q_OBJECT
public:
    // Design size in twips.
    static constexpr double Design_Width = 31617;
    static constexpr double Design_Height = 24138;

    // After Accept, /BOILTEST shows the single-boiler test window, and each
    // /WINDOW:name its window, this long after the hand-over (the overview
    // follows a second after Accept), so that they stand in front of it.
    static constexpr int Boil_Test_Delay_ms = 1500;

    explicit frm_intro_LNG(QWidget *parent = nullptr);
    ~frm_intro_LNG() override;

    // The load step. stationArguments: the command line after the program name,
    // less the folder options (Paths::Station_Arguments). Returns false when a
    // station file could not be read; the message has been shown and the
    // caller ends the program.
    bool Form_Load(const QStringList &stationArguments);

    // Runs on every activation of the window.
    void Form_Activate();
    // Refits the active window to the desktop work area.
    void Display_Changed();

    void InstrNameBox_Change();
    void ClassNameBox_Change();
    void CourseTitleBox_Change();

    // The hand-over. Timer3: the one-shot pre-load (menus, host window, every
    // panel); Timer1: Accept's visibility and a student station's connection
    // schedule; Timer2: a student station's wait indication.
    virtual void Timer1_Timer();
    virtual void Timer2_Timer();
    virtual void Timer3_Timer();
    // Samples the receive sockets into Rx_All_Connected; the argument is unused.
    virtual void CheckRxConnect(uint8_t previous);
    // Index 0 "Accept" (hands over), 1 "Exit" (ends the program).
    virtual void Accept_Click(int16_t Index);

    // What ending the program does; the default quits the event loop with 0.
    std::function<void()> End_Program;

    // The edition's texts.
    static QString Product_Title(bool lngEdition);
    static QString Version_Text(bool lngEdition);
    static QString Release_Date(bool lngEdition);

    // Controls, by their system names.
    QWidget *FXImage1 = nullptr;
    QLabel *Title_label = nullptr;
    QWidget *LNG_Ship = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label_NAME = nullptr;
    QLineEdit *InstrNameBox = nullptr;
    QLabel *Label_Class = nullptr;
    QLineEdit *ClassNameBox = nullptr;
    QLabel *Label_Course = nullptr;
    QLineEdit *CourseTitleBox = nullptr;
    QLabel *Details_Required = nullptr;
    QList<QPushButton *> Accept;
    QLabel *Label2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    SysInfo *SysInfo1 = nullptr;

protected:
    // The desktop as this window sees it, in pixels; tests give other desktops.
    virtual QRect Work_Area() const;
    virtual QRect Screen_Rect() const;
    virtual int Desktop_Width_Pixels() const;
    // The screens the window system reports; more than one is two screens.
    virtual int Screen_Count() const;

    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void Build_Controls();
    void Build_Frame();
    void Fit_To_Work_Area();
    // The window's content as the load laid it out, for the size it gave the
    // window, and the content scaled into a window the window manager made
    // smaller (Fit_Content).
    void Record_Layout();
    void Fit_Content();
    void Prepare_Name_Captions();
    void Set_Label(QLabel *label, const QString &caption, bool red);
    bool All_Names_Entered() const;
    // Set by Accept and Exit: the window is unloaded and arms nothing more,
    // even before it is destroyed.
    bool m_unloaded = false;
    // "/HARDWARETEST" on the command line: Accept opens the hardware test window.
    bool m_hardwareTest = false;
    // "/BOILTEST" on the command line: Boil_test is shown once the overview is up.
    bool m_boilTest = false;
    // The names of "/WINDOW:name" on the command line: each window is opened
    // once the overview is up (Window_Switch.h).
    QStringList m_windowNames;
    struct Laid_Out {
        QPointer<QWidget> control;
        QRect at;
        QFont font; // its own font, when it has one
        bool own_font = false;
        bool in_frame = false; // placed inside Frame1, else on the background
    };
    QSize m_laidOutSize;
    QList<Laid_Out> m_laidOut;
};
