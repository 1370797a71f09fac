/*
 * Carries the LNG plant's state between the model's variables and the arrays LNG_INTEGERS and
 * LNG_REALS, and routes requests to change that state. Packing and unpacking walk the same tables
 * with different callbacks, so one table entry fixes a variable's place in both directions.
 * Unpack_LNG_Integers also reads LNG_REALS, so the matching real block must be in place before it
 * runs. For requests, the Send and Set functions act at once on the station that runs the model
 * and otherwise send a text command; the Apply functions make the change itself.
 */
#include "LNGBlocks.h"

#include "LNGState.h"
#include "LNGTanks.h"
#include "ModelCycle.h"
#include "NetCodec.h"
#include "PlantArrays.h"
#include "CommandSender.h"
#include "VB.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr int First_Extra_Valve = 39;
constexpr int Last_Extra_Valve = 100;
// Each state takes two bits, so eleven fill 22 bits, which a single holds exactly in its 24-bit
// significand. The 62 valves 39..100 therefore need six elements, 72..77.
constexpr int States_Per_Real = 11;
constexpr int First_Extra_Real = 72;
constexpr int Main_Line_Percent_Real = 78;
// The cargo tanks, five reals a tank from element 79 (tank 1) to 98: the
// liquid temperature as degrees above Tank_Reference_Temp (so that a single
// keeps the thousandths the tanks panel shows), the liquid mass, the vapour
// mass, the boil-off and the flow to the vapour header. A single holds a
// full tank's mass to the kg only; element 100 carries what each tank's mass
// has beyond its single, in tenths of a kg, five bits a tank. Element 99
// carries Ambient_Temp.
constexpr int First_Tank_Real = 79;
constexpr int Reals_Per_Tank = 5;
constexpr int Ambient_Real = 99;
constexpr int Mass_Tenths_Real = 100;
constexpr double Tank_Reference_Temp = -160;
constexpr int Tenths_Bits = 5;
// The offset lets a five-bit code hold a negative remainder, which arises when the single rounds
// the mass up. Codes 0..31 stand for -16..+15 tenths, and four of them take 20 bits, which a
// single still holds exactly.
constexpr int Tenths_Zero = 16; // the code of no tenths

int32_t Mass_Tenths_Code(double mass, float single)
{
    // Near 12 million kg a single steps by whole kilograms: 12345678.7 is stored as 12345679,
    // which leaves -3 tenths and the code 13. The finite test comes before the cast because
    // converting a NaN or an infinity to an integer is undefined.
    const double tenths = std::round((mass - double(single)) * 10);
    return std::isfinite(tenths)
               ? int32_t(std::clamp(tenths + Tenths_Zero, 0.0, double((1 << Tenths_Bits) - 1)))
               : Tenths_Zero;
}

// One flag word: pairs of (flag, bit number).
using Bits = std::initializer_list<std::pair<int16_t *, int>>;

// Any non-zero flag counts as set, so its exact value does not survive packing; Unpack_Word gives
// back -1. Each bit number may stand only once in a list, since the weights are added and a repeat
// would carry into the next bit. Bit 14 is the highest in use, which keeps the sum within 32767
// and the word non-negative.
int16_t Pack_Word(Bits bits)
{
    int32_t word = 0;
    for (const auto &[flag, bit] : bits) {
        if (*flag != 0)
            word += 1 << bit;
    }
    return static_cast<int16_t>(word);
}

// Decodes from the highest bit down, as Unpack_Bit requires.
void Unpack_Word(int16_t value, Bits bits)
{
    // A negative word cannot come from Pack_Word; it is read as 0, which clears every flag in the
    // list.
    int32_t word = value < 0 ? 0 : value;
    for (int bit = 14; bit >= 0; --bit) {
        for (const auto &[flag, b] : bits) {
            if (b == bit)
                Unpack_Bit(*flag, word, 1 << bit);
        }
    }
}

