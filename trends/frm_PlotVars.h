#pragma once
// The plot-variable chooser: picks the model variable of each of the eight
// trend pens from the catalogue of plottable variables. The channel table it
// edits is module-level (PlotVars.h) and outlives the window.
#include "Companion_Window.h"

#include <array>

class Line;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frm_PlotVars : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 9960;
    static constexpr double Form_Height = 8280;
    static constexpr int Refresh_Interval = 1000;

    frm_PlotVars();

    // The rebuild of the channel list; nothing while the table is unchanged.
    void Fill_Active_Var_List();
    // The variable list: descriptions first..last of the catalogue.
    void FillDescription(int first, int last);

    void EnterCommand_Click();
    void ClearCommand_Click();
    void ClearAll_Click();
    void VarTypes_Click(int group);
    void Description_Click(QListWidgetItem *item);
    void Description_DblClick(QListWidgetItem *item);
    void ActiveVarList_Click(QListWidgetItem *item);
    void Combo1_Click(int index);

    QLineEdit *SelectedVar = nullptr;
    QPushButton *EnterCommand = nullptr;
    QPushButton *ClearCommand = nullptr;
    QCheckBox *Check1 = nullptr;
    QListWidget *ActiveVarList = nullptr;
    std::array<Line *, 8> Line1{};
    QPushButton *ClearAll = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *OK = nullptr;
    QListWidget *VarTypes = nullptr;
    QListWidget *Description = nullptr;
    // Captions from the text file: over the groups, the variables, the
    // channels and the selection box.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

protected:
    void Form_Load() override;
    void Place_Window() override;
    // The refresh, every second and at once after Enter, Clear and Clear All.
    void Timer1_Timer() override;

private:
    void Build_Controls();
    void Read_Captions();
    void Read_Catalogue();
};
