#pragma once
// The graph set-up ("Graph Set up"): assigns console meter points, listed
// from the I/O point database, to the eight pens of the trend plotter and
// writes their names into the plotter's legend. Its load frees all eight
// pens at once; a point click gives the chosen pen that point, puts the
// plotter's chart into bar mode until its next Start, and moves on to the
// next pen. A companion window; nothing in the menus opens it.
#include "Companion_Window.h"

#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Element p - 1: the name of pen p, one blank for a pen without a point.
// Beside Pen_Channels (GraphTypes.h); only the set-up window uses it.
inline QString Pen_Names[8];

class SetUp : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 6240;
    static constexpr double Form_Height = 5280;
    static constexpr const char *Meter_Query = "Select [i/o ref],description From AO";

    SetUp();

    // The chosen sample interval in ms (nothing uses it).
    int TimerInterval() const { return m_interval; }
    // Points assigned since the load.
    int Assignments() const { return m_assignments; }
    // The chosen pen, 1..8 (0 when none).
    int Chosen_Pen() const;

    void Combo1_Click();
    void Combo2_Click();
    void List2_Click(QListWidgetItem *item);
    void Command4_Click(); // "Clear Series"
    void Command1_Click(); // "OK"

    QComboBox *Combo1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *Command4 = nullptr;
    QComboBox *Combo2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void Form_Load() override;

private:
    int m_assignments = 0;
    int m_interval = 1000;
};
