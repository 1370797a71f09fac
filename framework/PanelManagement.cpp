/*
 * Finds the program's windows by name and hides, shows, places and closes them, taking positions
 * and sizes in twips. A navigation starts with Hide_All_Panels, which takes the names from
 * Hide_Steps in order, loads each panel through the registry and hands it to Hide_Panel; that
 * decides by the window's caption whether the panel is spared. The combustion group then builds
 * outward from the plant master: each faceplate is placed against windows that have already been
 * moved, so the order of placing matters. Install_Panel_Hooks gives the core its way into this
 * code through function hooks.
 */
#include "PanelManagement.h"

#include "Window_Frame.h"
#include "Window_State.h"

#include "Controls.h"
#include "ExerciseReset.h"
#include "Housekeeping.h"
#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "VB.h"
#include "TamskStretch.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The start-up window's progress bar while that window is open.
QProgressBar *Startup_Progress_Bar()
{
    // Among the windows that show (each has a window of the window system),
    // not among every widget of the program.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // The handle is tested before winId() is called, because winId() on a window without a
        // platform window would create one.
        if (!window->isVisible() || !window->handle())
            continue;
        // Gives null when the window does not belong to a widget, hence the test of w below.
        const QWidget *w = QWidget::find(window->winId());
        if (w && w->objectName() == QLatin1String("frm_intro_LNG") && w->isVisible())
            return w->findChild<QProgressBar *>(QStringLiteral("ProgressBar2"));
    }
    return nullptr;
}

// The pop-up controls and dialogs that every Hide_All_Panels closes, in order.
const char *const Closed_After_Hiding[] = {
    "SnapForm",      "Pump_Control",           "Pump_Control_Throttle",
    "Valve_Control", "Valve_Control_P_Relief", "Valve_Control_POTS",
    "Valve_Control_Throttling", "Alarm_set_point",
};

} // namespace

// ---------------------------------------------------------------------------
// Window operations in twips

double Left_Of(const QWidget *w) { return w ? Get_Twips(w).Left : 0; }
// Like the other three measures, gives 0 for a null window, so a sum over windows that are not
// loaded still works out.
double Top_Of(const QWidget *w) { return w ? Get_Twips(w).Top : 0; }
double Width_Of(const QWidget *w) { return w ? Get_Twips(w).Width : 0; }
double Height_Of(const QWidget *w) { return w ? Get_Twips(w).Height : 0; }

// A window's edges are those of its frame (Window_Frame.h).
void Set_Left(QWidget *w, double twips)
{
    // A move needs both edges, so the present top is read back from the frame and only the left
    // changes.
    if (w)
        Move_Outer(w, QPoint(Pixels_X(twips), Outer_Geometry(w).y()));
}

void Set_Top(QWidget *w, double twips)
{
    if (w)
        Move_Outer(w, QPoint(Outer_Geometry(w).x(), Pixels_Y(twips)));
}

// Timer1 may be the framework's own Timer or a plain QTimer, and each is switched in its own way.
// A window without a Timer1 is left as it is. Starting a QTimer that already runs begins its
// interval again.
void Enable_Timer1(QWidget *w, bool on)
{
    if (!w)
        return;
    QObject *t = Find_Control(w, QStringLiteral("Timer1"));
    if (auto *timer = qobject_cast<Timer *>(t))
        timer->setEnabled(on);
    else if (auto *qt = qobject_cast<QTimer *>(t))
        on ? qt->start() : qt->stop();
}

bool Timer1_Enabled(const QWidget *w)
{
    if (!w)
        return false;
    QObject *t = Find_Control(const_cast<QWidget *>(w), QStringLiteral("Timer1"));
    if (auto *timer = qobject_cast<Timer *>(t))
        return timer->Enabled();
    if (auto *qt = qobject_cast<QTimer *>(t))
        return qt->isActive();
    // No Timer1, or an object of another type under that name, counts as stopped.
    return false;
}

