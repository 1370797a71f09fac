#pragma once
// The geometry and value arithmetic of the telegraph control, without a
// screen. All lengths are twips of the control (15 a pixel). The knob
// ordinates live on the control surface while the travel ends come from the
// scale area's size; the two are used in one system without conversion, as
// the control always has (the scale area starts at the frame's top-left
// corner and the frame at the control's top).
#include <array>
#include <cstdint>

struct Twips_Point {
    float x = 0;
    float y = 0;
};

struct Pixel_Point {
    int x = 0;
    int y = 0;
};

class Telegraph_Geometry
{
public:
    static constexpr int Label_Count = 15;
    static constexpr float Twips_Per_Pixel = 15.0F;

    // Creation: frame (Picture1) rectangle in the control and its inner height.
    void Create(float frameLeft, float frameTop, float frameWidth, float frameHeight);

    // Resize to a control of W x H twips (ScaleWidth - ScaleLeft = W). Gives
    // the new frame and scale-area sizes, scales knobs and label fonts. The
    // caller measures the labels in their new fonts and hands the widest
    // width to Finish_Resize.
    void Resize(float W, float H);
    void Finish_Resize(float widestLabel);

    // Painting the scale area: fixes Cell_Height and gives each label's place
    // from its measured size (widths and heights in twips).
    struct Label_Place {
        float left = 0;
        float top = 0;
    };
    std::array<Label_Place, Label_Count> Draw_Scale(const std::array<Twips_Point, Label_Count> &sizes);

    // Values.
    uint8_t Position_To_Value(float y) const;
    float Value_To_Position(int v) const;
    uint8_t Telegraph_Value() const;   // knob value + 2, at most 255
    uint8_t Throttle_Value() const;
    void Set_Knob_Value(int knob, int v) { Knob_Y[knob] = Value_To_Position(v); }

    // A drag step to (x, y) on the control surface: the knob moved, or -1.
    int Drag(float x, float y);
    // A left-button release at (x, y) (coordinates as delivered, see the
    // control); divider is the left of label 14. Gives the knob moved.
    int Release(float x, float y, float divider);

    // The label marked for an instructor telegraph value.
    static int Highlight_Label(int v);

    // Font after a resize by factor b: below 7 pt it is 6 pt "Small Fonts",
    // else Arial capped at 14.
    struct Label_Font {
        float size;
        bool small;
    };
    static Label_Font Scaled_Label_Font(float size, float b);

    // Pixel polygons of the scale area.
    std::array<Pixel_Point, 3> Instructor_Triangle_For(int v) const;
    std::array<Pixel_Point, 3> Green_Wedge() const;
    std::array<Pixel_Point, 3> Red_Wedge() const;
    // Line ordinates of the twelve scale lines.
    float Line_Y(int k) const { return Scale_Top + Cell_Height * static_cast<float>(k); }

    // State.
    float Knob_X[2] = {0, 0};
    float Knob_Y[2] = {0, 0};
    float Knob_Radius = 250;
    float Pointer_Half_Height = 150;
    float Mid_X = 0, Mid_Y = 0;
    float Scale_Top = 0, Scale_Bottom = 0;
    float Line_Left = 0, Line_Right = 0;
    float Cell_Height = 0;
    float Frame_Left = 0, Frame_Top = 0, Frame_Width = 0, Frame_Height = 0;
    float Area_Width = 0, Area_Height = 0;
    std::array<float, Label_Count> Font_Size{};
    std::array<bool, Label_Count> Font_Small{};

private:
    void Recompute_Scale();
    float Snap_Telegraph(float y) const;
    bool Under(int knob, float x, float y) const;
};
