#pragma once
// The engine order telegraph control: a vertical scale of eleven order cells
// with a telegraph knob left of it and a throttle knob right of it, both
// dragged with the mouse; a highlighted cell for the other station's order
// and a triangle for its throttle. It knows nothing of the plant: its panels
// read the values and send them on. Geometry and values live in
// Telegraph_Geometry; this widget holds the parts, paints from that state and
// turns mouse events into its calls.
#include "Telegraph_Geometry.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

class EOTctl_DQL : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int FrameColour READ FrameColour WRITE setFrameColour)
    Q_PROPERTY(int Back_Colour READ Back_Colour WRITE setBack_Colour)
    Q_PROPERTY(int ThrottlePointerColour READ ThrottlePointerColour WRITE setThrottlePointerColour)
    Q_PROPERTY(int TelegraphPointerColour READ TelegraphPointerColour WRITE setTelegraphPointerColour)
    Q_PROPERTY(int InstructorTelegarphValue READ InstructorTelegarphValue WRITE
                   setInstructorTelegarphValue)
    Q_PROPERTY(int ThrottleVAlue READ ThrottleVAlue WRITE setThrottleVAlue)
    Q_PROPERTY(int InstructorThrottleVAlue READ InstructorThrottleVAlue WRITE
                   setInstructorThrottleVAlue)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int TelegraphValue READ TelegraphValue WRITE setTelegraphValue)
public:
    // Design size of a new instance, twips.
    static constexpr int Design_Width = 2535;
    static constexpr int Design_Height = 3000;

    explicit EOTctl_DQL(QWidget *parent = nullptr);

    int FrameColour() const { return Frame_Colour; }
    void setFrameColour(int colour);
    int Back_Colour() const { return Surface_Colour; }
    void setBack_Colour(int colour);
    int ThrottlePointerColour() const { return Throttle_Pointer; }
    void setThrottlePointerColour(int colour);
    int TelegraphPointerColour() const { return Telegraph_Pointer; }
    void setTelegraphPointerColour(int colour);
    int InstructorTelegarphValue() const { return Instructor_Telegraph; }
    void setInstructorTelegarphValue(int v);
    int ThrottleVAlue() const { return Geometry.Throttle_Value(); }
    void setThrottleVAlue(int v);
    int InstructorThrottleVAlue() const { return Instructor_Throttle; }
    void setInstructorThrottleVAlue(int v);
    int BackColor() const { return Area_Colour; }
    void setBackColor(int colour);
    int TelegraphValue() const { return Geometry.Telegraph_Value(); }
    void setTelegraphValue(int v);

    const Telegraph_Geometry &State() const { return Geometry; }
    QLabel *EOTText(int k) const { return Labels[k]; }
    QWidget *Picture1() const { return Frame; }
    QWidget *picture2() const { return Area; }
    // The pixel centre of a knob on the control surface (for tests and drags).
    QPoint Knob_Centre(int knob) const;
    // How often the scale area has been painted (tests of repainting).
    int Scale_Paints() const { return Area_Paints; }

signals:
    void LeverMoved();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    class Scale_Area;
    friend class Scale_Area;

    void Paint_Scale(QWidget *area);
    void Release_At(float x, float y);
    void Move_Knob(int knob, float y);
    void Set_Label_Colour(int k, int32_t colour);
    void Apply_Highlight();
    void Apply_Label_Fonts();
    QRect Knob_Rect(int knob) const;

    Telegraph_Geometry Geometry;
    QWidget *Frame = nullptr;
    // The press went down on the frame's strip: its drag and release are no
    // lever's.
    bool Pressed_On_Strip = false;
    QWidget *Area = nullptr;
    std::array<QLabel *, Telegraph_Geometry::Label_Count> Labels{};
    std::array<Telegraph_Geometry::Label_Place, Telegraph_Geometry::Label_Count> Places{};
    std::array<int32_t, Telegraph_Geometry::Label_Count> Label_Colour{};
    int Highlighted = -1;

    int32_t Frame_Colour = 0;
    int32_t Surface_Colour;
    int32_t Throttle_Pointer;
    int32_t Telegraph_Pointer;
    int32_t Area_Colour;
    int Instructor_Telegraph = 127;
    int Instructor_Throttle = 127;
    int Stored_Telegraph = 127;   // the property-bag copies: the knobs show their own places
    int Stored_Throttle = 127;
    int Area_Paints = 0;
    bool Laid_Out = false;
};
