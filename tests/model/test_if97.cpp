// The steam-table core against the published IAPWS-IF97 computer-program
// verification values, and the model library's steam-table operations.
#include "IF97.h"
#include "modelapi/ModelApi.h"

#include <gtest/gtest.h>

#include <QLibrary>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Half a unit in the last of the nine printed significant digits
// (the tables print 0.ddddddddd x 10^n).
double printedTolerance(double v)
{
    const double n = std::floor(std::log10(std::fabs(v))) + 1.0;
    return 0.5 * std::pow(10.0, n - 9.0);
}

#define EXPECT_PRINTED(actual, printed) \
    EXPECT_NEAR((actual), (printed), printedTolerance(printed)) << #actual

struct ForwardCase {
    int region;
    double T, p;  // K, MPa
    double v, h, u, s, cp, w;
};

const ForwardCase forwardCases[] = {
    {1, 300, 3, 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1,
     0.150773921e4},
    {1, 300, 80, 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1,
     0.163469054e4},
    {1, 500, 3, 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1,
     0.124071337e4},
    {2, 300, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1,
     0.191300162e1, 0.427920172e3},
    {2, 700, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2,
     0.208141274e1, 0.644289068e3},
    {2, 700, 30, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2,
     0.480386523e3},
};

TEST(IF97, ForwardEquationsMatchVerificationTables)
{
    for (const ForwardCase &c : forwardCases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + " T=" + std::to_string(c.T) +
                     " p=" + std::to_string(c.p));
        const if97::State st = c.region == 1 ? if97::region1(c.p, c.T) : if97::region2(c.p, c.T);
        EXPECT_PRINTED(st.v, c.v);
        EXPECT_PRINTED(st.h, c.h);
        EXPECT_PRINTED(st.u, c.u);
        EXPECT_PRINTED(st.s, c.s);
        EXPECT_PRINTED(st.cp, c.cp);
        EXPECT_PRINTED(st.w, c.w);
        // The region chooser picks the same equation for these states.
        EXPECT_EQ(if97::h_pT(c.p, c.T), st.h);
    }
}

TEST(IF97, SaturationLineMatchesVerificationTables)
{
    const struct {
        double T, p;
    } psatCases[] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}};
    for (const auto &c : psatCases)
        EXPECT_PRINTED(if97::psat(c.T), c.p) << "T=" << c.T;

    const struct {
        double p, T;
    } tsatCases[] = {{0.1, 0.372755919e3}, {1, 0.453035632e3}, {10, 0.584149488e3}};
    for (const auto &c : tsatCases)
        EXPECT_PRINTED(if97::tsat(c.p), c.T) << "p=" << c.p;
}

TEST(IF97, BoundaryEquationsMatchVerificationValues)
{
    EXPECT_PRINTED(if97::p_b23(0.62315e3), 0.165291643e2);
    EXPECT_PRINTED(if97::t_b23(0.165291643e2), 0.62315e3);
    EXPECT_PRINTED(if97::p_b2bc(0.3516004323e4), 0.1e3);
    EXPECT_PRINTED(if97::h_b2bc(0.1e3), 0.3516004323e4);
}

TEST(IF97, BackwardEquationsMatchVerificationTables)
{
    const struct {
        double p, h, T;
    } r1ph[] = {{3, 500, 0.391798509e3}, {80, 500, 0.378108626e3}, {80, 1500, 0.611041229e3}};
    for (const auto &c : r1ph)
        EXPECT_PRINTED(if97::t_ph_region1(c.p, c.h), c.T) << "p=" << c.p << " h=" << c.h;

    const struct {
        double p, s, T;
    } r1ps[] = {{3, 0.5, 0.307842258e3}, {80, 0.5, 0.309979785e3}, {80, 3, 0.565899909e3}};
    for (const auto &c : r1ps)
        EXPECT_PRINTED(if97::t_ps_region1(c.p, c.s), c.T) << "p=" << c.p << " s=" << c.s;

    // Sub-regions 2a (first three), 2b (next three) and 2c (last three).
    const struct {
        double p, h, T;
    } r2ph[] = {
        {0.001, 3000, 0.534433241e3}, {3, 3000, 0.575373370e3}, {3, 4000, 0.101077577e4},
        {5, 3500, 0.801299102e3},     {5, 4000, 0.101531583e4}, {25, 3500, 0.875279054e3},
        {40, 2700, 0.743056411e3},    {60, 2700, 0.791137067e3}, {60, 3200, 0.882756860e3},
    };
    for (const auto &c : r2ph)
        EXPECT_PRINTED(if97::t_ph_region2(c.p, c.h), c.T) << "p=" << c.p << " h=" << c.h;
}