void Show_And_Start(QWidget *w)
{
    if (!w)
        return;
    Show_In_Front(w);
    Enable_Timer1(w, true);
}

// ---------------------------------------------------------------------------
// Desktop

int Desktop_Width_Pixels()
{
    // Zero or less means no override.
    if (Desktop_Width_Override > 0)
        return Desktop_Width_Override;
    const QScreen *s = QGuiApplication::primaryScreen();
    // The virtual geometry spans all screens joined into one desktop; 1024 pixels stand in when
    // there is no screen.
    return s ? s->virtualGeometry().width() : 1024;
}

double Screen_Width_Twips()
{
    return Desktop_Width_Pixels() * Twips_Per_Pixel_X();
}

double Screen_Height_Twips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // Taken from the primary screen alone, unlike the width, with 768 pixels when there is no
    // screen.
    return (s ? s->geometry().height() : 768) * Twips_Per_Pixel_Y();
}

// ---------------------------------------------------------------------------
// Hiding

void Hide_Panel(QWidget *panel)
{
    if (!panel)
        return;
    // The caption to spare is that of the screen not being navigated: when the menu of screen 2 is
    // in use, the panel of screen 1 stays, and the other way round.
    Kept_Panel_Caption = Opened_On_Screen2 ? Screen1_Panel_Caption : Screen2_Panel_Caption;
    const QString caption = panel->windowTitle();
    // A spared panel keeps its Timer1 as it was, so it goes on refreshing on its screen.
    if (caption == Kept_Panel_Caption)
        return;
    // In a run of Hide_All_Panels the order counts here: a panel of this caption listed before
    // Main_SB_Gauges is judged while the gauges still stand as they were, but listed after them it
    // would usually find them hidden already. Panel rather than Load_Panel is used, so asking
    // never creates the gauges.
    if (caption == QLatin1String("Synchronising")) {
        QWidget *gauges = Panel(QStringLiteral("Main_SB_Gauges"));
        if (gauges && gauges->isVisible())
            return;
    }
    panel->setVisible(false);
    Enable_Timer1(panel, false);
}

void Hide_Panel(const QString &name)
{
    // Loading a panel that is not loaded yet runs its load handler, which
    // places and colours it.
    Hide_Panel(Load_Panel(name));
}

QString Gland_Steam_Panel()
{
    return STEAM_words[19] == 1 ? QStringLiteral("Gland_Steam_Full_away")
                                : QStringLiteral("Gland_Steam_Plus_Vac_Pump");
}

QString Condensate_Panel()
{
    return STEAM_words[19] == 1 ? QStringLiteral("Condensate_4")
                                : QStringLiteral("Condensate_with_VAC_Pumps");
}

QList<Hide_Step> Hide_Steps()
{
    // The gland-steam name is worked out on each call, so a change of STEAM_words[19] counts from
    // the next call on. The two condensate panels are both listed and are hidden whatever the
    // variant.
    return {
        {15, {"Salt_Water_NEW", "Distil"}},
        {20, {"Fire_Main", "Bilge_OWS", "Bunkers"}},
        {25, {"Control_Air_System", "Main_SB", "Synchronising_form", "Main_SB_Gauges"}},
        {30, {"Main_SB_SSDG", "Emerg_SB_Gauges", "SSDG_NEW_DA", "SSTG_NEW",
              "frm_Student_Actions"}},
        {35, {"Alarm_form", "GraphFrm", "Frm_EOT_MECD", "Condensate_4",
              "Condensate_with_VAC_Pumps"}},
        {45, {"Main_Condenser", "Main_Bearings_2", "Stbd_Boiler", "Port_Boiler",
              Gland_Steam_Panel()}},
        {50, {"Forced_Draft", "BRNR_MANAGEMENT_PORT", "BRNR_MANAGEMENT_STBD",
              "Controller_PLANT_MASTER"}},
        {55, {"Controller_MASTER_STBD", "Controller_MASTER_PORT"}},
        {60, {"Controller_FUEL_STBD", "Controller_FUEL_PORT", "Controller_AIR_STBD",
              "Controller_AIR_PORT", "Controller_FUEL_AIR_STBD"}},
        {65, {"Controller_FUEL_AIR_PORT", "Controller_FEED_PUMP_STBD",
              "Controller_FEED_PUMP_PORT", "Controller_feed_pump_Balance",
              "Controller_Drum_level_STBD", "Controller_Drum_level_PORT",
              "Controller_Temp_STBD", "Controller_Temp_PORT"}},
        {75, {"Stm_Stm_Generator", "VIAX", "Steam_Dump", "LD_Compressor", "BOP_Panel"}},
        {80, {"Controller_BOG_STBD", "Controller_BOG_PORT", "N2_Purge_Permissives",
              "Start_Burner_Permissives", "Gas_Detect"}},
        {85, {"Main_SB_1_2", "Emergency_swbd_Paddles", "OverView"}},
        {90, {"FO_Service_and_Burners", "FO_Service", "Burner_FO_system", "Lube_Oil_and_Purifier",
              "Turbines_and_Aux_Steam"}},
        {95, {"LNG_form", "frm_Student_Actions", "frm_faults", "Ballast_BULK"}},
        {100, {"Alarm_LOG"}},
    };
}

