#pragma once
// "EOT_Test": a window holding one telegraph control and nothing else, for
// trying the control out. Nothing in the system opens it; it is reached by
// its name through the window registry.
#include "Companion_Window.h"

class EOTctl_DQL;

class EOT_Test : public Companion_Window
{
    Q_OBJECT
public:
    EOT_Test();

protected:
    void Form_Load() override;
};
