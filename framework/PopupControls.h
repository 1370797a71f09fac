#pragma once
// The pop-up operator controls: the small windows at the bottom of the screen,
// beside the navigation menu, through which a trainee drives the pump, valve
// or regulator he clicked on a panel. This module holds what they share: the
// hand-over variables a panel sets before opening one, the openers, the base
// window with its common load, and the rule that at most one pop-up is open
// (each unloads the other five and the alarm set-point editor when it loads).
//
// The six pop-ups are windows of the registry (PanelRegistry.h), loaded when
// opened and unloaded when closed; Register_Popup_Controls() gives the
// registry their factories (the openers call it too, so nothing is missed).
//
// The LNG valves and the LD compressors belong to the program's own LNG plant,
// whose command senders live above the framework; the layer that owns them
// installs them into Popup_Hooks() at start-up. A hook left empty sends
// nothing.
#include "Controls.h"
#include "TamskStretch.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include <QLabel>

class QPushButton;

// ---- Hand-over variables, set by the clicking panel ---------------------------
// (Selected_Valve, Selected_Pump and LNG_Valve_Selected: VRXmodule.h;
// Valve_Popup_Closed, Pump_Popup_Closed, Opened_Controller_Code:
// PanelManagement.h.)
inline int16_t Popup_Pump = 100;     // row 1..51 of Pump_DI_Table or a special; 10/100 none
inline int16_t Popup_Pump_2 = 0;     // second pump of a pair, 1..51; 0 or less none
inline int16_t Popup_Pump_SBY = 0;   // -1: show the first pump's standby button
inline int16_t Popup_Pump_2_SBY = 0; // -1: show the second pump's standby button
inline int16_t Throttle_Popup_Open = 0;
inline int16_t Pot_Channel = 0;      // analogue input or scroll number of the regulator
inline int16_t Pot_Real_Index = 0;   // STEAM_reals element of its value in percent
inline int16_t Solenoid_Valve_Info = 0; // one-shot: the next relief notice is a solenoid's
inline int32_t Popup_Caller_Left = 0;   // twips
// The model valve that was selected when a regulator pop-up was opened (405:
// none); its STOP releases that valve's inputs.
inline int16_t Pot_Valve = 405;

// ---- What the layers above install ----------------------------------------------
struct Popup_Control_Hooks {
    // An LNG valve: open -1 opens, 0 closes.
    std::function<void(int16_t valve, int16_t open)> Send_LNG_Valve;
    // An LNG plant input (items 7..12 start, stop and put the LD compressors
    // on standby).
    std::function<void(int16_t item, int16_t value)> Send_LNG_Logical;
    // The LNG plant's store as the pop-ups read it: the travel of LNG valve
    // 0..100 (0 closed .. 2.0 fully open) and the state of LD compressor 1
    // or 2 (0 stopped, 1 auto-started, 2 standby, 3 running). The LNG
    // windows install them (Install_LNG_Popup_Readers); while none is
    // installed both read 0.
    std::function<float(int16_t valve)> Read_LNG_Valve_Travel;
    std::function<int16_t(int16_t compressor)> Read_LD_Compressor_State;
};
Popup_Control_Hooks &Popup_Hooks();

// ---- Openers ------------------------------------------------------------------
// The caller first calls Select_Valve (or sets Selected_Valve and
// LNG_Valve_Selected itself).
void Open_Valve_Control(QWidget *caller);
// The caller first sets Pot_Channel and Pot_Real_Index.
void Open_Valve_Control_POTS(QWidget *caller, int16_t channel);
// The caller first sets Popup_Pump, Popup_Pump_2 and the two standby flags.
void Open_Pump_Control(QWidget *caller);
void Open_Pump_Control_Throttle(QWidget *caller);
// The two notices of valves that cannot be driven by hand.
void Open_Valve_Control_P_Relief(QWidget *caller);
void Open_Valve_Control_Throttling();
// Panels call it on every refresh.
void Clear_Popup_Closed_Flags();

