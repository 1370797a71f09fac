/*
 * Decodes state characters and packed words into shared arrays and colours a panel's widgets from
 * them. The pump procedures read their state character at each call, store the code in Pump_State
 * and set symbol and buttons from it. The valve procedures read Valve_Position instead, so they
 * show what Unpack_Valve_Positions last stored there. Selected_Pump and Selected_Valve are looked
 * up whenever a back colour is chosen, so a new selection shows at the next refresh call, not at
 * once.
 */
#include "VRXmodule.h"

#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Grey = RGB(128, 128, 128);
constexpr int32_t Pale_Yellow = RGB(255, 255, 192);

bool In(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The colours of the three buttons of a pump by its state code.
struct Button_Colours {
    int32_t off, on, sby;
};
// Indexed by state code. Codes 2 and 3 (running) light the ON button and dim the OFF one, codes 0
// and 1 the reverse; the standby button is bright for codes 1 and 2.
constexpr Button_Colours Pump_Buttons[4] = {
    {RGB(255, 0, 0), RGB(0, 96, 0), RGB(64, 64, 0)},
    {RGB(255, 0, 0), RGB(0, 96, 0), RGB(255, 255, 0)},
    {RGB(128, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0)},
    {RGB(128, 0, 0), RGB(0, 255, 0), RGB(64, 64, 0)},
};

int32_t Pump_Back(int16_t n, bool tamsk)
{
    // The selection is tested first, so pump 20 turns yellow while selected and grey otherwise.
    // Pump 8 is grey only on the symbols that pass tamsk as true.
    if (n == Selected_Pump)
        return Yellow;
    if (n == 20 || n == 21 || (tamsk && n == 8))
        return Grey;
    return Background_Colour;
}

// Steps 1 to 3 of the pump procedures: back colour, the decode (a symbol
// repaints itself when one of its values changes).
int16_t Decode_Pump(QWidget *symbol, int16_t n, bool tamsk)
{
    const int32_t back = Pump_Back(n, tamsk);
    // A null symbol fails both casts, so the pump is still decoded and stored when the panel lacks
    // the widget.
    if (auto *p = qobject_cast<Pump *>(symbol))
        p->setBack_color(back);
    else if (auto *d = qobject_cast<DeviVuzPump *>(symbol))
        d->setBack_color(back);
    // Pump n has its character at 250 + n, so pump 7 is read at 257. A number outside 0..51 is
    // still decoded and returned, just not stored.
    const int16_t code = Decode_State_Char(State_Char(250 + n));
    if (n >= 0 && n <= 51)
        Pump_State[n] = code;
    return code;
}

void Colour_Pump_Buttons(QWidget *form, int i, int16_t code)
{
    const Button_Colours &c = Pump_Buttons[std::clamp<int>(code, 0, 3)];
    if (auto *b = Control<QWidget>(form, QStringLiteral("OFFpump"), i))
        Set_BackColor(b, c.off);
    if (auto *b = Control<QWidget>(form, QStringLiteral("ONpump"), i))
        Set_BackColor(b, c.on);
    if (auto *b = Control<QWidget>(form, QStringLiteral("sbyPUMP"), i))
        Set_BackColor(b, c.sby);
}

int32_t Valve_Back(int16_t v, int i)
{
    if (v == Selected_Valve)
        return Yellow;
    // These four valves are grey on one element only: 355 is grey on element 14 and takes the
    // background colour on others, unless it is selected.
    const bool greyPair = (v == 355 && i == 14) || (v == 356 && i == 11)
                          || (v == 336 && i == 15) || (v == 337 && i == 12);
    if (greyPair || In(v, {302, 304, 305, 308, 310, 312, 313, 363}))
        return Grey;
    if (In(v, {433, 437, 443, 463, 467, 473}))
        return Pale_Yellow;
    return Background_Colour;
}

int16_t Valve_Code(int16_t position)
{
    if (position == 0)
        return 0;
    // Positions 1 to 98 give 1 and 99 upwards gives 3; code 2 is never produced here. The second
    // half of a packed word cannot exceed 99, so the top code has to start there.
    return position > 98 ? 3 : 1;
}

int16_t Position_Of(int16_t v)
{
    return (v >= 0 && v <= 600) ? Valve_Position[v] : 0;
}

void Set_Valve_Colours(QWidget *form, int i, int32_t colour)
{
    if (auto *s = Control<TamskValveV1_2>(form, QStringLiteral("valve"), i)) {
        // With both colours equal the symbol's open flags no longer matter, and the two halves
        // look alike.
        s->setColourClosed(colour);
        s->setColourOpen(colour);
    }
}

const char *const Controller_Texts[5] = {"LCL MANUAL", "LCL AUTO", "REM MANUAL", "REM AUTO",
                                         "REAL PID"};

} // namespace

