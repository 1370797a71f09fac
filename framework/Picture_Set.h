#pragma once
// Picture and line sets: the alternative drawings of one plant item of which
// a panel's refresh keeps exactly one visible (a damper's six blade angles,
// the two frames of a turning air heater, a regulator's four opening steps,
// a blade line per cross-over position ...).
//
// The pictures are our own vector drawings (Mimic_Picture), so they stay
// crisp at any scale of the stretch container. A set is a control array
// (FD_damper_stbd(0..5), Cross_over(0..6)) of pictures or Lines; a
// Picture_Set is a view of one array that shows one element and hides the
// rest, touching the controls only when the element shown changes.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

// The six classes of a damper or air register position p in % (the
// panels' Air_VV_position): 5 above 95, 4 above 75, 3 above 50, 2 above 25,
// 1 above 5, else 0. A value that is not a number counts as closed.
int Damper_Class(double percent);
// The four steps of a regulator or fuel-valve position p in %: 3 above 99,
// 2 above 49, 1 above 0.5, else 0.
int Regulator_Step(double percent);

class Mimic_Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Kind READ Kind WRITE setKind)
    Q_PROPERTY(int Step READ Step WRITE setStep)
    Q_PROPERTY(bool Vertical READ Vertical WRITE setVertical)
    Q_PROPERTY(int32_t BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int32_t LineColor READ LineColor WRITE setLineColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
public:
    enum Kinds {
        // Louvre blades in a duct; Step 0 closed, 1..4 at 15, 30, 45 and 60 %
        // open, 5 fully open. Vertical: the air flows up (the blades lie
        // across a vertical duct when closed), else it flows sideways.
        Damper = 0,
        // The rotor of a rotary air heater, in its two frames 0 and 1.
        Rotary,
        // A regulating valve with its diaphragm actuator; Step 0 closed, 1
        // cracked open, 2 half open, 3 fully open (the body goes from red
        // through to green, the plug lifts).
        Regulator,
        // A fuel-oil control valve with its positioner, the same four steps.
        Fuel_Valve,
        // A push arrow: Step 0 points left, 1 right, 2 up, 3 down.
        Arrow,
        // A gas compressor: a round casing with the trapezium of the
        // compression from its wide suction side (left) to its narrow
        // discharge (right), the drive shaft below. Step is not used.
        Compressor,
    };
    enum { BackTransparent = 0, BackOpaque = 1 };

    explicit Mimic_Picture(QWidget *parent = nullptr);

    int Kind() const { return m_kind; }
    void setKind(int k);
    int Step() const { return m_step; }
    void setStep(int s);
    bool Vertical() const { return m_vertical; }
    void setVertical(bool on);
    // The surround, painted only with an opaque BackStyle.
    int32_t BackColor() const { return m_back; }
    void setBackColor(int32_t c);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);
    // 1: a one-pixel black frame round the picture, as the panels mark the
    // final element of the highlighted controller; 0 (the default): none.
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int s);
    // The colour of the drawing's outlines and blades.
    int32_t LineColor() const { return m_line; }
    void setLineColor(int32_t c);

signals:
    void Click(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_kind = Damper;
    int m_step = 0;
    bool m_vertical = true;
    int32_t m_back = 0xFFFFFF;
    int m_backStyle = BackTransparent;
    int32_t m_line = 0;
    int m_border = 0;
};

// A view of one control array of pictures or lines.
class Picture_Set
{
public:
    Picture_Set() = default;
    // The elements of window's control array name, by element index.
    Picture_Set(QWidget *window, const QString &name);

    // Makes element k visible and every other element hidden; an index the
    // set does not hold hides them all. A control already as wanted is not
    // touched, so a set that stays put does not flicker. True when something
    // changed.
    bool Show(int k);
    // The element the last Show asked for (-1 before the first, or none).
    int Shown() const { return m_shown; }
    // Element k (nullptr when the set has none).
    QWidget *Element(int k) const;
    // Every element, in index order.
    QList<QWidget *> Elements() const;
    int First_Index() const { return m_first; }
    int Count() const { return int(m_items.size()); }

private:
    int m_first = 0;
    QList<QPointer<QWidget>> m_items; // element m_first + i at i
    int m_shown = -1;
};