// The table of flag words 17..40.
template <typename Word>
void Flag_Words(Word word)
{
    // The entries hold addresses, so the same list serves for reading the flags and for writing
    // them. A callback must use its list before it returns: the array behind an initializer_list
    // lives only until the end of the call expression.
    word(17, Bits{{&Main_Line_Purged, 0}, {&Header_Purged[1], 1}, {&Header_Purged[2], 2},
                  {&Burner_Purged[1], 3}, {&Burner_Purged[2], 4}, {&Burner_Purged[3], 5},
                  {&Burner_Purged[4], 6}, {&Burner_Gas_Start[1], 7}, {&Burner_Gas_Start[2], 8},
                  {&Burner_Gas_Start[3], 9}, {&Burner_Gas_Start[4], 10}, {&Gas_Flame[1], 11},
                  {&Gas_Flame[2], 12}, {&Gas_Flame[3], 13}, {&Gas_Flame[4], 14}});
    word(18, Bits{{&FG_Trip_Cause[1], 0}, {&FG_Trip_Cause[2], 1}, {&FG_Trip_Cause[3], 2},
                  {&FG_Trip_Cause[4], 3}, {&FG_Trip_Cause[5], 4}, {&FG_Trip_Cause[6], 5},
                  {&FG_Trip_Cause[7], 6}, {&FG_Trip_Cause[8], 7}, {&FG_Trip, 8},
                  {&Stbd_Gas_Trip_Cause[1], 9}, {&Stbd_Gas_Trip_Cause[2], 10},
                  {&Stbd_Gas_Trip_Cause[3], 11}, {&Stbd_Gas_Trip_Cause[4], 12},
                  {&Port_Gas_Trip_Cause[1], 13}, {&Port_Gas_Trip_Cause[2], 14}});
    word(19, Bits{{&Port_Gas_Trip_Cause[3], 0}, {&Port_Gas_Trip_Cause[4], 1},
                  {&Boiler_Gas_Trip[1], 2}, {&Boiler_Gas_Trip[2], 3}, {&LD_LP_Trip[1], 4},
                  {&LD_LP_Trip[2], 5}, {&LD_HP_Trip[1], 6}, {&LD_HP_Trip[2], 7},
                  {&Main_Line_Purge_Active, 8}, {&Header_Purge_Active[1], 9},
                  {&Header_Purge_Active[2], 10}, {&Burner_Purge_Active[1], 11},
                  {&Burner_Purge_Active[2], 12}, {&Burner_Purge_Active[3], 13},
                  {&Burner_Purge_Active[4], 14}});
    {
        // Two mode flags take bits 0 and 1, and the eleven permissives 0..10 follow in bits 2..12.
        // The pairs are built in an array first and then named one by one, because an
        // initializer_list cannot be made from an array directly.
        std::pair<int16_t *, int> b[13] = {{&Burner_Auto_Mode[1], 0}, {&Burner_Auto_Mode[2], 1}};
        for (int i = 0; i <= 10; ++i)
            b[2 + i] = {&Main_Line_Purge_Permissive[i], 2 + i};
        word(27, Bits{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                      b[12]});
    }
    {
        int16_t *h = Header_Purge_Permissive;
        word(28, Bits{{&h[0], 0}, {&h[1], 1}, {&h[2], 2}, {&h[3], 3}, {&h[4], 4}, {&h[5], 5},
                      {&h[6], 6}, {&h[7], 7}, {&h[8], 8}});
        word(29, Bits{{&h[9], 0}, {&h[10], 1}, {&h[11], 2}, {&h[12], 3}, {&h[13], 4},
                      {&h[14], 5}, {&h[15], 6}});
    }
    // Burner b has its purge permissives in word 29 + b (30..33) and its start permissives in word
    // 33 + b (34..37). The purge elements count from 0 and match their bits; the start elements
    // count from 1, so element n lies in bit n - 1.
    for (int b = 1; b <= 4; ++b) {
        int16_t *p = Burner_Purge_Permissive[b];
        word(29 + b, Bits{{&p[0], 0}, {&p[1], 1}, {&p[2], 2}, {&p[3], 3}, {&p[4], 4},
                          {&p[5], 5}, {&p[6], 6}, {&p[7], 7}});
        int16_t *q = Burner_Start_Permissive[b];
        word(33 + b, Bits{{&q[1], 0}, {&q[2], 1}, {&q[3], 2}, {&q[4], 3}, {&q[5], 4},
                          {&q[6], 5}, {&q[7], 6}, {&q[8], 7}, {&q[9], 8}, {&q[10], 9},
                          {&q[11], 10}, {&q[12], 11}, {&q[13], 12}, {&q[14], 13},
                          {&q[15], 14}});
    }
    word(38, Bits{{&BOG_Auto[1], 0}, {&BOG_Auto[2], 1}});
    // In word 39 element 1 of each pair takes the higher bit.
    word(39, Bits{{&Gas_Vent_Trip[1], 11}, {&Gas_Vent_Trip[2], 10}, {&Gas_Hood_Trip[1], 9},
                  {&Gas_Hood_Trip[2], 8}, {&Gas_Vent_Alarm[1], 7}, {&Gas_Vent_Alarm[2], 6},
                  {&Gas_Hood_Alarm[1], 5}, {&Gas_Hood_Alarm[2], 4}, {&Vent_Fan_Running[1], 3},
                  {&Vent_Fan_Running[2], 2}, {&Hood_Fan_Running[1], 1},
                  {&Hood_Fan_Running[2], 0}});
    word(40, Bits{{&Burner_Auto_Permitted[1], 0}, {&Burner_Auto_Permitted[2], 1},
                  {&Burner_Start_Permitted[1], 2}, {&Burner_Start_Permitted[2], 3},
                  {&Burner_Start_Permitted[3], 4}, {&Burner_Start_Permitted[4], 5},
                  {&Main_Line_Purge_Permitted, 6}, {&Header_Purge_Permitted[1], 7},
                  {&Header_Purge_Permitted[2], 8}, {&Burner_Purge_Permitted[1], 9},
                  {&Burner_Purge_Permitted[2], 10}, {&Burner_Purge_Permitted[3], 11},
                  {&Burner_Purge_Permitted[4], 12}});
}

