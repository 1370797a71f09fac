#pragma once
// A bench of its own for each test, on the stand-in model's steam tables:
// the shared work values cleared, Bench_dt the window's 0.25 s, and a
// Mollier table of the test's own.
#include "Bench_Model.h"
#include "ModelLibrary.h"

#include <gtest/gtest.h>

#include <memory>

class Bench_Fixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void SetUp() override
    {
        Clear_Shared();
        bench = std::make_unique<Bench_Model>(mollier);
        bench->Bench_dt = 0.25;
    }
    void TearDown() override { Clear_Shared(); }
    static void Clear_Shared()
    {
        Bench_Running = 0;
        Psat_Work = Tsat_Work = CP_steam = 0;
    }

    // The cold start with the inputs of a bench in use: both stop valves
    // open, both burners at full firing, the three pumps running and the
    // ahead valve fully open.
    void Cold_Start_In_Use()
    {
        Bench_Model &b = *bench;
        b.Cold_Start();
        b.Bench_Valve_Open[1] = b.Bench_Valve_Open[2] = 1;
        b.Burner_On[1] = b.Burner_On[2] = 255;
        b.Firing_Rate[1] = b.Firing_Rate[2] = 20000;
        b.Pump2_Running[1] = b.Pump2_Running[2] = b.Pump2_Running[3] = true;
        b.V_ahead_pos = 100;
    }

    // Dry steam's enthalpy at P bar and T degC by the model's steam tables.
    static float Dry_Steam_Enthalpy(float P, float T)
    {
        float Tsat = 0, hf = 0, hfg = 0, h = 0, x = 1, cp = 0;
        Model().get_Tsat(&P, &Tsat);
        Model().get_hf_hfg(&P, &hf, &hfg);
        Model().get_Hsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &cp);
        return h;
    }

    Mollier_Point_Table_Type mollier;
    std::unique_ptr<Bench_Model> bench;
};