// The registry names of the six pop-ups.
QStringList Popup_Control_Names();
// Gives the registry the factories of the six pop-ups not registered yet.
void Register_Popup_Controls();
// Unloads the pop-ups other than self and the alarm set-point editor. The
// selection self was opened with survives the others' closing.
void Unload_Other_Popups(const QString &self);

// Releases push-button input n (a valve's OPEN or CLOSE) through the command
// path: in this station's model when it runs one, otherwise as the text
// "#CLR_PCDI#" + five digits + "#" for the serving station.
void Release_PC_Digital_Input(int16_t n);

// Gives a button white text on a dark BackColor and black text otherwise, so
// that its caption stays readable in every state colour.
void Contrast_Text(QWidget *button);

// The colours every pop-up frame takes.
constexpr int32_t Popup_Frame_Border = 0x745418; // RGB(24, 84, 116)
constexpr int32_t Popup_Frame_Fill = 0xFBF4EA;   // RGB(234, 244, 251)

// ---- A picture that shows an arrow and answers a click ----------------------------
class Arrow_Picture : public QWidget
{
    Q_OBJECT
public:
    enum Direction { Left, Right, Up };
    explicit Arrow_Picture(QWidget *parent = nullptr);
    void setDirection(Direction d);
    Direction direction() const { return m_direction; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Direction m_direction = Right;
};

// A label that answers a click (STOP).
class Click_Label : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// ---- The window every pop-up is -------------------------------------------------
class Popup_Window : public QWidget
{
    Q_OBJECT
public:
    // name: registry name; design size of the frame Shape2 in twips.
    Popup_Window(const QString &name, const QString &caption, double designWidth,
                 double designHeight, QWidget *parent = nullptr);

    // The common load (run once by Load_Panel): controls, size of the frame,
    // place at the bottom of the menu, colours, the other pop-ups unloaded,
    // the pop-up's own load steps, Timer1 started.
    Q_INVOKABLE void Load();
    bool Is_Loaded() const { return m_loaded; }

    TamskStretch *TamskStretch1 = nullptr;
    Shape *Shape2 = nullptr;
    QPushButton *Exit = nullptr;
    Timer *Timer1 = nullptr;

public slots:
    // One 100 ms tick (public so that tests can step it).
    void Timer1_Timer() { Tick(); }

protected:
    virtual void Form_Load() {}     // builds the controls below TamskStretch1
    virtual void Popup_Load() {}    // the pop-up's own load steps
    virtual void Tick() {}
    virtual void Form_Unload() {}   // hand-over variables on closing
    // Step 2 of the common load; the notices place themselves their own way.
    virtual void Place_Popup();
    // Colours after Apply_Back_Colour; the notices turn red.
    virtual void Colour_Popup();

    void closeEvent(QCloseEvent *e) override;

    // Helpers for Form_Load, in design twips inside TamskStretch1.
    QLabel *Add_Label(const QString &name, const QString &text, double l, double t, double w,
                      double h, int index = -1);
    Click_Label *Add_Click_Label(const QString &name, const QString &text, double l, double t,
                                 double w, double h);
    QPushButton *Add_Button(const QString &name, const QString &text, double l, double t,
                            double w, double h, int index = -1);

private:
    double m_designW;
    double m_designH;
    bool m_loaded = false;
    bool m_unloaded = false;
};

// The notice of a valve that cannot be driven by hand: three lines of text on
// red, and Exit.
class Notice_Popup : public Popup_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 4800;
    static constexpr double Design_Height = 1680;
    Notice_Popup(const QString &name, QWidget *parent = nullptr);

    QLabel *Label1[3] = {};
    void Set_Texts(const char *line0, const char *line1, const char *line2);

protected:
    void Form_Load() override;
    void Colour_Popup() override;
};

// The menu's edges for placing a pop-up (0 while the menu is not loaded).
double Menu_Left();
double Menu_Top();
double Menu_Width();
double Menu_Height();
