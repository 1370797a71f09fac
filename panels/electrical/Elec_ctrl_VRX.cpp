/*
 * Builds a small window of illuminated push-buttons and keeps their colours in step with the plant
 * model. Form_Load creates the frames, buttons and pump symbols, and the Wire functions tie each
 * live button to a model input. A click goes through Button_Click, which checks permission and
 * sends the input without touching any colour. Timer1_Timer later reads the model's state
 * characters and repaints, so a button changes colour when the model answers. Controls are found
 * again by name and index, which must therefore agree between Form_Load and Timer1_Timer.
 */
#include "Elec_ctrl_VRX.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Mimic_Panel.h"
#include "ModelCycle.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Switchboards.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Colours hold red in the low byte and blue in the high one, so 0xFFFF is red plus green, which
// gives yellow.
constexpr int32_t Green = 0xFF00;
constexpr int32_t Light_Grey = 0xC0C0C0;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Magenta = 0xFF00FF;
constexpr int32_t Pink = 0xFF80FF;
constexpr double Font = 8;
// Button_Click treats 0 as a marker and does not send it as an input, so an ordinary button must
// be wired to a non-zero number.
constexpr int16_t Shore_Request = 0; // the input of the shore button: none, a request

// A twips size held to the 16-bit variable that keeps it.
int16_t Kept(double twips)
{
    // The limit is applied before the cast: 40000 twips becomes 32767, where a bare cast would
    // wrap to -25536. A negative size becomes 0.
    return int16_t(std::clamp(nearest(twips), 0, 32767));
}

QGroupBox *Frame(QWidget *parent, const char *name, int index, const char *caption, double left,
                 double top, double width, double height)
{
    auto *f = Make_Control<QGroupBox>(parent, QString::fromLatin1(name), index);
    f->setTitle(QString::fromLatin1(caption));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    f->setFont(font);
    Place_Twips(f, left, top, width, height);
    // The size follows setFont, which would otherwise replace it.
    Set_Font_Size(f, Font);
    return f;
}

} // namespace

Elec_ctrl_VRX::Elec_ctrl_VRX()
    : Companion_Window(QStringLiteral("Elec_ctrl_VRX"), QStringLiteral("Electrical Control Panel"),
                       500, Form_Width, Form_Height)
{}

// Makes a button without any behaviour; one that is not passed to a Wire function afterwards does
// nothing when clicked.
QPushButton *Elec_ctrl_VRX::Button(QWidget *frame, const char *name, int index,
                                   const char *caption, double left, double top, double width,
                                   double height)
{
    auto *b = Make_Control<QPushButton>(frame, QString::fromLatin1(name), index);
    b->setText(QString::fromLatin1(caption));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    b->setFont(font);
    Place_Twips(b, left, top, width, height);
    Set_Font_Size(b, Font);
    return b;
}

void Elec_ctrl_VRX::Wire(QPushButton *b, int16_t input)
{
    connect(b, &QPushButton::clicked, this, [this, input] { Button_Click(input); });
}

void Elec_ctrl_VRX::Wire_Pump(QPushButton *b, int word, int16_t pump)
{
    // The lambda keeps the table position rather than its content, so a change to the table after
    // loading still takes effect at the next click.
    connect(b, &QPushButton::clicked, this,
            [this, word, pump] { Button_Click(Pump_DI_Table(word, pump)); });
}

void Elec_ctrl_VRX::Wire_Generator(QPushButton *b, const int16_t *table)
{
    // Only the pointer is kept and element 1 is read at each click, so the table must outlive the
    // window.
    connect(b, &QPushButton::clicked, this, [this, table] { Button_Click(table[1]); });
}

