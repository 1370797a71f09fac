#pragma once
// The single-boiler test window Boil_test (no caption): boiler 1 of the bench
// with its stop valve, the ahead valve, a three-stage turbine path to the
// condenser and one shaft (Bench_Model::Single_Boiler_Tick), on the same bench state as the
// two-boiler window; five probes of the model library's steam tables, and a
// button that calls the library's open_com_VRX. Its valve symbols open and
// shut the bench's stop valves, which the two-boiler window reads but has no
// control for.
//
// A companion window; Timer1 (250 ms) is off at the load and "RUN (COLD)"
// starts it. No menu opens it: /BOILTEST on the command line shows it after
// Accept.
#include "Bench_Model.h"
#include "Companion_Window.h"

#include <QHash>

class DeviVuzPump;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class TamskValveV1_2;

class Boil_test : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 15600;
    static constexpr double Form_Height = 11400;

    explicit Boil_test(Bench_Model &bench = Bench());

    void Command1_Click();  // "RUN (COLD)"
    void Command11_Click(); // "RESUME"
    void Command12_Click(); // "HALT"
    void Command5_Click();  // 250 ms
    void Command6_Click();  // 1 s
    void Command7_Click();  // 10 ms
    void Burn_cmd_Click();
    void Command3_Click();  // "Open COM VRX"
    void Pump_Click(DeviVuzPump *pump);
    void Valve1_Click(int i);
    void VScroll3_Change();
    // The probes.
    void Command2_Click();  // "Tsat to Psat"
    void Command4_Click();  // "Psat to Tsat"
    void Command8_Click();  // "Psat to hf  hfg   hg"
    void Command9_Click();  // "Psteam , Hsteam to Tsteam"
    void Command10_Click(); // "Psteam , Tsteam qDryness to Hsteam"

    QLabel *Label(const QString &name, int index = -1) const;
    QListWidget *List(int n) const { return m_list[n]; }

    QPushButton *Burn_cmd = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QScrollBar *VScroll3 = nullptr;
    DeviVuzPump *Pump1 = nullptr;
    DeviVuzPump *Pump2 = nullptr;
    TamskValveV1_2 *Valve1[3] = {};
    QLineEdit *Text1[2] = {};
    QLineEdit *Text2[12] = {};

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Plant();
    void Build_Labels();
    void Build_Probes();
    void Build_Buttons();
    QLabel *Add_Label(const QString &name, int index, const QString &caption, double l, double t,
                      double w);
    QPushButton *Add_Button(const QString &name, const QString &caption, double l, double t,
                            double w, double h);
    QLineEdit *Add_Box(const QString &name, int index, const QString &text, double l, double t,
                       double w);
    void Set_Lines(QListWidget *list, const QStringList &lines);

    Bench_Model &m_bench;
    QHash<QString, QLabel *> m_labels;
    QListWidget *m_list[6] = {};
};
