#pragma once
// nearest(x): the whole number nearest to x, a half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4). The panels use it wherever a plant value
// becomes a colour part, a level, a picture step or a gauge position.
//
// A refresh must survive whatever the model sends, so the conversion never
// fails: a value that is not a number gives 0, and one beyond the range of a
// Long is held at the nearer limit (CLng of core/VB.h does exactly that).
#include "VB.h"

#include <algorithm>
#include <cstdint>

inline int32_t nearest(double x)
{
    return CLng(x);
}

// nearest(x) held to lo..hi: a gauge value 0..255, a level 0..100.
inline int32_t Nearest_In(double x, int32_t lo, int32_t hi)
{
    return std::clamp(nearest(x), lo, hi);
}
