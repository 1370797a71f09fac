#pragma once
// The flame-safeguard panel of the port boiler ("BURNER MANAGEMENT PORT"):
// start and stop of its two FO burners with their flame scanners, the firing
// mode, the boiler start and the emergency trip, the FO recirculation valve,
// the purge permissives, the causes of a boiler trip, the logic alarms, and
// the flue-gas oxygen and smoke. The burner-management logic is the plant
// model's: the panel shows its logicals and values and sends push buttons.
//
// No control-PC check, no dummybox: every push goes straight through
// Send_PC_Digital_Input.
#include "Mimic_Panel.h"

#include <QLabel>

#include <cstdint>

class EdgeGaugectl;
class HGauge;
class Shape;

// A label that reports the press and the release of the left button, and a
// click (a release over the label).
class Push_Label : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class BRNR_MANAGEMENT_PORT : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;
    // Refreshes of one continuous press before the boiler start is sent.
    static constexpr int Start_Hold_Refreshes = 10;

    BRNR_MANAGEMENT_PORT();

    // START held down, and the refreshes counted while it is.
    bool Start_Held = false;
    int16_t Start_Hold_Ticks = 0;

    // The lamp pairs' colours by their state (see the refresh).
    void LABEL_control(QWidget *closeLamp, QWidget *openLamp, int16_t n);
    void Burner_LABEL_control(QWidget *stopLamp, QWidget *startLamp, int16_t n, int16_t &phase);

    // The press of START ends: on MouseUp, and also when the panel hides or
    // its window loses the mouse to another, so that a later show starts
    // the count afresh.
    void End_Start_Press();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Top only: a panel without a layout slot.
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Build_Lamp_Column(const char *name, int count, const char *const *captions,
                           const char *heading, double left, double top);
    Push_Label *Lamp_Label(const QString &name, int index, const QString &text, double left,
                           double top, double width);
    void Show_Lamps(const char *name, int count, int first, bool on, int32_t lit, int32_t dark);

    int16_t m_labelPhase = 0; // LABEL_control's flash phase
    int m_captions = 1;       // next element of the fixed captions
    HGauge *m_scanner[4] = {};
    EdgeGaugectl *O2_gauge = nullptr;
    EdgeGaugectl *Smoke_gauge = nullptr;
    Shape *Boiler_start_shape = nullptr;
    Shape *Emergency_Trip_shape = nullptr;
    QLabel *Message_label = nullptr;
    QLabel *O2_lbl = nullptr;
    QLabel *Smoke_lbl = nullptr;
};

// The flash phases of the two burners' lamp pairs, one a burner for the
// whole program (the starboard twin keeps its own).
inline int16_t Port_Burner1_Phase = 0;
inline int16_t Port_Burner2_Phase = 0;
