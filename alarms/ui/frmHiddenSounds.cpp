/*
 * Makes the sound control as its child, hands it to the engine on load and withdraws it on
 * destruction.
 */
#include "frmHiddenSounds.h"

#include "Controls.h"
#include "Sounds.h"

frmHiddenSounds::frmHiddenSounds()
{
    setObjectName(QStringLiteral("frmHiddenSounds"));
    setWindowTitle(QStringLiteral("Sound Code (Hidden)"));
    setWindowState(Qt::WindowMinimized);
    snd = Sound_Control_Maker()();
    snd->setParent(this);
    Register_Control(snd, QStringLiteral("snd"));
}

frmHiddenSounds::~frmHiddenSounds()
{
    // Withdrawn before Qt deletes the child; another control installed since then is left alone.
    if (Installed_Sound_Control() == snd)
        Install_Sound_Control(nullptr);
}

void frmHiddenSounds::Load()
{
    Clear_Sound_Channel_Flags();
    Install_Sound_Control(snd);
}
