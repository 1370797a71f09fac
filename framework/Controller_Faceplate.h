#pragma once
// The controller faceplate: a small borderless window standing for one PID
// controller of the model. Two edge gauges (left STEAM_reals(G) rounded to a
// whole number, right STEAM_reals(G + 1)), the mode as four lamp buttons MAN,
// AUTO, SP and VLV (or MAN and AUTO only), two pairs of hold-to-repeat keys
// that ramp the manual output (modes 1 and 3) and the set point (modes 2 and
// 4), and "PID Settings", which opens the PID constants editor on this
// controller. The faceplate reads the mode from STEAM_integers(M) and the
// values from STEAM_reals; every action goes through the command path.
//
// A faceplate is built from its constants record (Faceplate_Constants); the
// six drum-level, steam-temperature and feed-pump faceplates are nothing
// more, and the variants (fuel, air, master, fuel/air ratio, plant master,
// feed-pump set point) take the same shape and change what they name.
//
// The window keeps its design size; whoever shows it places it (a menu
// group, Show_Combustion_Controllers, a boiler mimic) and enables Timer1,
// which ticks every 100 ms. Hide_All_Panels hides it and stops the tick; its
// state (held keys, local values) lives as long as the window is loaded.
#include "Mimic_Panel.h"

#include <cstdint>

class EdgeGaugectl;
class Hold_To_Repeat_Key;
class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Where the controls of a faceplate stand, in twips inside its container.
// The faceplates differ from the drum-level template by a few tens of twips;
// the fixed steps between paired controls are the same on all of them.
struct Faceplate_Layout {
    double title_top;
    double gauge_left, gauge_height;    // left gauge at Top 240; the right one 840 further
    double mode_left, mode_top;         // MAN_cmd; AUTO 540 right, SP and VLV 360 lower
    double key_left, key_top;           // DEC_label; INC_label 600 right
    double label1_left, label1_top;     // "Manual"
    double command3_left, command3_top, command3_width; // "PID Settings"
    double face_width, face_height;     // Big_Label at 0, 0
    double frame_width, frame_height;   // Shape1 at 60, 60
    double heading_left, heading_top, heading_width, heading_height, heading_points;
};
// The layout of the drum-level, steam-temperature and feed-pump faceplates.
extern const Faceplate_Layout Template_Layout;

// What a variant of the template leaves out or shows otherwise.
enum Faceplate_Option : uint16_t {
    // The set-point keys, their arrows and "Set Point" are there but never
    // shown: the set point only follows the model.
    Set_Point_Keys_Hidden = 1,
    // No background label and no highlight step; the frame keeps its colour.
    Never_Highlighted = 2,
    // SP_label, whose colour the SP button shows until the model reports a
    // mode, is dark like the other three.
    SP_Lamp_Dark = 4,
};

// The constants of one faceplate. Mode inputs are the PC digital inputs of
// MAN, AUTO, SP and VLV; a controller without SP and VLV (0 for both) is a
// MAN/AUTO controller, whose set-point keys are not shown either.
struct Faceplate_Constants {
    const char *name;         // window name
    const char *caption;      // its caption, by which the framework knows it
    const char *title;        // Label19
    int16_t mode_index;       // M: the mode is STEAM_integers(M)
    int16_t mode_inputs[4];   // MAN, AUTO, SP, VLV
    int16_t output_variable;  // controller variable of a new manual output
    int16_t set_point_variable;
    int16_t output_index;     // STEAM_reals of the output as the model reports it
    int16_t set_point_index;
    int16_t gauge_index;      // G
    int16_t pid_controller;   // n 1..13 of the PID constants editor
    int16_t highlight_code;   // highlighted while Opened_Controller_Code is it
    double width = 3135;      // the stretch container, twips
    double height = 4275;
    // A heading right of the faceplate, on a container wider than the face
    // ("Boiler Controllers" of the port feed-pump faceplate); nullptr: none.
    const char *heading = nullptr;
    uint16_t options = 0;                     // Faceplate_Option bits
    const Faceplate_Layout *layout = nullptr; // nullptr: Template_Layout
};

class Navigation_Menu;
// The navigation menu of the screen on which w stands: the second screen's
// when w's Left is at or right of that menu's Left, else the first screen's
// (nullptr before the menus load).
Navigation_Menu *Menu_Of_Screen(const QWidget *w);
// Puts target just right of the menu of the screen on which w stands.
void Beside_Menu_Of_Screen(const QWidget *w, QWidget *target);
// A window of the faceplate's own (the PID constants editor, the status
// page) loaded, put there, shown in front with its Timer1 running; nullptr
// when it cannot load.
QWidget *Open_Beside_Menu_Of_Screen(const QWidget *w, const QString &name);

// A faceplate's jump to the plant panel of the element its controller drives:
// the panels hidden, Opened_Controller_Code := code (the panel marks that
// element), the panel beside the menu of the faceplate's screen and recorded
// for that screen, its Top below the instructor bar while the bar shows,
// else 0; then it shows with its Timer1 running.
void Open_Panel_From_Faceplate(const QWidget *faceplate, const QString &panel, int16_t code);

