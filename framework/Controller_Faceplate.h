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
};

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

private:
    void Build_Face();
    Faceplate_Constants m_c{};
    bool m_has_record = false;
};

class Placeholder_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    using Controller_Faceplate::Controller_Faceplate;

protected:
    void Form_Load() override;
};
