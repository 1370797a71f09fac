#pragma once
// The console I/O cycle: the lamp and meter images go to the two console
// cards and the cards' switches and potentiometers come back into the input
// images, block by block in the order of IO_Block_Map (162 driver calls). The
// host's Timer_IO runs it every 250 ms, the hardware test window from its own
// timer; both share the images (ConsoleImages.h) and the flash toggles.
//
// Every routine takes the timer that drives it: the first failed driver call
// disables that timer (before the message box, so that no further tick starts
// while the box is open), shows the driver's error and ends the cycle. It
// also marks the card in Console_IO_Stopped (the status box names it until
// the program ends) and, the first time a card fails, writes
// Console_IO_Stopped_Text (and after the first stop Console_IO_Remedy_Text)
// to the exercise log and to standard error.
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>

// The timer that drives a cycle, as the cycle sees it: all it may do is stop it.
class IO_Driving_Timer
{
public:
    virtual ~IO_Driving_Timer() = default;
    virtual void Disable() = 0;
};

// A QTimer as the driving timer (one that is gone is left alone).
class IO_QTimer final : public IO_Driving_Timer
{
public:
    explicit IO_QTimer(QTimer *timer) : m_timer(timer) {}
    void Disable() override;

private:
    QPointer<QTimer> m_timer;
};

// Flash toggles of cards 1 and 2 (element 0 unused): 0 or -1, inverted before
// every lamp block of the card, kept for the program's lifetime.
inline int16_t Lamp_Flash_Toggle[3] = {};

bool IO_Cycle(IO_Driving_Timer &timer);
bool Write_Lamp_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last);
bool Write_Meter_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last);
bool Read_Switch_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last);
bool Read_Pot_Blocks(IO_Driving_Timer &timer, int16_t card, int16_t first, int16_t last);
bool Write_Output_Block(const uint8_t *buffer, IO_Driving_Timer &timer, int16_t card,
                        int16_t block, int16_t count);
bool Refresh_Outputs(IO_Driving_Timer &timer, int16_t card);
bool Read_Input_Block(uint8_t *buffer, IO_Driving_Timer &timer, int16_t card, int16_t block,
                      int16_t count);

// The driver's error box: "Error", critical, the text below.
void Show_IO_Error(int16_t status);
// The text of that box for a status; empty for a code the driver does not name.
QString IO_Error_Text(int16_t status);
// "card 2 (Electrical)".
QString Console_Card_Name(int16_t card);
// "Console I/O stopped: card 2 (Electrical) at 10.0.0.7:502: " and the cause
// the driver gives for the status.
QString Console_IO_Stopped_Text(int16_t card, int16_t status);
// What the first card's stop means for the other console, and what brings
// them back: "Console I/O: card 1 (MECD) is off too; only a restart of the
// station brings both consoles back", or "... failed too; ..." when the
// other card failed as well (both at start-up, say).
QString Console_IO_Remedy_Text(int16_t card, bool otherFailed);
// Console I/O stopped by the card's failure with that status: the card in
// Console_IO_Stopped (the status box's note), and, once a card, the stop
// text in the exercise log and on standard error (Tell_Console_Card_Stopped),
// then, after the first stop, the remedy text (Tell_Console_IO_Remedy).
void Tell_Console_IO_Stopped(int16_t card, int16_t status);
// The two halves of it, for the start-up, which tries both cards before it
// can say what became of the other: the card's stop line, and, once, the
// remedy line after the first stop told.
void Tell_Console_Card_Stopped(int16_t card, int16_t status);
void Tell_Console_IO_Remedy();
// A stop told before the exercise log opened (a card that failed at
// start-up) goes into the log when this is called with the log open.
void Log_Earlier_Console_Stops();

// Lamp bit: a flashing lamp (F not 0) is lit while the card's toggle is 0 and
// ignores its steady byte; otherwise the steady byte S decides.
constexpr bool Lamp_Lit(uint8_t F, uint8_t S, int16_t toggle)
{
    return F != 0 ? toggle == 0 : S != 0;
}

// The second byte of a meter: 255 above 192, 128 above 64, else 0.
constexpr uint8_t Meter_Companion(uint8_t value)
{
    return value > 192 ? 255 : value > 64 ? 128 : 0;
}

// Flash toggles back to their program-start zeros, no stop told (tests).
void Reset_IO_State();
