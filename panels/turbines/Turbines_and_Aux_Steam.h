#pragma once
// The turbines, feed water and auxiliary steam panel ("Feed Water & Aux
// Steam"): the steam path through the guardian valve, the throttles ahead and
// astern and the HP, LP and astern turbines with the steam state at five
// points of the expansion; the auxiliary steam system with its superheated
// and de-superheated headers, the reducing stations and their by-passes; the
// de-aerator, the two turbo-driven main feed pumps with their turbine
// regulators and auxiliary lube-oil pumps, the HP heater, the main and
// auxiliary feed lines and the emergency feed pump.
//
// valve(n) stands for model valve n. The thirteen regulating valves open the
// regulator pop-up on their channel, the two throttle control valves the
// throttle notice, and a few symbols only display.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <QHash>
#include <QList>

#include <cstdint>

class Pump;
class QGroupBox;
class QLabel;
class QPushButton;
class TamskValveV1_2;
class Value_Box;

class Turbines_and_Aux_Steam : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    Turbines_and_Aux_Steam();

    // A regulating valve of the panel: its valve symbol, the channel its
    // pop-up drives and the STEAM_reals element of its position.
    struct Regulating_Valve {
        int16_t valve;
        int16_t channel;
        int16_t real;
    };
    // The thirteen regulating valves, in the order the refresh colours them.
    static const Regulating_Valve Regulating_Valves[13];
    // The regulating valve of symbol n, or nullptr.
    static const Regulating_Valve *Regulating_Valve_Of(int16_t n);

    // ---- Handlers -----------------------------------------------------------
    // valve(n) clicked.
    void valve_Event9(int16_t n);
    // Pump1(i) clicked: 0 the emergency feed pump's pop-up; 1, 2 the feed
    // pump control panel; 3, 4 the feed pumps' auxiliary lube-oil panel.
    void Pump1_Click(int i);
    // "Auto" by the guardian valve: input 304, on any station.
    void AUTO_guardian_VV_Click();
    // "Tripped" beside main feed pump i (1, 2): on a part-task trainer it
    // clears the pump's trip logical (124 + i).
    void Tripped_lbl_Click(int i);
    // The hidden feed-pump buttons, which no operator reaches: "A" (i = 1,
    // 2) sends the pump's automatic mode, 23 or 120, with rights; "R" its
    // remote control, 356 or 357, on a part-task trainer.
    void AUTO_feed_pump_Click(int i);
    void REMOTE_feed_control_Click(int i);
    // The hidden HScroll3 (0..1000) drives channel 8, valve 109's, as v / 4.
    void HScroll3_Change(int value);
    // The four "SP" buttons: the LOW limit of alarm 256 (HP), 257
    // (superheated/150 psi), 258 (IP) or 259 (superheated/35 psi), the
    // pressure set point of that reducing station.
    void SP_Click(int16_t alarm);
    // Navigation.
    void Command1_Click(); // "Conden- sate": the condensate panel of the plant variant
    void Command2_Click(); // "Stbd Boiler"
    void Command3_Click(); // "LP Steam Gen"
    void Command4_Click(); // "Port Boiler"
    void Command5_Click(); // "Distiller"
    void Mollier_Command_Click();
    void Steam_Calc_command_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Left := Menus_form.Width; Top below the menu and the instructor bar.
    void Form_Resize() override;
    // ONpump(1) sends nothing, OFFpump(1) 291 and sbyPUMP(1) 292 (the shaft
    // roll-over, hidden); the other elements the pump's table words.
    int16_t Pump_Button_Input(Pump_Button button, int index) const override;

private:
    // ---- Building (Turbines_and_Aux_Steam.cpp) ---------------------------------
    void Build_Turbines();
    void Build_Power_And_Shaft();
    void Build_Aux_Steam();
    void Build_Feed_Pumps();
    void Build_Feed_Lines();
    void Build_Buttons();
    void Build_Hidden_Controls();
    void Apply_Rights_And_Edition();
    void Collect_Controls();

    // A reducing station on a horizontal pipe at y from x0 to x1: inlet and
    // outlet valves, the regulator's four pictures (name(0..3)) and a by-pass
    // loop below with its valve. Its outer points stay free for the pipes.
    void Add_Station(const QString &pictures, int16_t inlet, int16_t outlet, int16_t bypass,
                     double x0, double x1, double y, int32_t colour);
    TamskValveV1_2 *Add_Valve(int16_t n, double x, double y, bool vertical, int type = 0);
    Value_Box *Box(const QString &name, int index, double l, double t, double w,
                   const char *tip, const char *design = nullptr);
    QLabel *Caption(const QString &text, double l, double t, double w, double h,
                    double points = 8, bool bold = false,
                    Qt::Alignment align = Qt::AlignCenter);
    QLabel *Named_Label(const QString &name, int index, const QString &text, double l, double t,
                        double w, double h, Qt::Alignment align = Qt::AlignCenter,
                        double points = 8, bool bold = false);
    void Pipe(const QString &name, int32_t colour, std::initializer_list<double> points);
    QWidget *Arrow(const QString &name, int index, double x, double y, int direction,
                   int32_t colour);

    // A control by name and element, looked up once and kept: the refresh
    // writes some 200 of them every tick.
    QWidget *Find(const char *name, int index = -1) const;
    template <class T>
    T *Find_As(const char *name, int index = -1) const
    {
        return qobject_cast<T *>(Find(name, index));
    }
    TamskValveV1_2 *Valve(int n) const;
    void Set_Text(const char *name, int index, const QString &text) const;
    void Set_Visible(const char *name, int index, bool on) const;
    void Colour(const char *name, int index, int32_t colour) const;

    // ---- Refresh steps ---------------------------------------------------------
    void Show_Captions();
    void Show_Advanced_Mode(bool advanced);
    void Show_Throttles();
    void Show_Steam_Path();
    void Show_Feed_Pump_Indications();
    void Show_Feed_Temperatures();
    void Show_Reducing_Stations();
    void Show_Regulating_Valves();
    void Show_Pressures();
    void Show_De_Aerator(bool advanced);
    void Show_Recirculation_Mirrors();

    // Pipe element counters, by array name.
    QMap<QString, int> m_pipes;
    mutable QHash<QString, QWidget *> m_found;
    int m_caption = 1;

    // Controls the refresh writes, found once at load.
    struct Box_Ref {
        Value_Box *box;
        int16_t real;
    };
    QList<QWidget *> m_advanced;      // shown only in advanced mode
    QList<QWidget *> m_feedAdvanced;  // step 14, shown in advanced mode
    QList<QWidget *> m_neverShown;    // F_main, F_MF
    Picture_Set m_stations[8];
    QLabel *m_stationPos[8] = {};
    QLabel *m_bypassLabel[13] = {};   // by Regulating_Valves order (nullptr: none)
    TamskValveV1_2 *m_regValve[13] = {};
    TamskValveV1_2 *m_tableF[40] = {};
    QPushButton *m_guardian = nullptr;
    QLabel *m_tripped[3] = {};
    Pump *m_feedPump[3] = {};
    QLabel *m_power[4] = {};
};
