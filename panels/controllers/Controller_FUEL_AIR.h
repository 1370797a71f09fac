#pragma once
// The fuel/air ratio faceplates of the two boilers ("Fuel/Air Controller
// STBD" and "... PORT"): the ratio balance ("Balance SP") on a horizontal
// gauge from "2/1" through "1/1" to "1/2", stepped 0..255 by the arrow pair
// beside it and sent on every held tick, with the balance in percent from the
// model beneath; the ratio set point on the left edge gauge and the right
// gauge's reading. The set-point keys are there but never shown. No mode,
// no "PID Settings", no highlight, no focus sink.
//
// Both windows are one class; they differ only in their constants.
#include "Balance_Faceplate.h"

struct Fuel_Air_Constants {
    const char *name;
    const char *caption;
    const char *title;
    Balance_Constants values;
};

class Controller_FUEL_AIR : public Balance_Faceplate
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 3015;
    static constexpr double Form_Height = 3855;

    explicit Controller_FUEL_AIR(const Fuel_Air_Constants &constants, QWidget *parent = nullptr);

protected:
    void Form_Load() override;

private:
    QString m_title;
};

// The starboard and port rows.
extern const Fuel_Air_Constants Fuel_Air_Faceplates[2];
