#pragma once
// The instructor menu bar ("Instructor Menu"): a strip of text items at the
// top of the screen, just right of the main menu (it overlaps the menu's last
// 2 %), loaded and shown on every station. It gives the panels the placement
// state they read (Instructor_Menu_Shown, _Height, _Width).
//
// Its items are the labels Menu_label(i), in three rows and columns of a
// fixed layout (design 17415 x 975 twips). On a station with instructor
// rights they run, halt and initialise the instructor's group, open the
// snapshot dialog, the fault, parameter, telegraph, LNG-tank, sound-mixer,
// alarm and plot windows, end, start and view the exercise log, switch the
// time scale, the plant sounds, the advanced readouts and the display units,
// print the screen and leave the exercise. Every other station shows only
// "Alarms", "Exit" and the bell icon Icon_Image(3), which blinks while the
// model's general alarm bell rings.
//
// Timer1 (500 ms) lights the items whose state is on; Timer2 (once, 200 ms
// after the load) draws the frame and every item unlit; Timer3 (250 ms)
// draws the bell.
//
// The windows the items open live in libraries beside this one and are
// reached by name through the window registry.
#include "Controls.h"
#include "ExerciseLog.h"
#include "PopupControls.h"
#include "TamskStretch.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class Bell_Image;

// -1 while item i is drawn lit, else 0 (items 0..100).
inline int16_t Menu_Label_Lit[101] = {};
// The bell icon's blink phase: -1 lit, 0 grey.
inline int16_t Bell_Blink_Phase = 0;

class Menus_Instructor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 17415;
    static constexpr double Design_Height = 975;
    static constexpr int16_t Layout_Slot = 63;
    static constexpr int16_t Max_Item = 100;

    // Item numbers (the elements of Menu_label).
    enum Item : int16_t {
        Initialise = 0, Load_Snap = 1, Take_Snap = 2, Constants = 3, Faults = 4,
        Telegraph = 5, LNG_Tanks = 6, Start_Log = 7, End_Log = 8, View_Log = 9,
        Parameters = 10, Advanced_Mode_Item = 11, PC_Config = 12, Alarms = 13,
        Fast_Time = 15, Normal_Time = 16, Slow_Time = 17, Halt = 25, Run = 26,
        Sounds = 30, Sound_Mixer = 31, SI_Units_Item = 40, Imperial_Units = 41,
        Plot = 51, Print = 52, Exit = 70,
    };

    explicit Menus_Instructor(QWidget *parent = nullptr);
    // The load step: units, item visibility, size, place, layout record, colours.
    Q_INVOKABLE void Load();

    // Opens the window of that name on the first screen beside Menus_form: it
    // is recorded as the first screen's panel, unloaded when it is loaded
    // (its state goes and its load runs afresh), shown with Timer1 running.
    // Returns the window shown, nullptr when none is registered by that name.
    Q_INVOKABLE QWidget *Show_a_Form(const QString &name);
    void Show_a_Form(QWidget *frm);
    // The same without the reload: a loaded window keeps its state ("Plot").
    QWidget *Show_Loaded_Form(const QString &name);

    // Draws item lit (on non-zero) or unlit, when its state differs.
    void Update_FX_Label(int16_t item, int16_t on);

    // A click on item Index: the frame colours, then the item's action.
    void Menu_label_Click(int16_t Index);

    void Timer1_Timer(); // lighting
    void Timer2_Timer(); // frame colours and every item unlit, once
    void Timer3_Timer(); // the bell

    // The item's label, or nullptr.
    Click_Label *Item_Label(int16_t index) const;
    // Whether the bell icon shows the lit picture.
    bool Bell_Shows_Lit() const;

    // The menu's open-file dialog for "View Log" (tests replace it).
    static Log_File_Chooser &CommonDialog1();
    // Whether the station has a printer; without one "Print" writes a PDF
    // file into the Plots folder (tests replace it). The framework's
    // Printer_Installed (ScreenPrint.h), which every print entry asks.
    static std::function<bool()> &Printer_Installed();

    TamskStretch *TamskStretch1 = nullptr;
    Shape *Shape2 = nullptr;
    QList<Click_Label *> Menu_label; // 0..100, nullptr where no item is
    Bell_Image *Icon_Image = nullptr;      // Icon_Image(3)
    Bell_Image *Bell_Image_Lit = nullptr;  // the lit bell picture, hidden
    Bell_Image *Bell_Grey_Image = nullptr; // the grey bell picture, hidden
    QWidget *Picture1 = nullptr;           // the print picture box, hidden
    Timer *Timer1 = nullptr;
    Timer *Timer2 = nullptr;
    Timer *Timer3 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void Build_Items();
    void Set_Item_Visibility();
    void Apply_Frame_Colours();
    void Draw_Item(Click_Label *label, bool lit);
    void Do_Item(int16_t index);
    void Run_Or_Halt(bool run);
    void Show_Tool(const QString &name, bool hideAll, bool startTimer);
    void Print_Screen_Click();
    void Exit_Click();
    void Follow_Log_State();
    void Note_Placement();
    // Shows a window of that name below this menu, at its left edge.
    QWidget *Show_Below(const QString &name);

    bool m_loaded = false;
};