int16_t Decode_State_Char(char c)
{
    switch (c) {
    case '0': return 0;
    case '1': return 1;
    case '2': return 2;
    default: return 3;
    }
}

int Valve_Colour_Part(int16_t position)
{
    if (position < 1)
        return 0;
    // Position 40 gives 102 and position 100 gives 255, the largest a colour part may be.
    return Times_2_55(position);
}

int16_t Show_Pump_State(Pump *symbol, int16_t n)
{
    const int16_t code = Decode_Pump(symbol, n, false);
    // The widget's states run one ahead of the codes: 0..3 become 1..4.
    if (symbol)
        symbol->setState(int16_t(code + 1));
    return code;
}

void Show_Pump_State(QWidget *form, int i, int16_t n)
{
    const int16_t code = Show_Pump_State(Control<Pump>(form, QStringLiteral("Pump1"), i), n);
    Colour_Pump_Buttons(form, i, code);
}

int16_t Show_TamskPump_State(QWidget *symbol, int16_t n)
{
    // Refused before anything is decoded or painted; callers must test for the -1.
    if (n > 51)
        return -1;
    const int16_t code = Decode_Pump(symbol, n, true);
    const bool on = code >= 2;
    if (auto *d = qobject_cast<DeviVuzPump *>(symbol))
        d->setPumpOn(on);
    else if (auto *p = qobject_cast<Pump *>(symbol))
        p->setPumpOn(on);
    return code;
}

void Show_TamskPump_State(QWidget *form, int i, int16_t n)
{
    const int16_t code =
        Show_TamskPump_State(Control<QWidget>(form, QStringLiteral("TamskPump1"), i), n);
    // Without this test the clamp in Colour_Pump_Buttons would turn -1 into code 0 and paint the
    // buttons as for a stopped pump.
    if (code >= 0)
        Colour_Pump_Buttons(form, i, code);
}

void Show_Pump_State_Flagged(QWidget *form, int i, int16_t n, int16_t flag, int16_t &running)
{
    auto *symbol = Control<Pump>(form, QStringLiteral("Pump1"), i);
    const int16_t code = Decode_Pump(symbol, n, false);
    running = VB_Flag(code >= 2);
    int16_t state = 1;
    // With the flag set the state is 3 running or 4 stopped; with it clear, 2 running or 1
    // stopped. Code 1 thus gives 1 here when the flag is clear, where the plain procedure gives 2.
    if (flag != 0)
        state = running != 0 ? 3 : 4;
    else if (running != 0)
        state = 2;
    if (symbol)
        symbol->setState(state);
}

void Unpack_Valve_Positions()
{
    for (int i = 1; i <= 300; ++i) {
        const int w = Packed_Valve_Positions[i];
        // The floor of the real quotient, so that a negative word splits as
        // the model packed it.
        const int first = int(std::floor(w / 100.0));
        // This keeps the second half within 0..99: 4599 splits into 45 and 99, and -1 into -1 and
        // 99, where a truncating division would give 0 and -1.
        const int second = w - 100 * first;
        // Word i serves valves 2i - 1 and 2i, so word 300 fills entries 599 and 600.
        Valve_Position[2 * i - 1] = int16_t(first);
        Valve_Position[2 * i] = int16_t(second);
        Status_Code[2 * i - 1] = Valve_Code(int16_t(first));
        Status_Code[2 * i] = Valve_Code(int16_t(second));
    }
}

