/*
 * Builds and runs a controller window for one of two boilers, chosen by the BOG_Constants it is
 * given. Buttons and keys do not write the plant state: a MAN or AUTO click sends an LNG command
 * at once, while a key press only sets a flag in Held. Timer1_Timer then steps the value of the
 * held key, sends it, and draws gauges and lamps from the shared BOG arrays. BOG_Auto_Shown links
 * the two timers: Timer2_Timer sets it to the opposite of BOG_Auto, and the next Timer1_Timer sees
 * the difference and redraws the scales.
 */
#include "BOG_Faceplate.h"

#include "BackColour.h"
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "Hold_To_Repeat_Key.h"
#include "LNGBlocks.h"
#include "LNGState.h"
#include "Menus_form.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "VB.h"

#include <QLabel>
#include <QPushButton>

const BOG_Constants BOG_STBD{1, "Controller_BOG_STBD", "BOG Controller STBD", "FGV Stbd", 5, 1, 2,
                             false};
const BOG_Constants BOG_PORT{2, "Controller_BOG_PORT", "BOG Controller PORT", "FGV Port", 6, 3, 4,
                             true};

namespace {

constexpr double Font = 8.25;
constexpr int32_t Heading_Colour = 0x745418; // RGB(24, 84, 116)

const char *const Auto_Marks[6] = {"1.0", "0.8", "0.6", "0.4", "0.2", " 0.0"};
const char *const Man_Marks[6] = {"100", "80", "60", "40", "20", " 0"};

bool On(int16_t flag) { return flag != 0; }

// Compares first, so a redraw that changes nothing does not set the button's colour again. A null
// button is passed over.
void Lamp(QPushButton *b, bool lit)
{
    const int32_t colour = lit ? Controller_Faceplate::Lamp_On : Controller_Faceplate::Lamp_Off;
    if (b && Get_BackColor(b) != colour)
        Set_BackColor(b, colour);
}

} // namespace

BOG_Faceplate::BOG_Faceplate(const BOG_Constants &c, QWidget *parent)
    : Controller_Faceplate(QString::fromLatin1(c.name), QString::fromLatin1(c.caption),
                           Refresh_Interval, Face_Width,
                           c.burner_panel_button ? Port_Face_Height : Face_Height, parent)
    , m_b(c)
{
    Timer2 = new Timer(this);
    Register_Control(Timer2, "Timer2");
    Timer2->setInterval(Redraw_Interval);
    Timer2->setEnabled(false);
    connect(Timer2, &Timer::fired, this, [this] { Timer2_Timer(); });
}

// Scales to the 0 to 255 range of the gauge. For example 0.4 gives 0.4 x 100 x 2.55 = 102, while
// 1.2 gives 306 and is held at 255. The limits are tested before the conversion, so the int16_t
// cast cannot overflow.
int16_t BOG_Faceplate::Flow_Gauge_Value(float flow)
{
    // In single, as the gauge's value is kept: kg/s x 100 x 2.55.
    const float f = flow * 100.0f * 2.55f;
    if (f > 255.0f)
        return 255;
    if (f < 0.0f)
        return 0;
    return int16_t(nearest(f)); // a value that is not a number gives 0
}

// ---------------------------------------------------------------------------
// Load