class Controller_Faceplate : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr int Refresh_Interval = 100;
    static constexpr double Default_Design_Width = 3135;
    static constexpr double Default_Design_Height = 4275;

    static constexpr int32_t Lamp_On = 0xFF00;
    static constexpr int32_t Lamp_Off = 0x8000;
    static constexpr int32_t Highlight = 0xFFFF;

    // The faceplate of a constants record: its face, tick and handlers.
    explicit Controller_Faceplate(const Faceplate_Constants &constants, QWidget *parent = nullptr);
    // A faceplate window that builds its own face (a placeholder): no record.
    Controller_Faceplate(const QString &name, const QString &caption,
                         int interval = Refresh_Interval,
                         double designWidth = Default_Design_Width,
                         double designHeight = Default_Design_Height,
                         QWidget *parent = nullptr);

    const Faceplate_Constants &Constants() const { return m_c; }
    bool Two_Modes() const { return m_c.mode_inputs[2] == 0 && m_c.mode_inputs[3] == 0; }

    // ---- State, cleared at load ----------------------------------------------
    bool Refocus_Request = false;
    enum Key { Output_Up, Output_Down, Set_Point_Up, Set_Point_Down };
    bool Held[4] = {};
    // The values the keys ramp and send; held to the 16-bit range.
    int16_t Local_Output = 0;
    int16_t Local_Set_Point = 0;

    // ---- Handlers ----------------------------------------------------------------
    // MAN_cmd .. VLV_cmd (mode 1..4): the mode's input, then the refocus
    // request. Sent also when the controller is in that mode already.
    void Mode_cmd_Click(int mode);
    // MAN_label .. VLV_label: the same input without the refocus request.
    void Mode_label_Click(int mode);
    // A key goes down: held, with the pressed look, only in the modes that
    // ramp its value (output 1 and 3, set point 2 and 4). Up: released in
    // every mode.
    void Key_MouseDown(Key key);
    void Key_MouseUp(Key key);
    // "PID Settings": the hand-over to the editor, the model's own call with
    // constant 0, and the editor beside the menu of this faceplate's screen.
    void Command3_Click();
    // The same for controller n, for a faceplate without a record.
    void Open_PID_Constants(int16_t n);
    // "Exit" (shown by the boiler mimics only): hidden again and unloaded.
    void Exit_cmd_Click();

    // Steps 4.1 to 4.3 of the tick: output, set point and the left gauge.
    void set_controller(int16_t mode_index, int16_t output_variable,
                        int16_t set_point_variable, int16_t output_index,
                        int16_t set_point_index, int16_t gauge_index);

    // ---- Controls (the face of a record) ---------------------------------------------
    QLabel *Big_Label = nullptr;
    Shape *Shape1 = nullptr;
    QLabel *Label19 = nullptr;
    EdgeGaugectl *EdgeGaugectl1 = nullptr;
    EdgeGaugectl *EdgeGaugectl2 = nullptr;
    Hold_To_Repeat_Key *Keys[4] = {}; // INC_label, DEC_label, INC_SP_label, DEC_SP_label
    QPushButton *Mode_cmd[4] = {};    // MAN_cmd, AUTO_cmd, SP_cmd, VLV_cmd
    QLabel *Mode_label[4] = {};       // MAN_label .. VLV_label: the lamp colours
    QPushButton *Command3 = nullptr;
    QPushButton *Exit_cmd = nullptr;
    QLineEdit *dummybox = nullptr;

protected:
    void Form_Load() override;
    // The tick: refocus, highlight, lamps, set_controller, right gauge, buttons.
    void Timer1_Timer() override;
    // The design size; the opener gives the place.
    void Place_Window() override;

    // Tick step 2: yellow while Opened_Controller_Code is the record's code.
    void Show_Highlight();
    // Tick step 3: the lamp labels after the mode (other values keep them).
    void Show_Mode_Lamps(int16_t mode);
    // Tick step 6: the lamp colours onto the buttons.
    void Copy_Lamps();

    // Parts of the face for the variants that build their own: a left (0) or
    // right (1) edge gauge set up as on every faceplate (six marks "100" to
    // " 0" with four divisions, no scale text), and the grey arrow key of a
    // held flag, kept in Keys[key] and not yet wired.
    EdgeGaugectl *Add_Edge_Gauge(int i, double left, double top, double width, double height);
    Hold_To_Repeat_Key *Add_Key(Key key, int direction, double left, double top,
                                double width = 495, double height = 375);
    // Big_Label, Shape1 and the title Label19, with the shape's sizes.
    void Add_Frame(const QString &title, double titleTop, double faceWidth, double faceHeight,
                   double frameWidth, double frameHeight, bool withFace = true);

private:
    void Build_Face();
    Faceplate_Constants m_c{};
    bool m_has_record = false;
};