void Elec_ctrl_VRX::Form_Load()
{
    // Makes the first refresh move the focus to dummybox, so that no button starts with it.
    Return_Focus = true;
    QWidget *c = TamskStretch1;

    QGroupBox *ssdg = Frame(c, "DA1_frame", 1, "SSDG", 120, 60, 4230, 1300);
    Wire_Generator(Button(ssdg, "ONpump", 1, "ON", 120, 380, 700, 420), Gen_Start_DI);
    Wire_Generator(Button(ssdg, "OFFpump", 1, "OFF", 940, 380, 700, 420), Gen_Stop_DI);
    QPushButton *automatic = Button(ssdg, "AUTO", 1, "AUTO", 1760, 380, 700, 420);
    automatic->setToolTip(
        QStringLiteral("Check Synch MUST be ON and air and fuel MUST be available"));
    Wire_Generator(automatic, Gen_Auto_DI);
    Wire_Generator(Button(ssdg, "MAN", 1, "MAN", 2580, 380, 700, 420), Gen_Man_DI);
    Wire_Generator(Button(ssdg, "SBY1", 1, "S/B", 3400, 380, 700, 420), Gen_SBY1_DI);
    Button(ssdg, "SBY2", 1, "S/B 2", 3400, 850, 700, 350)->hide();

    QGroupBox *eda = Frame(c, "DA1_frame", 0, "EDA", 120, 1420, 4230, 900);
    Wire(Button(eda, "ONpump", 0, "ON", 120, 350, 700, 420), 746);
    Wire(Button(eda, "OFFpump", 0, "OFF", 940, 350, 700, 420), 745);
    Wire(Button(eda, "sbyPUMP", 0, "AUTO", 1760, 350, 700, 420), 747);

    // The pre-lube pumps: SSDG (element 3, pump 8), SSTG#1 (4, pump 20),
    // SSTG#2 (2, pump 21).
    QGroupBox *pre = Frame(c, "Frame1", -1, "Pre-Lub", 120, 2380, 4230, 1700);
    // The index and pump pairs here are repeated in the Show_TamskPump_State calls of
    // Timer1_Timer; change both together, or a symbol shows another pump's state.
    const struct {
        int index;
        int16_t pump;
        const char *heading;
        const char *name;
        int headingIndex;
        bool turbo;
    } columns[3] = {{3, 8, "SSDG", "Label1", -1, false},
                    {4, 20, "SSTG#1", "PRE_lub_label", 0, true},
                    {2, 21, "SSTG#2", "PRE_lub_label", 1, true}};
    for (int k = 0; k < 3; ++k) {
        const auto &col = columns[k];
        // The columns start at 120, 1500 and 2880 twips; the last ends at 2880 + 1250 = 4130,
        // inside the 4230 of the frame.
        const double x = 120 + k * 1380;
        QLabel *heading = Drawing_Label(pre, QString::fromLatin1(col.name), col.headingIndex,
                                        QString::fromLatin1(col.heading), x, 280, 1250, 280,
                                        Font, true, Qt::AlignCenter);
        auto *pump = Make_Control<DeviVuzPump>(pre, QStringLiteral("TamskPump1"), col.index);
        Place_Twips(pump, x + 425, 600, 400, 400);
        if (col.turbo)
            pump->hide(); // the first refresh shows it
        QPushButton *on = Button(pre, "ONpump", col.index, "ON", x, 1100, 600, 380);
        QPushButton *off = Button(pre, "OFFpump", col.index, "OFF", x + 650, 1100, 600, 380);
        Wire_Pump(on, 1, col.pump);
        Wire_Pump(off, 3, col.pump);
        // Stand-by buttons of the layout: hidden, with no behaviour.
        Button(pre, "sbyPUMP", col.index, "S/B", x + 325, 1500, 600, 300)->hide();
        if (col.turbo) {
            // The gate is read once, at loading, and decides whether the turbo columns appear.
            // Button_Click tests it again, so a gate that closes later still blocks the command
            // although the buttons stay visible.
            const bool shown = Gate_Open(Operator_Gate::Operator);
            for (QWidget *w : {static_cast<QWidget *>(on), static_cast<QWidget *>(off),
                               static_cast<QWidget *>(heading)})
                w->setVisible(shown);
        }
    }

    QGroupBox *shore = Frame(c, "Frame2", -1, "Shore Supply", 120, 4140, 4230, 650);
    Wire(Button(shore, "ONpump", 5, "ON/OFF", 120, 250, 1200, 330), Shore_Request);
    Button(shore, "OFFpump", 5, "OFF", 1440, 250, 700, 330)->hide();

    // Beneath the container, out of sight, to take the focus.
    dummybox = Make_Control<QLineEdit>(this, "dummybox");
    // It is placed out of sight instead of being hidden, because a hidden widget cannot hold the
    // keyboard focus.
    Place_Twips(dummybox, 0, Form_Height + 120, 600, 285);
}

void Elec_ctrl_VRX::Place_Window()
{
    Resize_Outer(Elec_Panel_Width, Elec_Panel_Height);
}

