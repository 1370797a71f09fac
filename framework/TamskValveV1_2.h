#pragma once
// The valve symbol of the mimic panels. A bow-tie whose two halves take
// ColourOpen where their open flag (OpenTopLeft, OpenBtmRight) is set and
// ColourClosed where it is clear, on a BackColour surround that panels use for
// the selection highlight. ValveType chooses the drawing: a plain valve, a
// control valve (body in BodyColour under an actuator), a relief valve, a ball
// valve, a tank or a level bar (Level percent in FluidColour). BodyColour,
// once given, outlines the symbol and fills a control valve's body whole.
//
// The roles the plant panels give by role rather than name:
//   the tank's level          Level (0..100; a tank or level-bar symbol)
//   the tank's fill colour    FluidColour (the colour of the contents)
//   the second colour         BodyColour (relief and special valves)
//   the two state flags       OpenTopLeft and OpenBtmRight (set as a pair)
//
// Properties by number, for panels that set them that way:
//   1 ColourOpen, 2 ColourClosed, 3 BackColour, 4 BodyColour, 5 FluidColour,
//   6 OpenTopLeft, 7 OpenBtmRight, 8 ValveType, 10 Level (0..100).
// A click emits Click with the control-array index (event 9 of the interface).
#include <QVariant>
#include <QWidget>
#include <cstdint>

class TamskValveV1_2 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int32_t BackColour READ BackColour WRITE setBackColour)
    Q_PROPERTY(int32_t ColourOpen READ ColourOpen WRITE setColourOpen)
    Q_PROPERTY(int32_t ColourClosed READ ColourClosed WRITE setColourClosed)
    Q_PROPERTY(bool OpenTopLeft READ OpenTopLeft WRITE setOpenTopLeft)
    Q_PROPERTY(bool OpenBtmRight READ OpenBtmRight WRITE setOpenBtmRight)
    Q_PROPERTY(int32_t BodyColour READ BodyColour WRITE setBodyColour)
    Q_PROPERTY(int32_t FluidColour READ FluidColour WRITE setFluidColour)
    Q_PROPERTY(int Level READ Level WRITE setLevel)
    Q_PROPERTY(int ValveType READ ValveType WRITE setValveType)
    Q_PROPERTY(bool Vertical READ Vertical WRITE setVertical)
public:
    enum Type { Gate = 0, Control, Relief, Ball, Tank, LevelBar };
    explicit TamskValveV1_2(QWidget *parent = nullptr);

    int32_t BackColour() const { return m_back; }
    void setBackColour(int32_t c);
    int32_t ColourOpen() const { return m_open; }
    void setColourOpen(int32_t c);
    int32_t ColourClosed() const { return m_closed; }
    void setColourClosed(int32_t c);
    bool OpenTopLeft() const { return m_openTL; }
    void setOpenTopLeft(bool on);
    bool OpenBtmRight() const { return m_openBR; }
    void setOpenBtmRight(bool on);
    int32_t BodyColour() const { return m_body; }
    void setBodyColour(int32_t c);
    int32_t FluidColour() const { return m_fluid; }
    void setFluidColour(int32_t c);
    int Level() const { return m_level; }
    void setLevel(int percent); // held to 0..100
    int ValveType() const { return m_type; }
    void setValveType(int t);
    // Drawn on a vertical pipe (halves top and bottom) rather than a horizontal one.
    bool Vertical() const { return m_vertical; }
    void setVertical(bool on);

    bool setByNumber(int number, const QVariant &value);
    QVariant getByNumber(int number) const;

signals:
    void Click(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The whole symbol in its look; the paint lays it down from the shared pictures.
    void Paint_Symbol(class QPainter &p) const;
    void paintBowTie(class QPainter &p, const QRectF &r) const;
    void paintTank(class QPainter &p, const QRectF &r, bool bar) const;
    int32_t m_back = int32_t(0x8000000F);
    int32_t m_open = 0x00FF00;
    int32_t m_closed = 0x0000FF;
    bool m_openTL = false;
    bool m_openBR = false;
    int32_t m_body = -1; // none given: black outline, halves as the flags say
    int32_t m_fluid = 0xFF8000;
    int m_level = 0;
    int m_type = Gate;
    bool m_vertical = false;
};
