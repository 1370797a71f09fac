#pragma once
// The fixture of the LNG panel tests: the plant panel fixture (a student
// station whose commands the recording sender takes) with the LNG windows
// registered and a zero LNG store before and after each test.
#include "Panel_Fixture.h"

#include "LNG_Panels.h"
#include "LNGState.h"

class LNG_Panel_Fixture : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Reset_LNG_Store();
        Panel_Fixture::SetUp();
        Register_LNG_Panels();
    }
    void TearDown() override
    {
        Panel_Fixture::TearDown();
        Reset_LNG_Store();
    }
};