void Hide_All_Panels()
{
    // Only while the start-up window is open; it is never opened again.
    const QPointer<QProgressBar> bar = Startup_Progress_Bar();
    // The bar is held by a QPointer and tested at each step, since it reads null as soon as the
    // bar is destroyed.
    for (const Hide_Step &step : Hide_Steps()) {
        if (bar)
            bar->setValue(step.progress);
        for (const QString &name : step.panels)
            Hide_Panel(name);
    }
    // These are closed rather than hidden: the next Load_Panel builds them afresh, and one that is
    // not loaded is passed over.
    for (const char *name : Closed_After_Hiding)
        Unload_Panel(QString::fromLatin1(name));
    // The panels this screen showed are gone, and with them its menu's
    // lit entry; a click of the menu lights its own entry after hiding.
    Navigation_Menu *menu = Main_Menu();
    if (Opened_On_Screen2)
        menu = Second_Menu();
    if (menu)
        menu->Highlight(-1);
}

// ---------------------------------------------------------------------------

void Unload_All_Forms()
{
    // A copy of the registry's list, so the removals made by Unload_Window do not shift the
    // indexes. With four windows open the loop visits 3, 2, 1 and leaves 0.
    const QList<QWidget *> open = Open_Windows();
    for (int i = int(open.size()) - 1; i >= 1; --i) {
        if (!open[i]->isMinimized())
            Unload_Window(open[i]);
    }
}

