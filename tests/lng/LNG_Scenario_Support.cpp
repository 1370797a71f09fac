/*
 * Runs the whole plant in half-second steps against a fixed steam side. SetUp lays the
 * Steam_At_Sea table over the base fixture's cold start. Half_Second then feeds the burner buttons
 * recorded in one step back as flames in the next, and Run_For and Run_Until repeat it. The state
 * lives in global arrays, so what the base fixture does not put back is saved and restored here.
 */
#include "LNG_Scenario_Support.h"

#include "LNGModel.h"
#include "ModelCycle.h"
#include "PlantArrays.h"

#include <cmath>
#include <iterator>

namespace {

// The oil burners' push buttons: START and STOP of burner 1..4, and the
// model library's flame logical of each (FO_Flame 1..4 from logicals 1, 3, 2, 4).
struct Oil_Burner {
    int16_t start, stop;
    int logical;
};
// The middle two burners cross over: START 81 of burner 2 lights logical 3, and START 164 of
// burner 3 lights logical 2.
constexpr Oil_Burner Oil_Burners[] = {{83, 82, 1}, {81, 80, 3}, {164, 163, 2}, {162, 161, 4}};

} // namespace

const std::vector<Steam_Value> &Steam_At_Sea()
{
    using S = Steam_Value;
    static const std::vector<Steam_Value> table = {
        {S::Real, 57, 20},       // ambient, degrees C
        {S::Real, 322, 1.4f},    // control air, bar
        {S::Real, 326, 30},      // condenser sea-water outlet, degrees C
        {S::Real, 380, 10.34f},  // auxiliary steam to the BOG heater, bar
        {S::Real, 381, 60.2f},   // desuperheated steam, bar
        {S::Real, 3, 0.065f},    // main condenser, bar
        {S::Real, 193, 62},      // oil control valves, STBD and PORT, %
        {S::Real, 194, 62},
        {S::Real, 535, 190},     // master demand, STBD and PORT, 0..255
        {S::Real, 536, 188},
        {S::Real, 279, 188},     // oil demand, STBD and PORT, 0..255
        {S::Real, 281, 184},
        {S::Integer, 37, 2},     // the oil controllers in AUTO
        {S::Integer, 38, 2},
        {S::Logical, 1, 255},    // oil flames on all four burners
        {S::Logical, 2, 255},
        {S::Logical, 3, 255},
        {S::Logical, 4, 255},
        {S::Logical, 45, 0},     // the model library's boiler trips, STBD
        {S::Logical, 46, 0},
        {S::Logical, 47, 0},
        {S::Logical, 49, 0},
        {S::Logical, 52, 0},     // and PORT
        {S::Logical, 53, 0},
        {S::Logical, 54, 0},
        {S::Logical, 56, 0},
    };
    return table;
}

void LNG_Scenario_Test::SetUp()
{
    // Logicals and the fans' character are saved before the base SetUp, which already sets that
    // character to '1'.
    m_logicals.assign(std::begin(STEAM_logicals), std::end(STEAM_logicals));
    m_fansSupply = State_String[Fans_Supply_Item - 1];
    LNG_Burner_Test::SetUp();
    for (const Steam_Value &v : Steam_At_Sea()) {
        switch (v.kind) {
        case Steam_Value::Real: STEAM_reals[v.element] = v.value; break;
        case Steam_Value::Integer: STEAM_integers[v.element] = int16_t(v.value); break;
        case Steam_Value::Logical: STEAM_logicals[v.element] = uint8_t(v.value); break;
        }
    }
    State_String[Fans_Supply_Item - 1] = '1';
    // The flames follow from the logicals just written, so this must come after the table.
    Derive_FO_Flame();
    // Drops whatever set-up recorded, so the first half-second acts on no old button.
    model.Clear();
}

void LNG_Scenario_Test::TearDown()
{
    // The base writes '\0' to the fans' character, so the saved one goes back only afterwards.
    LNG_Burner_Test::TearDown();
    std::copy(m_logicals.begin(), m_logicals.end(), STEAM_logicals);
    State_String[Fans_Supply_Item - 1] = m_fansSupply;
    std::fill(std::begin(LNG_VARS), std::end(LNG_VARS), 0.0f);
}

void LNG_Scenario_Test::Half_Second()
{
    for (const auto &[n, pressed] : model.pcdi) {
        if (pressed == 0)
            continue;
        // No number occurs twice in the table, so a press changes one burner at most; other
        // buttons are passed over.
        for (const Oil_Burner &b : Oil_Burners) {
            if (n == b.start || n == b.stop) {
                STEAM_logicals[b.logical] = n == b.start ? 255 : 0;
                oilInputs.push_back(n);
            }
        }
    }
    // Cleared before the controls run, so what they press now stays recorded for the next
    // half-second.
    model.Clear();
    // Ahead of the controls, which thus see the flames as the buttons left them.
    Derive_FO_Flame();
    for (int call = 0; call < 5; ++call)
        Run_LNG_Controls();
    Run_LNG_Model();
    // Follows the model step, so that LNG_VARS holds this step's results.
    Fill_LNG_VARS(LNG_VARS);
}

bool LNG_Scenario_Test::Run_For(double seconds, const std::function<bool()> &check)
{
    // Rounds to whole steps: 10 s gives 20, while 0.2 s gives none and returns true without
    // calling check.
    const long halves = std::lround(seconds * 2);
    for (long h = 0; h < halves; ++h) {
        Half_Second();
        if (check && !check())
            return false;
    }
    return true;
}

// Asks before each step, so a condition that already holds costs no simulated time. With 1 s it is
// asked at 0, 0.5 and, by the last line, 1.0 s.
bool LNG_Scenario_Test::Run_Until(const std::function<bool()> &done, double seconds)
{
    const long halves = std::lround(seconds * 2);
    for (long h = 0; h < halves; ++h) {
        if (done())
            return true;
        Half_Second();
    }
    return done();
}

::testing::AssertionResult LNG_Store_Finite()
{
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // The callback returns nothing and cannot end the walk, so this flag skips the remaining
    // values and keeps the first failure.
    bool sound = true;
    For_Each_Snap_Value([&](const Snap_Field &field, int offset, int line) {
        if (!sound)
            return;
        // Stays 0 for fields that are neither float nor double, which therefore pass.
        double value = 0;
        if (auto *f = std::get_if<float *>(&field.first))
            value = (*f)[offset];
        else if (auto *d = std::get_if<double *>(&field.first))
            value = (*d)[offset];
        if (!std::isfinite(value)) {
            sound = false;
            result = ::testing::AssertionFailure()
                     << field.name << " element " << offset << " (line " << line << ") is "
                     << value;
        }
    });
    return result;
}

double Node_Resolution()
{
    double half = 0;
    for (int n : {1, 3, 4, 5, 6}) {
        const float m = Gas_Node_Mass[n];
        // Both arguments are float, so the step is a float's: near 1000 kg the next value is about
        // 0.00006 kg away, which adds 0.00003 kg.
        half += (std::nextafter(m, INFINITY) - m) / 2.0;
    }
    return half;
}
