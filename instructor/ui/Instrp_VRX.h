#pragma once
// The instructor parameters page ("Instructor Parameters"): the exercise's
// outside conditions and plant settings, each an arrow pair UpDown1(i) that
// sends its parameter to the model at once (Send_EXECI), the fuel burnt by
// its analysis with the calorific values of the preset fuels and of an
// instructor-designed one, and the condenser vacuum option.
//
// Every arrow row comes from Instructor_Parameter_Table (InstructorParameters.h):
// the page builds, refreshes and sends from that one table. The fields show
// the model's values: the slow part (update_values) at load and one second
// after every change (Timer1, one shot), the fuel part every 500 ms (Timer2).
// Nothing on the page is logged.
//
// Opened from the instructor menu ("Parameters"); it stays loaded until the
// user closes it, which unloads it. Navigation neither hides nor closes it.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UpDown;
struct Instructor_Parameter;

class Instrp_VRX : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr double Design_W = 15660;
    static constexpr double Design_H = 10560;

    explicit Instrp_VRX(QWidget *parent = nullptr);

    // The slow refresh: every arrow row's field from the model.
    void update_values();
    // Timer2: the fuel part of the page.
    void Timer2_Timer();

    // The fuel entries: "Enter" of "Instructor Designed Oil", "Diesel Oil",
    // "Light FO", "Heavy FO".
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The arrow pair of row i (nullptr for a row that is not built).
    UpDown *Arrows(int16_t i) const;
    // The field a row's arrows drive.
    QWidget *Field(const Instructor_Parameter &row) const;

    QList<UpDown *> UpDown1; // 0..43
    QLabel *Wind_lbl = nullptr;
    QLabel *Current_total = nullptr;
    QLabel *HCV_current = nullptr;
    QLabel *LCV_current = nullptr;
    QLabel *NEW_total = nullptr;
    QLabel *HCV_new = nullptr;
    QLabel *LCV_new = nullptr;
    QLabel *HCV_DO = nullptr, *LCV_DO = nullptr;
    QLabel *HCV_LFO = nullptr, *LCV_LFO = nullptr;
    QLabel *HCV_HFO = nullptr, *LCV_HFO = nullptr;
    QLineEdit *Current_Fuel = nullptr;
    QLineEdit *Current_fuel_by_analysis = nullptr;
    QRadioButton *Air_Ejector[2] = {};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
                *Command4 = nullptr, *Command5 = nullptr;
    QLineEdit *dummybox = nullptr;
    Timer *Timer2 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;

private:
    void Build_Parameter_Frames();
    void Build_Fuel_Frame();
    void Build_Other_Controls();
    void Parameter_Change(int16_t i);
    void Fuel_Entry(int column);
    float New_Total() const;
    QLabel *Fuel_Label(int16_t index) const;

    bool m_focus_request = false;
};

// Registers the page with the window registry.
void Register_Instrp_VRX();
