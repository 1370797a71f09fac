/*
 * Purges the gas lines with nitrogen in timed sequences and works out when each purge is
 * permitted. While a purge's active flag is set, its timer grows by 0.1 s a call and the latest
 * row it has passed acts, repeating its valve commands at every call. A finished header purge goes
 * on to start the purges of its two burners. The permissives are refreshed once a model step and
 * the sequences run more often, so they can read permits up to a step old. A running sequence does
 * not look at its permit again.
 */
#include "LNGPurges.h"

#include "LNGGasNetwork.h"
#include "LNGState.h"
#include "LNGValves.h"

#include <algorithm>
#include <initializer_list>

const char *const Main_Line_Purge_Captions[11] = {
    "Master FG v/v Closed",
    "Stbd FG Emerg Shutoff v/v Closed",
    "Port FG Emerg Shutoff v/v Closed",
    "Stbd Header N2 Purge v/v Closed",
    "Port Header N2 Purge v/v Closed",
    "All Burner N2 Purge v/v s Closed",
    "No Gas Burner Active",
    "No Stbd Hdr/Burner Purge Active",
    "No Port Hdr/Burner Purge Active",
    "Main N2 Gas Supply v/v Open",
    "Main N2 Pressure Normal",
};

// Eight captions for STBD, then eight for PORT, laid out like Header_Purge_Permissive: boiler b
// starts at 8 x (b - 1).
const char *const Header_Purge_Captions[16] = {
    "Stbd FG Emerg Shutoff v/v Closed",
    "All Stbd FG Shutoff v/v s Closed",
    "Main Line N2 Purge v/v Closed",
    "All Stbd Burner N2 Purge v/v s Closed",
    "No Main Line Purge Active",
    "No Stbd Burner Purge Active",
    "Main N2 Gas Supply v/v Open",
    "Main N2 Pressure Normal",
    "Port FG Emerg Shutoff v/v Closed",
    "All Port FG Shutoff v/v s Closed",
    "Main Line N2 Purge v/v Closed",
    "All Port Burner N2 Purge v/v s Closed",
    "No Main Line Purge Active",
    "No Port Burner Purge Active",
    "Main N2 Gas Supply v/v Open",
    "Main N2 Pressure Normal",
};

// The rows go by boiler, not by burner: burners 1 and 2 share row 1, burners 3 and 4 row 2.
const char *const Burner_Purge_Captions[3][8] = {
    {},
    {"FG Burner Flame Not Detected", "Main Line N2 Purge v/v Closed",
     "Stbd Hdr N2 Purge v/v Closed", "No Main Line Purge Active", "No Stbd Header Purge Active",
     "Burner Header FG v/v Closed", "Main N2 Gas Supply v/v Open", "Main N2 Pressure Normal"},
    {"FG Burner Flame Not Detected", "Main Line N2 Purge v/v Closed",
     "Port Hdr N2 Purge v/v Closed", "No Main Line Purge Active", "No Port Header Purge Active",
     "Burner Header FG v/v Closed", "Main N2 Gas Supply v/v Open", "Main N2 Pressure Normal"},
};

namespace {

constexpr float Call_Time = 0.1f; // s a call of the sequences
// Threshold of the rows, single like the timers: a double 0.1 would let the
// first call's 0.1f pass it.
constexpr float End_Time = 18.0f;
constexpr float Chain_Time = 20.0f;

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }
bool Set(int16_t flag) { return flag != 0; }
bool Closed(int v) { return LNG_Valve_State[v] == 0; }

bool All_Closed(std::initializer_list<int> valves)
{
    return std::all_of(valves.begin(), valves.end(), Closed);
}

void Open(int v) { LNG_Valve_Open_Cmd[v] = -1; }
void Close(int v) { LNG_Valve_Close_Cmd[v] = -1; }

// Percent held to 0..100 (a value that is not a number to 0).
void Limit(float &percent)
{
    if (!(percent >= 0))
        percent = 0;
    else if (percent > 100)
        percent = 100;
}

// An idle purged line loses completeness while gas flows through it.
void Wear_Off(float &percent, float flow, double rate)
{
    // At rate 2 a flow of 0.05 kg/s takes 0.05 x 2 x 0.2 = 0.02 % a call, or 0.2 % a second.
    // Backward flow costs nothing. The purged flags do not follow this percentage;
    // Clear_Purged_Flags drops them.
    if (flow > 0)
        percent = static_cast<float>(percent - flow * rate * 0.2);
}

