#pragma once
// The flame-safeguard panel of the starboard boiler ("BURNER MANAGEMENT
// STBD"), title "FO BURNER MANAGEMENT STBD". Left to right: the trip valve
// with its closed lamp, the emergency trip, the boiler firing, its mode and
// the FO recirculation; the trip causes over the oxygen and smoke gauges;
// the purge permissives; burner 2 over burner 1 over the logic alarms. The
// refresh and inputs are those of Burner_Management with the starboard
// boiler's numbers; the trip valve 217 is drawn as valve(17).
#include "Burner_Management.h"

class BRNR_MANAGEMENT_STBD : public Burner_Management
{
    Q_OBJECT
public:
    BRNR_MANAGEMENT_STBD();

protected:
    void Build_Layout() override;
};

// The flash phases of the two burners' lamp pairs, of this panel alone.
inline int16_t Stbd_Burner1_Phase = 0;
inline int16_t Stbd_Burner2_Phase = 0;
