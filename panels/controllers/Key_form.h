#pragma once
// The symbol key of the combustion control diagrams ("Key"): each symbol of
// the drawings beside its meaning. A static window in layout slot 47, opened
// by the diagrams' "Key" buttons.
#include "Combustion_Diagram.h"

class Key_form : public Combustion_Diagram
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 6015;
    static constexpr double Form_Height = 7935;
    Key_form();

protected:
    void Form_Load() override;
};
