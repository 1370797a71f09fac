#pragma once
// The Mollier chart ("Mollier Chart"): the expansion through the main
// turbines as six points on an enthalpy-entropy chart, and the same six
// states in a grid, in SI or imperial units. Every 2 s the five turbine
// states come from the plant model (from the test bench while it runs its
// own model), their entropy is computed and the isentropic end point at
// 0.047 bar added. A companion window: loaded on its first showing, its
// close box unloads it (back to imperial units and an empty table). Layout
// slot 42, not rescaled.
#include "Companion_Window.h"

class Plot_Chart;
class QCheckBox;
class QCPCurve;
class QTableWidget;

#include <QPointer>
#include <QVector>

class Mollier : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 11400;
    static constexpr double Form_Height = 8700;

    Mollier();
    ~Mollier() override;

    void Update_Mollier_Chart();
    void Fill_Mollier_Grid();
    void Draw_Imperial_Axes();
    void Draw_SI_Axes();

    void Check1_Click();  // "SI Units"
    void Check2_Click();  // "Grid Lines"
    void Command1_Click();  // the reference expansion
    void Steam_Calc_command_Click();

    // The display option of the last refresh: 1 when all six rows were
    // plotted (the expansion line is drawn), else 0.
    int Display_Option = 0;
    // Rows plotted by the last refresh.
    bool Plotted[6] = {};

    Plot_Chart *Graph1 = nullptr;
    QTableWidget *MSFlexGrid1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Set_Heading(int column, const QString &text);
    void Set_Cell(int row, int column, const QString &text);

    QPointer<QCPCurve> m_line;
    QVector<double> m_lineS, m_lineH; // the line's points as drawn
    bool m_tick = false;              // within a tick: its one redraw comes last
};
