#pragma once
// The air-ejector plant's condensate window "Condensate": the condensate
// panel of Condensate_with_VAC_Pumps.h built with the air-ejector variant's
// tables (its own controls, regulators, valves, sliders and refresh steps).
#include "Condensate_with_VAC_Pumps.h"

class Condensate_4 : public Condensate_with_VAC_Pumps
{
    Q_OBJECT
public:
    Condensate_4() : Condensate_with_VAC_Pumps(Plant::Air_Ejectors) {}
};