// The value words: (word, variable).
template <typename Word>
void Value_Words(Word word)
{
    // Some valve states stand in two words, such as valve 0 in words 2 and 4 and valve 3 in words
    // 7 and 21. On unpacking the later word would win, but Unpack_LNG_Integers then overwrites all
    // the valve states from words 41 up and from the real block.
    word(1, LNG_Valve_State[17]);
    word(2, LNG_Valve_State[0]);
    word(3, LNG_Valve_State[23]);
    for (int i = 0; i <= 10; ++i)
        word(4 + i, LNG_Valve_State[i]);
    word(15, LD_State[1]);
    word(16, LD_State[2]);
    word(20, LNG_Valve_State[19]);
    word(21, LNG_Valve_State[3]);
    word(22, LNG_Valve_State[21]);
    word(23, Firing_Mode[1]);
    word(24, Firing_Mode[2]);
    word(25, Firing_Mode_Selected[1]);
    word(26, Firing_Mode_Selected[2]);
}

// The real block: (element, variable).
template <typename Element>
void Real_Elements(Element e)
{
    // Elements 1..13 carry the travel of valves 17..29. Valve 19 is thus in element 3 and again in
    // element 71, and the latter is the one that stands after unpacking.
    for (int i = 0; i <= 12; ++i)
        e(1 + i, LNG_Valve_Travel[17 + i]);
    // Three elements from 14 end at 16 and the temperatures begin at 18. Element 17 is left out
    // here because Pack_LNG_Reals and Unpack_LNG_Reals handle Atmos_Pressure themselves.
    for (int i = 0; i <= 2; ++i) {
        e(14 + i, Gas_Node_Pressure[4 + i]);
        e(18 + i, Gas_Node_Temp[4 + i]);
        e(31 + i, Gas_Node_Pressure[1 + i]);
        e(34 + i, Gas_Node_Temp[1 + i]);
    }
    e(21, Vaporiser_Demand);
    e(22, Heater_Demand);
    for (int i = 0; i <= 7; ++i) {
        e(23 + i, LNG_Valve_Travel[53 + i]);
        e(60 + i, LNG_Valve_Travel[40 + i]);
    }
    e(37, Gas_Flow[1]);
    for (int i = 0; i <= 1; ++i) {
        e(38 + i, Header_Purge_Percent[1 + i]);
        e(44 + i, Header_Purge_Timer[1 + i]);
        e(46 + i, BOG_Valve_Position[1 + i]);
        e(48 + i, BOG_Setpoint[1 + i]);
        e(50 + i, BOG_Manual_Output[1 + i]);
        e(52 + i, Gas_Flow[4 + i]);
        e(54 + i, Gas_Vent_LEL[1 + i]);
        e(56 + i, Gas_Hood_LEL[1 + i]);
        e(58 + i, Dump_Valve_Position[1 + i]);
    }
    for (int i = 0; i <= 3; ++i)
        e(40 + i, Burner_Purge_Percent[1 + i]);
    e(68, LNG_Valve_Travel[13]);
    e(69, LNG_Valve_Travel[14]);
    e(70, LNG_Valve_Travel[65]);
    e(71, LNG_Valve_Travel[19]);
    // 72..77 carry the valve states 39..100; the spare element after them
    // brings the main line's purge progress, without which a station with
    // no model would show its main line unpurged next to "PURGED".
    e(Main_Line_Percent_Real, Main_Line_Purge_Percent);
}

