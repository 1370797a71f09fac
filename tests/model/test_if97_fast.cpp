// The fast steam-table core against the term-by-term sums it replaced
// (IF97_Reference), over the states the plant runs through: condenser vacuum
// to boiler pressure, feed water to superheated steam, and wet steam.
#include "IF97.h"
#include "IF97_Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

namespace ref = if97_reference;

// Applied through close(), so it is relative for values above 1 and absolute below that. Water
// with v near 0.001 may differ by 1e-12, which is about 1e-9 of its own value.
constexpr double forwardTol = 1e-12;
// The speed of sound of water near saturation at 160 bar is a difference of
// near-equal sums: a change of one unit in the last place of T moves the
// reference's own value by 3e-12 there.
constexpr double soundTol = 1e-11;
// Looser than forwardTol: an enthalpy of 3427 may differ by about 0.00086, and a temperature of
// 503.7 by about 0.00013.
constexpr double operationTol = 2.5e-7;

// Relative difference, against 1 for values near zero (temperatures in degC,
// entropies of cold water).
::testing::AssertionResult close(double actual, double expected, double tol)
{
    const double scale = std::max(std::fabs(expected), 1.0);
    // A NaN on either side makes this comparison false and so fails the check. Two NaN results do
    // not count as agreement, so the tests that feed in NaN also require a numeric answer.
    if (std::fabs(actual - expected) <= tol * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " vs " << expected << " (relative " << (actual - expected) / scale << ")";
}

// Every value stays below the 165.29 bar at which the saturation line reaches the upper
// temperature limit of region 1. Both saturated states therefore exist at each pressure, and the
// steam states all belong to region 2.
const double pressures_bar[] = {0.047, 0.05, 0.1, 0.381, 1.0, 1.718, 5.0, 17.18, 40.0, 62.09,
                                100.0, 160.0};
const double temperatures_C[] = {5, 20, 33, 60, 100, 150, 200, 250, 300, 340, 360,
                                 400, 450, 503.7, 560};

struct PlantState {
    double p;  // MPa
    double T;  // K
    // Picks region 1 when true and region 2 when false. It has to be stored because p and T alone
    // cannot tell the two states on the saturation line apart.
    bool water;
};

std::vector<PlantState> plantStates()
{
    std::vector<PlantState> states;
    for (double P : pressures_bar) {
        const double p = P / 10.0;
        // Taken from the reference, so the choice of states does not depend on the code under
        // test.
        const double Ts = ref::tsat(p);
        for (double T : temperatures_C) {
            const double TK = T + 273.15;
            // The 1e-6 K margin keeps grid points off the saturation line, whose two sides are
            // added explicitly below. At 1 bar, with Tsat near 99.6 degC, the points 5 to 60
            // become water and 100 to 560 become steam, giving 4 + 11 + 2 = 17 states. The T_13
            // limit starts to matter only if higher pressures are added.
            if (TK < Ts - 1e-6 && TK <= if97::T_13)
                states.push_back({p, TK, true});
            else if (TK > Ts + 1e-6)
                states.push_back({p, TK, false});
        }
        // Both sides of the saturation line.
        states.push_back({p, Ts, true});
        states.push_back({p, Ts, false});
    }
    return states;
}

TEST(IF97Fast, ForwardEquationsAgreeWithTheTermByTermSums)
{
    for (const PlantState &c : plantStates()) {
        SCOPED_TRACE(::testing::Message() << "p=" << c.p << " T=" << c.T << (c.water ? " water" : " steam"));
        const if97::State a = c.water ? if97::region1(c.p, c.T) : if97::region2(c.p, c.T);
        const ref::State e = c.water ? ref::region1(c.p, c.T) : ref::region2(c.p, c.T);
        EXPECT_TRUE(close(a.v, e.v, forwardTol)) << "v";
        EXPECT_TRUE(close(a.h, e.h, forwardTol)) << "h";
        EXPECT_TRUE(close(a.u, e.u, forwardTol)) << "u";
        EXPECT_TRUE(close(a.s, e.s, forwardTol)) << "s";
        EXPECT_TRUE(close(a.cp, e.cp, forwardTol)) << "cp";
        EXPECT_TRUE(close(a.w, e.w, soundTol)) << "w";

        // The partial evaluations give the same numbers as the full one.
        const if97::Hsc hsc = c.water ? if97::region1_hsc(c.p, c.T) : if97::region2_hsc(c.p, c.T);
        // The partial results are held to the reference rather than to the full evaluation above,
        // so an error common to both fast paths would still show.
        EXPECT_TRUE(close(hsc.h, e.h, forwardTol)) << "hsc.h";
        EXPECT_TRUE(close(hsc.s, e.s, forwardTol)) << "hsc.s";
        EXPECT_TRUE(close(hsc.cp, e.cp, forwardTol)) << "hsc.cp";
        EXPECT_TRUE(close(c.water ? if97::region1_h(c.p, c.T) : if97::region2_h(c.p, c.T), e.h,
                          forwardTol)) << "h alone";
        EXPECT_TRUE(close(c.water ? if97::region1_cp(c.p, c.T) : if97::region2_cp(c.p, c.T), e.cp,
                          forwardTol)) << "cp alone";
        // h_pT chooses the region itself, so it is compared with the reference chooser and not
        // with e.h. On the saturation line the two must fall on the same side, or the results
        // differ by the whole heat of evaporation.
        EXPECT_TRUE(close(if97::h_pT(c.p, c.T), ref::h_pT(c.p, c.T), forwardTol)) << "h_pT";
    }
    EXPECT_TRUE(close(if97::tsat(6.209), ref::tsat(6.209), forwardTol));
    EXPECT_TRUE(close(if97::psat(500.0), ref::psat(500.0), forwardTol));
}

TEST(IF97Fast, RefinedBackwardTemperaturesInvertTheForwardEquations)
{
    for (const PlantState &c : plantStates()) {
        SCOPED_TRACE(::testing::Message() << "p=" << c.p << " T=" << c.T << (c.water ? " water" : " steam"));
        if (c.water) {
            const ref::State e = ref::region1(c.p, c.T);
            // The enthalpy comes from the reference forward equation, so the inverse is not
            // checked against its own forward code.
            const double Th = if97::t_ph_region1_exact(c.p, e.h);
            EXPECT_NEAR(Th, c.T, 1e-9) << "T(p,h)";
            EXPECT_TRUE(close(Th, ref::t_ph_region1_exact(c.p, e.h), operationTol));
            const double Ts = if97::t_ps_region1_exact(c.p, e.s);
            EXPECT_NEAR(Ts, c.T, 1e-9) << "T(p,s)";
            // A tighter check than the one on temperature. Entropy changes by cp/T per kelvin,
            // about 4.2/300 = 0.014 for cold water, so 1e-12 in s corresponds to roughly 7e-11 K.
            // The floor of 1 keeps the tolerance from shrinking for water near 0 degC, where s
            // approaches zero.
            EXPECT_NEAR(ref::region1(c.p, Ts).s, e.s, 1e-12 * std::max(1.0, e.s)) << "s(T(p,s))";
        } else {
            const ref::State e = ref::region2(c.p, c.T);
            const double Th = if97::t_ph_region2_exact(c.p, e.h);
            EXPECT_NEAR(Th, c.T, 1e-9) << "T(p,h)";
            EXPECT_TRUE(close(Th, ref::t_ph_region2_exact(c.p, e.h), operationTol));
        }
    }
}

// The seven operations of the plant layer, including the inputs they clamp.
TEST(IF97Fast, PlantOperationsAgreeWithTheTermByTermSums)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> pressures(std::begin(pressures_bar), std::end(pressures_bar));
    pressures.insert(pressures.end(), {0.0, -3.0, 300.0, nan});
    for (double P : pressures) {
        SCOPED_TRACE(::testing::Message() << "P=" << P);
        // These reference values are also the saturation inputs for both sides in the loops below,
        // so a mismatch there comes from the operation itself and not from a slightly different
        // Tsat or hf.
        const ref::plant::Saturation e = ref::plant::saturation(P);
        const if97::plant::Saturation a = if97::plant::saturation(P);
        EXPECT_TRUE(close(a.Tsat, e.Tsat, operationTol));
        EXPECT_TRUE(close(a.hf, e.hf, operationTol));
        EXPECT_TRUE(close(a.hfg, e.hfg, operationTol));
        EXPECT_TRUE(close(a.sf, e.sf, operationTol));
        EXPECT_TRUE(close(a.sfg, e.sfg, operationTol));
        EXPECT_TRUE(close(if97::plant::Tsat(P), ref::plant::Tsat(P), operationTol));
        // Psat takes a temperature, so the numbers in the pressure list serve here as degC.
        EXPECT_TRUE(close(if97::plant::Psat(P), ref::plant::Psat(P), operationTol));

        std::vector<double> temps(std::begin(temperatures_C), std::end(temperatures_C));
        // The exact Tsat reaches the wet-steam case, where the dryness x decides the result. The
        // other three lie outside the 0 to 800 degC range or are not numbers.
        temps.insert(temps.end(), {e.Tsat, -20.0, 900.0, nan});
        for (double T : temps) {
            SCOPED_TRACE(::testing::Message() << "T=" << T);
            for (double x : {0.0, 0.5, 0.909, 1.0}) {
                const ref::plant::HResult he = ref::plant::hsteam(P, e.Tsat, e.hf, e.hfg, T, x);
                const if97::plant::HResult ha = if97::plant::hsteam(P, e.Tsat, e.hf, e.hfg, T, x);
                EXPECT_TRUE(close(ha.h, he.h, operationTol)) << "hsteam x=" << x;
                EXPECT_TRUE(close(ha.cp, he.cp, operationTol)) << "hsteam cp x=" << x;
                const ref::plant::SResult se = ref::plant::ssteam(P, e.Tsat, e.sf, e.sfg, T, x);
                const if97::plant::SResult sa = if97::plant::ssteam(P, e.Tsat, e.sf, e.sfg, T, x);
                EXPECT_TRUE(close(sa.s, se.s, operationTol)) << "ssteam x=" << x;
                // Compared exactly because ssteam sets the dryness to 0 below Tsat and to 1 above
                // it, with no rounding involved.
                EXPECT_EQ(sa.x, se.x) << "ssteam x=" << x;
                EXPECT_TRUE(close(sa.cp, se.cp, operationTol)) << "ssteam cp x=" << x;
            }
        }
        // Enthalpies from below 0 degC water to beyond 800 degC steam.
        std::vector<double> enthalpies = {-50, 0, 10, 19.9, 20, 100, 500, 1200, 2000, 2254,
                                          2600, 2800, 3100, 3427, 3899, 3900, 4000, 4500, nan};
        // The next three values sit at dryness 0, 0.5 and 1. The two ends are where tsteam changes
        // between water, wet steam and superheated steam.
        enthalpies.push_back(e.hf);
        enthalpies.push_back(e.hf + 0.5 * e.hfg);
        enthalpies.push_back(e.hf + e.hfg);
        for (double h : enthalpies) {
            SCOPED_TRACE(::testing::Message() << "h=" << h);
            const ref::plant::TResult te = ref::plant::tsteam(P, e.Tsat, h, e.hf, e.hfg);
            const if97::plant::TResult ta = if97::plant::tsteam(P, e.Tsat, h, e.hf, e.hfg);
            EXPECT_TRUE(close(ta.T, te.T, operationTol)) << "tsteam T";
            EXPECT_TRUE(close(ta.x, te.x, operationTol)) << "tsteam x";
            EXPECT_TRUE(close(ta.cp, te.cp, operationTol)) << "tsteam cp";
        }
        // A caller without its saturated state.
        const ref::plant::TResult te = ref::plant::tsteam(P, nan, 2700, nan, nan);
        // With NaN for Tsat, hf and hfg, both versions must still arrive at the same numeric
        // temperature and dryness, even when P is itself clamped or NaN.
        const if97::plant::TResult ta = if97::plant::tsteam(P, nan, 2700, nan, nan);
        EXPECT_TRUE(close(ta.T, te.T, operationTol));
        EXPECT_TRUE(close(ta.x, te.x, operationTol));
    }
}

} // namespace
