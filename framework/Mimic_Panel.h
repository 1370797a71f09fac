#pragma once
// The base classes of every window that the menus show and Hide_All_Panels
// hides. A panel is made hidden, once, by Load_Panel (PanelRegistry.h); its
// load handler builds its controls inside the stretch container
// TamskStretch1, places and colours the window; its Timer1 redraws it while
// it shows (the code that shows it enables Timer1, Hide_Panel disables it).
//
//   Panel_Window        caption, TamskStretch1, Timer1, the load sequence
//   Mimic_Panel         plant mimic: Timer1 500 ms, placed beside Menus_form
//   Controller_Faceplate (Controller_Faceplate.h) Timer1 100 ms, placed by
//                        whoever opens it
//
// A panel writes only Form_Load (its controls, from its control table) and
// Timer1_Timer (its redraw); see framework/README.md. Mimic_Panel also holds
// the standard handlers of the plant panels: pump buttons, pump and valve
// symbols, value boxes, navigation buttons, dummybox and Refocus_Pending.
#include "Controls.h"
#include "TamskStretch.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class Shape;
class TamskValveV1_2;
class Value_Box;

// Who may use an operator-only item: anyone, an instructor station or a part
// task trainer (Instructor_PC or Part_Task_Trainer), or a part-task trainer
// alone.
enum class Operator_Gate { Anyone, Operator, Trainer };
bool Gate_Open(Operator_Gate gate);

