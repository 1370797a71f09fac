#pragma once
// The hidden window that carries the sound control `snd`. It is created on
// first use (by InitialiseSounds at start-up), minimised and never shown, and
// lives until the program ends; its load clears the trigger flags and hands
// `snd` to the sound engine.
#include <QWidget>

class Sound_Control;

class frmHiddenSounds : public QWidget
{
    Q_OBJECT
public:
    frmHiddenSounds();
    ~frmHiddenSounds() override;

    // Form_Load, run by the window registry right after creation.
    Q_INVOKABLE void Load();

    Sound_Control *snd = nullptr;
};
