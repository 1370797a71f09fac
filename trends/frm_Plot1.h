#pragma once
// The bar plot ("Time series graph"): one bar for each of the eight plot
// channels chosen in the plot-variable chooser, at its current value in per
// cent of the trend scale, refreshed on its own timer at the chosen chart
// speed (100 ms from the load). The legend names the chooser's channels as
// the trend plotter names its pens, from the load on and again at the first
// tick after the chooser changed them. A companion window; its layout is recorded in slot 262 and
// rescales with the window. Printing goes through the printer dialog and
// prints the window as many times as the dialog's copies say.
#include "Companion_Window.h"

#include <array>
#include <functional>

class Line;
class Plot_Chart;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class Shape;

class frm_Plot1 : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 11700;
    static constexpr double Form_Height = 7800;
    static constexpr int Load_Interval = 100;

    frm_Plot1();

    // The printer dialog: false when it was cancelled (tests stand in their
    // own). It leaves the number of copies in the printer's copy count.
    using Printer_Dialog = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static Printer_Dialog &CommonDialog1();
    // Prints one copy of the form on the printer's current page; false when
    // the copy could not be printed (tests stand in a failing one).
    using Form_Printer = std::function<bool(QPrinter &printer, QWidget &form)>;
    static Form_Printer &PrintForm();

    // Chart speed: the box's choice, or a change of its text.
    void Combo1_Click();
    void Configure_Click();
    void PrintGraph_Click();
    // The display tick; public for the benchmark.
    void Tick() { Timer1_Timer(); }

    QGroupBox *LegendFrame = nullptr;
    std::array<QLabel *, 8> Label2{};
    std::array<Line *, 8> Line1{};
    Plot_Chart *Graph1 = nullptr;
    Shape *Shape1 = nullptr;
    QGroupBox *ClearText = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *PrintGraph = nullptr;
    QPushButton *Configure = nullptr;
    QPushButton *Exit = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Fill_Legend();

    // The channel table's generation the legend was filled at.
    quint32 m_legendGeneration = 0;
};