void Update_Status_Code(int16_t index)
{
    if (index < 0 || index > 600)
        return;
    if (index >= 251) {
        // The raw word; words beyond the array read 0.
        const int w = index - 250;
        // Index 251 takes word 1 and index 600 word 350. Unpack_Valve_Positions writes the same
        // entries with codes 0, 1 or 3, so what an entry means depends on which of the two ran
        // last.
        Status_Code[index] = w <= 350 ? Packed_Valve_Positions[w] : 0;
        return;
    }
    Status_Code[index] = Decode_State_Char(State_Char(index));
}

void Show_Valve_State(QWidget *form, int16_t valveNumber, int i, int second)
{
    Show_Valve_Back(form, valveNumber, i);
    Show_Valve_Position_Colour(form, valveNumber, i, second);
}

void Show_Valve_Back(QWidget *form, int16_t valveNumber, int i)
{
    if (auto *s = Control<TamskValveV1_2>(form, QStringLiteral("valve"), i))
        s->setBackColour(Valve_Back(valveNumber, i));
}

void Show_Valve_State(TamskValveV1_2 *symbol, int16_t valveNumber, int i)
{
    if (!symbol)
        return;
    symbol->setBackColour(Valve_Back(valveNumber, i));
    const int c = Valve_Colour_Part(Position_Of(valveNumber));
    symbol->setColourClosed(RGB(255 - c, c, 0));
    symbol->setColourOpen(RGB(255 - c, c, 0));
}

void Show_Valve_Position_Colour(QWidget *form, int16_t valveNumber, int i, int second)
{
    // At position 40, c is 102: the valve gets RGB(153, 102, 0) and the second symbol RGB(102,
    // 153, 0). A valve number outside 0..600 counts as position 0, pure red.
    const int c = Valve_Colour_Part(Position_Of(valveNumber));
    Set_Valve_Colours(form, i, RGB(255 - c, c, 0));
    if (second >= 0)
        Set_Valve_Colours(form, second, RGB(c, 255 - c, 0));
}

void Select_Valve(int16_t valveNumber)
{
    Unload_Panel(QStringLiteral("Valve_Control"));
    LNG_Valve_Selected = 0;
    Selected_Valve = valveNumber;
}

void Controller_Mode_Text(int16_t n, QString &text)
{
    const char ch = State_Char(310 + n);
    // Any character other than 0 to 3 becomes mode 4, "REAL PID", so the mode always fits the five
    // texts. The text is given even for an n whose mode is not stored.
    const int16_t mode = (ch >= '0' && ch <= '3') ? int16_t(ch - '0') : int16_t(4);
    if (n >= 0 && n <= 15)
        Controller_State[n] = mode;
    text = QString::fromLatin1(Controller_Texts[mode]);
}

void Show_Alarm_Group_Lamp(QWidget *lamp, int16_t a, int16_t b, int16_t c, int16_t d)
{
    bool present = false;
    for (int16_t n : {a, b, c, d}) {
        // Unused arguments are 0 and skipped here, so a lamp given only zeros turns green.
        if (n > 0 && n <= 450 && alarm_[n] != 0)
            present = true;
    }
    if (!lamp)
        return;
    Set_BackColor(lamp, present ? RGB(255, 0, 0) : RGB(0, 255, 0));
    Set_ForeColor(lamp, present ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

void Install_VRX_Hooks()
{
    // Nothing else here calls the unpacking, so this must run before panels can rely on the cycle
    // for fresh valve positions.
    Cycle_Hooks().Unpack_Valve_Positions = Unpack_Valve_Positions;
}
