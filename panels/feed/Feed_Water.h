#pragma once
// The older feed-water and auxiliary-steam window ("Feed Water & Aux
// Steam", the caption it shares with Turbines_and_Aux_Steam, so it is
// reached by its name, never by its caption): the de-aerator with its level
// and temperature, the electric feed pump and the two turbo feed pumps with
// their turbines and auxiliary lube-oil pumps, the main and auxiliary feed
// lines with the HP heater, and the auxiliary steam reducing stations with
// their regulators and by-pass valves.
//
// No menu or panel opens it and Hide_All_Panels leaves it alone: it is made
// by its first Load_Panel, its Timer1 runs from then on, and the boiler
// buttons unload it. Symbol valve(n) shows model valve n + 70 (22 shows 92,
// 56 shows 126); the regulating valves are their own numbers. Hidden
// potentiometer relays carry the model's positions back as inputs. Layout
// slot 9.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>

class QAbstractSlider;
class QScrollBar;

class Feed_Water : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    Feed_Water();

    // Handlers, by control-array element.
    void valve_Click(int16_t n);
    void TamskPump1_Click(int i);
    void REMOTE_feed_control_Click(int i);
    void Tripped_lbl_Click(int i);
    void Command2_Click(); // "Stbd Boiler"
    void Command3_Click(); // to the gland seal regulator
    void Command4_Click(); // "Port Boiler"
    void Command5_Click(); // "Feed Pump Control"
    void Command6_Click(); // "Conden- sate"

    // A hidden relay: its Change sends Value / 4 to the nearest (halves to
    // even) to an analogue input (a potentiometer relay of the kit), or Value
    // itself to a scroll number.
    struct Relay {
        const char *name;
        Qt::Orientation orientation;
        bool scroll;    // a scroll number (Send_VSCROLL), else an analogue input
        int16_t number; // the input or scroll number, also its change flag's
    };
    // In the order the refresh moves them.
    static const Relay Relays[11];

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Top below the instructor bar and Height from the host window's width
    // at the slot's aspect (held to the screen, the width then following the
    // aspect), then the rescale; the Left stays.
    void Form_Resize() override;

private:
    // Drawing (Form_Load).
    void Build_Aux_Steam();
    void Build_Feed_Water();
    void Build_Aux_LO_Block();
    void Build_Buttons();
    void Build_Relays();
    // A reducing station on a pipe at y from x0 to x1: the regulator's
    // four pictures, the by-pass valve under it and the isolating valves
    // (-1 none).
    void Station(double y, double x0, double x1, const QString &regulator, int16_t bypass,
                 const QString &bypassLabel, int16_t isolateA, int16_t isolateB);
    void Add_Valve(int16_t n, double x, double y, bool vertical, int type = 0);
    QLabel *Caption(const QString &text, double l, double t, double w, double h,
                    double points = 8, bool bold = false,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Value_Box *Box(const QString &name, int index, double l, double t, double w = 1000);
    QLabel *Percent_Label(const QString &name, int index, double l, double t);
    void Steam_Pipe(std::initializer_list<double> points);
    void Water_Pipe(std::initializer_list<double> points);

    // Refresh steps.
    void Move_Relays();
    void Show_Feed_Pump_Remote();
    void Show_Regulators();
    void Show_Pressures();
    void Show_Level_And_Flows();
    void Show_Recirculation();
    void Show_Valves();

    QScrollBar *m_relay[11] = {};
    int m_caption = 1;
    int m_steam = 0;
    int m_water = 0;
};
