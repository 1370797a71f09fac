/*
 * Computes the layout of a scale with two knobs in twips, and turns knob heights into values 0 to
 * 255 and back. Create or Resize sets the frame, from which Recompute_Scale derives the scale;
 * Finish_Resize then supplies the label width that Draw_Scale centres on, and Draw_Scale sets the
 * cell height that snapping uses. Drag and Release move the knobs, whose heights the value methods
 * read.
 */
#include "Telegraph_Geometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Whole number nearest to x, halves to even; NaN gives 0.
long Nearest(double x)
{
    // NaN would pass through the clamp, and lrint has no defined result for it; the clamp keeps
    // the rest within a 32-bit long.
    if (std::isnan(x))
        return 0;
    x = std::clamp(x, -2147483648.0, 2147483647.0);
    return std::lrint(x);
}

int Pixel(float twips)
{
    return static_cast<int>(Nearest(twips / Telegraph_Geometry::Twips_Per_Pixel));
}
} // namespace

void Telegraph_Geometry::Create(float frameLeft, float frameTop, float frameWidth,
                                float frameHeight)
{
    Frame_Left = frameLeft;
    Frame_Top = frameTop;
    Frame_Width = frameWidth;
    Frame_Height = frameHeight;
    Area_Width = frameWidth - 80;
    Area_Height = frameHeight - 90;
    Knob_Radius = 250;
    Knob_X[0] = Frame_Left - 1.15F * Knob_Radius;
    Knob_X[1] = Frame_Left + Frame_Width + 1.1F * Knob_Radius;
    Knob_Y[0] = Knob_Y[1] = Frame_Top + Frame_Height / 2;
    Pointer_Half_Height = 150;
    for (int k = 0; k < Label_Count; ++k) {
        Font_Size[k] = k <= 10 ? 6.0F : 6.75F;
        Font_Small[k] = k <= 10;
    }
    Recompute_Scale();
}

void Telegraph_Geometry::Resize(float W, float H)
{
    // Both factors need the old frame, so they come before it is overwritten. W spans two frames:
    // width 4000 and W 10000 give a = 1.25 and a new width of 5000.
    const float a = Frame_Width > 0 ? W / Frame_Width / 2 : 1;
    const float b = Frame_Height > 0 ? H / Frame_Height : 1;
    Frame_Height = H;
    Frame_Width = W / 2;
    Frame_Left *= a;
    Area_Height = Frame_Height - 90;
    Area_Width = Frame_Width - 80;
    Knob_Radius *= a;
    for (int i = 0; i < 2; ++i) {
        Knob_X[i] *= a;
        Knob_Y[i] *= b;
    }
    Recompute_Scale();
    for (int k = 0; k < Label_Count; ++k) {
        const Label_Font f = Scaled_Label_Font(Font_Size[k], b);
        Font_Size[k] = f.size;
        Font_Small[k] = f.small;
    }
    Pointer_Half_Height *= a;
}

void Telegraph_Geometry::Finish_Resize(float widestLabel)
{
    Line_Right = static_cast<float>(Nearest(widestLabel));
}

Telegraph_Geometry::Label_Font Telegraph_Geometry::Scaled_Label_Font(float size, float b)
{
    const float s = size * b;
    // Size 6 with b 1.1 gives 6.6 and falls back to 6, small; with b 1.2 it becomes 7.2.
    if (s < 7)
        return {6.0F, true};
    return {std::min(s, 14.0F), false};
}

// Needs the area already set. An area height of 4000 puts the scale from 300 to 3800.
void Telegraph_Geometry::Recompute_Scale()
{
    Mid_X = Area_Width / 2;
    Mid_Y = Area_Height / 2;
    Scale_Top = 0.15F * Mid_Y;
    Scale_Bottom = 1.9F * Mid_Y;
    Line_Left = 0.05F * Mid_X;
}

std::array<Telegraph_Geometry::Label_Place, Telegraph_Geometry::Label_Count>
Telegraph_Geometry::Draw_Scale(const std::array<Twips_Point, Label_Count> &sizes)
{
    std::array<Label_Place, Label_Count> at{};
    // Eleven equal cells, one for each of labels 0 to 10; the other four are placed by the scale's
    // ends and middle.
    Cell_Height = (Scale_Bottom - Scale_Top) / 11;
    float y = Scale_Top;
    for (int k = 0; k <= 10; ++k) {
        at[k].top = y + Cell_Height / 4;
        at[k].left = (Line_Left + Line_Right) / 2 - sizes[k].x / 2;
        y += Cell_Height;
    }
    at[11] = {1.6F * Mid_X, Scale_Top - sizes[11].y};
    at[12] = {at[11].left, 1.002F * Scale_Bottom};
    at[13] = {1.15F * Mid_X, (Mid_Y - sizes[13].y / 2) * 0.4F};
    at[14] = {at[13].left, (Mid_Y + sizes[14].y / 2) * 0.9F};
    return at;
}

