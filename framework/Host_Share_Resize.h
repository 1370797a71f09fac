#pragma once
// The resize of the windows whose height follows the host's free width: the
// lube-oil windows and the LNG tanks mimic.
#include <QWidget>
#include <cstdint>

// Left := Menus_form's width, Top := Mimic_Panel::Panel_Top, Height share x
// what the host's width beside the menu gives at the slot's recorded aspect,
// held to room(panel) while that is above 0, then the slot's rescale. While
// the slot is not recorded, or no host or menu stands, the height stays.
void Resize_To_Host_Share(QWidget *panel, int16_t slot, double share,
                          double (*room)(const QWidget *panel));

// The room the lube-oil windows are held to: the screen's height below
// Panel_Top.
double Screen_Room_Below_Panel_Top(const QWidget *panel);
