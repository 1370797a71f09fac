#pragma once
// Designed geometry of the windows and its proportional rescaling.
//
// A window records its layout once, in its load handler:
//     Record_Form_Layout(this, 45);
// and rescales in its resize handler (Standard_Rescale does the usual steps:
// hide TamskStretch1, Rescale_Form_Layout, show it again). Every rescale works
// from the record, so repeated resizing never accumulates rounding. The window
// keeps the designed aspect ratio, height leading, and a minimum size.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

struct Control_Layout {
    int32_t Width = 0;  // for a line, its X2
    int32_t Height = 0; // for a line, its Y2
    int32_t Top = 0;    // for a line, its Y1
    int32_t Left = 0;   // for a line, its X1
    QString Name;
    int16_t Font_Size = 0;
};

struct Form_Layout {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Min_Width = 0;
    int32_t Min_Height = 0;
    int16_t Control_Count = 0;
    bool Recorded = false;
    bool Resized = false;
    // Elements 0..600 once recorded; element n is the window's n-th control.
    std::vector<Control_Layout> Controls;
};

constexpr int16_t Form_Layout_Slots = 301; // slots 0..300
constexpr int16_t Max_Layout_Controls = 600;

inline Form_Layout Form_Layouts[Form_Layout_Slots];

// The fixed slot of each window that records its layout.
struct Layout_Slot {
    int16_t slot;
    const char *window;
    bool rescaled; // its resize handler also calls Rescale_Form_Layout
};
extern const Layout_Slot Layout_Slot_Table[];
extern const int Layout_Slot_Table_Size;
// The slot of a window by name, or -1 for a window that has none.
int16_t Layout_Slot_Of(const QString &windowName);

void Record_Form_Layout(QWidget *window, int16_t slot);
void Rescale_Form_Layout(QWidget *window, int16_t slot);

// The usual resize handler: stops while the window is maximised and the host
// window frm_HOST_NOT_MDI is minimised; else hides TamskStretch1, rescales
// and shows it again. Placing the window first is the caller's part.
void Standard_Rescale(QWidget *window, int16_t slot);

// Resizes a window (outer size, twips) and, when its size changed, delivers
// its resize handler at once, as the window system does, so that a handler
// that rescales is raised inside the caller.
void Resize_Window_Twips(QWidget *window, double width, double height);
