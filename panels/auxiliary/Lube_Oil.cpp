#include "Lube_Oil.h"

#include "Controls.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"

Lube_Oil::Lube_Oil() : Lube_Oil_and_Purifier(Variant::Older)
{
    Timer1_From_First_Show = true;
}

void Lube_Oil::Form_Resize()
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    if (menu)
        Set_Left(this, Width_Of(menu));
    Set_Top(this, Panel_Top());
    const Form_Layout &L = Form_Layouts[Layout_Slot];
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    if (L.Recorded && L.Width > 0 && L.Height > 0 && host && menu) {
        double h = (Inner_Width_Twips(host) - Width_Of(menu)) * Height_Share * L.Height / L.Width;
        // On a screen wider than the design's that height runs off the
        // screen; the rescale gives the width its proportion.
        const double room = Screen_Height_Twips() - Panel_Top();
        if (h > room && room > 0)
            h = room;
        if (h > 0)
            Resize_Window_Twips(this, Width_Of(this), h);
    }
    Standard_Rescale(this, Layout_Slot);
}
