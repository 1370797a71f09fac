// The stand-in's controllers: it keeps what the faceplates send and reports
// it where the faceplates and the PID constants editor read it, one step
// later, as the real model reports its controllers' outputs and constants.
// Analogue inputs and set-point scrolls of the regulator pop-ups come back
// the same way, as the regulator's position in percent.
#include "PlantModel.h"

#include <algorithm>
#include <istream>
#include <string>

namespace lngmodel {

namespace {

bool Is_Real(int index) { return index >= 0 && index <= 899; }

} // namespace

// A true return means only that the kind belongs here: a row that is malformed or out of range is
// dropped without a message, and false is kept for kinds not handled here.
bool Parse_Controller_Line(Plant &p, const std::string &kind, std::istream &in)
{
    int n = 0;
    if (kind == "cvar") {
        int real = -1;
        if (in >> n >> real && n >= 0 && n < Controller_Vars && Is_Real(real))
            p.controllerReports.cvarReal.push_back({int16_t(n), int16_t(real)});
        return true;
    }
    if (kind == "ai") {
        int real = -1;
        std::string reversed;
        if (in >> n >> real && n >= 0 && n <= 255 && Is_Real(real)) {
            // The third word is optional; when it is absent the read fails and the row counts as a
            // direct one.
            auto &rows = (in >> reversed && reversed == "reversed")
                             ? p.controllerReports.aiReversed
                             : p.controllerReports.aiReal;
            rows.push_back({int16_t(n), int16_t(real)});
        }
        return true;
    }
    if (kind == "scroll") {
        int real = -1;
        if (in >> n >> real && n >= 1 && n <= 50 && Is_Real(real))
            p.controllerReports.scrollReal.push_back({int16_t(n), int16_t(real)});
        return true;
    }
    if (kind == "pid") {
        int ti = 0, pb = 0;
        // Each row claims two neighbouring reals, so both must fit: n = 250 gives 898 and 899, the
        // last pair within range.
        if (in >> n >> ti >> pb && Is_Real(2 * n + 398) && Is_Real(2 * n + 399))
            p.controllerReports.pid.push_back({int16_t(n), int16_t(ti), int16_t(pb)});
        return true;
    }
    return false;
}

void Set_Controller_Var(Plant &p, int16_t n, int16_t v)
{
    if (n < 0 || n >= Controller_Vars)
        return;
    p.controllerVars[n] = v;
    // The queue holds the index, not the value, so two sets before a report both show the later
    // value.
    p.cvarsSet.push_back(n);
}

void Set_Analogue_Input(Plant &p, int16_t n, int16_t v)
{
    if (n < 0 || n > 255)
        return;
    // Clamped before the narrowing to a byte, where 256 would otherwise wrap to 0.
    v = static_cast<int16_t>(std::clamp<int>(v, 0, 255));
    p.ai[n] = static_cast<uint8_t>(v);
    if (n >= 1 && n <= 48)
        p.pots[n] = v;
    p.aisSet.push_back(n);
}

void Set_Scroll(Plant &p, int16_t s, int16_t v)
{
    if (s < 1 || s > 50)
        return;
    // Scroll 1 lands in integer 46 and scroll 50 in 95, in tenths of a percent: 1000 is reported
    // as 100.0.
    p.integers[45 + s] = static_cast<int16_t>(std::clamp<int>(v, 0, 1000));
    p.scrollsSet.push_back(s);
}

void Set_PID_Constant(Plant &p, int16_t k, float v, int16_t c)
{
    if (k == 0)
        return;
    // Eight slots to each c, from c * 8 + 1 to c * 8 + 7; a k outside 1 to 7 is not stored but is
    // still queued, since the report matches it against the pid rows.
    if (k >= 1 && k <= 7 && c >= 0 && c <= 15)
        p.pid[c * 8 + k] = v;
    p.pidSet.push_back({k, v});
}

// Each queue is emptied once reported, so a real is written only after a new input and is
// otherwise left as it stands.
void Report_Controllers(Plant &p)
{
    for (int16_t n : p.cvarsSet) {
        for (const auto &[var, real] : p.controllerReports.cvarReal) {
            if (var == n)
                p.reals[real] = float(p.controllerVars[n]);
        }
    }
    p.cvarsSet.clear();
    for (int16_t n : p.aisSet) {
        for (const auto &[input, real] : p.controllerReports.aiReal) {
            // 250 is full travel: 125 gives 50 percent.
            if (input == n)
                p.reals[real] = float(p.ai[n]) / 2.5f;
        }
        // A reversed potentiometer: 250 is shut, 0 fully open.
        for (const auto &[input, real] : p.controllerReports.aiReversed) {
            if (input == n)
                p.reals[real] = float(250 - p.ai[n]) / 2.5f;
        }
    }
    p.aisSet.clear();
    for (int16_t s : p.scrollsSet) {
        for (const auto &[scroll, real] : p.controllerReports.scrollReal) {
            if (scroll == s)
                p.reals[real] = float(p.integers[45 + s]) / 10.0f;
        }
    }
    p.scrollsSet.clear();
    for (const auto &[k, v] : p.pidSet) {
        for (const auto &row : p.controllerReports.pid) {
            // With n = 1, a match on the second column writes real 400 and on the third real 401.
            if (row[1] == k)
                p.reals[2 * row[0] + 398] = v;
            if (row[2] == k)
                p.reals[2 * row[0] + 399] = v;
        }
    }
    p.pidSet.clear();
}

} // namespace lngmodel
