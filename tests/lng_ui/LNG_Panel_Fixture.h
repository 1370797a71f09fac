#pragma once
// The fixture of the LNG panel tests: the plant panel fixture (a student
// station whose commands the recording sender takes) with the LNG windows
// registered, the pop-ups' LNG senders installed as the program installs
// them, and a zero LNG store before and after each test.
#include "Panel_Fixture.h"

#include "LNGBlocks.h"
#include "LNG_Panels.h"
#include "LNGState.h"
#include "PopupControls.h"

class LNG_Panel_Fixture : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Reset_LNG_Store();
        Panel_Fixture::SetUp();
        Register_LNG_Panels();
        Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
        Popup_Hooks().Send_LNG_Logical = Send_LNG_Logical;
    }
    void TearDown() override
    {
        Panel_Fixture::TearDown();
        Reset_LNG_Store();
    }
};
