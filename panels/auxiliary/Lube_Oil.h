#pragma once
// The older lube-oil window "Lubricating Oil System": the lube-oil and
// purifier panel (Lube_Oil_and_Purifier.h) built with the older rows: no
// purifier section, the turbine bearings drawn instead, symbols valve(n - 240)
// for model valve n, the pressures in whole psi or tenths of a bar, the pump
// pop-ups opened over whatever is open, the valve pop-up beside the menu.
//
// No menu or panel opens it: it is made by its first Load_Panel and
// refreshes from its first showing on; Hide_All_Panels leaves it alone.
// Layout slot 4.
#include "Lube_Oil_and_Purifier.h"

class Lube_Oil : public Lube_Oil_and_Purifier
{
    Q_OBJECT
public:
    static constexpr int16_t Layout_Slot = 4;
    // The share of the height the host's width gives at the slot's aspect.
    static constexpr double Height_Share = 0.97;

    Lube_Oil();

protected:
    // Left := Menus_form's width, Top below the instructor bar, Height
    // 0.97 of what the host's width beside the menu gives at the slot's
    // aspect (held to the screen below the top), then the rescale.
    void Form_Resize() override;
    // The window takes Background_Colour too, as its drawing does: where the
    // rescaled drawing stops short of the window's lower edge, no band of
    // another colour shows.
    void Colour_Controls() override;
};
