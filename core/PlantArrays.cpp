/*
 * Moves the model's read-out into the shared arrays and derives the alarm, flame and change flags
 * from them. Read_Model_Reals filters its values through private buffers, while
 * Read_Model_Integers lets the library write into the arrays directly, except for the state
 * string. The derivations work on whatever the arrays hold at that moment, so they belong after
 * the read-out of the same tick. The push-button tables are filled by a separate call.
 */
#include "PlantArrays.h"

#include "ModelLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

template <typename T, std::size_t N>
void Zero(T (&a)[N])
{
    std::fill(a, a + N, T{});
}

template <typename T>
void Zero(T &table)
{
    std::fill(std::begin(table.cells), std::end(table.cells), 0);
}

// Gives -1 for a set bit, the form of true that the int16_t flag arrays use.
int16_t Flag(int word, int bit)
{
    return (word & bit) ? int16_t(-1) : int16_t(0);
}

} // namespace

char State_Char(int n)
{
    if (n < 1 || n > ModelExtent::State_String)
        return '\0';
    return State_String[n - 1];
}

namespace {
// Takes the finite values of a read-out; an element whose new value is not
// finite keeps its last one.
int Take_Finite(float *into, const float *from, int n)
{
    // Counts NaN and infinite values. Their finite neighbours are still taken, so one bad element
    // does not cost the rest of the block.
    int refused = 0;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(from[i]))
            into[i] = from[i];
        else
            ++refused;
    }
    return refused;
}
} // namespace

int Read_Model_Reals(uint8_t *Model_Ran)
{
    // The library writes its values over the current ones: what it leaves
    // alone stays as it was.
    static float reals[ModelExtent::Reals], hilo[ModelExtent::Alarm_HILO],
        plot[ModelExtent::Plot_Values], lng[ModelExtent::LNG_Reals];
    // The buffers are static, so calls must not overlap. Each model extent must fit its shared
    // array, counted from element 1 where element 0 is unused.
    std::memcpy(reals, &STEAM_reals[0], sizeof reals);
    std::memcpy(hilo, alarm_HILO.first(), sizeof hilo);
    std::memcpy(plot, &Plot_Values[1], sizeof plot);
    std::memcpy(lng, &LNG_REALS[1], sizeof lng);
    Model().get_reals_VRX(Model_Ran, reals, hilo, plot, lng);
    return Take_Finite(&STEAM_reals[0], reals, ModelExtent::Reals)
           + Take_Finite(alarm_HILO.first(), hilo, ModelExtent::Alarm_HILO)
           + Take_Finite(&Plot_Values[1], plot, ModelExtent::Plot_Values)
           + Take_Finite(&LNG_REALS[1], lng, ModelExtent::LNG_Reals);
}

void Read_Model_Integers(uint8_t Model_Ran)
{
    // The state string goes as an 8-bit copy that is copied back.
    char copy[ModelExtent::State_String];
    std::memcpy(copy, State_String, sizeof copy);
    // The blocks start at element 1, except the state string and STEAM_words, which start at 0.
    Model().get_integers_VRX(Model_Ran, copy, &alarm_INTEGER[1], &elec_alarm_INTEGER[1],
                             &VRX_logicals[1], &Active_Actions_A[1], &Active_Actions_B[1],
                             &Active_Faults[1], &Model_Sound_Integers[1], &Pot_Positions[1],
                             &Packed_Valve_Positions[1], &STEAM_logicals[1], &STEAM_integers[1],
                             &STEAM_words[0]);
    std::memcpy(State_String, copy, sizeof copy);
}

void Derive_FO_Flame()
{
    // The middle two are crossed: flame 2 comes from STEAM_logicals[3] and flame 3 from
    // STEAM_logicals[2].
    static const int logical[5] = {0, 1, 3, 2, 4};
    for (int b = 1; b <= 4; ++b)
        FO_Flame[b] = STEAM_logicals[logical[b]] != 0 ? int16_t(-1) : int16_t(0);
}

void Split_Alarm_Words()
{
    for (int n = 1; n <= 450; ++n) {
        // A word of 5 (1 + 4) gives alarm_ 255 and alarm_STEADY -1, with the other two 0; 11 (1 +
        // 2 + 8) gives 255 with alarm_FLASH and alarm_CRITICAL -1.
        const int w = alarm_INTEGER[n];
        alarm_[n] = (w & 1) ? 255 : 0;
        alarm_FLASH[n] = Flag(w, 2);
        alarm_STEADY[n] = Flag(w, 4);
        alarm_CRITICAL[n] = Flag(w, 8);
    }
    for (int n = 1; n <= 100; ++n) {
        const int w = elec_alarm_INTEGER[n];
        elec_alarm[n] = (w & 1) ? 255 : 0;
        elec_alarm_FLASH[n] = Flag(w, 2);
        elec_alarm_STEADY[n] = Flag(w, 4);
    }
}