void Show_Combustion_Controllers()
{
    QWidget *PM = Load_Panel("Controller_PLANT_MASTER");
    QWidget *MS = Load_Panel("Controller_MASTER_STBD");
    QWidget *MP = Load_Panel("Controller_MASTER_PORT");
    QWidget *FS = Load_Panel("Controller_FUEL_STBD");
    QWidget *FP = Load_Panel("Controller_FUEL_PORT");
    QWidget *AS = Load_Panel("Controller_AIR_STBD");
    QWidget *AP = Load_Panel("Controller_AIR_PORT");
    QWidget *FAS = Load_Panel("Controller_FUEL_AIR_STBD");
    QWidget *FAP = Load_Panel("Controller_FUEL_AIR_PORT");
    // All nine must be there before the first is moved, because the places depend on one another.
    // If one is missing, nothing is placed or shown, though those that did load stay loaded.
    if (!PM || !MS || !MP || !FS || !FP || !AS || !AP || !FAS || !FAP)
        return;
    auto *stretch = PM->findChild<TamskStretch *>(QStringLiteral("TamskStretch1"));
    // The width of the stretch container is preferred to that of the window, so the right-hand
    // group starts where the container's width ends.
    const double S = stretch ? Get_Twips(stretch).Width : Width_Of(PM);
    // Moves the window before showing it, so it does not appear at its old place first.
    auto place = [](QWidget *w, double left, double top) {
        Set_Left(w, left);
        Set_Top(w, top);
        Show_And_Start(w);
    };
    // Say PM stands at left 6000, top 1000 with height 4000 and S 3000, and MS is 2400 wide and
    // 3200 high. MS goes to left 3600, top 1500, MP to left 9000, and FS to left 2400, top 4700.
    // Each line reads places set by the lines before it, so they cannot be reordered freely.
    place(MS, Left_Of(PM) - Width_Of(MS), Top_Of(PM) + Height_Of(PM) / 8);
    place(MP, Left_Of(PM) + S, Top_Of(PM) + Height_Of(PM) / 8);
    place(FS, Left_Of(MS) - Width_Of(MS) / 2, Top_Of(MS) + Height_Of(MS));
    place(FP, Left_Of(MP) - Width_Of(MS) / 2, Top_Of(MP) + Height_Of(MP));
    place(AS, Left_Of(FS) + Width_Of(FS), Top_Of(FS));
    place(AP, Left_Of(FP) + Width_Of(FP), Top_Of(FP));
    place(FAS, Left_Of(MS), Top_Of(FS) + 1.1 * Height_Of(FS));
    place(FAP, Left_Of(MP), Top_Of(FP) + 1.1 * Height_Of(FP));
    for (QWidget *w : {MS, MP, FS, FP, AS, AP, FAS, FAP})
        Enable_Timer1(w, true);
}

void Show_Combustion_Group_From(QWidget *panel, int16_t code)
{
    // The panel's place, whole twips, before hiding it.
    Popup_Caller_Left = CLng(Left_Of(panel));
    Hide_All_Panels();
    Opened_Controller_Code = code;
    QWidget *PM = Load_Panel(QStringLiteral("Controller_PLANT_MASTER"));
    // By now the panels are hidden and the code is set; without the plant master the screen stays
    // that way.
    if (!PM)
        return;
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    // A missing host, or one without a width yet, is replaced by the width of the desktop.
    const double hostW = host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips();
    // Keeps the division below away from zero.
    const double D = Screen_Divisor > 0 ? Screen_Divisor : 2;
    auto *stretch = PM->findChild<TamskStretch *>(QStringLiteral("TamskStretch1"));
    const double S = stretch ? Get_Twips(stretch).Width : Width_Of(PM);
    // For example, a host of 19200, D of 2, a caller at 4800, a menu 3000 wide and S of 3600 give
    // 9600 + 1800 - 1800 = 9600. A menu that is not loaded counts as width 0.
    Set_Left(PM, hostW / D + (Popup_Caller_Left - Width_Of(Panel(QStringLiteral("Menus_form"))))
                     - S / 2);
    // Must come before the next call, which measures the eight other faceplates from this window's
    // final place.
    Show_And_Start(PM);
    Show_Combustion_Controllers();
}

void Panel_Load_Hook(QString &caption)
{
    (void)caption;
}

// ---------------------------------------------------------------------------

void Show_Overview_Page()
{
    QWidget *overview = Load_Panel(QStringLiteral("OverView"));
    if (!overview)
        return;
    Show_In_Front(overview);
    Enable_Timer1(overview, true);
}

void Install_Panel_Hooks()
{
    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    cycle.Hide_All_Panels = Hide_All_Panels;
    cycle.Show_Overview = Show_Overview_Page;
    Housekeeping_Hooks().Show_Overview = Show_Overview_Page;
    // Set only when still empty, so a handler installed earlier is kept; the three hooks above are
    // overwritten on every call.
    if (!Housekeeping_Hooks().Unload_Student_Actions)
        Housekeeping_Hooks().Unload_Student_Actions = [] { Unload_Panel("frm_Student_Actions"); };
    if (!Exercise_Reset_Hooks().Unload_Fault_Window)
        Exercise_Reset_Hooks().Unload_Fault_Window = [] { Unload_Panel("frm_faults"); };
}
