#pragma once
// Where a trainee clicks the station's ways in, in the screen's pixels, for
// the tests that click them for real through the X server (X_Server::Click):
// the navigation menu's entries, the instructor bar's items, a panel's
// buttons.
#include <QPoint>

#include <cstdint>

class QWidget;

namespace Trainee {

// Entries of the first screen's menu.
constexpr int16_t Telegraph_Entry = 22;
constexpr int16_t Stbd_Boiler_Entry = 29;
constexpr int16_t Comb_Ctrlls_Entry = 44;
constexpr int16_t Turbines_Entry = 47;
constexpr int16_t LO_Purifier_Entry = 48;

// The middle of w as it shows; (-1, -1) for none.
QPoint Middle(const QWidget *w);
QPoint Menu_Entry(int16_t entry);
QPoint Bar_Item(int16_t item);
// A button of a loaded panel, once the panel's refresh shows it.
QPoint Panel_Button(const char *panel, const char *button);

void Click_Entry(int16_t entry);
void Click_Bar_Item(int16_t item);
void Click_Button(const char *panel, const char *button);
// The menu entry of a panel, then its button: the panel chosen again stands
// over what its button opened before.
void Entry_Then_Button(int16_t entry, const char *panel, const char *button);

} // namespace Trainee
