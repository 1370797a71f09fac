#pragma once
// The pop-up of a motor-driven valve: OPEN and CLOSE arrows, STOP, the valve's
// text and number, and a bar whose marker shows the valve's position. It
// drives Selected_Valve: a valve of the model library through its OPEN and
// CLOSE push buttons, or (LNG_Valve_Selected) a valve of the LNG plant.
#include "PopupControls.h"

// The face the two driving pop-ups (motor valve and regulator) share: the
// text label, the arrows with their labels, STOP, the valve number and the
// position bar with its marker. Form_Load builds it and wires its clicks to
// the pop-up's handlers.
class Drive_Popup : public Popup_Window
{
    Q_OBJECT
public:
    virtual void Right_arrow_Click() = 0;
    virtual void Left_arrow_Click() = 0;
    virtual void STOP_label_Click() = 0;

    QLabel *Valve_No_lbl = nullptr;
    QLabel *Open_label = nullptr;
    QLabel *Close_label = nullptr;
    Click_Label *STOP_label = nullptr;
    QLabel *FXLabel1 = nullptr;
    Arrow_Picture *Right_arrow = nullptr;
    Arrow_Picture *Left_arrow = nullptr;
    Arrow_Picture *FX_Arrow_shape = nullptr;

protected:
    // textLabelName: the text label's control name (DI_Text_label, AI_Text_label).
    Drive_Popup(const QString &name, const QString &textLabelName, QWidget *parent);
    void Form_Load() override;

    QLabel *Text_label = nullptr;

private:
    QString m_textLabelName;
};

class Valve_Control : public Drive_Popup
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 4800;
    static constexpr double Design_Height = 2700;

    explicit Valve_Control(QWidget *parent = nullptr);

    // The valve whose OPEN and CLOSE push buttons are used the other way about.
    static constexpr int16_t Reversed_Valve = 191;
    // The text of LNG valve v ("" for a valve without one).
    static QString LNG_Valve_Text(int16_t v);
    // The text of model valve v: its OPEN input's point text without the words
    // OPEN and CLOSE, and the valve number in brackets.
    static QString Model_Valve_Text(int16_t v);
    // Where the marker stands, 0 (left end) to 1 (right end).
    static double Marker_Fraction();

    void Right_arrow_Click() override;
    void Left_arrow_Click() override;
    void STOP_label_Click() override;

    QLabel *&DI_Text_label = Text_label; // the shared text label, by its name here

protected:
    void Popup_Load() override;
    void Tick() override;
    void Form_Unload() override;

private:
    void Arrow(bool open);
};

// Places the marker at the bar's Left + f x (bar Width - marker Width), rounded.
void Place_Marker(QLabel *bar, QWidget *marker, double f);
