#pragma once
// The stretch container that holds every control of a window. It remembers
// each control's design rectangle (twips, in the control's own container) and
// font size, taken at the container's design size, and whenever the container
// is resized it places every control below it in proportion: x and widths by
// the horizontal factor, y and heights by the vertical one, font sizes by the
// vertical one. Lines scale their end points; pump symbols get their width
// only and size their own height. A stretch container inside another (a
// switchboard's front) is placed by the outer one and scales its own
// controls.
//
// The design size is the first size the container is given (or setDesignSize).
// Controls placed with Set_Twips/Place_Twips while the container is scaled are
// recorded back at design scale, so moving a control never drifts.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "Controls.h"

class TamskStretch : public QWidget, public Design_Record
{
    Q_OBJECT
    Q_PROPERTY(int32_t BackColour READ BackColour WRITE setBackColour)
public:
    explicit TamskStretch(QWidget *parent = nullptr);

    // Background colour (&HBBGGRR); number 3 in the control's interface. It
    // is the container's background-colour role: every window's load gives
    // it Background_Colour.
    int32_t BackColour() const { return m_back; }
    void setBackColour(int32_t colour);

    void setDesignSize(double widthTwips, double heightTwips) override;
    bool hasDesignSize() const override { return m_designW > 0 && m_designH > 0; }
    double designWidth() const { return m_designW; }
    double designHeight() const { return m_designH; }
    // Current factors: size now / design size (1 before a design size exists).
    double scaleX() const;
    double scaleY() const;

    // Sets a property by its number in the control's interface (3: BackColour).
    bool setByNumber(int number, const QVariant &value) override;

    // Called by Set_Twips and Set_Font_Size for a control below this one.
    void Note_Placed(QWidget *control, const TwipsRect &now) override;
    void Note_Font(QWidget *control, double pointsNow) override;
    // The design rectangle recorded for a control (empty when none).
    TwipsRect designRect(QWidget *control) const;

    // Places every control below from its design record at the present size.
    void Stretch_Controls() override;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    struct Design {
        QPointer<QWidget> who; // guards against a new control at a freed address
        TwipsRect rect;
        double font = 0;
    };
    void adopt(QWidget *control);
    QHash<QWidget *, Design> m_design;
    int32_t m_back = int32_t(0x8000000F);
    bool m_coloured = false; // m_back is in the palette
    double m_designW = 0;
    double m_designH = 0;
    double m_lastSx = 1;
    double m_lastSy = 1;
    bool m_placing = false;
};
