#include "Lube_Oil.h"

#include "Controls.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"

Lube_Oil::Lube_Oil() : Lube_Oil_and_Purifier(Variant::Older)
{
    Timer1_From_First_Show = true;
}

void Resize_To_Host_Share(QWidget *panel, int16_t slot, double share)
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    if (menu)
        Set_Left(panel, Width_Of(menu));
    Set_Top(panel, Mimic_Panel::Panel_Top());
    const Form_Layout &L = Form_Layouts[slot];
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    if (L.Recorded && L.Width > 0 && L.Height > 0 && host && menu) {
        double h = (Inner_Width_Twips(host) - Width_Of(menu)) * share * L.Height / L.Width;
        // On a screen wider than the design's that height runs off the
        // screen; the rescale gives the width its proportion.
        const double room = Screen_Height_Twips() - Mimic_Panel::Panel_Top();
        if (h > room && room > 0)
            h = room;
        if (h > 0)
            Resize_Window_Twips(panel, Width_Of(panel), h);
    }
    Standard_Rescale(panel, slot);
}

void Lube_Oil::Form_Resize()
{
    Resize_To_Host_Share(this, Layout_Slot, Height_Share);
}