int Boiler_Of(int burner) { return burner <= 2 ? 1 : 2; }

void Main_Line_Sequence()
{
    float &t = Main_Line_Purge_Timer;
    if (Set(Main_Line_Purge_Active)) {
        t += Call_Time;
        if (t > End_Time) {
            Main_Line_Purge_Active = 0;
            Main_Line_Purged = -1;
        } else if (t > 15.0f) {
            Close(Main_Line_N2_Valve);
        } else if (t > 5.0f) {
            // About 100 calls fall between 5 s and 15 s, so one percent a call takes the line from
            // 0 to about 100, and Limit cuts any excess.
            Main_Line_Purge_Percent += 1;
        } else if (t > 3.5f) {
            Open(Main_Line_N2_Valve);
        } else if (t > 0.1f) {
            // The vents are opened before the nitrogen. This sequence gives them no close command;
            // the light-off does that.
            Open(Main_Line_Vent_Valve[0]);
            Open(Main_Line_Vent_Valve[1]);
        }
    } else {
        t = 0;
        Wear_Off(Main_Line_Purge_Percent, Gas_Flow[3], 2);
    }
    Limit(Main_Line_Purge_Percent);
}

// Without control air the position is 0 whatever is asked. A header purge asks for 100 % before
// its vent opens and leaves the valve at 23 % when it ends.
float BOG_Purge_Position(float withAir) { return Control_Air_Present() ? withAir : 0; }

void Header_Sequence(int b)
{
    float &t = Header_Purge_Timer[b];
    float &percent = Header_Purge_Percent[b];
    if (Set(Header_Purge_Active[b])) {
        t += Call_Time;
        if (t > End_Time) {
            Header_Purge_Active[b] = 0;
            Header_Purged[b] = -1;
            BOG_Valve_Position[b] = BOG_Purge_Position(23);
        } else if (t > 15.0f) {
            Close(Header_N2_Valve[b]);
        } else if (t > 5.0f) {
            percent += 1;
        } else if (t > 3.5f) {
            Open(Header_N2_Valve[b]);
        } else if (t > 1.5f) {
            Open(Header_Vent_Valve[b]);
        } else if (t > 0.1f) {
            BOG_Valve_Position[b] = BOG_Purge_Position(100);
        }
    } else {
        Wear_Off(percent, Gas_Flow[3 + b], 4);
        // A finished purge leaves its timer just above 18 s, and only such a timer counts on to 20
        // s. A purge whose active flag was cleared earlier falls to the last branch and starts no
        // burner purge.
        if (t > Chain_Time) {
            // Two seconds after the header, its burners' purges start.
            t = 0;
            // The permit is copied once, so a burner not permitted at this moment is not started
            // later by this header purge. Burner_Sequence runs after the headers in the same call,
            // so a started burner counts its first 0.1 s at once.
            const int first = 2 * b - 1;
            for (int i = first; i <= first + 1; ++i)
                Burner_Purge_Active[i] = Burner_Purge_Permitted[i];
        } else if (t > End_Time) {
            t += Call_Time;
        } else {
            t = 0;
        }
    }
    Limit(percent);
}

void Burner_Sequence(int i)
{
    float &t = Burner_Purge_Timer[i];
    float &percent = Burner_Purge_Percent[i];
    if (Set(Burner_Purge_Active[i])) {
        t += Call_Time;
        if (t > End_Time) {
            Burner_Purge_Active[i] = 0;
            Burner_Purged[i] = -1;
        } else if (t > 15.0f) {
            Close(Burner_Gas_Valve[i]);
        } else if (t > 13.5f) {
            // Nitrogen is shut at 13.5 s and the gas valve only at 15 s, the reverse of their
            // opening, so nitrogen is fed in while the way to the burner is open.
            Close(Burner_N2_Valve[i]);
        } else if (t > 3.5f) {
            percent += 1;
        } else if (t > 2.0f) {
            Open(Burner_N2_Valve[i]);
        } else if (t > 0.1f) {
            Open(Burner_Gas_Valve[i]);
        }
    } else {
        t = 0;
        Wear_Off(percent, Gas_Flow[Burner_Flow[i]], 8);
    }
    Limit(percent);
}

} // namespace

void Run_Purge_Sequences()
{
    Main_Line_Sequence();
    Header_Sequence(1);
    Header_Sequence(2);
    for (int i = 1; i <= 4; ++i)
        Burner_Sequence(i);
}

