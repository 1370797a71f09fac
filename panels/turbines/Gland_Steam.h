#pragma once
// The gland-seal steam system of the main turbines: the glands of the HP and
// LP turbines with their seal supply and leak-off, the gland seal header and
// its pressure, the gland steam regulator, the gland exhaust condenser and
// the valves of the system.
//
// Three windows share the drawing:
//   Gland_Steam                 ("Gland Steam System") drawn for the
//                               air-ejector plant; no menu opens it, a valve
//                               click only selects the valve;
//   Gland_Steam_Plus_Vac_Pump   ("Gland_Steam", Gland_Steam_Plus_Vac_Pump.h)
//                               the live panel of the vacuum-pump plant, with
//                               the flows, the main vacuum pumps and the
//                               valve pop-up;
//   Gland_Steam_Full_away       ("Gland_Steam", feed/Gland_Steam_Full_away.h)
//                               the live panel of the air-ejector plant, with
//                               the flows, the air ejector and the valve
//                               pop-up.
#include "Mimic_Panel.h"

#include <cstdint>

class Value_Box;

class Gland_Steam : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;
    // The model valves both windows show, each on the symbol valve(n).
    static constexpr int16_t Valves[5] = {106, 2, 3, 8, 9};
    // Places of the drawing both windows build on (design twips): the seal
    // header's height, the regulator's line and the supply under it, the
    // gland exhaust condenser's left edge and its drain line.
    static constexpr double Header = 5300;
    static constexpr double Regulator_X = 6600;
    static constexpr double Supply = 7600;
    static constexpr double Cooler_Left = 13300;
    static constexpr double Cooler_Drain_X = 14400;

    Gland_Steam();

    // valve(n) clicked: the control-PC check, then the valve is selected and
    // drawn yellow from the next refresh; no pop-up.
    virtual void valve_Click(int16_t n);
    // "Condensate": the condensate panel of the plant variant.
    void Command1_Click();
    // The live panels' "T/bines + Feed" and "Conden -sate" (the condensate
    // panel of the plant variant at the moment of the click).
    void Command2_Click();
    void Command5_Click();

protected:
    Gland_Steam(const QString &name, const QString &caption);

    void Form_Load() override;
    void Timer1_Timer() override;
    // With a layout slot (Gland_Steam, opened by nothing) the rescale alone,
    // no placing; without one the Top below the menu.
    void Form_Resize() override;

    // The drawing all three windows share: turbines, glands, seal header, leak-off,
    // regulator, gland exhaust condenser, drains, the valves and the seal
    // pressure box.
    void Build_Common();
    // The parts of the live panels: the steam flow into the system (its
    // caption at top, the box F_seal_IN under it) and the regulator's
    // position box; the equalising connection to the main condenser with
    // the box F_seal_out (flow_caption: "Steam Flow" above the box); the
    // buttons Command2 and Command5. The air ejector on the gland exhaust
    // condenser, for both windows of the air-ejector plant.
    void Build_Supply_Flow(double top);
    void Build_Equalising(bool flow_caption);
    void Build_Air_Ejector();
    void Build_Navigation();
    // A value box of the drawing, 300 twips high, with its tip.
    Value_Box *Flow_Box(const char *name, double l, double t, double w, const char *tip);

    // Refresh: the seal pressure and the five valves; on the live panels the
    // seal system's flows (F_seal_out, F_seal_IN_REG where built, F_seal_IN)
    // and the regulator's position.
    void Show_Seal_Pressure();
    void Show_Valves();
    void Show_Flows();

    // A valve symbol valve(n) centred at (x, y), wired to valve_Click.
    void Add_Valve(int16_t n, double x, double y, bool vertical, int type = 0);
    // A caption of the drawing (array Label, next element).
    QLabel *Caption(const QString &text, double l, double t, double w, double h,
                    double points = 9, bool bold = false,
                    Qt::Alignment align = Qt::AlignCenter);
    // A leg of pipe (arrays Steam_line, Water_line, Air_line).
    void Steam_Pipe(std::initializer_list<double> points);
    void Water_Pipe(std::initializer_list<double> points);
    void Air_Pipe(std::initializer_list<double> points);

private:
    int m_caption = 1;
    int m_steam = 0;
    int m_water = 0;
    int m_air = 0;
};
