#pragma once
// The flame-safeguard panel of the port boiler ("BURNER MANAGEMENT PORT"),
// title "FO BURNER MANAGEMENT PORT": the permissives on the left, the trip
// causes and logic alarms in the middle, the boiler firing, mode,
// recirculation and burners on the right. The refresh and inputs are those
// of Burner_Management with the port boiler's numbers.
#include "Burner_Management.h"

class BRNR_MANAGEMENT_PORT : public Burner_Management
{
    Q_OBJECT
public:
    BRNR_MANAGEMENT_PORT();

protected:
    void Build_Layout() override;
};

// The flash phases of the two burners' lamp pairs, one a burner for the
// whole program (the starboard twin keeps its own).
inline int16_t Port_Burner1_Phase = 0;
inline int16_t Port_Burner2_Phase = 0;
