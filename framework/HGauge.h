#pragma once
// The horizontal bar gauge of the panels (VB type name "HGauge"): a bar that
// fills from the left in proportion to Value (0..255) over a scale of six
// marks, Scale_Mark(1) at the left end to Scale_Mark(6) at the right. The
// burner-management panel shows its flame scanners on it. A gauge of fewer
// marks (Mark_Count, the balance gauges' five) spreads them evenly from end
// to end.
//
// Drawn by us in the widget's own pixels, so it stays crisp at any scale of
// the stretch container; the marks use the control's font, which the
// container scales, held to what the height leaves room for. Track, ticks
// and marks are drawn once a size into a cached face; a new value repaints
// the bar.
#include "Cached_Face.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class HGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int32_t BarColor READ BarColor WRITE setBarColor)
    Q_PROPERTY(int32_t BackColor READ BackColor WRITE setBackColor)
public:
    static constexpr int Marks = 6;
    explicit HGauge(QWidget *parent = nullptr);

    int Value() const { return m_value; }
    // Held to 0..255: a value beyond the scale pins the bar at its end.
    void setValue(int v);
    // Marks 1..6; another number is ignored (reads empty).
    QString Scale_Mark(int i) const;
    void setScale_Mark(int i, const QString &text);
    int Mark_Count() const { return m_count; }
    void setMark_Count(int n); // held to 2..6
    int32_t BarColor() const { return m_bar; }
    void setBarColor(int32_t c);
    int32_t BackColor() const { return m_back; }
    void setBackColor(int32_t c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void Paint_Face(QPainter &p) const;
    Cached_Face m_face;
    int m_value = 0;
    int m_count = Marks;
    QString m_marks[Marks];
    int32_t m_bar = 0x00C000;   // RGB(0,192,0)
    int32_t m_back = 0x202020;  // the dark track of the bar
};

// Part of the gauges' drawing that both share: the font for scale marks in a
// band of the given height, from the control's own font.
class QFont;
QFont Gauge_Mark_Font(const QWidget *gauge, double bandHeight);
