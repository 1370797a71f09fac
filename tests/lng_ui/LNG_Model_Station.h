#pragma once
// The fixture of a panel's tests on the station that runs the model: the
// stand-in at sea, commands applied here at once, the LNG cycle's hooks
// installed and the LNG plant from its cold state, and the panel Window
// (registered under its class name) open.
#include "LNG_Panel_Fixture.h"

#include "LNGModel.h"

#include <functional>

template <class Window>
class LNG_Model_Station : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        Start_Plant_At_Sea();
        I_am_running_model = -1; // commands apply here at once
        Install_LNG_Cycle_Hooks();
        Init_LNG_Model();
        panel = Open<Window>(Window::staticMetaObject.className());
        ASSERT_NE(panel, nullptr);
    }
    // Half a second of the host: five 100 ms control calls, two model ticks
    // (one LNG step) and the panel's refresh.
    virtual void Half_Second()
    {
        for (int i = 0; i < 5; ++i)
            Run_LNG_Controls();
        Tick(2);
        Refresh(panel);
    }
    // Half seconds until done() holds, at most halfSeconds of them.
    bool Run_Until(const std::function<bool()> &done, int halfSeconds)
    {
        for (int n = 0; n < halfSeconds; ++n) {
            if (done())
                return true;
            Half_Second();
        }
        return done();
    }
    Window *panel = nullptr;
};
