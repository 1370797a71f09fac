/*
 * Scales the pens' raw values to per cent and hands legend texts to the chart; a null array is
 * ignored.
 */
#include "GraphTypes.h"

#include "PlantArrays.h"
#include "Plot_Chart.h"

#include <algorithm>

void Get_Pen_Values(float *values, int upper)
{
    if (!values)
        return;
    // Element 0 stays untouched; a raw 51 gives 20.
    for (int i = 1; i <= std::min(upper, 8); ++i)
        values[i] = Pen_Channels[i - 1] < 1 ? 0.0f : Plot_Values[i] * 100.0f / 255.0f;
}

void Set_Legend_Texts(const QString *texts, int lower, int count, Plot_Chart &graph)
{
    if (!texts)
        return;
    for (int k = 0; k < count; ++k)
        graph.Set_Legend_Text(lower + k, texts[k]);
}
