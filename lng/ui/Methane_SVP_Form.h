#pragma once
// The methane saturation calculator, "Methane Vapour Pressure vs Temperature":
// degrees C to bar and bar to degrees C on the cargo's saturation curve, with
// a picture of the curve. Opened by the LNG tanks panel, which places it.
#include "Mimic_Panel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// The curve's picture (type name "Image"): the curve through its four points
// with both temperature scales, drawn at whatever size the control has.
class Methane_SVP_Image : public QWidget
{
    Q_OBJECT
public:
    explicit Methane_SVP_Image(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

class Methane_SVP_Form : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width_Twips = 10800;
    static constexpr double Design_Height_Twips = 8520;

    Methane_SVP_Form();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;   // degrees C
    QLineEdit *Text2 = nullptr;   // its pressure
    QLineEdit *Text3 = nullptr;   // bar
    QLineEdit *Text4 = nullptr;   // its temperature
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    Methane_SVP_Image *Image = nullptr;
    Shape *Shape1 = nullptr;
    Shape *Shape2 = nullptr;

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};
