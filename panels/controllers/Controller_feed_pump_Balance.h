#pragma once
// The feed-pump set point ("Feed Pump Set Point"): the margin the feed pumps
// keep above the highest drum pressure, 0..255 on a horizontal gauge marked
// "0", "100" and "200" psi, stepped by its arrow pair and sent as controller
// variable 210 on every held tick; unheld it follows STEAM_reals(485). The
// unit "psi" is fixed. It stands between the two feed-pump faceplates of the
// boiler group.
#include "Balance_Faceplate.h"

class Controller_feed_pump_Balance : public Balance_Faceplate
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 4155;
    static constexpr double Form_Height = 2655;

    explicit Controller_feed_pump_Balance(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};