void BOG_Faceplate::Form_Load()
{
    QWidget *c = TamskStretch1;
    const int k = m_b.k;
    Add_Frame(QString::fromLatin1(m_b.title), 120, Face_Width, Design_Height(), 3015,
              Design_Height() - 120, false);

    Add_Edge_Gauge(0, 1200, 240, 855, 2625);
    Add_Edge_Gauge(1, 2040, 240, 855, 2625);

    // Raise above lower left of the gauges; lower left of raise below them.
    struct Key_Place {
        Key key;
        int direction;
        double left, top;
    };
    static const Key_Place places[4] = {
        {Set_Point_Up, Hold_To_Repeat_Key::Up, 360, 960},
        {Set_Point_Down, Hold_To_Repeat_Key::Down, 360, 1440},
        {Output_Down, Hold_To_Repeat_Key::Down, 1560, 3000},
        {Output_Up, Hold_To_Repeat_Key::Up, 2160, 3000},
    };
    for (const Key_Place &p : places) {
        Hold_To_Repeat_Key *key = Add_Key(p.key, p.direction, p.left, p.top);
        // Copied out of the loop variable so that each lambda keeps its own key after the loop has
        // ended.
        const Key which = p.key;
        connect(key, &Hold_To_Repeat_Key::MouseDown, this, [this, which] { Key_Down(which); });
        connect(key, &Hold_To_Repeat_Key::MouseUp, this, [this, which] { Key_Up(which); });
    }
    Drawing_Label(c, QStringLiteral("Label2"), -1, QStringLiteral("Set Point"), 240, 1920, 735,
                  375, Font, false, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Label1"), -1, QStringLiteral("Manual"), 1680, 3480, 855, 255,
                  Font, false, Qt::AlignCenter);

    auto button = [c](const char *name, const char *caption, double l, double t, double w,
                      double h) {
        auto *b = Make_Control<QPushButton>(c, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(b, l, t, w, h);
        Set_Font_Size(b, Font);
        return b;
    };
    MAN_cmd = button("MAN_cmd", "MAN", 180, 3000, 555, 375);
    AUTO_cmd = button("AUTO_cmd", "AUTO", 780, 3000, 555, 375);
    connect(MAN_cmd, &QPushButton::clicked, this, [this] { MAN_cmd_Click(); });
    connect(AUTO_cmd, &QPushButton::clicked, this, [this] { AUTO_cmd_Click(); });

    // Only PORT passes here; on STBD Label12 and Command1 stay null, so code that uses them must
    // allow for that.
    if (m_b.burner_panel_button) {
        Label12 = Drawing_Label(c, QStringLiteral("Label12"), -1,
                                QStringLiteral("Fuel Gas Flow Controllers"), 120, 3840, 2895, 315,
                                Font, true, Qt::AlignCenter);
        Set_ForeColor(Label12, Heading_Colour);
        Command1 = button("Command1", "FG Bnr Mgt", 1050, 4200, 1035, 375);
        connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    }

    // Load steps 2 to 4: the first refresh redraws everything, and until
    // then the face shows the state of the load.
    BOG_Auto_Shown[k] = VB_Flag(!On(BOG_Auto[k]));
    // Drawn once here because the scales and lamps would otherwise stay unset until the first
    // Timer1 tick.
    Draw_Mode(On(BOG_Auto[k]));
    Timer2->setEnabled(true);
}

void BOG_Faceplate::Colour_Controls()
{
    Controller_Faceplate::Colour_Controls();
    Set_BackColor(this, Background_Colour);
}

void BOG_Faceplate::Draw_Mode(bool automatic)
{
    const char *const *marks = automatic ? Auto_Marks : Man_Marks;
    const QString title = automatic ? QStringLiteral("kg/s") : QStringLiteral("%");
    for (EdgeGaugectl *g : {EdgeGaugectl1, EdgeGaugectl2}) {
        // Marks are numbered from 1 but the arrays from 0, so mark 1 takes marks[0], which is 1.0
        // or 100.
        for (int m = 1; m <= 6; ++m)
            g->setScale_Mark(m, QString::fromLatin1(marks[m - 1]));
        g->setTitle(title);
    }
    Lamp(MAN_cmd, !automatic);
    Lamp(AUTO_cmd, automatic);
}

// ---------------------------------------------------------------------------
// Handlers

void BOG_Faceplate::MAN_cmd_Click() { Send_LNG_Logical(m_b.auto_logical, 0); }

// -1 is True in the VB convention of these flags. The lamp does not change here; it follows
// BOG_Auto once the command has taken effect.
void BOG_Faceplate::AUTO_cmd_Click() { Send_LNG_Logical(m_b.auto_logical, -1); }

void BOG_Faceplate::Key_Down(Key key)
{
    const int k = m_b.k;
    const bool automatic = On(BOG_Auto[k]);
    const bool set_point = key == Set_Point_Up || key == Set_Point_Down;
    // Example: in AUTO with Firing_Mode 3 a set-point key is ignored, and so is an output key,
    // because that needs MAN. An ignored press leaves Held and the border as they were.
    const bool counts = set_point ? Firing_Mode[k] < 3 && automatic : !automatic;
    if (!counts)
        return;
    Held[key] = true;
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Border_None);
}

