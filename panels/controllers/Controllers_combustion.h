#pragma once
// The combustion control diagram of the plant master level ("Combustion
// Control"): the steam pressure and steam flow of both boilers, the plant
// master with its set point, the summers of the flow feed-forward, the
// balance, and the master set points of the two boilers. A static drawing in
// layout slot 45; its buttons bring the plant master faceplate or the
// starboard diagram to the front and show the key.
#include "Combustion_Diagram.h"

class Controllers_combustion : public Combustion_Diagram
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 8355;
    static constexpr double Form_Height = 7515;
    Controllers_combustion();

protected:
    void Form_Load() override;

private:
    void Transmitter_Chain(const QString &side, const QString &measured, const QString &kind,
                           double y);
};