// A state must fit its two bits: a larger one would spill into the next valve's field when it is
// shifted and added, so anything outside 0..3 is sent as 0.
int16_t Bounded_State(int16_t s) { return s >= 0 && s <= 3 ? s : 0; }

} // namespace

// Takes one flag off the top of word. On entry word must be below twice the weight, which is why
// the weights have to come in falling order. With 5, weight 4 sets its flag and leaves 1, weight 2
// clears its flag, and weight 1 sets its flag and leaves 0.
void Unpack_Bit(int16_t &flag, int32_t &word, int32_t weight)
{
    if (word < weight) {
        flag = 0;
    } else {
        flag = -1;
        word -= weight;
    }
}

void Pack_LNG_Reals()
{
    // The valve states below are added into their elements, so these must start from zero or the
    // states of the previous packing would remain in the sum.
    for (float &r : LNG_REALS)
        r = 0;
    Real_Elements([](int e, float &v) { LNG_REALS[e] = v; });
    LNG_REALS[17] = static_cast<float>(Atmos_Pressure);
    for (int v = First_Extra_Valve; v <= Last_Extra_Valve; ++v) {
        // Valve 60 has slot 21, so it goes into element 73 at position 10, a shift of 20 bits.
        // State 3 there adds 3145728.
        const int slot = v - First_Extra_Valve;
        float &r = LNG_REALS[First_Extra_Real + slot / States_Per_Real];
        r += static_cast<float>(Bounded_State(LNG_Valve_State[v]) << (2 * (slot % States_Per_Real)));
    }
    int32_t tenths = 0;
    for (int i = 0; i < 4; ++i) {
        float *t = &LNG_REALS[First_Tank_Real + Reals_Per_Tank * i];
        t[0] = static_cast<float>(Tank_Liquid_Temp[i] - Tank_Reference_Temp);
        t[1] = static_cast<float>(Tank_Liquid_Mass[i]);
        t[2] = static_cast<float>(Tank_Vapour_Mass[i]);
        t[3] = static_cast<float>(Tank_Boil_Off[i]);
        t[4] = static_cast<float>(Tank_Header_Flow[i]);
        // The code is taken against t[1] as just stored, so the mass must be written first. Each
        // tank has its own five-bit field: a code of 19 for the second tank contributes 19 << 5 =
        // 608.
        tenths |= Mass_Tenths_Code(Tank_Liquid_Mass[i], t[1]) << (Tenths_Bits * i);
    }
    LNG_REALS[Ambient_Real] = static_cast<float>(Ambient_Temp);
    LNG_REALS[Mass_Tenths_Real] = static_cast<float>(tenths);
}

