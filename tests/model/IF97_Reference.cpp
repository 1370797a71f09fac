/*
 * Computes water and steam properties from the IF97 equations for liquid (region 1), vapour
 * (region 2) and the saturation line. Coefficient tables feed either the Gibbs sums, which region1
 * and region2 turn into a full state, or the backward polynomials, which estimate temperature from
 * enthalpy or entropy and can be sharpened by Newton steps. These functions work in MPa and
 * kelvin. The plant functions at the end take bar and degrees Celsius, limit and convert their
 * input, choose the phase and then call the inner ones. The tables are constant and nothing is
 * kept between calls, so calls may come in any order.
 */
#include "IF97_Reference.h"

#include <algorithm>
#include <cmath>

namespace if97_reference {
namespace {

struct Term {
    int I;
    int J;
    double n;
};

// Region 1: Gibbs free energy, gamma(pi, tau) = sum n (7.1 - pi)^I (tau - 1.222)^J,
// pi = p / 16.53 MPa, tau = 1386 K / T.
constexpr Term r1[] = {
    {0, -2, 0.14632971213167},     {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},   {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},     {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},  {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},  {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1}, {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},  {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3}, {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},   {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15}, {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},  {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5}, {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12}, {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8}, {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22}, {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23}, {32, -41, -0.93537087292458e-25},
};

// Region 2, ideal-gas part: gamma0 = ln pi + sum n tau^J, tau = 540 K / T.
constexpr Term r2_ideal[] = {
    {0, 0, -0.96927686500217e1}, {0, 1, 0.10086655968018e2},
    {0, -5, -0.56087911283020e-2}, {0, -4, 0.71452738081455e-1},
    {0, -3, -0.40710498223928},  {0, -2, 0.14240819171444e1},
    {0, -1, -0.43839511319450e1}, {0, 2, -0.28408632460772},
    {0, 3, 0.21268463753307e-1},
};

// Region 2, residual part: gammar = sum n pi^I (tau - 0.5)^J, pi = p / 1 MPa.
constexpr Term r2_res[] = {
    {1, 0, -0.17731742473213e-2},  {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},  {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},  {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},  {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},  {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},   {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},  {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1}, {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},   {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},   {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2}, {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17}, {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1}, {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},  {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18}, {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8}, {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24}, {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5}, {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5}, {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28}, {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
};

// Region 1 backward T(p,h): theta = sum n pi^I (eta + 1)^J, eta = h / 2500.
constexpr Term r1_ph[] = {
    {0, 0, -0.23872489924521e3},  {0, 1, 0.40421188637945e3},
    {0, 2, 0.11349746881718e3},   {0, 6, -0.58457616048039e1},
    {0, 22, -0.15285482413140e-3}, {0, 32, -0.10866707695377e-5},
    {1, 0, -0.13391744872602e2},  {1, 1, 0.43211039183559e2},
    {1, 2, -0.54010067170506e2},  {1, 3, 0.30535892203916e2},
    {1, 4, -0.65964749423638e1},  {1, 10, 0.93965400878363e-2},
    {1, 32, 0.11573647505340e-6}, {2, 10, -0.25858641282073e-4},
    {2, 32, -0.40644363084799e-8}, {3, 10, 0.66456186191635e-7},
    {3, 32, 0.80670734103027e-10}, {4, 32, -0.93477771213947e-12},
    {5, 32, 0.58265442020601e-14}, {6, 32, -0.15020185953503e-16},
};

// Region 1 backward T(p,s): theta = sum n pi^I (sigma + 2)^J.
constexpr Term r1_ps[] = {
    {0, 0, 0.17478268058307e3},   {0, 1, 0.34806930892873e2},
    {0, 2, 0.65292584978455e1},   {0, 3, 0.33039981775489},
    {0, 11, -0.19281382923196e-6}, {0, 31, -0.24909197244573e-22},
    {1, 0, -0.26107636489332},    {1, 1, 0.22592965981586},
    {1, 2, -0.64256463395226e-1}, {1, 3, 0.78876289270526e-2},
    {1, 12, 0.35672110607366e-9}, {1, 31, 0.17332496994895e-23},
    {2, 0, 0.56608900654837e-3},  {2, 1, -0.32635483139717e-3},
    {2, 2, 0.44778286690632e-4},  {2, 9, -0.51322156908507e-9},
    {2, 31, -0.42522657042207e-25}, {3, 10, 0.26400441360689e-12},
    {3, 32, 0.78124600459723e-28}, {4, 32, -0.30732199903668e-30},
};

// Region 2a backward T(p,h): theta = sum n pi^I (eta - 2.1)^J, eta = h / 2000.
constexpr Term r2a_ph[] = {
    {0, 0, 0.10898952318288e4},   {0, 1, 0.84951654495535e3},
    {0, 2, -0.10781748091826e3},  {0, 3, 0.33153654801263e2},
    {0, 7, -0.74232016790248e1},  {0, 20, 0.11765048724356e2},
    {1, 0, 0.18445749355790e1},   {1, 1, -0.41792700549624e1},
    {1, 2, 0.62478196935812e1},   {1, 3, -0.17344563108114e2},
    {1, 7, -0.20058176862096e3},  {1, 9, 0.27196065473796e3},
    {1, 11, -0.45511318285818e3}, {1, 18, 0.30919688604755e4},
    {1, 44, 0.25226640357872e6},  {2, 0, -0.61707422868339e-2},
    {2, 2, -0.31078046629583},    {2, 7, 0.11670873077107e2},
    {2, 36, 0.12812798404046e9},  {2, 38, -0.98554909623276e9},
    {2, 40, 0.28224546973002e10}, {2, 42, -0.35948971410703e10},
    {2, 44, 0.17227349913197e10}, {3, 24, -0.13551334240775e5},
    {3, 44, 0.12848734664650e8},  {4, 12, 0.13865724283226e1},
    {4, 32, 0.23598832556514e6},  {4, 44, -0.13105236545054e8},
    {5, 32, 0.73999835474766e4},  {5, 36, -0.55196697030060e6},
    {5, 42, 0.37154085996233e7},  {6, 34, 0.19127729239660e5},
    {6, 44, -0.41535164835634e6}, {7, 28, -0.62459855192507e2},
};

// Region 2b backward T(p,h): theta = sum n (pi - 2)^I (eta - 2.6)^J.
constexpr Term r2b_ph[] = {
    {0, 0, 0.14895041079516e4},   {0, 1, 0.74307798314034e3},
    {0, 2, -0.97708318797837e2},  {0, 12, 0.24742464705674e1},
    {0, 18, -0.63281320016026},   {0, 24, 0.11385952129658e1},
    {0, 28, -0.47811863648625},   {0, 40, 0.85208123431544e-2},
    {1, 0, 0.93747147377932},     {1, 2, 0.33593118604916e1},
    {1, 6, 0.33809355601454e1},   {1, 12, 0.16844539671904},
    {1, 18, 0.73875745236695},    {1, 24, -0.47128737436186},
    {1, 28, 0.15020273139707},    {1, 40, -0.21764114219750e-2},
    {2, 2, -0.21810755324761e-1}, {2, 8, -0.10829784403677},
    {2, 18, -0.46333324635812e-1}, {2, 40, 0.71280351959551e-4},
    {3, 1, 0.11032831789999e-3},  {3, 2, 0.18955248387902e-3},
    {3, 12, 0.30891541160537e-2}, {3, 24, 0.13555504554949e-2},
    {4, 2, 0.28640237477456e-6},  {4, 12, -0.10779857357512e-4},
    {4, 18, -0.76462712454814e-4}, {4, 24, 0.14052392818316e-4},
    {4, 28, -0.31083814331434e-4}, {4, 40, -0.10302738212103e-5},
    {5, 18, 0.28217281635040e-6}, {5, 24, 0.12704902271945e-5},
    {5, 40, 0.73803353468292e-7}, {6, 28, -0.11030139238909e-7},
    {7, 2, -0.81456365207833e-13}, {7, 28, -0.25180545682962e-10},
    {9, 1, -0.17565233969407e-17}, {9, 40, 0.86934156344163e-14},
};

// Region 2c backward T(p,h): theta = sum n (pi + 25)^I (eta - 1.8)^J.
constexpr Term r2c_ph[] = {
    {-7, 0, -0.32368398555242e13}, {-7, 4, 0.73263350902181e13},
    {-6, 0, 0.35825089945447e12},  {-6, 2, -0.58340131851590e12},
    {-5, 0, -0.10783068217470e11}, {-5, 2, 0.20825544563171e11},
    {-2, 0, 0.61074783564516e6},   {-2, 1, 0.85977722535580e6},
    {-1, 0, -0.25745723604170e5},  {-1, 2, 0.31081088422714e5},
    {0, 0, 0.12082315865936e4},    {0, 1, 0.48219755109255e3},
    {1, 4, 0.37966001272486e1},    {1, 8, -0.10842984880077e2},
    {2, 4, -0.45364172676660e-1},  {6, 0, 0.14559115658698e-12},
    {6, 1, 0.11261597407230e-11},  {6, 4, -0.17804982240686e-10},
    {6, 10, 0.12324579690832e-6},  {6, 12, -0.11606921130984e-5},
    {6, 16, 0.27846367088554e-4},  {6, 20, -0.59270038474176e-3},
    {6, 22, 0.12918582991878e-2},
};

// Region 4: coefficients of the saturation-line equation.
constexpr double n4[] = {
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2,
    0.12020824702470e5,  -0.32325550322333e7, 0.14915108613530e2,
    -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,
    0.65017534844798e3,
};

// Boundary between regions 2 and 3.
constexpr double n23[] = {
    0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2,
    0.57254459862746e3, 0.13918839778870e2,
};

// Boundary between sub-regions 2b and 2c.
constexpr double nbc[] = {
    0.90584278514723e3, -0.67955786399241, 0.12809002730136e-3,
    0.26526571908428e4, 0.45257578905948e1,
};

// Integer power by repeated squaring: every exponent of the formulation is an
// integer, and this is several times faster than the general pow.
double ipow(double x, int n)
{
    // A negative exponent is the reciprocal of the positive power, so ipow(2, -3) is 1/8. A zero
    // base gives infinity here, which the callers have to keep out of their sums.
    if (n < 0)
        return 1.0 / ipow(x, -n);
    // Walks the bits of n while x is squared at each step: for n = 13, binary 1101, r collects x,
    // x^4 and x^8. With n = 0 the loop is skipped and the result is 1 even for a zero base, which
    // the terms with exponent 0 need.
    double r = 1.0;
    while (n) {
        if (n & 1)
            r *= x;
        x *= x;
        n >>= 1;
    }
    return r;
}

template <std::size_t N>
double series(const Term (&t)[N], double a, double b)
{
    // Both arguments must arrive already scaled and shifted as the table requires. The table's
    // length is deduced from its type, so it cannot disagree with the data.
    double sum = 0;
    for (const Term &k : t)
        sum += k.n * ipow(a, k.I) * ipow(b, k.J);
    return sum;
}

// Dimensionless Gibbs energy and its derivatives.
struct Gibbs {
    // The letters after g name the variables of differentiation, p for pi and t for tau, so gpt is
    // the mixed derivative. The zero defaults matter: gibbs1 adds straight onto them, and
    // residual2 leaves the members it does not compute at zero.
    double g = 0, gp = 0, gpp = 0, gt = 0, gtt = 0, gpt = 0;
};

// Sums the region 1 series and its derivatives in one pass. The pressure variable is 7.1 - pi, so
// each derivative by pi brings a minus sign: gp and gpt carry it, and in gpp the two signs cancel.
Gibbs gibbs1(double pi, double tau)
{
    Gibbs d;
    const double a = 7.1 - pi;
    const double b = tau - 1.222;
    for (const Term &k : r1) {
        const double aI = ipow(a, k.I);
        const double bJ = ipow(b, k.J);
        // For I = 0 the term's derivative is zero, but at pi = 7.1 the power would be infinite and
        // zero times infinity is NaN, which would spoil the whole sum. The lower power is
        // therefore replaced by 0.
        const double aI1 = k.I >= 1 ? ipow(a, k.I - 1) : 0.0;
        const double aI2 = k.I >= 2 ? ipow(a, k.I - 2) : 0.0;
        // Many J are negative here, so these powers are taken unguarded. Region 1 ends at 623.15
        // K, where tau is about 2.22, so within the region b stays well away from zero.
        const double bJ1 = ipow(b, k.J - 1);
        const double bJ2 = ipow(b, k.J - 2);
        d.g += k.n * aI * bJ;
        d.gp += -k.n * k.I * aI1 * bJ;
        d.gpp += k.n * k.I * (k.I - 1) * aI2 * bJ;
        d.gt += k.n * aI * k.J * bJ1;
        d.gtt += k.n * aI * k.J * (k.J - 1) * bJ2;
        d.gpt += -k.n * k.I * aI1 * k.J * bJ1;
    }
    return d;
}

// Region 2: ideal-gas and residual parts added.
Gibbs gibbs2(double pi, double tau)
{
    Gibbs d;
    // The ideal-gas part contributes ln pi and its two derivatives by pi, so pi must be above
    // zero. The ideal terms below depend on tau alone and add nothing to gp, gpp or gpt.
    d.g = std::log(pi);
    d.gp = 1.0 / pi;
    d.gpp = -1.0 / (pi * pi);
    for (const Term &k : r2_ideal) {
        d.g += k.n * ipow(tau, k.J);
        d.gt += k.n * k.J * ipow(tau, k.J - 1);
        d.gtt += k.n * k.J * (k.J - 1) * ipow(tau, k.J - 2);
    }
    const double b = tau - 0.5;
    for (const Term &k : r2_res) {
        const double pI = ipow(pi, k.I);
        const double pI1 = ipow(pi, k.I - 1);
        const double bJ = ipow(b, k.J);
        // At 1080 K tau is exactly 0.5 and b is zero, so without this guard a term with J = 0
        // would give zero times infinity, a NaN.
        const double bJ1 = k.J >= 1 ? ipow(b, k.J - 1) : 0.0;
        const double bJ2 = k.J >= 2 ? ipow(b, k.J - 2) : 0.0;
        d.g += k.n * pI * bJ;
        d.gp += k.n * k.I * pI1 * bJ;
        d.gpp += k.n * k.I * (k.I - 1) * ipow(pi, k.I - 2) * bJ;
        d.gt += k.n * pI * k.J * bJ1;
        d.gtt += k.n * pI * k.J * (k.J - 1) * bJ2;
        d.gpt += k.n * k.I * pI1 * k.J * bJ1;
    }
    return d;
}

// Residual part of region 2 alone, for the speed of sound.
Gibbs residual2(double pi, double tau)
{
    // Fills only gp, gpp and gpt. The other members stay zero, which is why region2 takes gtt from
    // the full sum and not from here.
    Gibbs d;
    const double b = tau - 0.5;
    for (const Term &k : r2_res) {
        const double pI1 = ipow(pi, k.I - 1);
        const double bJ = ipow(b, k.J);
        const double bJ1 = k.J >= 1 ? ipow(b, k.J - 1) : 0.0;
        d.gp += k.n * k.I * pI1 * bJ;
        d.gpp += k.n * k.I * (k.I - 1) * ipow(pi, k.I - 2) * bJ;
        d.gpt += k.n * k.I * pI1 * k.J * bJ1;
    }
    return d;
}

} // namespace

// Saturation pressure in MPa for T in kelvin. The saturation equation is quadratic in the fourth
// root of pressure once T is replaced by the shifted variable th, so the positive root is found
// and raised to the fourth power. The table is indexed from 0, and T must stay below n4[9], about
// 650 K, where the shift would divide by zero.
double psat(double T)
{
    const double th = T + n4[8] / (T - n4[9]);
    const double A = th * th + n4[0] * th + n4[1];
    const double B = n4[2] * th * th + n4[3] * th + n4[4];
    const double C = n4[5] * th * th + n4[6] * th + n4[7];
    // B is negative for any real th, so -B and the root are both positive and add up. This form of
    // the quadratic solution therefore loses no digits to cancellation.
    const double r = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    return r * r * r * r;
}

// Solves the same equation as psat the other way, from MPa to kelvin, by grouping it as a
// quadratic in the shifted temperature with the fourth root of p as a known number.
double tsat(double p)
{
    const double be = std::pow(p, 0.25);
    const double E = be * be + n4[2] * be + n4[5];
    const double F = n4[0] * be * be + n4[3] * be + n4[6];
    const double G = n4[1] * be * be + n4[4] * be + n4[7];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    const double s = n4[9] + D;
    // Undoes the shift, itself a quadratic in T. Its other root lies near n4[9], about 650 K, so
    // the smaller one, with the minus sign, is the saturation temperature.
    return (s - std::sqrt(s * s - 4.0 * (n4[8] + n4[9] * D))) / 2.0;
}

// Boundary pressure in MPa for T in kelvin. At 623.15 K the three terms are 348.05 - 727.33 +
// 395.81, about 16.53 MPa.
double p_b23(double T)
{
    return n23[0] + n23[1] * T + n23[2] * T * T;
}

// Inverse of p_b23 on its rising branch, hence the plus sign. The root is real only for p of at
// least n23[4], about 13.92 MPa.
double t_b23(double p)
{
    return n23[3] + std::sqrt((p - n23[4]) / n23[2]);
}

// Boundary pressure in MPa for an enthalpy in kJ/kg. t_ph_region2 compares p with it to choose
// between its 2b and 2c tables.
double p_b2bc(double h)
{
    return nbc[0] + nbc[1] * h + nbc[2] * h * h;
}

// Inverse of p_b2bc on the branch above n23-style vertex nbc[3], about 2653 kJ/kg. It needs p of
// at least nbc[4], about 4.53 MPa; at 100 MPa it gives about 3516 kJ/kg.
double h_b2bc(double p)
{
    return nbc[3] + std::sqrt((p - nbc[4]) / nbc[2]);
}

// Turns the Gibbs derivatives into the properties of liquid at p in MPa and T in kelvin. With R in
// kJ/(kg K), RT is in kJ/kg, so volume needs p in kPa, which is the factor 1000 below.
State region1(double p, double T)
{
    const double pi = p / 16.53;
    const double tau = 1386.0 / T;
    const Gibbs d = gibbs1(pi, tau);
    State st;
    const double RT = R * T;
    st.v = pi * d.gp * RT / (p * 1000.0);
    st.h = RT * tau * d.gt;
    st.u = RT * (tau * d.gt - pi * d.gp);
    st.s = R * (tau * d.gt - d.g);
    st.cp = -R * tau * tau * d.gtt;
    const double x = d.gp - tau * d.gpt;
    // The factor 1000 turns kJ into J, so the speed of sound comes out in m/s.
    st.w = std::sqrt(1000.0 * RT * d.gp * d.gp / (x * x / (tau * tau * d.gtt) - d.gpp));
    return st;
}

State region2(double p, double T)
{
    // The reference pressure of region 2 is 1 MPa, so p in MPa serves as pi unchanged.
    const double pi = p;
    const double tau = 540.0 / T;
    const Gibbs d = gibbs2(pi, tau);
    const Gibbs r = residual2(pi, tau);
    State st;
    const double RT = R * T;
    st.v = pi * d.gp * RT / (p * 1000.0);
    st.h = RT * tau * d.gt;
    st.u = RT * (tau * d.gt - pi * d.gp);
    st.s = R * (tau * d.gt - d.g);
    st.cp = -R * tau * tau * d.gtt;
    // This is (1 + pi * r.gp) squared, written out. The speed of sound formula is stated in
    // residual derivatives for pressure, but den takes gtt from the ideal and residual parts
    // together; swapping d and r here would give a wrong speed without any error.
    const double num = 1.0 + 2.0 * pi * r.gp + pi * pi * r.gp * r.gp;
    const double x = 1.0 + pi * r.gp - tau * pi * r.gpt;
    const double den = (1.0 - pi * pi * r.gpp) + x * x / (tau * tau * d.gtt);
    st.w = std::sqrt(1000.0 * RT * num / den);
    return st;
}

State props_pT(double p, double T)
{
    // A point exactly on the saturation line counts as liquid. The temperature test comes first,
    // so psat is not evaluated above T_13. Whatever fails the test is treated as region 2, so
    // callers must keep p and T within regions 1 and 2.
    if (T <= T_13 && p >= psat(T))
        return region1(p, T);
    return region2(p, T);
}

double h_pT(double p, double T)
{
    return props_pT(p, T).h;
}

double t_ph_region1(double p, double h)
{
    // Pressure goes in as MPa without scaling. An enthalpy of 500 kJ/kg gives 500 / 2500 + 1 = 1.2
    // as the second variable.
    return series(r1_ph, p, h / 2500.0 + 1.0);
}

double t_ps_region1(double p, double s)
{
    return series(r1_ps, p, s + 2.0);
}

// Picks one of three backward tables, each with its own shifts, which must stay paired with their
// table. At 5 MPa and 3500 kJ/kg the boundary is about 96.5 MPa, so 2b is used; at 60 MPa and 2700
// kJ/kg it is about 4.8 MPa, so 2c is.
double t_ph_region2(double p, double h)
{
    const double eta = h / 2000.0;
    if (p <= 4.0)
        return series(r2a_ph, p, eta - 2.1);
    if (p <= p_b2bc(h))
        return series(r2b_ph, p - 2.0, eta - 2.6);
    return series(r2c_ph, p + 25.0, eta - 1.8);
}

namespace {

// Newton steps on h(p,T) = h, dh/dT = cp, from the backward estimate.
// The steps stay inside the temperature range of the equations; should one
// fail (a state far outside the region), the backward estimate stands.
template <typename Forward>
double refine(double T0, double h, Forward forward)
{
    // A state 4.2 kJ/kg too high with a cp of 4.2 lowers T by 1 K. The start is already close, so
    // four steps at most are taken.
    double T = T0;
    for (int i = 0; i < 4; ++i) {
        const State st = forward(T);
        const double dT = (st.h - h) / st.cp;
        // This test must come before the clamp, which would pass a NaN on into T and then into the
        // result.
        if (!std::isfinite(dT))
            return T0;
        T = std::clamp(T - dT, T_min, T_max);
        // Checked after T has been updated, so the last small step is still applied.
        if (std::fabs(dT) < 1e-10)
            break;
    }
    return T;
}

} // namespace

// The Newton steps stay on the region 1 equation even if T crosses saturation on the way, so the
// iteration cannot jump to the vapour branch. The region 2 version does the same with its own
// equation.
double t_ph_region1_exact(double p, double h)
{
    return refine(t_ph_region1(p, h), h, [p](double T) { return region1(p, T); });
}

double t_ph_region2_exact(double p, double h)
{
    return refine(t_ph_region2(p, h), h, [p](double T) { return region2(p, T); });
}

// ---------------------------------------------------------------------------
namespace plant {
namespace {

constexpr double K = 273.15;

bool finite(double v)
{
    return std::isfinite(v);
}

// Limits the pressure, then converts bar to MPa: 10 bar becomes 1. A NaN comes out as the lower
// limit because of how clamp compares.
double clampP(double P_bar)
{
    return clamp(P_bar, P_min_bar, P_props_max_bar) / 10.0;
}

double clampTK(double T_C)
{
    return clamp(T_C, T_min_C, T_max_C) + K;
}

// Specific heat of saturated steam: the wet region has no finite cp, so the
// operations report that of its vapour.
double cp_sat_steam(double p)
{
    // The pressure is in MPa here and must already be limited by clampP.
    return region2(p, tsat(p)).cp;
}

} // namespace

double clamp(double v, double lo, double hi)
{
    // Written as a negated comparison so that NaN, which fails every comparison, lands on lo. With
    // plain v < lo a NaN would pass both tests and be returned.
    if (!(v >= lo))
        return lo;
    if (v > hi)
        return hi;
    return v;
}

double Psat(double T_C)
{
    // The limit is applied in degrees Celsius before the conversion, and the result goes from MPa
    // to bar: 100 degrees C gives about 1.014 bar.
    return psat(clamp(T_C, T_min_C, T_sat_max_C) + K) * 10.0;
}

double Tsat(double P_bar)
{
    const double T = tsat(clamp(P_bar, P_min_bar, P_sat_max_bar) / 10.0);
    // Keeps the result from dropping below T_min at the lowest pressures.
    return std::max(T, T_min) - K;
}

// Evaluates both phases at one common p and T, and stores the vapour values as differences, so hf
// + x * hfg runs from liquid at x = 0 to vapour at x = 1.
Saturation saturation(double P_bar)
{
    const double p = clampP(P_bar);
    const double T = std::max(tsat(p), T_min);
    const State liq = region1(p, T);
    const State vap = region2(p, T);
    Saturation sat;
    sat.Tsat = T - K;
    sat.hf = liq.h;
    sat.hfg = vap.h - liq.h;
    sat.sf = liq.s;
    sat.sfg = vap.s - liq.s;
    return sat;
}

// Enthalpy and cp from pressure and temperature, with x used only at saturation. The phase follows
// from comparing T with Tsat, and the wet branch needs exact equality, so a caller wanting wet
// steam must pass the same value for both. A NaN Tsat is replaced by the computed one; a NaN T
// fails both comparisons and gives liquid at the lower temperature limit.
HResult hsteam(double P_bar, double Tsat, double hf, double hfg, double T, double x)
{
    const double p = clampP(P_bar);
    const double Ts = tsat(p);
    const double TK = clampTK(T);
    if (!finite(Tsat))
        Tsat = Ts - K;
    HResult r;
    if (T > Tsat) {
        // The caller's Tsat may differ slightly from the one computed here. Taking the larger of
        // TK and Ts keeps the vapour equation on its own side of the line, as the smaller does for
        // liquid below.
        const State st = region2(p, std::max(TK, Ts));
        r.h = st.h;
        r.cp = st.cp;
    } else if (T == Tsat) {
        // If either value is missing both are recomputed, so that they belong to the same state.
        if (!finite(hf) || !finite(hfg)) {
            const Saturation sat = saturation(P_bar);
            hf = sat.hf;
            hfg = sat.hfg;
        }
        // With hf = 760, hfg = 2000 and x = 0.5 this gives 1760; an x of 1.7 counts as 1 and a NaN
        // as 0.
        r.h = hf + clamp(x, 0.0, 1.0) * hfg;
        r.cp = cp_sat_steam(p);
    } else {
        const State st = region1(p, std::min(TK, Ts));
        r.h = st.h;
        r.cp = st.cp;
    }
    return r;
}

// Inverse of hsteam: finds temperature, steam fraction and cp from enthalpy. The phase comes from
// where h lies against hf and hf + hfg, so those values decide the branch and must belong to this
// pressure.
TResult tsteam(double P_bar, double Tsat, double h, double hf, double hfg)
{
    const double p = clampP(P_bar);
    const double Ts = tsat(p);
    // One unusable value, or a negative hfg, replaces all three, since mixing the caller's numbers
    // with computed ones could leave the phase limits inconsistent.
    if (!finite(Tsat) || !finite(hf) || !finite(hfg) || hfg < 0) {
        const Saturation sat = saturation(P_bar);
        Tsat = sat.Tsat;
        hf = sat.hf;
        hfg = sat.hfg;
    }
    // Holds h between liquid at T_min and vapour at T_max for this pressure, so the temperature
    // search starts from an enthalpy the equations can reach. A NaN becomes the lower end.
    h = clamp(h, region1(p, T_min).h, region2(p, T_max).h);
    TResult r;
    if (h < hf) {
        // Liquid is held at or below the saturation temperature, so rounding near the line cannot
        // report it hotter than boiling.
        r.T = clamp(t_ph_region1_exact(p, h), T_min, Ts) - K;
        r.x = 0;
        r.cp = region1(p, r.T + K).cp;
    } else if (h <= hf + hfg) {
        r.T = Tsat;
        // With hfg at 0 this branch is reached only when h equals hf, and the fixed 1.0 avoids
        // dividing zero by zero. Otherwise h = 1760 with hf = 760 and hfg = 2000 gives 0.5.
        r.x = hfg > 0 ? (h - hf) / hfg : 1.0;
        r.cp = cp_sat_steam(p);
    } else {
        r.T = clamp(t_ph_region2_exact(p, h), Ts, T_max) - K;
        r.x = 1;
        r.cp = region2(p, r.T + K).cp;
    }
    return r;
}

// Entropy counterpart of hsteam, with the same phase choice and the same handling of NaN. It also
// reports the steam fraction: 1 above saturation, 0 below, and the limited x at it.
SResult ssteam(double P_bar, double Tsat, double sf, double sfg, double T, double x)
{
    const double p = clampP(P_bar);
    const double Ts = tsat(p);
    const double TK = clampTK(T);
    if (!finite(Tsat))
        Tsat = Ts - K;
    SResult r;
    if (T > Tsat) {
        const State st = region2(p, std::max(TK, Ts));
        r.s = st.s;
        r.x = 1;
        r.cp = st.cp;
    } else if (T == Tsat) {
        if (!finite(sf) || !finite(sfg)) {
            const Saturation sat = saturation(P_bar);
            sf = sat.sf;
            sfg = sat.sfg;
        }
        // The limited fraction is stored first and then used for the entropy, so the x and s
        // returned agree even when the caller's x was out of range.
        r.x = clamp(x, 0.0, 1.0);
        r.s = sf + r.x * sfg;
        r.cp = cp_sat_steam(p);
    } else {
        const State st = region1(p, std::min(TK, Ts));
        r.s = st.s;
        r.x = 0;
        r.cp = st.cp;
    }
    return r;
}

} // namespace plant
} // namespace if97_reference
