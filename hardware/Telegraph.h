#pragma once
// What the two telegraph panels share: the dial rule that turns a lever
// reading into a telegraph order, and the words last put on a dial.
#include <cstdint>

// Element k (1..4) holds STEAM_words(k) as last applied to a telegraph dial;
// a panel's load sets 1..4 to -123 so that its next tick applies the model's
// words, whatever they are.
inline int Telegraph_Last_Words[101] = {};

// A lever reading to the dial value of its order: above EOT_Settings(1) 240,
// above (2) 220, ... above (10) 30, else 8. A reading equal to a threshold
// falls to the lower step.
int Telegraph_Dial_Value(int reading);

// Loads Telegraph_Last_Words(1..4) with -123.
void Reset_Telegraph_Last_Words();
