// What feeds each motor: a motor runs only while the board it hangs on is
// live and its feeder breaker closed, as the distribution panels draw them;
// the boards carry the motors that run.
#include "Motors.h"

#include "Emergency_Switchboard.h"
#include "PlantModel.h"
#include "Switchboard.h"

#include <algorithm>

namespace lngmodel {

namespace {

constexpr int Tie_Breaker = 422; // State_String

// The feeder counts from 1, so feeder 1 is read at index 433, position 434 of the string. A feeder
// of 0 has no breaker and passes as closed; one above 66 counts as open, and so does any character
// but '1'.
bool Feeder_Closed(const Plant &p, int feeder)
{
    return feeder <= 0 || (feeder <= 66 && p.state[size_t(433 + feeder - 1)] == '1');
}

bool Board_Live(const Plant &p, Board board)
{
    return board == Board::Main ? Main_Busbar_Live(p) : Emergency_Board_Live(p);
}

// A negative entry in motorOfPump means that no line names the pump. Flagged motors have no such
// index and are searched for by number.
const Motor_Row *Motor_Of(const Plant &p, int pump, bool flag = false)
{
    if (!flag) {
        const int i = pump >= 1 && pump <= 51 ? p.rules.supply.motorOfPump[size_t(pump)] : -1;
        return i >= 0 ? &p.rules.supply.motors[size_t(i)] : nullptr;
    }
    for (const Motor_Row &m : p.rules.supply.motors) {
        if (m.pump == pump && m.flag == flag)
            return &m;
    }
    return nullptr;
}

// For a flagged motor m.pump is a VRX number, not a pump's, so the two kinds must not be read the
// same way.
bool Runs(const Plant &p, const Motor_Row &m)
{
    return m.flag ? p.vrx[size_t(m.pump)] != 0 : Pump_Running(p, m.pump);
}

// The running motors' kW on a board.
float Motors_Kw(const Plant &p, Board board)
{
    float kw = 0;
    for (const Motor_Row &m : p.rules.supply.motors) {
        if (m.board == board && Runs(p, m))
            kw += m.kw;
    }
    return kw;
}

bool Fed(const Plant &p, const Motor_Row &m)
{
    return Board_Live(p, m.board) && Feeder_Closed(p, m.feeder);
}

} // namespace

// A line of its own kinds is answered with true even when its values are refused, so a bad line is
// dropped here and not offered to another parser.
bool Parse_Supply_Line(Plant &p, const std::string &kind, std::istream &in)
{
    Supply_Rules &s = p.rules.supply;
    std::string board;
    float kw = 0;
    if (kind == "board") {
        if (in >> board >> kw && board == "emergency" && kw >= 0)
            s.emergencyBaseKw = kw;
    } else if (kind == "motor" || kind == "motor_flag") {
        const bool flag = kind == "motor_flag";
        int n = 0, feeder = 0;
        std::string restart;
        // The first line for a motor stands and a second is refused. The limit of 127 rows keeps
        // each index within the int8_t that motorOfPump holds.
        if (in >> n >> board >> feeder >> kw && n >= 1 && n <= (flag ? 100 : 51)
            && (board == "main" || board == "emergency") && feeder >= 0 && feeder <= 66
            && kw >= 0 && !Motor_Of(p, n, flag) && s.motors.size() < 127) {
            const bool restarts = !flag && bool(in >> restart) && restart == "restart";
            // Taken before the push_back, the size is the index the new row is about to get.
            if (!flag)
                s.motorOfPump[size_t(n)] = int8_t(s.motors.size());
            s.motors.push_back({int16_t(n), board == "main" ? Board::Main : Board::Emergency,
                                int16_t(feeder), kw, flag, restarts});
        }
    } else {
        return false;
    }
    return true;
}

void Finish_Supply_Rules(Plant &p)
{
    Supply_Rules &s = p.rules.supply;
    if (s.motors.empty())
        return;
    // With 1000 kW at sea, 600 of running motors and 150 on the emergency board through a closed
    // tie breaker, 250 kW stay as the base. Main_Busbar_Kw adds the same parts on again.
    float kw = p.reals[32] - Motors_Kw(p, Board::Main);
    if (p.state[Tie_Breaker - 1] == '1')
        kw -= Emergency_Board_Kw(p);
    s.mainBaseKw = std::max(kw, 0.0f);
}

bool Motor_Fed(const Plant &p, int pump)
{
    const Motor_Row *m = Motor_Of(p, pump);
    return !m || Fed(p, *m);
}

float Emergency_Board_Kw(const Plant &p)
{
    return p.rules.supply.emergencyBaseKw + Motors_Kw(p, Board::Emergency);
}

float Main_Busbar_Kw(const Plant &p)
{
    // Without motor lines the busbar carries the initial condition's load.
    if (p.rules.supply.motors.empty())
        return p.busDemandKilowatts;
    float kw = p.rules.supply.mainBaseKw + Motors_Kw(p, Board::Main);
    if (p.state[Tie_Breaker - 1] == '1')
        kw += Emergency_Board_Kw(p);
    return kw;
}

void Step_Motors(Plant &p)
{
    for (const Motor_Row &m : p.rules.supply.motors) {
        if (Fed(p, m)) {
            // A motor that restarts by itself runs again with its supply back.
            if (m.restart && p.restartWaiting.test(size_t(m.pump))) {
                // The wait ends with the supply's return whatever the motor's state; only one
                // still at '0' is started.
                p.restartWaiting.reset(size_t(m.pump));
                char &c = p.state[size_t(250 + m.pump - 1)];
                if (c == '0')
                    c = '3';
            }
            continue;
        }
        if (m.flag) {
            p.vrx[size_t(m.pump)] = 0;
            continue;
        }
        char &c = p.state[size_t(250 + m.pump - 1)];
        // Noted before the state is changed below, since afterwards a '0' no longer tells that the
        // motor was running.
        if (m.restart && (c == '3' || c == '2'))
            p.restartWaiting.set(size_t(m.pump));
        if (c == '3')
            c = '0';
        else if (c == '2')
            c = '1';
    }
}

// The waiting marks are not among a snapshot's fields, so they are rebuilt from the loaded states
// and the rules.
void Adopt_Motors(Plant &p)
{
    p.restartWaiting.reset();
    for (const Motor_Row &m : p.rules.supply.motors) {
        if (m.restart && !Fed(p, m) && p.state[size_t(250 + m.pump - 1)] == '0')
            p.restartWaiting.set(size_t(m.pump));
    }
}

} // namespace lngmodel
