#pragma once
// What the trend windows share: the model variable of each of the eight
// pens, and the two operations on the pens and the plotter's chart.
#include <QString>

#include <cstdint>

class Plot_Chart;

// Element i: the model variable number of pen i + 1; below 1 a free pen.
// Written by the plot-variable chooser and the graph set-up window.
inline int16_t Pen_Channels[8] = {};

// values(i) for i = 1..upper (at most 8): 0 for a free pen, else
// Plot_Values(i), a 0..255 value, in per cent (x 100 / 255, single precision).
void Get_Pen_Values(float *values, int upper);

// The legend text of the chart's set i := texts(i) for i from lower to
// lower + count - 1: the set numbers are the array's own indices.
void Set_Legend_Texts(const QString *texts, int lower, int count, Plot_Chart &graph);
