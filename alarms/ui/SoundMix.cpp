/*
 * Moves sound values between the mixer's sliders and the tables Sound_Frequency and Sound_Volume,
 * and plays channels from its boxes. The constructor builds the controls with the timer off; Load
 * then reads the sound file, sets the sliders and starts the timer. On each tick Timer1_Timer
 * copies moved sliders into the tables and, with the plant halted, lets Test_Channel play or stop
 * each row. The moved flags decide whether slider or table holds the valid value, and
 * InitializeSliders clears them after setting the sliders from the tables. Closing stops the timer
 * before Form_Unload stores the last volumes.
 */
#include "SoundMix.h"

#include "BackColour.h"
#include "Controls.h"
#include "ModelCycle.h"
#include "SoundConfig.h"
#include "StationState.h"
#include "TamskStretch.h"
#include "VB.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Design geometry, twips.
constexpr double Form_Width = 10680;
constexpr double Form_Height = 9120;
constexpr double Frame_Left = 120;
constexpr double Frame_Top = 120;
constexpr double Frame_Width = 10440;
constexpr double Row_Top = 600;
constexpr double Row_Pitch = 345;
constexpr double Row_Height = 285;
constexpr double Check_Left = 180;
constexpr double Check_Width = 3600;
constexpr double Volume_Left = 3900;
constexpr double Speed_Left = 6660;
constexpr double Slider_Width = 2640;
constexpr double Freq_Left = 9420;
constexpr double Freq_Width = 900;
// One row more than Rows, because row 0 is built too: with 20 channels this is 600 + 21 * 345 +
// 120 = 7965, which puts Bottom_Top at 120 + 7965 + 150 = 8235.
constexpr double Frame_Height = Row_Top + (SoundMix::Rows + 1) * Row_Pitch + 120;
constexpr double Bottom_Top = Frame_Top + Frame_Height + 150;

constexpr int Volume_Max = 5000;
constexpr int Speed_Max = 1000;   // hundreds of hertz
constexpr int First_Spare_Row = 16;
// Also the last channel that Form_Unload stores and stops.
constexpr int Last_PTT_Row = 18;

// Hands the control back with its own type, so that making, placing and storing it fit in one
// expression.
template <class T>
T *Place(T *control, double left, double top, double width, double height)
{
    Place_Twips(control, left, top, width, height);
    return control;
}

QLabel *Make_Label(QWidget *parent, const char *name, const QString &text)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    label->setText(text);
    return label;
}

QScrollBar *Make_Slider(QWidget *parent, const char *name, int row, int maximum, int page)
{
    auto *bar = Make_Control<QScrollBar>(parent, QString::fromLatin1(name), row);
    bar->setOrientation(Qt::Horizontal);
    bar->setInvertedControls(false); // the right arrow key raises the value
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    return bar;
}

} // namespace

SoundMix::SoundMix()
{
    setObjectName(QStringLiteral("SoundMix"));
    setWindowTitle(QStringLiteral("Sound Mixer"));
    // Closing deletes the window, so the moved flags and m_unloaded start afresh at the next
    // opening.
    setAttribute(Qt::WA_DeleteOnClose);
    Build_Controls();
    // Must follow Build_Controls, which creates TamskStretch1 and gives it the design size.
    resize(TamskStretch1->size());
}