// The refined backward temperatures invert the forward equations across the
// plant's range, from condenser to superheater states.
TEST(IF97, RefinedBackwardTemperatureInvertsForwardEnthalpy)
{
    const struct {
        double p, T;
    } water[] = {{0.0047, 290}, {0.1, 350}, {6.2, 500}, {16, 610}, {80, 300}};
    for (const auto &c : water) {
        const double h = if97::region1(c.p, c.T).h;
        EXPECT_NEAR(if97::t_ph_region1_exact(c.p, h), c.T, 1e-9) << "p=" << c.p;
    }
    const struct {
        double p, T;
    } steam[] = {{0.0047, 320}, {0.055, 360}, {0.381, 460}, {1.718, 612.65}, {6.209, 776.85}, {6.0, 1073},
        {16, 700}};
    for (const auto &c : steam) {
        const double h = if97::region2(c.p, c.T).h;
        EXPECT_NEAR(if97::t_ph_region2_exact(c.p, h), c.T, 1e-9) << "p=" << c.p;
    }
}

// ---------------------------------------------------------------------------
// The seven operations, through the model library as the program loads it.

class SteamTableOps : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lib = new QLibrary(QString::fromUtf8(LNGSIM_MODEL_PATH));
        ASSERT_TRUE(lib->load()) << lib->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete lib;
        lib = nullptr;
    }
    template <typename F>
    static F op(const char *name)
    {
        auto f = reinterpret_cast<F>(lib->resolve(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    void SetUp() override
    {
        ASSERT_TRUE(lib && lib->isLoaded());
        Psat = op<ModelOp::get_Psat>("get_Psat");
        Tsat = op<ModelOp::get_Tsat>("get_Tsat");
        hf_hfg = op<ModelOp::get_hf_hfg>("get_hf_hfg");
        sf_sfg = op<ModelOp::get_sf_sfg>("get_sf_sfg");
        Hsteam = op<ModelOp::get_Hsteam>("get_Hsteam");
        Tsteam = op<ModelOp::get_Tsteam>("get_Tsteam");
        ssteam = op<ModelOp::get_ssteam>("get_ssteam");
        ASSERT_TRUE(Psat && Tsat && hf_hfg && sf_sfg && Hsteam && Tsteam && ssteam);
    }

    // What every caller does first: Tsat, hf, hfg, sf, sfg at P.
    struct Sat {
        float Tsat, hf, hfg, sf, sfg;
    };
    Sat sat(float P)
    {
        Sat s{};
        Tsat(&P, &s.Tsat);
        hf_hfg(&P, &s.hf, &s.hfg);
        sf_sfg(&P, &s.sf, &s.sfg);
        return s;
    }

    static inline QLibrary *lib = nullptr;
    ModelOp::get_Psat Psat = nullptr;
    ModelOp::get_Tsat Tsat = nullptr;
    ModelOp::get_hf_hfg hf_hfg = nullptr;
    ModelOp::get_sf_sfg sf_sfg = nullptr;
    ModelOp::get_Hsteam Hsteam = nullptr;
    ModelOp::get_Tsteam Tsteam = nullptr;
    ModelOp::get_ssteam ssteam = nullptr;
};

// Bar and degC in, float precision out, agreeing with the double core.
TEST_F(SteamTableOps, SaturationOperationsAgreeWithCoreInPlantUnits)
{
    for (float P : {0.047f, 1.0f, 17.18f, 62.09f, 150.0f}) {
        SCOPED_TRACE("P=" + std::to_string(P));
        const double p = P / 10.0;
        const double Ts = if97::tsat(p);
        const if97::State liq = if97::region1(p, Ts), vap = if97::region2(p, Ts);
        const Sat s = sat(P);
        EXPECT_FLOAT_EQ(s.Tsat, float(Ts - 273.15));
        EXPECT_FLOAT_EQ(s.hf, float(liq.h));
        EXPECT_FLOAT_EQ(s.hfg, float(vap.h - liq.h));
        EXPECT_FLOAT_EQ(s.sf, float(liq.s));
        EXPECT_FLOAT_EQ(s.sfg, float(vap.s - liq.s));
        // The output comes first in get_Psat; it inverts get_Tsat.
        float Pback = 0, T = s.Tsat;
        Psat(&Pback, &T);
        EXPECT_NEAR(Pback, P, P * 2e-6);
    }
    // Anchors: 99.974 degC at 1.01325 bar (the boiling point on the modern
    // temperature scale), 250.36 degC at 40 bar.
    float P = 1.01325f, T = 0;
    Tsat(&P, &T);
    EXPECT_NEAR(T, 99.974f, 0.001f);
    P = 40.0f;
    Tsat(&P, &T);
    EXPECT_NEAR(T, 250.36f, 0.01f);
}

// The three state operations in the regions their callers use, with the
// caller's own Tsat deciding the phase.
TEST_F(SteamTableOps, StateOperationsFollowThePhaseOfTheState)
{
    // Superheated: h at (P, T), and back to T with x = 1.
    float P = 40.0f;
    Sat s = sat(P);
    float T = 350.0f, x = 1.0f, h = 0, cp = 0;
    Hsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
    EXPECT_FLOAT_EQ(h, float(if97::region2(4.0, 623.15).h));
    EXPECT_NEAR(h, 3093.3f, 0.5f);
    EXPECT_GT(cp, 2.0f);
    float Tout = 0, xout = 0.5f;
    Tsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &Tout, &xout, &cp);
    EXPECT_NEAR(Tout, 350.0f, 1e-3f);
    EXPECT_EQ(xout, 1.0f);

    // Wet: at T equal to Tsat, h = hf + x hfg; Tsteam gives back the very
    // Tsat the caller passed (so that its exact comparisons hold) and x.
    P = 0.05f;
    s = sat(P);
    T = s.Tsat;
    x = 0.873f;
    Hsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
    EXPECT_FLOAT_EQ(h, s.hf + 0.873f * s.hfg);
    EXPECT_EQ(x, 0.873f) << "get_Hsteam leaves the dryness alone";
    Tsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &Tout, &xout, &cp);
    EXPECT_EQ(Tout, s.Tsat);
    EXPECT_NEAR(xout, 0.873f, 1e-5f);
    float sOut = 0;
    ssteam(&P, &s.Tsat, &sOut, &s.sf, &s.sfg, &Tout, &xout, &cp);
    EXPECT_NEAR(sOut, s.sf + 0.873f * s.sfg, 1e-4f);
    EXPECT_TRUE(std::isfinite(cp) && cp > 0);

    // Water below Tsat: region-1 values, dryness 0.
    P = 62.09f;
    s = sat(P);
    T = 120.0f;
    x = 1.0f;
    Hsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
    EXPECT_FLOAT_EQ(h, float(if97::region1(6.209, 393.15).h));
    Tsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &Tout, &xout, &cp);
    EXPECT_NEAR(Tout, 120.0f, 1e-3f);
    EXPECT_EQ(xout, 0.0f);
    x = 0.7f;
    ssteam(&P, &s.Tsat, &sOut, &s.sf, &s.sfg, &T, &x, &cp);
    EXPECT_FLOAT_EQ(sOut, float(if97::region1(6.209, 393.15).s));
    EXPECT_EQ(x, 0.0f) << "the caller keeps the dryness get_ssteam leaves";

    // Steam above Tsat: ssteam sets the dryness to 1.
    T = 503.7f;
    x = 0.2f;
    ssteam(&P, &s.Tsat, &sOut, &s.sf, &s.sfg, &T, &x, &cp);
    EXPECT_FLOAT_EQ(sOut, float(if97::region2(6.209, 776.85).s));
    EXPECT_EQ(x, 1.0f);
}