void Unpack_LNG_Reals()
{
    Real_Elements([](int e, float &v) { v = LNG_REALS[e]; });
    Atmos_Pressure = LNG_REALS[17];
    // The tanks as the model station has them, not as this station's own
    // presets would have left them. A block that carries no tanks (none came
    // yet) leaves them as they are: a packed tank's tenths code is never 0.
    const float code = LNG_REALS[Mass_Tenths_Real];
    // The test is written as a negation so that a NaN also fails it, and it stands before the cast
    // so that only values an int32_t can hold are converted. The upper limit is 2 to the 20th, the
    // room of four five-bit codes. The elements unpacked above are taken even when the tanks are
    // not.
    if (!(code >= 1 && code < float(1 << (4 * Tenths_Bits))))
        return;
    const int32_t tenths = int32_t(code);
    Ambient_Temp = LNG_REALS[Ambient_Real];
    for (int i = 0; i < 4; ++i) {
        const float *t = &LNG_REALS[First_Tank_Real + Reals_Per_Tank * i];
        // Undoes Mass_Tenths_Code: a field of 13 gives -3, so a carried 12345679 becomes
        // 12345678.7 again. The sum is made in double, since a single would lose the tenths once
        // more.
        const int32_t extra = ((tenths >> (Tenths_Bits * i)) & ((1 << Tenths_Bits) - 1)) - Tenths_Zero;
        Take_Carried_Tank(i, Tank_Reference_Temp + double(t[0]), double(t[1]) + extra * 0.1, t[2],
                          t[3], t[4]);
    }
}

void Pack_LNG_Integers()
{
    LNG_INTEGERS[0] = 0;
    Value_Words([](int w, int16_t &v) { LNG_INTEGERS[w] = v; });
    Flag_Words([](int w, Bits bits) { LNG_INTEGERS[w] = Pack_Word(bits); });
    // Here the states go out as they are, without Bounded_State, one word a valve in words
    // 41..141.
    for (int v = 0; v <= 100; ++v)
        LNG_INTEGERS[41 + v] = LNG_Valve_State[v];
}

// Order matters: the value words come first, then the per-valve words, and last the packed states
// from LNG_REALS, so that the last source read decides valves 39..100. It reads LNG_REALS itself
// and does not depend on Unpack_LNG_Reals having run.
void Unpack_LNG_Integers()
{
    Value_Words([](int w, int16_t &v) { v = LNG_INTEGERS[w]; });
    Flag_Words([](int w, Bits bits) { Unpack_Word(LNG_INTEGERS[w], bits); });
    for (int v = 0; v <= 100; ++v)
        LNG_Valve_State[v] = LNG_INTEGERS[41 + v];
    // Words 80..141 do not come back; the real block brings valves 39..100.
    for (int v = First_Extra_Valve; v <= Last_Extra_Valve; ++v) {
        const int slot = v - First_Extra_Valve;
        const float r = LNG_REALS[First_Extra_Real + slot / States_Per_Real];
        // A NaN, a negative value or one beyond 22 bits gives 0, which puts all eleven valves of
        // that element in state 0. For valve 60, 3145728 shifted right by 20 and masked with 3
        // gives state 3 again.
        const int32_t packed = r >= 0 && r < float(1 << 22) ? static_cast<int32_t>(r) : 0;
        LNG_Valve_State[v] = static_cast<int16_t>((packed >> (2 * (slot % States_Per_Real))) & 3);
    }
}

