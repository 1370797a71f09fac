/*
 * Wraps the plant fixture's set-up and tear-down in a save and restore of the steam arrays and the
 * model-running flag, and turns the fake model's record into a list of presses.
 */
#include "LNG_Burner_Support.h"

#include "ModelCycle.h"
#include "PlantArrays.h"

#include <algorithm>
#include <iterator>

namespace {
template <typename T, size_t N>
void Restore(T (&array)[N], const std::vector<T> &saved)
{
    std::copy(saved.begin(), saved.end(), array);
}
} // namespace

void LNG_Burner_Test::SetUp()
{
    // Copied before the base SetUp, which overwrites STEAM_reals[57].
    m_reals.assign(std::begin(STEAM_reals), std::end(STEAM_reals));
    m_integers.assign(std::begin(STEAM_integers), std::end(STEAM_integers));
    m_foFlames.assign(std::begin(FO_Flame), std::end(FO_Flame));
    m_running = I_am_running_model;
    I_am_running_model = -1;
    LNG_Plant_Test::SetUp();
}

void LNG_Burner_Test::TearDown()
{
    // Goes first because it zeroes reals 57, 322 and 380, which the restore then refills.
    LNG_Plant_Test::TearDown();
    Restore(STEAM_reals, m_reals);
    Restore(STEAM_integers, m_integers);
    Restore(FO_Flame, m_foFlames);
    I_am_running_model = m_running;
}

void LNG_Burner_Test::Give_Control_Air()
{
    STEAM_reals[322] = 5;
    Put_Open({14});
}

std::vector<int16_t> LNG_Burner_Test::Pressed()
{
    std::vector<int16_t> numbers;
    for (const auto &[n, pressed] : model.pcdi) {
        if (pressed != 0)
            numbers.push_back(n);
    }
    // Clearing makes the next call report new presses only.
    model.Clear();
    return numbers;
}
