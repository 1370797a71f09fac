#pragma once
// The main turbines on their own ("Main Turbines"): the ahead and astern
// throttles with their manual throttles, the guardian, bulkhead and
// warming-through valves, the HP, LP and astern turbines with the steam state
// at the five points of the expansion, the bleeds, the 35 psi dump and the
// reducing stations, the shaft speed and the shaft roll-over. The live
// turbine panel shows the same path with the feed and auxiliary steam; this
// one is opened by name only.
//
// Unlike the live panel, valve(n) is a control index: the valve table says
// which model valve or regulator each symbol stands for.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <QMap>

#include <cstdint>

class QLabel;
class QPushButton;
class QScrollBar;
class TamskValveV1_2;
class Value_Box;

class Main_Turbines : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 11400;
    static constexpr int16_t Layout_Slot = 8;

    Main_Turbines();

    // The symbols drawn from the model's valve positions: symbol -> model valve.
    struct Valve_Row {
        int16_t symbol;
        int16_t valve;
    };
    static const Valve_Row Valve_Table[18];
    // The regulating valves: symbol, channel of its pop-up, STEAM_reals.
    struct Regulator_Row {
        int16_t symbol;
        int16_t channel;
        int16_t real;
    };
    static const Regulator_Row Regulators[6];

    // ---- Handlers -----------------------------------------------------------
    void valve_Event9(int16_t n);
    void AUTO_guardian_VV_Click(); // 304, on any station
    void ONpump_Click();           // nothing but the refocus
    void OFFpump_Click();          // roll-over OFF 291, with rights
    void sbyPUMP_Click();          // roll-over AUTO 292, with rights
    void HScroll1_Change();
    void HScroll2_Change();
    void Tsteam_LP_out_Click();
    void Command1_Click();  // "Feed Water"
    void Command2_Click();  // "Stbd Boiler"
    void Command3_Click();  // "Conden- sate"
    void Command4_Click();  // "Port Boiler"
    void Mollier_Command_Click();
    void Steam_Calc_command_Click();

    QScrollBar *HScroll1 = nullptr;
    QScrollBar *HScroll2 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Top below the instructor bar; the height from the host window's width
    // beside the menu, 0.85 of it at the recorded proportion; the rescale.
    void Form_Resize() override;

private:
    void Build_Main_Steam();
    void Build_Turbines();
    void Build_Bleeds_And_Stations();
    void Build_Right_Column();
    void Build_Hidden();

    // A throttle: its control valve (body) on the steam line at (x, y) with
    // caption, position label and motor, and the manual throttle on a loop
    // from loopLeft to loopRight, loop twips below, with its caption; the
    // caption and motor stand rise twips higher where a control line runs.
    struct Throttle {
        int16_t body, manual;
        const char *caption, *position, *manualCaption;
        double x, y, loopLeft, loopRight, loop, positionLeft, manualLeft, rise;
        Qt::Alignment manualAlign;
    };
    void Add_Throttle(const Throttle &t);
    TamskValveV1_2 *Add_Valve(int16_t n, double x, double y, bool vertical, int type = 0);
    Value_Box *Box(const char *name, double l, double t, double w, const char *tip,
                   const char *design);
    QLabel *Caption(const QString &text, double l, double t, double w, double h,
                    double points = 8, bool bold = false,
                    Qt::Alignment align = Qt::AlignCenter);
    void Pipe(const char *name, int32_t colour, std::initializer_list<double> points);
    // A reducing station on a horizontal pipe at y from x0 to x1: inlet and
    // outlet valves, the four pictures and the by-pass loop below.
    void Add_Station(const char *pictures, int16_t inlet, int16_t outlet, int16_t bypass,
                     double x0, double x1, double y, int32_t colour);
    void Set_Text(const char *name, const QString &text) const;
    QWidget *Find(const char *name, int index = -1) const;

    void Show_Advanced_Mode(bool advanced);
    void Show_Throttles();
    void Show_Readouts();

    QMap<QString, int> m_pipes;
    int m_caption = 1;
    QList<QWidget *> m_advanced;
    Picture_Set m_regs[4];
    QPushButton *m_roll[3] = {};
    QPushButton *m_guardian = nullptr;
    Value_Box *m_lpOut = nullptr;
};
