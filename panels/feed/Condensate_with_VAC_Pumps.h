#pragma once
// The condensate mimics "Condensate" of the two plant variants: the main
// condenser's hotwell with the condensate pumps, the gland exhaust condenser
// and LP heater, the de-aerator (DFT) with its dump regulator, the distilled
// water tank (DWT) with its make-up regulator, the atmospheric drain tank
// (ADT) with its pumps, the contaminated drain tank (CDT) with its pump and
// sight glass, the condensate recirculation and the bleed and exhaust steam.
//
// Condensate_with_VAC_Pumps is the vacuum-pump plant's window: the main
// vacuum pumps draw the condenser's air. Condensate_4 (Condensate_4.h) is the
// air-ejector plant's: the same window without the vacuum pumps, with the air
// ejector in the condensate line, the IP bleed and 875#/35# steam stations
// with three more regulators and nine more valves, and two set-point sliders
// in advanced mode. One class builds both; the variant's differences are the
// rows of its tables (Condensate_with_VAC_Pumps.cpp).
//
// The panel only shows and hands clicks to the pop-ups; it sends nothing
// itself but the positions of its potentiometer relays and, on the
// air-ejector panel, its two sliders.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>
#include <initializer_list>

class QLabel;
class QScrollBar;
class Shape;
class TamskValveV1_2;
class Value_Box;

class Condensate_with_VAC_Pumps : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16935;
    static constexpr double Form_Height = 11655;

    enum class Plant { Vacuum_Pumps, Air_Ejectors };
    explicit Condensate_with_VAC_Pumps(Plant plant = Plant::Vacuum_Pumps);

    bool Air_Ejectors() const { return m_plant == Plant::Air_Ejectors; }

    // Event 9 of valve(n): a regulating valve opens the regulator pop-up on
    // its channel, any other the valve pop-up; no control-PC check.
    void valve_Click(int16_t n);
    // BV(n): the valve pop-up on the LNG plant's valve n.
    void BV_Click(int16_t n);
    // Pump1(i) and TamskPump1(i): the pump pop-up for pump item i.
    void Pump1_Click(int i);
    // The air-ejector panel's sliders: Send_VSCROLL(16 / 18, Max - Value).
    void VScroll2_Change(int value);
    void VScroll3_Change(int value);

    // The tank level a level symbol draws: the nearest whole percent, above
    // 99 drawn full and below 1 empty.
    static int Tank_Level(double percent);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void Build_Vessels();
    void Build_Condenser();
    void Build_Condensate_Line();
    void Build_Deaerator();
    void Build_Drain_Tanks();
    void Build_Vacuum_Pumps();
    void Build_Steam_Stations();
    void Build_Boxes();
    void Build_Regulators();
    void Build_Buttons();
    void Build_Relays();

    QLabel *Add_Caption(const QString &text, double l, double t, double w, double h = 255,
                    bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Water_Pipe(std::initializer_list<double> points);
    void Steam_Pipe(std::initializer_list<double> points);
    void Add_Valve(int16_t n, double x, double y, bool vertical, int type = 0);
    void Add_Pump(int item, double x, double y, double size);
    void Drain_Pipe(std::initializer_list<double> points);
    TamskValveV1_2 *Add_Tank(const char *name, int index, double l, double t, double w,
                             double h, int32_t fluid, int type = 0);

    void Show_CDT_Pump();
    void Show_Alarm_Lamps();
    void Show_Steam_Stations();
    void Show_Temperatures();
    void Show_Advanced_Items();
    void Show_Pressures();
    void Show_Flows_And_Levels();
    void Show_Tanks();
    void Show_Regulators();
    void Show_Pumps();
    void Show_Valves();

    Plant m_plant;
    int m_water = 20;  // next element of the condensate pipes Line1
    int m_steam = 0;   // next element of Steam_line
    int m_caption = 0; // next element of the fixed captions
    int m_drain = 0;   // next element of Drain_line
    QScrollBar *VScroll1 = nullptr;
    QScrollBar *VScroll4 = nullptr;
    QScrollBar *HScroll3 = nullptr;
    QScrollBar *VScroll2 = nullptr;
    QScrollBar *VScroll3 = nullptr;
    Shape *Sight_Glass = nullptr;
    QWidget *m_cdtPump = nullptr;
    QList<QWidget *> m_inert; // Pump_Start(0), Pump_Stop(1), Pump_Stby(0)
};
