/*
 * Builds a read-only table of model constants and keeps it current from the values the model
 * reports. The constructor creates the controls first and then runs the load step, which needs
 * them: it colours the stretch container, fits the window to it and fills the value labels through
 * the timer handler. From then on the labels change only in that handler, which reads STEAM_reals.
 * The Update button hands over to the constants loader and leaves the labels alone, so a new value
 * appears once the model reports it and the timer next fires.
 */
#include "Model_Constants.h"

#include "BackColour.h"
#include "Controls.h"
#include "ModelConstants.h"
#include "PlantArrays.h"
#include "TamskStretch.h"
#include "VB.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Entry 0 of the table stays blank so that the row number can index it directly. The ranges in the
// captions are display text only; nothing in this window checks a value against them.
struct Constant_Row {
    const char *caption;
    const char *format;
};

// Row i shows model constant i, reported in STEAM_reals(Model_Constant_Real[i]).
constexpr Constant_Row Rows[Model_Constant_Count + 1] = {
    {"", ""},
    {"Shaft Inertia Multiplier   ( 0.1 to 2.0 )", "#####0.00"},
    {"Ship  Inertia Multiplier   ( 0.1 to 2.0 )", "#####0.00"},
    {"Propellor Pitch (metres)        ( 3.0 to 9.0 )", "#####0.00"},
    {"White Smoke Multiplier    ( 0.1 to 2.0 )", "#####0.00"},
    {"Main Breaker Timed Trip (100 to 2000) kW", "#####0.0"},
    {"Main Breaker Instant Trip (100 to 2000) kW", "#####0.0"},
    {"Ship Load Multiplier   ( 0.1 to 2.0 )", "#####0.0"},
    {"Boiling Rate ( 1.0 to 100.0)", "#####0.0"},
    {"ADT Tank Size ( 0.1 to 2.0 )", "#####0.0"},
    {"FO Low Pressure Trip  ( 1.0 to 500.0  psi )", "#####0.0"},
    {"FO Low Pressure S/by start  ( 1.0 to 500 psi )", "#####0.0"},
};

// Design geometry, twips.
constexpr double Form_Width = 7305;
constexpr double Form_Height = 7680;
// The first row's top and the distance between rows: row 1 stands at 660, row 2 at 1065 and row 11
// at 660 + 10 * 405 = 4710.
constexpr double Row_Top = 660;
constexpr double Row_Pitch = 405;
constexpr double Row_Height = 315;

QLabel *Make_Label(QWidget *parent, const QString &name, int index, const QString &caption,
                   double left, double top, double width, double height)
{
    auto *label = Make_Control<QLabel>(parent, name, index);
    label->setText(caption);
    Place_Twips(label, left, top, width, height);
    return label;
}

} // namespace

Model_Constants::Model_Constants(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("Model_Constants");
    setWindowTitle("Model Constants");
    Build_Controls();
    Form_Load();
}

void Model_Constants::Build_Controls()
{
    m_stretch = Make_Control<TamskStretch>(this, "TamskStretch1");
    m_stretch->setDesignSize(Form_Width, Form_Height);
    Place_Twips(m_stretch, 0, 0, Form_Width, Form_Height);

    auto *heading = Make_Label(m_stretch, "Label1", -1, "Current Value", 5280, 300, 1500, 315);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    // Slot 0 of m_value stays null. The array has 12 slots, so a larger Model_Constant_Count needs
    // a larger array in the header too.
    for (int row = 1; row <= Model_Constant_Count; ++row) {
        const double top = Row_Top + (row - 1) * Row_Pitch;
        Make_Label(m_stretch, "Description", row, Rows[row].caption, 240, top, 4920, Row_Height);
        m_value[row] = Make_Label(m_stretch, "Constant", row, "0", 5280, top, 1500, Row_Height);
        m_value[row]->setAlignment(Qt::AlignCenter);
        m_value[row]->setFrameShape(QFrame::Panel);
        m_value[row]->setFrameShadow(QFrame::Sunken);
        Set_BackColor(m_value[row], 0xFFFFFF);
    }

    // The notes start below the last row and move down with the row count: with 11 rows, 660 + 11
    // * 405 + 240 = 5355. The Update button then ends at 7410, inside the form height of 7680.
    const double noteTop = Row_Top + Model_Constant_Count * Row_Pitch + 240;
    const char *notes[] = {
        "Note: The Current Value is changed (up-dated) on either of the following events:",
        "1. A cold start", "2. Any snapshot re-load", "3. Clicking the Update box"};
    // The note takes two lines; the three events follow it, indented.
    auto *note = Make_Label(m_stretch, "Label2", -1, notes[0], 240, noteTop, 6840, 500);
    note->setWordWrap(true);
    // Names run from Label3 to Label5, following on from Label2 above.
    for (int i = 1; i < 4; ++i)
        Make_Label(m_stretch, "Label" + QString::number(i + 2), -1, notes[i], 600,
                   noteTop + 300 + i * 285, 6480, 285);

    auto *update = Make_Control<QPushButton>(m_stretch, "Command1");
    update->setText("Update");
    Place_Twips(update, 2880, noteTop + 4 * 285 + 420, 1500, 495);
    connect(update, &QPushButton::clicked, this, &Model_Constants::Command1_Click);

    m_timer = new Timer(this);
    Register_Control(m_timer, "Timer1");
    m_timer->setInterval(500);
    connect(m_timer, &Timer::fired, this, &Model_Constants::Timer1_Timer);
}

void Model_Constants::Form_Load()
{
    Place_Twips(this, Get_Twips(this).Left, Get_Twips(this).Top, Form_Width, Form_Height);
    m_stretch->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    Set_BackColor(this, Background_Colour);
    // The final window size is read back from the container, not taken from the design constants.
    const TwipsRect container = Get_Twips(m_stretch);
    Place_Twips(this, Get_Twips(this).Left, Get_Twips(this).Top, container.Width,
                container.Height);
    // Fills the labels at once, so they do not show the initial "0" until the first tick.
    Timer1_Timer();
}

void Model_Constants::Timer1_Timer()
{
    for (int row = 1; row <= Model_Constant_Count; ++row)
        m_value[row]->setText(Format(STEAM_reals[Model_Constant_Real[row]], Rows[row].format));
}

void Model_Constants::Command1_Click()
{
    Load_Model_Constants(Load_Occasion::During_Exercise);
}