void SoundMix::Build_Controls()
{
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Form_Width, Form_Height);
    Place_Twips(TamskStretch1, 0, 0, Form_Width, Form_Height);

    Frame1 = Place(Make_Control<QGroupBox>(TamskStretch1, QStringLiteral("Frame1")), Frame_Left,
                   Frame_Top, Frame_Width, Frame_Height);
    Frame1->setTitle(QStringLiteral(" Sound Mixer 0"));
    Place(Make_Label(Frame1, "Label2", QStringLiteral("Volume")), Volume_Left, 300, Slider_Width,
          255)->setAlignment(Qt::AlignCenter);
    Place(Make_Label(Frame1, "Label3", QStringLiteral("Frequency")), Speed_Left, 300,
          Slider_Width, 255)->setAlignment(Qt::AlignCenter);
    // Starts at 0 so that the arrays hold no null control; Load colours all of Check0, row 0
    // included.
    for (int row = 0; row <= Rows; ++row)
        Build_Row(row);

    Label1 = Place(Make_Label(TamskStretch1, "Label1",
                              QStringLiteral("'Sound Test' Is Only Enabled When The Model Has Been "
                                             "HALTED And Sounds Are ENABLED")),
                   Frame_Left, Bottom_Top, 6240, 600);
    Label1->setWordWrap(true);
    Label5 = Place(Make_Label(TamskStretch1, "Label5", QStringLiteral("0")), 6480, Bottom_Top, 360,
                   300);

    // Each entry ties a button's member pointer to its click method, so one loop can create,
    // connect and store all three.
    const struct {
        QPushButton *SoundMix::*button;
        const char *name;
        const char *caption;
        void (SoundMix::*click)();
        double left;
    } buttons[] = {
        {&SoundMix::CmdLoad, "CmdLoad", "Load", &SoundMix::CmdLoad_Click, 7200},
        {&SoundMix::CmdSave, "CmdSave", "Save", &SoundMix::CmdSave_Click, 8310},
        {&SoundMix::CmdExit, "CmdExit", "Exit", &SoundMix::CmdExit_Click, 9420},
    };
    for (const auto &b : buttons) {
        auto *button = Make_Control<QPushButton>(TamskStretch1, QString::fromLatin1(b.name));
        button->setText(QString::fromLatin1(b.caption));
        Place_Twips(button, b.left, Bottom_Top, 1020, 435);
        connect(button, &QPushButton::clicked, this, b.click);
        this->*b.button = button;
    }

    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    // Off until Load has filled the tables and sliders; a tick before that would work on unread
    // values.
    Timer1->setEnabled(false);
    Timer1->setInterval(100);
    connect(Timer1, &Timer::fired, this, &SoundMix::Timer1_Timer);
}

void SoundMix::Build_Row(int row)
{
    // Row 3, for example, stands at 600 + 3 * 345 = 1635 twips inside the frame.
    const double top = Row_Top + row * Row_Pitch;
    Check0[row] = Place(Make_Control<QCheckBox>(Frame1, QStringLiteral("Check0"), row), Check_Left,
                        top, Check_Width, Row_Height);
    Check0[row]->setText(QString::fromLatin1(Sound_Channel_Table[row].Mixer_Caption));
    scrVolume0[row] = Place(Make_Slider(Frame1, "scrVolume0", row, Volume_Max, 100), Volume_Left,
                            top, Slider_Width, Row_Height);
    scrSpeed0[row] = Place(Make_Slider(Frame1, "scrSpeed0", row, Speed_Max, 10), Speed_Left, top,
                           Slider_Width, Row_Height);
    FreqVal0[row] = Place(Make_Control<QLineEdit>(Frame1, QStringLiteral("FreqVal0"), row),
                          Freq_Left, top, Freq_Width, Row_Height);
    FreqVal0[row]->setReadOnly(true);
    FreqVal0[row]->setAlignment(Qt::AlignRight);
    // Row 0 has no channel, so its sliders are left unconnected and never set a moved flag.
    if (row == 0)
        return;
    // Only a change made outside InitializeSliders counts as a move. The handler just notes it;
    // the value itself is taken on the next tick or, for a volume, at unload.
    connect(scrVolume0[row], &QScrollBar::valueChanged, this, [this, row] {
        if (!m_setting)
            m_volumeMoved[row] = true;
    });
    connect(scrSpeed0[row], &QScrollBar::valueChanged, this, [this, row] {
        if (!m_setting)
            m_speedMoved[row] = true;
    });
}

void SoundMix::Load()
{
    // 1. Colours.
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    Set_BackColor(this, Background_Colour);
    Set_BackColor(Frame1, Background_Colour);
    for (QCheckBox *check : Check0)
        Set_BackColor(check, Background_Colour);

    // 2. Opening the mixer enables the plant sounds.
    Sounds_On = 255;

    // 3. The console bells and the test of rows 19 and 20 need part-task-trainer mode.
    if (Part_Task_Trainer == 0) {
        // Rows 16 to 18 lose their captions, while 19 and 20 keep theirs and are only greyed by
        // the next loop.
        for (int row = First_Spare_Row; row <= Last_PTT_Row; ++row)
            Check0[row]->setText(QStringLiteral("Spare"));
        for (int row = First_Spare_Row; row <= Rows; ++row)
            Check0[row]->setEnabled(false);
    }

    // 4. The boxes show which channels the engine had switched on.
    for (int row = 1; row <= Rows; ++row)
        Check0[row]->setChecked(Sound_Channel_On[0][row] != 0);

    // 5. The file, then the sliders.
    Read_Sound_Config();
    // Needs the tables as the file left them, since the sliders are set from them.
    InitializeSliders();
    Timer1->setEnabled(true);
}

