#pragma once
// The pump pop-up: START, STOP and standby buttons for one pump or a pair
// (Popup_Pump, Popup_Pump_2), coloured by the pumps' state ten times a second.
// A few pumps have their own texts and inputs (the special numbers below);
// the LD compressors 91 and 92 of the LNG plant are driven through the LNG
// plant's inputs.
#include "PopupControls.h"

class DeviVuzPump;
class QListWidget;

class Pump_Control : public Popup_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 5400;
    static constexpr double Design_Height = 2250;

    explicit Pump_Control(QWidget *parent = nullptr);

    // The text label of pump n: its own text for a special pump, else the
    // point text of its START input without the words Start and Stop.
    static QString Pump_Text(int16_t n);

    // Element 0 drives the first pump, 1 the second.
    void ONpump_Click(int index);
    void OFFpump_Click(int index);
    void sbyPUMP_Click(int index);

    QLabel *DI_Text_label = nullptr;
    QLabel *Start_label = nullptr;
    QLabel *Stop_label = nullptr;
    QLabel *SBY_label = nullptr;
    QLabel *NO_1_label = nullptr;
    QLabel *NO_2_label = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *ONpump[2] = {};
    QPushButton *OFFpump[2] = {};
    QPushButton *sbyPUMP[2] = {};
    DeviVuzPump *TamskPump1[2] = {};

protected:
    void Form_Load() override;
    void Popup_Load() override;
    void Tick() override;
    void Form_Unload() override;

private:
    // Sends word (1 START, 3 STOP, 4 standby) of the element's pump's row.
    static void Send_Table_Input(int index, int word);
    void Colour_Compressor(int16_t state);
};
