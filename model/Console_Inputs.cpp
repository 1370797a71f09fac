// The console cards as the stand-in sees them: every console cycle hands it
// the switch and potentiometer images (set_steam_DI, set_steam_AI). A push
// button of the "console_di" rows that closes acts as the screen's push
// button of the same meaning, at the next step; a held one (the governors'
// raise and lower) again at every cycle while it is held, as the screen's
// hold-to-repeat sends it. The potentiometers' image is kept whole (a
// snapshot stores it, and a reload is compared with the consoles by it); a
// potentiometer that moved is taken as the screen's slider is (set_AI_VRX):
// its position in Pot_Positions, and its regulator after the next step; one
// that stands still leaves Pot_Positions to the last that moved it (the
// screen, the governors' raise and lower). The "lamp" rows light console
// lamps from the plant (get_steam_DO).
#include "Plant_Rules.h"

#include "PlantModel.h"

namespace lngmodel {

namespace {

constexpr int Console_Switches = 3072;  // DI 0..3071 as the model keeps them
constexpr int Console_Pots = 201;       // AI 0..200
constexpr int Lamp_Elements = 4001;     // DO 0..4000

bool Lamp_Lit(const Plant &p, const Console_Lamp &l)
{
    if (l.state > 0)
        return p.state[l.state - 1] == l.c;
    return p.reals[l.real] > l.above;
}

} // namespace

bool Parse_Console_Line(Plant &p, const std::string &kind, std::istream &in)
{
    Rule_Tables &r = p.rules;
    int a = 0, b = 0;
    if (kind == "console_di") {
        std::string held;
        if (in >> a >> b && a >= 0 && a < Console_Switches && b > 0) {
            in >> held;
            r.consoleSwitches.push_back({int16_t(a), int16_t(b), held == "held"});
        }
    } else if (kind == "lamp") {
        std::string what;
        if (!(in >> a >> what) || a < 0 || a >= Lamp_Elements)
            return true;
        Console_Lamp lamp;
        lamp.element = int16_t(a);
        std::string c;
        float above = 0;
        if (what == "state" && in >> b >> c && b >= 1 && b <= 512 && !c.empty()) {
            lamp.state = int16_t(b);
            lamp.c = c[0];
            r.consoleLamps.push_back(lamp);
        } else if (what == "real" && in >> b >> above && b >= 0 && b <= 899) {
            lamp.real = int16_t(b);
            lamp.above = above;
            r.consoleLamps.push_back(lamp);
        }
    } else {
        return false;
    }
    return true;
}

void Set_Console_Switches(Plant &p, const uint8_t *di_0)
{
    if (!di_0)
        return;
    for (const Console_Switch &s : p.rules.consoleSwitches) {
        const bool closed = di_0[s.di] != 0;
        if (closed && (s.held || !p.consoleDi[s.di]))
            p.pressed.push_back(s.input);
    }
    for (int k = 0; k < Console_Switches; ++k) {
        p.di[k] = di_0[k] ? 255 : 0;
        p.consoleDi[k] = p.di[k];
    }
}

void Set_Console_Pots(Plant &p, const uint8_t *ai_0)
{
    if (!ai_0)
        return;
    for (int k = 0; k < Console_Pots; ++k) {
        if (ai_0[k] != p.consoleAi[k])
            Set_Analogue_Input(p, int16_t(k), ai_0[k]);
        p.ai[k] = ai_0[k]; // the consoles' image, as a snapshot keeps it
        p.consoleAi[k] = ai_0[k];
    }
}

void Light_Console_Lamps(const Plant &p, uint8_t *do_0)
{
    if (!do_0)
        return;
    for (const Console_Lamp &l : p.rules.consoleLamps) {
        if (Lamp_Lit(p, l))
            do_0[l.element] = 255;
    }
}

} // namespace lngmodel