void Take_Alarm_Defaults()
{
    // Copies the whole table by value, so later read-outs into alarm_HILO leave the defaults
    // alone. Before the first read-out it would copy zeros.
    alarm_HILO_DEFAULT = alarm_HILO;
}

void Detect_Pot_Changes()
{
    for (int n = 1; n <= 48; ++n) {
        // The flag is only raised here, so a change stays marked until other code clears it. After
        // Clear_Plant_Arrays the copies are zero, and a non-zero position counts as a change.
        if (Pot_Positions[n] != Pot_Positions_Copy[n]) {
            Pot_Positions_Copy[n] = Pot_Positions[n];
            Pot_Changed[n] = -1;
        }
    }
    for (int i = 1; i <= 50; ++i) {
        // The copy keeps the plant's index while the flag counts from 1: i = 1 watches
        // STEAM_integers[46], i = 50 watches STEAM_integers[95].
        if (STEAM_integers[45 + i] != Set_Point_Copy[45 + i]) {
            Set_Point_Copy[45 + i] = STEAM_integers[45 + i];
            Pot_Changed_2[i] = -1;
        }
    }
}

void Fill_Push_Button_Tables()
{
    // With no library loaded these calls reach the reporting stubs, which write nothing, so the
    // tables keep what they held.
    const ModelApi &m = Model();
    m.get_VV_addr_VRX(&VV_Open_DI[1], &VV_Close_DI[1]);
    m.get_BP_addr(Pump_DI_Table.first());
    m.get_RMA_addr_VRX(RMA_DI_Table.first());
    m.get_elec_addr_VRX(&Gen_Start_DI[1], &Gen_Stop_DI[1], &Gen_Auto_DI[1], &Gen_Man_DI[1],
                        &Gen_SBY1_DI[1], &Gen_SBY2_DI[1], &AVR_Auto_DI[1], &AVR_Man_DI[1],
                        &ACB_Close_DI[1], &ACB_Open_DI[1], &Gen_Pot_DI[1], &ALT_Select_DI[1],
                        &Check_Synch_DI, &Synchroscope_Off_DI, &Synchroscope_Mid_DI,
                        &Synchroscope_On_DI, &Reverse_Power_DI[1]);
    m.get_bkr_addr_VRX(Breaker_DI_Table.first());
}

void Clear_Plant_Arrays()
{
    Zero(STEAM_reals); Zero(alarm_HILO); Zero(Plot_Values); Zero(LNG_REALS);
    std::memset(State_String, 0, sizeof State_String);
    Zero(alarm_INTEGER); Zero(elec_alarm_INTEGER); Zero(VRX_logicals);
    Zero(Active_Actions_A); Zero(Active_Actions_B); Zero(Active_Faults);
    Zero(Model_Sound_Integers); Zero(Pot_Positions); Zero(Packed_Valve_Positions);
    Zero(STEAM_logicals); Zero(STEAM_integers); Zero(STEAM_words);
    Zero(alarm_); Zero(alarm_FLASH); Zero(alarm_STEADY); Zero(alarm_CRITICAL);
    Zero(elec_alarm); Zero(elec_alarm_FLASH); Zero(elec_alarm_STEADY);
    Zero(alarm_HILO_DEFAULT); Zero(Pot_Changed); Zero(Pot_Changed_2);
    Zero(Valve_Position); Zero(Status_Code); Zero(Pump_State); Zero(Controller_State);
    Zero(FO_Flame); Zero(Pot_Positions_Copy); Zero(Set_Point_Copy);
    // The push-button numbers go too, so Fill_Push_Button_Tables must run again before they are
    // used.
    Zero(VV_Open_DI); Zero(VV_Close_DI); Zero(Pump_DI_Table); Zero(RMA_DI_Table);
    Zero(Gen_Start_DI); Zero(Gen_Stop_DI); Zero(Gen_Auto_DI); Zero(Gen_Man_DI);
    Zero(Gen_SBY1_DI); Zero(Gen_SBY2_DI); Zero(AVR_Auto_DI); Zero(AVR_Man_DI);
    Zero(ACB_Close_DI); Zero(ACB_Open_DI); Zero(Gen_Pot_DI); Zero(ALT_Select_DI);
    Check_Synch_DI = Synchroscope_Off_DI = Synchroscope_Mid_DI = Synchroscope_On_DI = 0;
    Zero(Reverse_Power_DI); Zero(Breaker_DI_Table);
}
