#pragma once
// The edge gauge of the panels (VB type name "EdgeGaugectl"): a vertical
// column that fills from the bottom in proportion to Value (0..255), beside a
// scale of six marks listed top down (Scale_Mark(1) at the top end,
// Scale_Mark(6) at the bottom), under a Title. The burner-management panel
// shows flue-gas oxygen and smoke on it.
//
// Setting1 and Setting2 are the two byte settings of the control (0..255 on
// the gauge's own scale); ours mark warning bands beside the scale:
//   Setting1  the top of a low band, from the bottom up to it (0: no band);
//   Setting2  the bottom of a high band, from it up to the top (0: no band).
// The column turns amber while Value stands in a band. The panels' load sets
// both to 0, so their gauges show no bands.
//
// Value is a Single, as the faceplates set it (127.6 stays 127.6); the
// column is drawn to the nearest pixel. Minor_Divisions short ticks divide
// each space between two marks (0: none). Title, bands, marks and ticks are
// drawn once a size into a cached face; a new value repaints the column.
#include "Cached_Face.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class EdgeGaugectl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Value READ Value WRITE setValue)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(int Setting1 READ Setting1 WRITE setSetting1)
    Q_PROPERTY(int Setting2 READ Setting2 WRITE setSetting2)
    Q_PROPERTY(int32_t BarColor READ BarColor WRITE setBarColor)
    Q_PROPERTY(int Minor_Divisions READ Minor_Divisions WRITE setMinor_Divisions)
public:
    static constexpr int Marks = 6;
    explicit EdgeGaugectl(QWidget *parent = nullptr);

    float Value() const { return m_value; }
    void setValue(float v); // held to 0..255; a value that is not a number counts as 0
    QString Title() const { return m_title; }
    void setTitle(const QString &t);
    QString Scale_Mark(int i) const; // 1..6, top down
    void setScale_Mark(int i, const QString &text);
    int Setting1() const { return m_setting[0]; }
    void setSetting1(int v); // held to 0..255
    int Setting2() const { return m_setting[1]; }
    void setSetting2(int v);
    int32_t BarColor() const { return m_bar; }
    void setBarColor(int32_t c);
    int Minor_Divisions() const { return m_minor; }
    void setMinor_Divisions(int n); // held to 0..10

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool In_Band() const;
    void Paint_Face(QPainter &p) const;
    Cached_Face m_face;
    float m_value = 0;
    int m_minor = 0;
    QString m_title;
    QString m_marks[Marks];
    uint8_t m_setting[2] = {};
    int32_t m_bar = 0xC08000; // RGB(0,128,192)
};