void Elec_ctrl_VRX::Resize_Outer(double width, double height)
{
    // The outer size in twips, the place left to the window manager.
    const QSize frame = frameGeometry().size() - size();
    // resize() sets the client area, so the title bar and borders are taken off first: an outer
    // height of 300 pixels with 30 of frame gives 270. Before the window is shown the frame may
    // still measure zero.
    resize(Pixels_X(width) - frame.width(), Pixels_Y(height) - frame.height());
}

void Elec_ctrl_VRX::showEvent(QShowEvent *e)
{
    Companion_Window::showEvent(e);
    // Later showings leave the size alone, so hiding and showing the window does not undo a resize
    // by the user.
    if (m_shown)
        return;
    m_shown = true;
    Place_Window();
}

void Elec_ctrl_VRX::resizeEvent(QResizeEvent *e)
{
    Companion_Window::resizeEvent(e);
    // Sizes during loading, or set by maximising, minimising or full screen, are not corrected.
    if (!Is_Loaded() || isMaximized() || isMinimized() || isFullScreen())
        return;
    const double w = Width_Of(this);
    const double h = Height_Of(this);
    // Each side is raised separately: 3500 by 2000 becomes 4000 by 2000. The correction raises
    // another resizeEvent, but the chain ends because resizing to the present size raises none.
    if (w < Min_Width || h < Min_Height)
        Resize_Outer(std::max(w, Min_Width), std::max(h, Min_Height));
}

// The sizes are read before the base class handles the close, while the window is still intact.
void Elec_ctrl_VRX::closeEvent(QCloseEvent *e)
{
    // Kept for the next opening, held to the 16-bit range of the two sizes.
    Elec_Panel_Height = Kept(Height_Of(this));
    Elec_Panel_Width = Kept(Width_Of(this));
    Companion_Window::closeEvent(e);
}

void Elec_ctrl_VRX::Button_Click(int16_t input)
{
    // Set ahead of the checks, so a refused click gives up the focus too.
    Return_Focus = true;
    if (!Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    if (input == Shore_Request) {
        Send_Shore_Connection();
        return;
    }
    Send_PC_Digital_Input(input);
}

void Elec_ctrl_VRX::Timer1_Timer()
{
    if (Return_Focus) {
        Return_Focus = false;
        if (dummybox)
            dummybox->setFocus();
    }

    auto colour = [this](const char *name, int index, int32_t c) {
        Set_BackColor(Control<QWidget>(this, QString::fromLatin1(name), index), c);
    };
    // ON and OFF are painted from one flag, so exactly one of them is lit: green for running,
    // white for stopped.
    const bool eda = State_Char(394) == '1';
    colour("ONpump", 0, eda ? Green : Light_Grey);
    colour("OFFpump", 0, eda ? Light_Grey : White);
    colour("sbyPUMP", 0, State_Char(395) == '1' ? Pink : Light_Grey);
    colour("ONpump", 5, State_Char(415) == '1' ? Green : Light_Grey);
    // Either '2' or '3' counts as running; every other character lights OFF.
    const bool running = State_Char(426) == '2' || State_Char(426) == '3';
    colour("ONpump", 1, running ? Green : Light_Grey);
    colour("OFFpump", 1, running ? Light_Grey : White);
    // MAN has no state of its own here: it is yellow whenever character 403 is anything but '1'.
    const bool automatic = State_Char(403) == '1';
    colour("MAN", 1, automatic ? Light_Grey : Yellow);
    colour("AUTO", 1, automatic ? Magenta : Light_Grey);
    colour("SBY1", 1, State_Char(405) == '1' ? Yellow : Light_Grey);

    Show_TamskPump_State(this, 3, 8);
    Show_TamskPump_State(this, 4, 20);
    Show_TamskPump_State(this, 2, 21);
}

// ---------------------------------------------------------------------------

EARTH_LEAK::EARTH_LEAK()
    : Companion_Window(QStringLiteral("EARTH_LEAK"), QStringLiteral("Earth Leak"), 500, 3600,
                       2400)
{}

// The three buttons stand at 400, 1000 and 1600 twips. Sharing one parent makes them mutually
// exclusive by Qt's default, and nothing is connected to them.
void EARTH_LEAK::Form_Load()
{
    for (int i = 0; i <= 2; ++i) {
        auto *o = Make_Control<QRadioButton>(TamskStretch1, QStringLiteral("Option1"), i);
        o->setText(QStringLiteral("Option1"));
        Place_Twips(o, 600, 400 + i * 600, 2200, 400);
    }
}
