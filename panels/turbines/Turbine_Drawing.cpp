/*
 * Makes the parts of a turbine drawing: captions, clickable valves, value boxes and reducing
 * stations. Each part goes on the container the caller passes in. A reducing station draws its
 * pipes and valves through the caller's two callbacks, so the caller decides how those are made.
 */
#include "Turbine_Drawing.h"

#include "Controls.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "Regulator_Displays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Value_Box.h"

#include <QLabel>
#include <QLineEdit>

int32_t Throttle_Ramp(float percent)
{
    // Red and green add up to 255: a green of 64 gives red 191.
    const int32_t g = Valve_Green(percent);
    return RGB(255 - g, g, 0);
}

void Set_Control_Text(QWidget *control, const QString &text)
{
    // qobject_cast yields null for a null pointer or another type, so such a control is ignored.
    if (auto *b = qobject_cast<QLineEdit *>(control))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
}

QLabel *Turbine_Caption(QWidget *stretch, int &index, const QString &text, double l, double t,
                        double w, double h, double points, bool bold, Qt::Alignment align)
{
    // The caller's counter advances with each caption, which keeps the label indexes distinct.
    QLabel *label = Drawing_Label(stretch, QStringLiteral("Label"), index++, text, l, t, w, h,
                                  points, bold, align);
    // Wraps only if two lines fit, at 20 twips a point and 1.15 line spacing: 8 points need 368
    // twips.
    label->setWordWrap(h >= 2 * points * 20 * 1.15);
    return label;
}

TamskValveV1_2 *Clickable_Valve(QWidget *stretch, int16_t n, double x, double y, bool vertical,
                                int type, QObject *context,
                                const std::function<void(int16_t)> &click)
{
    TamskValveV1_2 *v = Drawing_Valve(stretch, n, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    // The connection ends when context is destroyed, so click is not called after that.
    QObject::connect(v, &TamskValveV1_2::Click, context, [click, n] { click(n); });
    return v;
}

void Style_Value_Box(Value_Box *box, const char *tip, const char *design)
{
    box->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(box, 8);
    box->setToolTip(QString::fromLatin1(tip));
    if (design)
        box->setText(QString::fromLatin1(design));
}

void Add_Reducing_Station(QWidget *stretch, const Reducing_Station &s,
                          const std::function<void(std::initializer_list<double>)> &pipe,
                          const std::function<void(int16_t n, double x, double y)> &valve)
{
    // Lets a station run right to left: from 3000 to 1000 the inlet sits at 2700 and the outlet at
    // 1300.
    const double dir = s.x1 > s.x0 ? 1 : -1;
    const double xc = (s.x0 + s.x1) / 2;
    const double y = s.y;
    pipe({s.x0, y, s.x1, y});
    valve(s.inlet, s.x0 + dir * 300, y);
    valve(s.outlet, s.x1 - dir * 300, y);
    // All four steps share one place and start hidden.
    for (int k = 0; k <= 3; ++k) {
        auto *p = Make_Control<Mimic_Picture>(stretch, s.pictures, k);
        p->setKind(Mimic_Picture::Regulator);
        p->setStep(k);
        if (!s.upright)
            p->setVertical(false);
        p->setToolTip(QStringLiteral("Reducing valve"));
        Place_Twips(p, xc - 280, y - 0.75 * 560, 560, 560);
        p->setVisible(false);
    }
    // The by-pass branches off between the inlet and outlet valves, which sit only 300 from the
    // ends.
    const double a = s.x0 + dir * 560, b = s.x1 - dir * 560;
    pipe({a, y, a, y + 450, b, y + 450, b, y});
    valve(s.bypass, xc, y + 450);
}
