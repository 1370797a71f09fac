#pragma once
// The compressed-air plant ("Control Air System"): the control air compressor
// and the service air compressor, the after-cooler, air receiver,
// de-humidifier and air bottle, the two pressure-reducing valves (the 20 psi
// control-air line and the 70 psi line) and the distribution valves to the
// plant's regulators and transmitters; in the LNG edition also the LNG
// plant's two control-air valves, 13 (to the steam dump regulators) and 14
// (to the fuel-gas regulators).
//
// The panel shows and hands clicks to the pop-ups; it sends nothing itself.
#include "Mimic_Panel.h"

#include <cstdint>

class DeviVuzPump;
class QLabel;
class TamskValveV1_2;
class Value_Box;

class Control_Air_System : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 11415;
    // TamskPump1(0) and (1): the control air and the service air compressor.
    static constexpr int16_t Compressors[2] = {33, 29};
    // The pressure relief valve (no model valve) and the two inert symbols.
    static constexpr int Relief_Symbol = 20;
    static constexpr int First_Inert = 32, Last_Inert = 33;

    Control_Air_System();

    // The model valve of symbol valve(i) (0: none): 28..44 for 2..18, 588 for
    // 19, then 6, 7, 47, 48, 49, 576, 578, 584..587 for 21..31.
    static int16_t Model_Valve(int i);

    // valve(i): the control-PC check; the relief notice, nothing (32, 33) or
    // the valve pop-up.
    void valve_Click(int i);
    // BV(n): the valve pop-up on LNG valve n, no check.
    void BV_Click(int n);
    // OLE3(i): the relief notice with the reducing valve's texts, no check.
    void OLE3_Click(int i);
    // Command1, Command2 and the compressor symbols TamskPump1(1), (0): the
    // pump pop-up of compressor 29 or 33, no check.
    void Compressor_Click(int16_t pump);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Compressors();
    void Build_Receivers();
    void Build_Reducing_Valves();
    void Build_Distribution();
    void Build_LNG_Lines();
    void Build_Boxes();
    void Add_Valve(int i, double x, double y, bool vertical, int type = 0);
    QLabel *Add_Caption(const QString &text, double l, double t, double w, double h = 255,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Pipe(std::initializer_list<double> points);
    void Vessel(const QString &name, const QString &caption, double l, double t, double w,
                double h, bool rounded);
    void Open_Relief_Notice();

    int m_pipe = 0;
    int m_caption = 0;

    // Resolved once at load; the refresh writes through these.
    QLabel *Label_20 = nullptr;
    QLabel *Label_70 = nullptr;
    Value_Box *PCA_pump_out = nullptr;
    Value_Box *PCA_bottle = nullptr;
    Value_Box *PCA_20 = nullptr;
    Value_Box *PCA_70 = nullptr;
    DeviVuzPump *TamskPump1[2] = {};
};