// The reference expansion loaded by the Mollier chart's button: the HP inlet
// state at 62.09 bar, 503.7 degC has h near 3427 kJ/kg, and its isentropic
// end point at 0.047 bar lies in the wet region.
TEST_F(SteamTableOps, MollierReferenceExpansionIsPlausible)
{
    float P = 62.09f, T = 503.7f, x = 1.0f, h = 0, cp = 0, s1 = 0;
    Sat s = sat(P);
    Hsteam(&P, &s.Tsat, &h, &s.hf, &s.hfg, &T, &x, &cp);
    EXPECT_NEAR(h, 3427.0f, 3.0f);
    ssteam(&P, &s.Tsat, &s1, &s.sf, &s.sfg, &T, &x, &cp);
    float Pc = 0.047f;
    const Sat c = sat(Pc);
    const float x0 = (s1 - c.sf) / c.sfg;
    EXPECT_GT(x0, 0.75f);
    EXPECT_LT(x0, 0.85f);
}

// Inputs outside the formulation's range (or not numbers) never give a
// non-finite answer: pressure is clamped to 0.00611 .. 220.64 bar for the
// saturation line and to 0.00611 .. 165.29 bar for properties, temperature
// to 0 .. 373.946 degC on the saturation line and 0 .. 800 degC elsewhere.
TEST_F(SteamTableOps, OutOfRangeInputsGiveFiniteClampedResults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float P : {0.0f, -5.0f, 1e-9f, 200.0f, 250.0f, 1e6f, nan, inf, -inf}) {
        SCOPED_TRACE("P=" + std::to_string(P));
        Sat s = sat(P);
        for (float v : {s.Tsat, s.hf, s.hfg, s.sf, s.sfg})
            EXPECT_TRUE(std::isfinite(v));
        for (float T : {-40.0f, 0.0f, 100.0f, s.Tsat, 900.0f, nan}) {
            for (float h : {-100.0f, 500.0f, 2600.0f, 9000.0f, nan}) {
                float x = 1, cp = 0, Tout = 0, hOut = 0, sOut = 0, Tin = T, hin = h;
                Hsteam(&P, &s.Tsat, &hOut, &s.hf, &s.hfg, &Tin, &x, &cp);
                EXPECT_TRUE(std::isfinite(hOut) && std::isfinite(cp));
                Tsteam(&P, &s.Tsat, &hin, &s.hf, &s.hfg, &Tout, &x, &cp);
                EXPECT_TRUE(std::isfinite(Tout) && std::isfinite(x) && std::isfinite(cp));
                x = nan;
                ssteam(&P, &s.Tsat, &sOut, &s.sf, &s.sfg, &Tin, &x, &cp);
                EXPECT_TRUE(std::isfinite(sOut) && std::isfinite(x) && std::isfinite(cp));
            }
        }
    }
    // Saturation line ends: below the triple point and beyond the critical point.
    const struct {
        float in, out;
    } psatEnds[] = {{-20.0f, 0.00611213f}, {nan, 0.00611213f}, {500.0f, 220.64f}};
    for (const auto &c : psatEnds) {
        float P = 0, T = c.in;
        Psat(&P, &T);
        EXPECT_NEAR(P, c.out, c.out * 1e-4f) << "T=" << c.in;
    }
    const struct {
        float in, out;
    } tsatEnds[] = {{0.0f, 0.0f}, {nan, 0.0f}, {300.0f, 373.946f}};
    for (const auto &c : tsatEnds) {
        float P = c.in, T = -1;
        Tsat(&P, &T);
        EXPECT_NEAR(T, c.out, 1e-3f) << "P=" << c.in;
    }
}

} // namespace
