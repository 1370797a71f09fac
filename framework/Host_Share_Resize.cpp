#include "Host_Share_Resize.h"

#include "Controls.h"
#include "FormLayouts.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"

void Resize_To_Host_Share(QWidget *panel, int16_t slot, double share,
                          double (*room)(const QWidget *panel))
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
        if (const double r = room(panel); r > 0 && h > r)
            h = r;
        if (h > 0)
            Resize_Window_Twips(panel, Width_Of(panel), h);
    }
    // Maximised while the host is minimised: no rescale.
    Standard_Rescale(panel, slot);
}

double Screen_Room_Below_Panel_Top(const QWidget *)
{
    return Screen_Height_Twips() - Mimic_Panel::Panel_Top();
}
