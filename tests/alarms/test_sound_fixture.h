#pragma once
// The sound engine on a recording sound control, with the shipped
// installation, recorded message boxes, the decoding rules of the display
// routines, and the model's set_STEAM_logicals recorded as (logical, value).
#include "Housekeeping.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "SoundConfig.h"
#include "SoundRecording.h"
#include "Sounds.h"
#include "StationState.h"
#include "TempInstall.h"
#include "VRXmodule.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline std::vector<std::pair<int16_t, int>> &Logicals_Set()
{
    static std::vector<std::pair<int16_t, int>> calls;
    return calls;
}

class Sound_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Sound_Engine();
        Clear_Plant_Arrays();
        Run_Flag_A = Run_Flag_B = 0;
        Part_Task_Trainer = -1;
        Sounds_On = 255;
        Sound_Engine_Services &h = Sound_Engine_Hooks();
        savedHooks = h;
        h = Sound_Engine_Services{};
        h.Pump_State_Code = Decode_State_Char;
        h.Update_Status_Code = Update_Status_Code;
        ModelApi api = Model();
        api.set_STEAM_logicals = [](int16_t *n, uint8_t *v) { Logicals_Set().emplace_back(*n, *v); };
        previousModel = Set_Model_Api(api);
        Logicals_Set().clear();
        Install_Sound_Control(&snd);
    }
    void TearDown() override
    {
        Set_Model_Api(previousModel);
        Sound_Engine_Hooks() = savedHooks;
        Reset_Sound_Engine();
        Clear_Plant_Arrays();
        Part_Task_Trainer = -1;
    }

    // InitialiseSounds on the recording control; the log then starts afresh.
    void Initialise()
    {
        InitialiseSounds();
        snd.log.clear();
    }
    // One running tick, its log alone.
    void Tick()
    {
        snd.log.clear();
        SoundWhenModelRunning();
    }
    // What the last tick did to channel n, from its selection to the next one.
    QStringList Ops_Of(int n) const
    {
        QStringList ops;
        bool in = false;
        for (const QString &op : snd.log) {
            if (op.startsWith(QLatin1String("channel ")))
                in = op == QStringLiteral("channel %1").arg(n);
            else if (in)
                ops << op;
        }
        return ops;
    }
    bool Playing(int n) const { return snd.channels[n].playing; }
    bool On(int n) const
    {
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        return Sound_Channel_On[row.Set][row.Slot] != 0;
    }
    double Frequency_Of(int n) const
    {
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        return Sound_Frequency[row.Set][row.Slot];
    }

    TempInstall install;
    RecordingMessageBox boxes;
    Recording_Sound_Control snd;
    ModelApi previousModel;
    Sound_Engine_Services savedHooks;
};
