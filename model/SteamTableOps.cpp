// The model library's steam-table operations: bar absolute, degC, kJ/kg,
// kJ/(kg K), every argument a Single by reference.
//
// The work is done in double precision by the steam-table core; these
// wrappers only convert. The phase of a state is decided by comparing the
// caller's T with the caller's Tsat (both Singles, as the caller holds them),
// so that a temperature handed back as "Tsat" by get_Tsteam compares equal in
// a later call. Inputs outside the formulation's range are clamped (see
// IF97.h), so no operation hands back a value that is not a number.
#include "IF97.h"
#include "ModelApi.h"

namespace {

float out(double v)
{
    return static_cast<float>(v);
}

} // namespace

extern "C" {

LNGMODEL_API void get_Psat(float *Psat, float *T)
{
    *Psat = out(if97::plant::Psat(*T));
}

LNGMODEL_API void get_Tsat(float *P, float *Tsat)
{
    *Tsat = out(if97::plant::Tsat(*P));
}

LNGMODEL_API void get_hf_hfg(float *P, float *hf, float *hfg)
{
    const if97::plant::Saturation sat = if97::plant::saturation(*P);
    *hf = out(sat.hf);
    *hfg = out(sat.hfg);
}

LNGMODEL_API void get_sf_sfg(float *P, float *sf, float *sfg)
{
    const if97::plant::Saturation sat = if97::plant::saturation(*P);
    *sf = out(sat.sf);
    *sfg = out(sat.sfg);
}

// h of the state at P and T; dryness x is read (wet steam at T == Tsat) and
// left as the caller gave it.
LNGMODEL_API void get_Hsteam(float *P, float *Tsat, float *h, float *hf, float *hfg, float *T,
                             float *x, float *cp)
{
    const if97::plant::HResult r = if97::plant::hsteam(*P, *Tsat, *hf, *hfg, *T, *x);
    *h = out(r.h);
    *cp = out(r.cp);
}

LNGMODEL_API void get_Tsteam(float *P, float *Tsat, float *h, float *hf, float *hfg, float *T,
                             float *x, float *cp)
{
    const if97::plant::TResult r = if97::plant::tsteam(*P, *Tsat, *h, *hf, *hfg);
    *T = out(r.T);
    *x = out(r.x);
    *cp = out(r.cp);
}

LNGMODEL_API void get_ssteam(float *P, float *Tsat, float *s, float *sf, float *sfg, float *T,
                             float *x, float *cp)
{
    const if97::plant::SResult r = if97::plant::ssteam(*P, *Tsat, *sf, *sfg, *T, *x);
    *s = out(r.s);
    *x = out(r.x);
    *cp = out(r.cp);
}

} // extern "C"