void SoundMix::InitializeSliders()
{
    // setValue emits valueChanged at once; without this flag each slider set here would count as
    // moved, and its rounded value would overwrite the table.
    m_setting = true;
    for (int row = 1; row <= Rows; ++row) {
        // 22040 Hz gives 220.4 and so slider step 220, while the table keeps 22040. The clamp
        // comes before the cast to int, so a huge frequency cannot overflow it: 150000 Hz gives
        // 1500, held to 1000.
        const double hundreds = Round_Half_Even(Sound_Frequency[0][row] / 100.0);
        scrSpeed0[row]->setValue(int(std::clamp(hundreds, 0.0, double(Speed_Max))));
        scrVolume0[row]->setValue(std::clamp(int(Sound_Volume[0][row]), 0, Volume_Max));
        FreqVal0[row]->setText(Sound_Number_Text(Sound_Frequency[0][row]));
        m_speedMoved[row] = m_volumeMoved[row] = false;
    }
    m_setting = false;
}

void SoundMix::Timer1_Timer()
{
    // With the sounds off the tick does nothing at all: moves stay flagged and are copied once the
    // sounds are on again.
    if (Sounds_On == 0)
        return;
    Sound_Mixer_Open = -1;
    Label5->setText(QStringLiteral("0"));
    for (int row = 1; row <= Rows; ++row) {
        // A moved slider at 220 stores 22000 Hz. The flag stays set, so the slider keeps ruling
        // this row until InitializeSliders runs again.
        if (m_speedMoved[row])
            Sound_Frequency[0][row] = scrSpeed0[row]->value() * 100.0;
        FreqVal0[row]->setText(Sound_Number_Text(Sound_Frequency[0][row]));
        if (m_volumeMoved[row])
            Sound_Volume[0][row] = int16_t(scrVolume0[row]->value());
        // While the plant runs the engine plays and stops the channels.
        if (Run_Flag_A != 0)
            continue;
        // A failure ends the tick without a word; the next starts at row 1.
        if (!Test_Channel(row))
            return;
    }
}

bool SoundMix::Test_Channel(int row)
{
    // Channel comes first because the calls after it name no channel and act on the one chosen
    // here. Any refused call returns false, which ends the caller's tick.
    Sound_Control *snd = Installed_Sound_Control();
    if (!snd || !snd->Channel(int16_t(row)))
        return false;
    // The table holds the volume as a positive number and the control takes it negated: 1200 is
    // sent as -1200.
    if (!snd->Frequency(Sound_Frequency[0][row]) || !snd->Volume(-int32_t(Sound_Volume[0][row])))
        return false;
    // A greyed box counts as ticked.
    if (Check0[row]->checkState() == Qt::Unchecked)
        return snd->Command(Stop_Channel);
    int32_t status = 0;
    if (!snd->Status(status))
        return false;
    // Status 1 counts as success without a new play command, so a ticked box does not send one on
    // every tick.
    return status == 1 || snd->Command(Play_Channel);
}

void SoundMix::Form_Unload()
{
    // Catches volumes moved since the last tick, or while the sounds were off and the ticks copied
    // nothing.
    for (int row = 1; row <= Last_PTT_Row; ++row) {
        if (m_volumeMoved[row])
            Sound_Volume[0][row] = int16_t(scrVolume0[row]->value());
    }
    if (Run_Flag_A != 255) {
        for (int16_t channel = 1; channel <= Last_PTT_Row; ++channel)
            Stop_Sound_Channel(channel);
    }
    Sound_Mixer_Open = 0;
}

void SoundMix::closeEvent(QCloseEvent *event)
{
    // A window can get more than one close event, but the unload must run once. The timer stops
    // first, so that no later tick sets Sound_Mixer_Open back to -1.
    if (!m_unloaded) {
        m_unloaded = true;
        Timer1->setEnabled(false);
        Form_Unload();
    }
    QWidget::closeEvent(event);
}

void SoundMix::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    TamskStretch1->resize(size());
}

void SoundMix::CmdLoad_Click()
{
    // The file wins over the sliders: setting them from the tables also drops their moved flags.
    Read_Sound_Config();
    InitializeSliders();
}

// Takes nothing from the sliders itself; their moves reach the tables on the timer's ticks.
void SoundMix::CmdSave_Click() { Write_Sound_Config(); }

void SoundMix::CmdExit_Click() { close(); }