// The fixed drawing of a panel, in design twips under parent: a caption in
// Arial of the given size, and a filled shape (a lamp, a tank, a duct) with a
// one-pixel black border.
QLabel *Drawing_Label(QWidget *parent, const QString &name, int index, const QString &text,
                      double left, double top, double width, double height, double points,
                      bool bold = false,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
Shape *Drawing_Shape(QWidget *parent, const QString &name, int index, int kind, int32_t fill,
                     double left, double top, double width, double height);
// A pipe run through the points (x, y pairs in design twips), one Line a leg,
// elements index, index + 1 ... of the array name; index is left after the
// last element made, ready for the next run.
void Drawing_Pipe(QWidget *parent, const QString &name, int &index, int32_t colour, int pixels,
                  std::initializer_list<double> points);
// Valve symbol index of the array "valve" centred on a pipe at (x, y),
// along a horizontal pipe or a vertical one; a relief or control valve
// (ValveType) stands on its pipe with its spring or actuator above.
TamskValveV1_2 *Drawing_Valve(QWidget *parent, int index, double x, double y, bool vertical,
                              int type = 0);
// The same for element index of another symbol array (BV, BV_Control ...).
TamskValveV1_2 *Drawing_Valve(QWidget *parent, const QString &name, int index, double x, double y,
                              bool vertical, int type = 0);

// Shows the pop-up name (Valve_Control, Pump_Control ...) by a plain Show,
// where its own load places it, in front of the panels.
void Show_Popup_In_Place(const QString &name);

// Check_Control_PC of the command path, with its message: true while this
// station may operate the plant; otherwise the message box ("This PC is NOT
// the CONTROL PC. ...", title "Information") and false.
bool Control_PC_Allowed();

class Panel_Window : public QWidget
{
    Q_OBJECT
public:
    // name: the window's system name (objectName); caption: its Caption, by
    // which the framework identifies it; interval: Timer1 in ms; design size
    // of TamskStretch1 in twips.
    Panel_Window(const QString &name, const QString &caption, int interval,
                 double designWidth, double designHeight, QWidget *parent = nullptr);

    QString Caption() const { return windowTitle(); }
    double Design_Width() const { return m_designW; }
    double Design_Height() const { return m_designH; }

    // The load sequence, run once by Load_Panel: controls (Form_Load), the
    // layout record where the window has a slot, size and place, colours,
    // Panel_Load_Hook.
    Q_INVOKABLE void Load();
    bool Is_Loaded() const { return m_loaded; }

    TamskStretch *TamskStretch1 = nullptr;
    Timer *Timer1 = nullptr;

protected:
    // The panel's own controls, created below TamskStretch1 in design twips.
    virtual void Form_Load() {}
    // The redraw, every Timer1 interval while the panel shows.
    virtual void Timer1_Timer() {}
    // Sizes and places the window; called by Load and on a desktop change.
    virtual void Place_Window();
    // The load's colour step, after Form_Load and the placing: the container
    // and, through Apply_Back_Colour, the controls take Background_Colour. A
    // window whose controls stand on another colour, or that recolours a few
    // of them afterwards, gives its own: once a label is coloured, a later
    // Apply_Back_Colour no longer reaches it.
    virtual void Colour_Controls();

    void resizeEvent(QResizeEvent *e) override;

private:
    double m_designW;
    double m_designH;
    int16_t m_slot = -1;
    bool m_loaded = false;
};

class Mimic_Panel : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr int Refresh_Interval = 500;
    static constexpr double Default_Design_Width = 16155;
    static constexpr double Default_Design_Height = 12015;

    Mimic_Panel(const QString &name, const QString &caption,
                int interval = Refresh_Interval,
                double designWidth = Default_Design_Width,
                double designHeight = Default_Design_Height, QWidget *parent = nullptr);

    // The panel's top edge: Menus_form.Top, plus Instructor_Menu_Height while
    // the instructor menu bar shows.
    static double Panel_Top();
    // The height (twips) from Panel_Top to the bottom of the available area
    // of w's screen: a height the panel's resize gives is held to it, so the
    // panel stands whole below the instructor bar. 0 when the area has no edge.
    static double Room_Below_Panel_Top(const QWidget *w);
    // The panel's left edge: Menus_form's right edge.
    static double Panel_Left();

    // The switchboard and ballast panels end at the top of the bottom strip:
    // height Menus_form.Height - menus_Bottom.Height (less
    // Instructor_Menu_Height while the instructor bar shows), width
    // Instructor_Menu_Width.
    void Fit_Above_Bottom_Strip();

    // ---- The pattern of a plant panel ----------------------------------------
    // The three pump buttons of element i: ONpump (START), OFFpump (STOP) and
    // sbyPUMP (STBY/AUTO), words 1, 3 and 4 of the pump's Pump_DI_Table row.
    enum class Pump_Button { ON = 1, OFF = 3, SBY = 4 };
    // How a navigation button shows its target.
    enum class Navigation {
        Switch,       // Hide_All_Panels, then the target at this panel's Left
        Beside,       // the same without hiding: this panel stays under it
        Through_Menu, // Show_a_Form of the menu last used, which records it
        Overlay,      // the target shows where it stands; nothing else changes
    };

    // Set by the panel's push buttons; the next refresh clears it and moves
    // the focus to dummybox, so that no button keeps the focus frame.
    bool Refocus_Pending = false;
    // A text box beneath the container, never seen, that takes the focus.
    QLineEdit *dummybox = nullptr;

    // The panel's pumps: element index of the symbol and its buttons -> pump
    // number 1..51. An index without a row has no pump.
    QMap<int, int16_t> Pump_Numbers;
    // The gate of the pump buttons: Operator on a panel whose pump buttons are
    // operator-only.
    Operator_Gate Pump_Buttons_Gate = Operator_Gate::Anyone;

    // Where a symbol's pop-up opens: at this panel's Left (Open_Valve_Control,
    // Open_Pump_Control, which also marks the pump selected), or where the
    // pop-up's own load places it, beside the menu (a plain Show).
    enum class Popup_Place { At_Panel, Own_Place };

    // Handlers, public so that a neighbouring window may press them too.
    // Pump button: Refocus_Pending, the control-PC check, the gate, then the
    // input of Pump_Button_Input.
    void Pump_Button_Click(Pump_Button button, int index);
    // Any other push button: Refocus_Pending, the control-PC check, the gate,
    // then the fixed input.
    void Push_Button_Click(int16_t input, Operator_Gate gate = Operator_Gate::Anyone);
    // Pump symbol: closes an open pump pop-up and opens it for pump (with a
    // second pump, -1 for none, and whether each gets its S/B button), at
    // this panel's Left. No control-PC check: the pop-up's buttons make it.
    void Pump_Symbol_Click(int16_t pump, int16_t pump2 = -1, bool sby = true,
                           bool sby2 = false, Popup_Place place = Popup_Place::At_Panel);
    // Pump symbol of the throttle hydraulic pump: its own pop-up.
    void Throttle_Pump_Symbol_Click();
    // Valve symbols: the control-PC check and the gate, then the pop-up.
    void Valve_Symbol_Click(int16_t valve, Operator_Gate gate = Operator_Gate::Anyone,
                            Popup_Place place = Popup_Place::At_Panel);
    // A valve of the LNG plant: the open valve pop-ups closed, then the
    // pop-up on LNG valve n at this panel's Left, which commands it with
    // Send_LNG_Valve. No control-PC check.
    void LNG_Valve_Click(int16_t n);
    void Relief_Valve_Click(Operator_Gate gate = Operator_Gate::Anyone);
    void Regulator_Click(int16_t channel, int16_t realIndex, int16_t n,
                         Operator_Gate gate = Operator_Gate::Anyone);
    // Navigation button to the window named target.
    void Navigate(const QString &target, Navigation how);

protected:
    // Beside the menu, as large as the free part of the first screen allows
    // in the design's aspect ratio.
    void Place_Window() override;
    // Each showing places the top edge again (the instructor bar may have
    // come or gone); the left edge is the opener's. A panel that runs from
    // its first showing starts its Timer1 there.
    void showEvent(QShowEvent *e) override;

    // Set in the constructor of a panel that only an overlay opens: each
    // showing starts its refresh (Hide_All_Panels stops it with the rest).
    bool Timer1_From_First_Show = false;

    // ---- Building a panel (Form_Load) -------------------------------------------
    // dummybox beneath TamskStretch1.
    void Make_dummybox();
    // A pump button of element index, wired to Pump_Button_Click.
    QPushButton *Add_Pump_Button(Pump_Button button, int index, const QString &caption,
                                 double left, double top, double width, double height);
    // A push button inside TamskStretch1 (not wired).
    QPushButton *Add_Button(const QString &name, int index, const QString &caption,
                            double left, double top, double width, double height);
    // A value box inside TamskStretch1.
    Value_Box *Add_Value_Box(const QString &name, int index, double left, double top,
                             double width, double height);
    // Form_Load steps 3 and 4: Visible := the gate; Visible := LNG_Enabled.
    static void Operator_Only(QWidget *item, Operator_Gate gate = Operator_Gate::Operator);
    static void LNG_Item(QWidget *item);

    // Refresh step 1: Refocus_Pending cleared and the focus to dummybox.
    void Refocus();
    // The input a pump button sends: the button's word of the pump's row, 0
    // (nothing) for an index without a pump. A panel whose buttons send other
    // words or fixed inputs gives its own.
    virtual int16_t Pump_Button_Input(Pump_Button button, int index) const;

    // Form_Resize: with a layout slot, Left := Menus_form.Width, Top below the
    // instructor bar, Height from the host window's width at the slot's
    // aspect, then the rescale; without one, the Top only.
    virtual void Form_Resize();
    void resizeEvent(QResizeEvent *e) override;

private:
    bool m_resizing = false;
};

