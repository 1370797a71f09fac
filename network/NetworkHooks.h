#pragma once
// What the network needs of the layers above it (the LNG plant, the
// instructor's display units). Those layers sit above the
// network in the link order, so they install their functions here at start-up
// (Install_Station_Network in network/ui does it for the program); a hook left
// empty is skipped.
#include <QString>

#include <cstdint>
#include <functional>

struct Network_Hooks {
    // LNG operator inputs carried out on the station that runs the model.
    std::function<void(int16_t item, int16_t value)> Apply_LNG_Logical;
    std::function<void(int16_t item, float value)> Apply_LNG_Real;
    std::function<void(int16_t valve, int16_t open)> Apply_LNG_Valve;
    // The LNG tanks panel's preset (liquid temperature) and fast-time mode.
    std::function<void(double temperature)> Apply_LNG_Tanks;
    std::function<void(int16_t mode)> Apply_LNG_Fast;

    // Display units and advanced mode: read on the host for the status
    // string, written on a station from a received one. Apply_Units sets the
    // SI set (true, with this station's own pressure option) or the imperial
    // set, SI_Units with it.
    std::function<bool()> SI_Units;
    std::function<bool()> Advanced_Mode;
    std::function<void(bool si)> Apply_Units;
    std::function<void(bool on)> Set_Advanced_Mode;
};

Network_Hooks &Net_Hooks();