void BOG_Faceplate::Key_Up(Key key)
{
    // Cleared without looking at the mode, so a change between AUTO and MAN during a press cannot
    // leave the key held.
    Held[key] = false;
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Fixed_Single);
}

void BOG_Faceplate::Command1_Click()
{
    // The screen this faceplate stands on, before the panels are hidden.
    Navigation_Menu *menu = Menu_Of_Screen(this);
    Hide_All_Panels();
    QWidget *bop = Load_Panel(QStringLiteral("BOP_Panel"));
    // With either one missing the panels stay hidden and nothing takes their place.
    if (!bop || !menu)
        return;
    // Beside that menu, recorded for its screen, Timer1 on.
    menu->Show_a_Form(bop);
}

void BOG_Faceplate::Timer2_Timer()
{
    const int k = m_b.k;
    BOG_Auto_Shown[k] = VB_Flag(!On(BOG_Auto[k]));
}

// ---------------------------------------------------------------------------
// The tick

void BOG_Faceplate::Timer1_Timer()
{
    const int k = m_b.k;
    const bool automatic = On(BOG_Auto[k]);
    // 1 to 3: scales, captions and lamps only when the drawn mode differs.
    if (automatic != On(BOG_Auto_Shown[k]))
        Draw_Mode(automatic);
    // Recorded only after the comparison, or the redraw that Timer2_Timer asked for would be lost.
    BOG_Auto_Shown[k] = BOG_Auto[k];

    // 4: the hold step and the set-point gauge.
    Controller_Step();

    // 5 and 6: the flow, or in MAN the valve position unlimited.
    Flow_Value = Gas_Flow[3 + k] * 100.0f * 2.55f;
    Flow_Rounded = Flow_Gauge_Value(Gas_Flow[3 + k]);
    EdgeGaugectl2->setValue(automatic ? float(Flow_Rounded) : BOG_Valve_Position[k] * 2.55f);
}

void BOG_Faceplate::Step(bool up, bool down, float &local, int16_t real, float state)
{
    // Raise before lower; no limit: the controller limits its own output.
    if (up) {
        // One hundredth of full scale a tick: 0.50 goes to 0.51, then 0.52 while the key stays
        // down. The steps build on local, so they go on evenly even when state has not yet caught
        // up with the last command sent.
        local += 0.01f;
        Send_LNG_Real(real, local);
    } else if (down) {
        local -= 0.01f;
        Send_LNG_Real(real, local);
    } else {
        // Following the state while no key is held makes the next press start from the current
        // plant value.
        local = state;
    }
}

void BOG_Faceplate::Controller_Step()
{
    const int k = m_b.k;
    if (On(BOG_Auto[k])) {
        Step(Held[Set_Point_Up], Held[Set_Point_Down], Local_Set_Point_Value, m_b.set_point_real,
             BOG_Setpoint[k]);
        // The state's value, not the local one: elsewhere than on the model
        // station the gauge moves when the next LNG block arrives.
        EdgeGaugectl1->setValue(BOG_Setpoint[k] * 255.0f);
    } else {
        Step(Held[Output_Up], Held[Output_Down], Local_Manual_Output, m_b.manual_real,
             BOG_Manual_Output[k]);
        EdgeGaugectl1->setValue(BOG_Manual_Output[k] * 255.0f);
    }
}