void Update_Purge_Permissives()
{
    int16_t *m = Main_Line_Purge_Permissive;
    m[0] = Flag(!Set(Master_Gas_Valve_Open));
    m[1] = Flag(!Set(FG_Emergency_Valve_Open[1]));
    m[2] = Flag(!Set(FG_Emergency_Valve_Open[2]));
    m[3] = Flag(!Set(Header_N2_Valve_Open[1]));
    m[4] = Flag(!Set(Header_N2_Valve_Open[2]));
    bool n2Open = false;
    bool flame = false;
    for (int i = 1; i <= 4; ++i) {
        n2Open = n2Open || Set(Burner_N2_Valve_Open[i]);
        flame = flame || Set(Gas_Flame[i]);
    }
    m[5] = Flag(!n2Open);
    m[6] = Flag(!flame);
    for (int b = 1; b <= 2; ++b) {
        const int first = 2 * b - 1;
        // Fills rows 7 and 8. Together with h[4] and p[3] below, it makes the exclusion mutual: a
        // main line purge is not permitted during a header or burner purge, nor either of those
        // during a main line purge.
        m[6 + b] = Flag(!Set(Burner_Purge_Active[first]) && !Set(Header_Purge_Active[b])
                        && !Set(Burner_Purge_Active[first + 1]));
    }
    m[9] = Flag(Set(N2_Supply_Valve_Open));
    m[10] = -1;
    Main_Line_Purge_Permitted = Flag(std::all_of(m, m + 11, Set));

    for (int b = 1; b <= 2; ++b) {
        int16_t *h = Header_Purge_Permissive + 8 * (b - 1);
        const int first = 2 * b - 1; // the boiler's burners: first, first + 1
        h[0] = Flag(!Set(FG_Emergency_Valve_Open[b]));
        h[1] = Flag(All_Closed({Burner_Shutoff_Valve[first + 1], Burner_Shutoff_Valve[first],
                                Burner_Gas_Valve[first], Burner_Gas_Valve[first + 1]}));
        h[2] = Flag(Closed(Main_Line_N2_Valve));
        h[3] = Flag(All_Closed({Burner_N2_Valve[first + 1], Burner_N2_Valve[first]}));
        h[4] = Flag(!Set(Main_Line_Purge_Active));
        // Either burner's purge holds off the header's. A burner's own rows do not look at its
        // neighbour, so the two purges that a header starts can run side by side.
        h[5] = Flag(!Set(Burner_Purge_Active[first]) && !Set(Burner_Purge_Active[first + 1]));
        h[6] = Flag(Set(N2_Supply_Valve_Open));
        h[7] = -1;
        Header_Purge_Permitted[b] = Flag(std::all_of(h, h + 8, Set));
    }

    for (int i = 1; i <= 4; ++i) {
        const int b = Boiler_Of(i);
        int16_t *p = Burner_Purge_Permissive[i];
        p[0] = Flag(!Set(Gas_Flame[i]));
        p[1] = Flag(Closed(Main_Line_N2_Valve));
        p[2] = Flag(Closed(Header_N2_Valve[b]));
        p[3] = Flag(!Set(Main_Line_Purge_Active));
        p[4] = Flag(!Set(Header_Purge_Active[b]));
        p[5] = Flag(Closed(Burner_Shutoff_Valve[i]));
        p[6] = Flag(Set(N2_Supply_Valve_Open));
        p[7] = -1;
        Burner_Purge_Permitted[i] = Flag(std::all_of(p, p + 8, Set));
    }
}

void Clear_Purged_Flags()
{
    for (int i = 1; i <= 4; ++i) {
        // An open shut-off valve takes the purged flag away, so the burner needs a new purge
        // before its next start.
        if (Set(Burner_Shutoff_Valve_Open[i]))
            Burner_Purged[i] = 0;
    }
    for (int b = 1; b <= 2; ++b) {
        // Tested before the master valve clears Main_Line_Purged below: with both valves open, the
        // main line loses its flag in one call and the header in the next. While the main line
        // counts as purged, an open emergency valve leaves the header's flag alone.
        if (Set(FG_Emergency_Valve_Open[b]) && !Set(Main_Line_Purged))
            Header_Purged[b] = 0;
    }
    if (Set(Master_Gas_Valve_Open))
        Main_Line_Purged = 0;
}