// Over the network only whether value is zero is carried, while on the model station the value
// itself reaches Apply_LNG_Logical.
void Send_LNG_Logical(int16_t item, int16_t value)
{
    if (I_am_running_model) {
        Apply_LNG_Logical(item, value);
        return;
    }
    Send_Network_Command(QStringLiteral("#SET_LNG#") + Format(item, QStringLiteral("00000"))
                + (value != 0 ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")));
}

// The command's text has two decimals, so a value sent from another station arrives rounded; on
// the model station it is applied in full.
void Send_LNG_Real(int16_t item, float value)
{
    if (I_am_running_model) {
        Apply_LNG_Real(item, value);
        return;
    }
    Send_Network_Command(QStringLiteral("#SET_LNG_REAL#") + Format(item, QStringLiteral("00000"))
                + QLatin1Char('#') + Format(value, QStringLiteral("000.00")) + QLatin1Char('#'));
}

void Send_LNG_Valve(int16_t valve, int16_t open)
{
    if (I_am_running_model) {
        Apply_LNG_Valve(valve, open);
        return;
    }
    Send_Network_Command(QStringLiteral("#SET_LNG_VALVE#") + Format(valve, QStringLiteral("00000"))
                + (open != 0 ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")));
}

namespace {
// Moves a compressor from state 0 to state 2, and only while both of its valves are in state 3. In
// any other case the request has no effect, so a compressor in state 2 or 3 is not disturbed.
void Standby_If_Ready(int16_t compressor, int suction, int discharge)
{
    if (LNG_Valve_State[suction] == 3 && LNG_Valve_State[discharge] == 3
        && LD_State[compressor] == 0)
        LD_State[compressor] = 2;
}
} // namespace

// The item number picks both the variable and the action. Only items 1..6, 29, 30 and 37..40 store
// value; the others act whatever it is, so item 18 starts the main line purge even with 0. An
// unknown item changes nothing.
void Apply_LNG_Logical(int16_t item, int16_t value)
{
    switch (item) {
    case 1: case 2: Vent_Fan_Running[item] = value; break;
    case 3: case 4: Hood_Fan_Running[item - 2] = value; break;
    case 5: case 6: BOG_Auto[item - 4] = value; break;
    case 7: case 8: LD_State[item - 6] = 3; break;
    case 9: case 10: LD_State[item - 8] = 0; break;
    case 11: Standby_If_Ready(1, 55, 53); break;
    case 12: Standby_If_Ready(2, 56, 54); break;
    case 13: case 14: LD_LP_Trip[item - 12] = 0; break;
    case 15: case 16: LD_HP_Trip[item - 14] = 0; break;
    case 17:
        // Only the causes are cleared here; FG_Trip itself is left as it stands.
        for (int i = 1; i <= 8; ++i)
            FG_Trip_Cause[i] = 0;
        break;
    case 18: Main_Line_Purge_Active = -1; break;
    // The purge items run in the order header 1, burners 1 and 2, header 2, burners 3 and 4. Hence
    // the offset changes from 19 to 20 for the second pair: item 21 is burner 2 and item 23 is
    // burner 3.
    case 19: Header_Purge_Active[1] = -1; break;
    case 20: case 21: Burner_Purge_Active[item - 19] = -1; break;
    case 22: Header_Purge_Active[2] = -1; break;
    case 23: case 24: Burner_Purge_Active[item - 20] = -1; break;
    case 25:
        for (int i = 1; i <= 4; ++i)
            Stbd_Gas_Trip_Cause[i] = 0;
        break;
    case 26:
        for (int i = 1; i <= 4; ++i)
            Port_Gas_Trip_Cause[i] = 0;
        break;
    case 27: Stbd_Gas_Trip_Cause[3] = -1; break;
    case 28: Port_Gas_Trip_Cause[3] = -1; break;
    case 29: case 30: Burner_Auto_Mode[item - 28] = value; break;
    case 31: case 32: Firing_Mode_Selected[item - 30] = 1; break;
    case 33: case 34: Firing_Mode_Selected[item - 32] = 2; break;
    case 35: case 36: Firing_Mode_Selected[item - 34] = 3; break;
    case 37: case 38: case 39: case 40: Burner_Gas_Start[item - 36] = value; break;
    default: break;
    }
}

void Apply_LNG_Real(int16_t item, float value)
{
    // A value that is not finite (a received "1e309") would be written to the
    // snapshot file as a text its reader refuses, and a gas reading would
    // reach the steam model; it is dropped. Finite values go in unchecked:
    // the controllers bound them.
    if (!std::isfinite(value))
        return;
    switch (item) {
    case 1: BOG_Setpoint[1] = value; break;
    case 2: BOG_Manual_Output[1] = value; break;
    case 3: BOG_Setpoint[2] = value; break;
    case 4: BOG_Manual_Output[2] = value; break;
    // Gas_Leak_Setting holds vents and hoods in one array, so items 5..8 map to its elements 1..4
    // with a single offset, while each LEL array counts from 1. Item 7 sets Gas_Hood_LEL[1] and
    // Gas_Leak_Setting[3].
    case 5: case 6:
        Gas_Vent_LEL[item - 4] = value;
        Gas_Leak_Setting[item - 4] = value;
        break;
    case 7: case 8:
        Gas_Hood_LEL[item - 6] = value;
        Gas_Leak_Setting[item - 4] = value;
        break;
    default: break;
    }
}

void Apply_LNG_Valve(int16_t valve, int16_t open)
{
    // The number may come from a network command and is used as an index, so it is checked first.
    // The function only raises a command flag; LNG_Valve_State is not changed here.
    if (valve < 0 || valve > 100)
        return;
    if (open != 0)
        LNG_Valve_Open_Cmd[valve] = -1;
    else
        LNG_Valve_Close_Cmd[valve] = -1;
}

void Set_LNG_Tanks(double temperature)
{
    // Only the model station's tanks change; the others show them as its
    // frames bring them, so a preset that the model station refuses never
    // shows as done.
    if (I_am_running_model) {
        Apply_LNG_Tanks(temperature);
        return;
    }
    // The limits are not tested on this side: Apply_LNG_Tanks tests them where the change is made,
    // and a temperature outside them is dropped there without an answer.
    Send_Network_Command(QStringLiteral("#SET_LNG_TANKS#")
                         + Format(temperature, QStringLiteral("0.00000")) + QLatin1Char('#'));
}

void Set_LNG_Fast(int16_t mode)
{
    // Unlike the tanks, the mode is set on this station at once, whether or not it runs the model,
    // and is then also sent on when it does not.
    Apply_LNG_Fast(mode);
    if (I_am_running_model)
        return;
    Send_Network_Command(QStringLiteral("#SET_LNG_FAST#") + Format(mode, QStringLiteral("00000"))
                         + QLatin1Char('#'));
}

void Apply_LNG_Tanks(double temperature)
{
    // Both limits are themselves allowed. A refused temperature leaves the tanks as they are.
    if (std::isfinite(temperature) && temperature >= Lowest_Tank_Temperature
        && temperature <= Highest_Tank_Temperature)
        Set_Tank_Temperature(temperature);
}

void Apply_LNG_Fast(int16_t mode)
{
    // Modes 0, 1 and 2 are accepted; any other number leaves the present mode in force.
    if (mode >= 0 && mode <= 2)
        Fast_Time_Mode = mode;
}
