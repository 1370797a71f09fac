#pragma once
// The boiler test bench window Boilers ("Form1"): the bench's two boilers,
// header, turbine train and condenser beside the plant model. Halted (the
// state at program start) every tick lists the plant model's values for what
// the bench models; running, every tick steps the bench and shows its own.
// It holds the bench's inputs (burners, firing, ahead valve, condenser
// pressure, sea-water temperature, turbine coefficients, pumps), the cold
// start, halt, resume and the fast-time switch, a steam-state calculator and
// the way to the Mollier chart and the main condenser panel.
//
// A companion window: loaded on first use by the boiler panels' buttons, its
// Timer1 (250 ms) running from the load; its close box unloads it. The bench
// state lives on in the program's Bench_Model; the controls start again from
// their design settings at the next load.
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

class Boilers : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 18105;
    static constexpr double Form_Height = 12915;
    // The model valves of Valve(1..4).
    static constexpr int16_t Valve_Numbers[5] = {0, 438, 468, 284, 283};

    explicit Boilers(Bench_Model &bench = Bench());

    Bench_Model &Model_Of_Bench() { return m_bench; }

    // The handlers.
    void Command1_Click();  // "RUN (COLD)"
    void Command12_Click(); // "HALT"
    void Command11_Click(); // "RESUME"
    void Command7_Click();  // "    10 mS Fast Time"
    void Command5_Click();  // "    250 mS Normal Time"
    void Burner_ON_OFF_Click(int i);
    void VScroll1_Change(int i);
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll4_Change();
    void VScroll5_Change();
    void Rscroll_Change(int i);
    void TQscroll_Change(int i);
    void Pump2_Click(int i);
    void Valve_Click(int i);
    void Command10_Click(); // the steam-state calculation
    void Command16_Click(); // "Condenser"
    void Command22_Click(); // "Mollier"

    // While halted: the plant model's values on the labels and lists, the
    // four valve symbols from the model valves.
    void Bench_Halted_Tick();

    QLabel *Label(const QString &name, int index = -1) const;
    QListWidget *List(const QString &name, int index = -1) const;

    QPushButton *Burner_ON_OFF[5] = {};
    QScrollBar *VScroll1[3] = {};
    QScrollBar *VScroll2 = nullptr, *VScroll3 = nullptr, *VScroll4 = nullptr, *VScroll5 = nullptr;
    QScrollBar *Rscroll[5] = {};
    QScrollBar *TQscroll[5] = {};
    DeviVuzPump *Pump2[4] = {};
    TamskValveV1_2 *Valve[5] = {};
    QLineEdit *Text2[12] = {};
    QPushButton *Command22 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Boiler_Side(int b, double x);
    void Build_Centre();
    void Build_Turbine_Bars();
    void Build_Calculator();
    void Build_Buttons();
    void Time_Switch(bool fast);
    void Bench_Running_Tick();
    void Set_Caption(QLabel *label, const QString &text);
    void Set_Lines(QListWidget *list, const QStringList &lines);
    QLabel *Add_Label(const QString &name, int index, const QString &caption, double l, double t,
                      double w, double h);
    QListWidget *Add_List(const QString &name, int index, double l, double t, double w, double h);
    QScrollBar *Add_Scroll(const QString &name, int index, int min, int max, int value, double l,
                           double t, double w, double h);
    QPushButton *Add_Button(const QString &name, int index, const QString &caption, double l,
                            double t, double w, double h);

    Bench_Model &m_bench;
    QHash<QString, QLabel *> m_labels;
    QHash<QString, QListWidget *> m_lists;
    Bench_Halted_Display m_halted;
};
