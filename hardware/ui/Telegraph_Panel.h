#pragma once
// What the bridge and the engine-room telegraph panels share: the telegraph
// control, the three handover lamps (each a pair of labels, unlit and lit),
// the two steering-gear frames with their pump buttons, Exit, the hidden
// re-layout label and the re-layout on change.
#include "Mimic_Panel.h"

class Click_Label;
class EOTctl_DQL;
class QLabel;

class Telegraph_Panel : public Mimic_Panel
{
    Q_OBJECT
public:
    Telegraph_Panel(const QString &name, const QString &caption, double designWidth,
                    double designHeight);

    EOTctl_DQL *EOTctl_DQL1 = nullptr;
    QLabel *Label1 = nullptr;

    // Set by the load and by every lever move: the next tick re-lays out.
    bool Relayout_Pending = true;
    int Layout_Word_A = 0;
    int Layout_Word_B = 0;

protected:
    // The bridge panel stands right of the menu's width; the engine-room
    // panel's left edge is its opener's.
    bool Left_At_Menu_Width = false;
    // The lamp inputs of Bridge_label, Transfer_requested_label, ER_label.
    struct Lamp_Inputs {
        int16_t bridge, transfer, engine_room;
    };
    // The common controls; the control at (left, top), the lamp row and the
    // frames below it.
    void Build_Telegraph(double eotLeft, double eotTop, double eotWidth, double eotHeight,
                         double lampTop, double frameTop, Lamp_Inputs inputs);
    // Tick step 7: re-layout when a watched word changed or a lever moved.
    void Relayout_On_Change(int wordA, int wordB);
    // Tick steps 8 and 10: the three lamps from VRX_logicals 93..96.
    void Show_Lamps();
    void Colour_Controls() override;
    // Opening places the window: beside the menu, the bridge panel's left
    // edge at the menu's width.
    void Place_Window() override;
    // The telegraph panels keep the size and place they were given and only
    // rescale their controls to it.
    void Form_Resize() override;

private:
    void Lamp(const QString &name, const QString &unlit, const QString &lit, int32_t litColour,
              double left, double top, int16_t input);
    void Steering_Frame(const QString &name, const QString &title, int index, double left,
                        double top);

    Click_Label *Lamps[3][2] = {};
    // The window's size when its controls were last rescaled.
    QSize Rescaled_Size;
};
