#pragma once
// The drawings of the switchboard and feeder panels, for Image_Control:
//   GEN_on, GEN_off            a source (generator, shore) running or not;
//   VBKR_closed, VBKR_open     a breaker on a vertical run, HBKR_ on a horizontal one;
//   Breaker_UP, Breaker_Down   a feeder breaker's handle, closed (up) or open (down);
//   imgBtn_red, imgBtn_darkRed, imgBtn_green, imgBtn_white   lamps and paddles;
//   imgBtn_red_down, imgBtn_darkRed_down, imgBtn_green_down,
//   imgBtn_darkGreen_down, imgBtn_white_down, imgBtn_grey_down   their pressed forms.
// Engraved nameplates are drawings too, one per text (Nameplate_Drawing).
#include <QString>
#include <QStringList>

// Registers every drawing above once; later calls do nothing.
void Register_Breaker_Drawings();

// The name of the engraved nameplate reading text (white letters on a black
// plate), registered at the first call.
QString Nameplate_Drawing(const QString &text);
// The text a nameplate drawing reads; empty for a drawing that is not one.
QString Nameplate_Text(const QString &drawing);