uint8_t Telegraph_Geometry::Position_To_Value(float y) const
{
    const float travel = Scale_Bottom - Scale_Top;
    // Written as a negation so that a NaN travel also returns 0 before the division.
    if (!(travel > 0))
        return 0;
    // The top gives 255 and the bottom 0; on a scale from 300 to 3800, y 2050 gives 127.5, rounded
    // to 128.
    const long v = Nearest(std::fabs((y - Scale_Bottom) * -255.0 / travel));
    return static_cast<uint8_t>(std::clamp<long>(v, 0, 255));
}

float Telegraph_Geometry::Value_To_Position(int v) const
{
    return Scale_Bottom - (Scale_Bottom - Scale_Top) * static_cast<float>(v) / 255;
}

uint8_t Telegraph_Geometry::Telegraph_Value() const
{
    // Added as int and capped, so 254 gives 255 instead of wrapping; a knob at the bottom gives 2.
    return static_cast<uint8_t>(std::min(Position_To_Value(Knob_Y[0]) + 2, 255));
}

uint8_t Telegraph_Geometry::Throttle_Value() const
{
    return Position_To_Value(Knob_Y[1]);
}

bool Telegraph_Geometry::Under(int knob, float x, float y) const
{
    const float r = Knob_Radius;
    return Knob_X[knob] - 0.7F * r <= x && x <= Knob_X[knob] + 0.7F * r
        && Knob_Y[knob] - 0.5F * r <= y && y <= Knob_Y[knob] + 0.55F * r;
}

int Telegraph_Geometry::Drag(float x, float y)
{
    for (int knob = 0; knob < 2; ++knob) {
        if (!Under(knob, x, y))
            continue;
        // Off the scale the knob stays where it was, and the caller gets -1 as if none were hit.
        if (Scale_Top <= y && y <= Scale_Bottom) {
            Knob_Y[knob] = y;
            return knob;
        }
        return -1;
    }
    return -1;
}

float Telegraph_Geometry::Snap_Telegraph(float y) const
{
    const long C = Nearest(Cell_Height);
    if (C == 0)
        return y;   // never painted: nothing to snap to yet
    const long Y = Nearest(y);
    // Cells are counted from y = 0. With a cell of 318.18 and scale top 300, y 1000 is in cell 3
    // and snaps to about 1113.6; y 310 would give 159.1, above the scale, and is set to 459.1.
    float snapped = Cell_Height * static_cast<float>(Y / C) + Cell_Height / 2;
    if (snapped < Scale_Top)
        snapped = Scale_Top + Cell_Height / 2;
    return snapped;
}

int Telegraph_Geometry::Release(float x, float y, float divider)
{
    // The side of the divider picks the knob, whether or not the pointer is over it. Only knob 0
    // snaps, and not at the scale's ends.
    const int knob = x <= divider ? 0 : 1;
    float to = y;
    if (y <= Scale_Top)
        to = Scale_Top;
    else if (y >= Scale_Bottom)
        to = Scale_Bottom;
    else if (knob == 0)
        to = Snap_Telegraph(y);
    Knob_Y[knob] = to;
    return knob;
}

int Telegraph_Geometry::Highlight_Label(int v)
{
    // Label 0 is at the top: 255 gives 0, 130 gives 5, and 0 gives 10.2, rounded to 10.
    return static_cast<int>(Nearest((255.0 - v) / 25.0));
}

std::array<Pixel_Point, 3> Telegraph_Geometry::Instructor_Triangle_For(int v) const
{
    const float m = Area_Width / 2;
    const float yv = Value_To_Position(v);
    return {{{Pixel(1.4F * m), Pixel(yv - Pointer_Half_Height)},
             {Pixel(1.6F * m), Pixel(yv)},
             {Pixel(1.4F * m), Pixel(yv + Pointer_Half_Height)}}};
}

// Widest at the scale top, narrowing to a point on the right edge near mid-scale. With a bottom of
// 3800 it ends at about 2082, while the red wedge starts at about 2032, so the tips overlap
// slightly.
std::array<Pixel_Point, 3> Telegraph_Geometry::Green_Wedge() const
{
    const float R = Area_Width;
    return {{{Pixel(R / 1.21F), Pixel(Scale_Top)},
             {Pixel(R / 1.05F), Pixel(Scale_Top)},
             {Pixel(R / 1.05F), Pixel(Scale_Bottom / 1.825F)}}};
}

std::array<Pixel_Point, 3> Telegraph_Geometry::Red_Wedge() const
{
    const float R = Area_Width;
    return {{{Pixel(R / 1.05F), Pixel(Scale_Bottom / 1.87F)},
             {Pixel(R / 1.05F), Pixel(Scale_Bottom)},
             {Pixel(R / 1.21F), Pixel(Scale_Bottom)}}};
}
