#pragma once
// What a console card's test server saw of the program's exchanges, read from
// its request log: the exchanges (each ended by the read of the card's last
// input range), when each began, and how one flashing lamp of the card went
// (each write of it, and how long it stood lit or dark).
#include "ModbusTestServer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

struct Card_Exchanges {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> Starts; // the first request of each whole exchange
    int Most_Requests = 0;       // the most requests one exchange took
    int Lamp_Writes = 0;         // writes of the lamp's register
    int Same_Phase = 0;          // lamp writes that left the lamp as the one before did
    double Median_Phase_Ms = 0;  // the median time the lamp stood lit or dark
    double Median_Cycle_Ms = 0;  // the median time from one exchange to the next
    int Late_Exchanges = 0;      // exchanges begun more than one and a half cycles after the last

    int Whole() const { return int(Starts.size()); }
};

inline double Median_Of(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

inline double Ms_Between(Card_Exchanges::Clock::time_point from,
                         Card_Exchanges::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The log from request from on; lampBit of holding register lampRegister is
// the lamp; an exchange ends with the read of the input registers from
// lastRead; the cycle is cycleMs.
inline Card_Exchanges Read_Card_Exchanges(const std::vector<ModbusTestServer::Request> &log,
                                          size_t from, int lampRegister, uint16_t lampBit,
                                          int lastRead, int cycleMs = 250)
{
    Card_Exchanges seen;
    int requests = 0;
    bool lit = false;
    Card_Exchanges::Clock::time_point begun{}, changed{};
    std::vector<double> phases;
    for (size_t i = from; i < log.size(); ++i) {
        const ModbusTestServer::Request &r = log[i];
        if (requests++ == 0)
            begun = r.At;
        if (r.Function == 4 && r.First == lastRead) {
            seen.Starts.push_back(begun);
            seen.Most_Requests = std::max(seen.Most_Requests, requests);
            requests = 0;
        }
        const int at = lampRegister - r.First;
        if (r.Function != 16 || at < 0 || at >= int(r.Values.size()))
            continue;
        const bool now = (r.Values[size_t(at)] & lampBit) != 0;
        if (seen.Lamp_Writes > 0 && now == lit)
            ++seen.Same_Phase;
        if (seen.Lamp_Writes > 0 && now != lit) {
            if (changed != Card_Exchanges::Clock::time_point{})
                phases.push_back(Ms_Between(changed, r.At));
            changed = r.At;
        }
        lit = now;
        ++seen.Lamp_Writes;
    }
    std::vector<double> cycles;
    for (size_t i = 1; i < seen.Starts.size(); ++i) {
        cycles.push_back(Ms_Between(seen.Starts[i - 1], seen.Starts[i]));
        seen.Late_Exchanges += cycles.back() > 1.5 * cycleMs;
    }
    seen.Median_Phase_Ms = Median_Of(phases);
    seen.Median_Cycle_Ms = Median_Of(cycles);
    return seen;
}

// A tick of the I/O timer as a test drove it: when it came, and whether its
// cycle went through.
struct IO_Tick {
    Card_Exchanges::Clock::time_point At;
    bool Good = false;
};

// The good ticks in whose cycle (from the tick to the next) no exchange of
// the card began.
inline int Cycles_Without_Exchange(const Card_Exchanges &seen, const std::vector<IO_Tick> &ticks)
{
    int missed = 0;
    for (size_t k = 0; k < ticks.size(); ++k) {
        if (!ticks[k].Good)
            continue;
        const bool last = k + 1 == ticks.size();
        missed += std::none_of(seen.Starts.begin(), seen.Starts.end(), [&](auto start) {
            return start >= ticks[k].At && (last || start < ticks[k + 1].At);
        });
    }
    return missed;
}
