#pragma once
// Hiding and showing the panels: every navigation hides all panels (sparing
// the one that shows on the other screen) and then shows its target. Panels
// are reached by name through the window registry (PanelRegistry.h) and told
// apart by their captions, never by object.
#include <QString>
#include <QWidget>

#include <cstdint>

// ---- Navigation record (written by the menus' Show_a_Form) ------------------
inline QString Screen1_Panel_Caption;
inline QString Screen2_Panel_Caption;
inline bool Opened_On_Screen2 = false;
// The caption the present Hide_Panel call spares.
inline QString Kept_Panel_Caption;

// ---- Placement state (written by the instructor menu) -----------------------
inline bool Instructor_Menu_Shown = false;
inline int32_t Instructor_Menu_Height = 0; // twips
inline int32_t Instructor_Menu_Width = 0;  // twips

// ---- Pop-up hand-over flags (owned by the pop-up controls) --------------------
inline int16_t Valve_Popup_Closed = 0;
inline int16_t Pump_Popup_Closed = 0;

// Code 1..10 of the faceplate last opened from a boiler or fuel panel, 0 for
// none; that faceplate paints its title yellow. Every menu click clears it.
inline int16_t Opened_Controller_Code = 0;

// Hides the panel and stops its Timer1, unless it is the panel showing on the
// other screen, or the synchroscope while the switchboard gauges show. A
// panel not loaded yet is loaded (hidden) first.
void Hide_Panel(QWidget *panel);
// The same by window name; a name without a registered window is skipped.
void Hide_Panel(const QString &name);

// Hides every panel in the fixed order, moving the start-up window's progress
// bar while that window is open (so the first call loads every panel), then
// closes the pop-up controls and dialogs.
void Hide_All_Panels();

// The windows of each step of Hide_All_Panels, in order ("" entry: the
// gland-steam panel of the plant variant). Step values 15 .. 100.
struct Hide_Step {
    int progress;
    QStringList panels;
};
QList<Hide_Step> Hide_Steps();
// The gland-steam panel of the plant variant (STEAM_words(19)).
QString Gland_Steam_Panel();
// The condensate panel of the plant variant.
QString Condensate_Panel();

// Closes every open window, newest first, except the earliest one and the
// minimised ones.
void Unload_All_Forms();

// Places and shows the eight combustion faceplates around the plant master,
// which the caller has placed and shown already.
void Show_Combustion_Controllers();
// A plant panel's button to the combustion faceplates: Hide_All_Panels,
// Opened_Controller_Code := code (the faceplate of that code is drawn
// highlighted), Controller_PLANT_MASTER placed at host width /
// Screen_Divisor + (the panel's Left - Menus_form.Width) - half its
// container's width with its Top unchanged, shown with Timer1 on, then
// Show_Combustion_Controllers.
void Show_Combustion_Group_From(QWidget *panel, int16_t code);

// Called by every panel at the end of its load handler; does nothing.
void Panel_Load_Hook(QString &caption);

// ---- Window operations in twips (windows' outer rectangles) -----------------
double Left_Of(const QWidget *w);
double Top_Of(const QWidget *w);
double Width_Of(const QWidget *w);
double Height_Of(const QWidget *w);
void Set_Left(QWidget *w, double twips);
void Set_Top(QWidget *w, double twips);
// Shows a window (modeless) and enables its Timer1.
void Show_And_Start(QWidget *w);
void Enable_Timer1(QWidget *w, bool on = true);
// Whether the window's Timer1 is enabled.
bool Timer1_Enabled(const QWidget *w);

// ---- Desktop ----------------------------------------------------------------
// The desktop's width in pixels (every screen side by side); a test sets
// Desktop_Width_Override to stand for another desktop.
inline int Desktop_Width_Override = 0;
int Desktop_Width_Pixels();
// Screen width and height in twips (the whole desktop).
double Screen_Width_Twips();
double Screen_Height_Twips();

// The panel framework's parts of the core's cycle and housekeeping hooks:
// Hide_All_Panels and the overview page.
void Install_Panel_Hooks();
// Shows the overview page in front with its refresh running; the core's
// Show_Overview hooks call it.
void Show_Overview_Page();
