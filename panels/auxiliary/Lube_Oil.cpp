/*
 * Builds the shared lube-oil panel as its older variant with the refresh tied to first showing,
 * and overrides background colouring and resizing.
 */
#include "Lube_Oil.h"

#include "BackColour.h"
#include "Controls.h"
#include "Host_Share_Resize.h"

Lube_Oil::Lube_Oil() : Lube_Oil_and_Purifier(Variant::Older)
{
    Timer1_From_First_Show = true;
}

void Lube_Oil::Colour_Controls()
{
    Lube_Oil_and_Purifier::Colour_Controls();
    Set_BackColor(this, Background_Colour);
}

void Lube_Oil::Form_Resize()
{
    Resize_To_Host_Share(this, Layout_Slot, Height_Share, Screen_Room_Below_Panel_Top);
}
