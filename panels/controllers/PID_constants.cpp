/*
 * Shows and steps the tuning constants of the controller whose number is in PID_Controller_Number.
 * Pressing a key only sets a held flag; the timer tick does the work, so a held key repeats at the
 * timer's rate. On a tick Step_Row either steps the value and sends it, or, with no key held,
 * copies the model's value back and writes the label. The number is read anew on each tick, so the
 * window follows a change of controller without being reopened.
 */
#include "PID_constants.h"

#include "CommandPath.h"
#include "Controls.h"
#include "Hold_To_Repeat_Key.h"
#include "PIDHandOver.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "VB.h"
#include "Window_Manager_Hints.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double Font = 8.25;
// The limits are in display units, the same for both rows: 0 to 60 sec for the integral time and 0
// to 60 % for the proportional band, which is sent as 0 to 0.6.
constexpr float Highest = 60;
constexpr float Lowest = 0;

// The small symbol at the end of a row, drawn as our own strokes so that it
// stays crisp at any scale: a percent sign, an integral sign, a delta.
class Row_Symbol : public QWidget
{
public:
    enum Glyph { Percent, Integral, Delta };
    Row_Symbol(QWidget *parent, Glyph g) : QWidget(parent), m_glyph(g)
    {
        setProperty("vbType", QStringLiteral("OLE"));
        // Mouse events pass through the symbol to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        // The box is the width or 60 percent of the height, whichever is less, which leaves room
        // for the integral sign at 1.6 times the box. In a widget 20 by 40, s is 20 and the
        // integral's top is 10 - 6 = 4; it is 32 high and ends at 36, so it stays centred.
        const double s = std::min(w, h * 0.6);           // the glyph's box
        const QRectF r((w - s) / 2, (h - s) / 2 - (m_glyph == Integral ? s * 0.3 : 0), s,
                       m_glyph == Integral ? s * 1.6 : s);
        // The stroke grows with the symbol but does not go below 1.5, which takes over when s is
        // under 13.5.
        QPen pen(Qt::black, std::max(1.5, s / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (m_glyph) {
        case Percent: {
            const double d = r.width() * 0.28;
            p.drawEllipse(QRectF(r.left(), r.top(), d, d));
            p.drawEllipse(QRectF(r.right() - d, r.bottom() - d, d, d));
            p.drawLine(QPointF(r.right() - d * 0.3, r.top()), QPointF(r.left() + d * 0.3, r.bottom()));
            break;
        }
        case Integral: {
            // An upper hook, a straight stem and a lower hook. The lower half mirrors the upper
            // through the centre, so an offset changed in one curve needs the same change in the
            // other.
            QPainterPath path;
            path.moveTo(r.right(), r.top() + r.height() * 0.08);
            path.cubicTo(r.center().x() + r.width() * 0.35, r.top() - r.height() * 0.04,
                         r.center().x() + r.width() * 0.05, r.top() + r.height() * 0.02,
                         r.center().x(), r.top() + r.height() * 0.2);
            path.lineTo(r.center().x(), r.bottom() - r.height() * 0.2);
            path.cubicTo(r.center().x() - r.width() * 0.05, r.bottom() - r.height() * 0.02,
                         r.center().x() - r.width() * 0.35, r.bottom() + r.height() * 0.04,
                         r.left(), r.bottom() - r.height() * 0.08);
            p.drawPath(path);
            break;
        }
        case Delta: {
            const QPointF pts[3] = {{r.center().x(), r.top()}, {r.right(), r.bottom()},
                                    {r.left(), r.bottom()}};
            p.drawPolygon(pts, 3);
            break;
        }
        }
    }

private:
    Glyph m_glyph;
};

QLabel *Text(QWidget *parent, const char *name, const char *text, double l, double t, double w,
             double h, double points = Font)
{
    return Drawing_Label(parent, QString::fromLatin1(name), -1, QString::fromLatin1(text), l, t,
                         w, h, points);
}

} // namespace

PID_constants::PID_constants()
    : Companion_Window(QStringLiteral("PID_constants"), QStringLiteral("PID Constants"),
                       Refresh_Interval, Form_Width, Form_Height)
{
    // An ordinary sizable window: its controls rescale.
    Set_Window_Role(this, Window_Role::Sizable);
}

QString PID_constants::Title_Of(int16_t n)
{
    // Entry 0 is a filler that makes the controller number the index, so 11 gives "Plant Master".
    // The range test below keeps it from being read, as a null text would otherwise be returned as
    // a title.
    static const char *const titles[PID_Controllers + 1] = {
        nullptr,
        "Drum Level STBD",
        "Drum Level PORT",
        "Steam Temperature STBD",
        "Steam Temperature PORT",
        "Fuel Oil STBD",
        "Fuel Oil PORT",
        "Combustion Air STBD",
        "Combustion Air PORT",
        "Boiler Master STBD",
        "Boiler Master PORT",
        "Plant Master",
        "Feed Pump STBD",
        "Feed Pump PORT",
    };
    if (n < 1 || n > PID_Controllers)
        return QString();
    return QString::fromLatin1(titles[n]);
}

void PID_constants::Form_Load()
{
    QWidget *c = TamskStretch1;
    Title_label = Text(c, "Title_label", "Plant Master", 120, 120, 4335, 255, 12);
    // Rows top down: proportional band, integral time, derivative time.
    const double row_top[3] = {1680, 1080, 480};
    // The index counts from the bottom: row 0 is at 1680 beside the derivative text, row 2 at 480
    // beside the proportional band. The keys' index must agree with the Row values that Step_Row
    // uses on the held flags.
    for (int k = 0; k <= 2; ++k) {
        for (bool up : {false, true}) {
            auto *key = Make_Control<Hold_To_Repeat_Key>(
                c, QString::fromLatin1(up ? "INC_label" : "DEC_label"), k);
            key->setDirection(up ? Hold_To_Repeat_Key::Right : Hold_To_Repeat_Key::Left);
            Set_ForeColor(key, 0xFFFFFF);
            Place_Twips(key, up ? 720 : 120, row_top[k], 495, 495);
            if (k == Td) {
                // The derivative keys are drawn in the design but never shown.
                Set_BackColor(key, 0xE0E0E0);
                key->setArrowColor(0x808080);
                key->setVisible(false);
            }
            // k and up are captured by value because the loop variables are gone by the time a key
            // is pressed.
            connect(key, &Hold_To_Repeat_Key::MouseDown, this, [this, k, up] {
                up ? INC_label_MouseDown(k) : DEC_label_MouseDown(k);
            });
            connect(key, &Hold_To_Repeat_Key::MouseUp, this, [this, k, up] {
                up ? INC_label_MouseUp(k) : DEC_label_MouseUp(k);
            });
            (up ? INC_label : DEC_label)[k] = key;
        }
    }
    Text(c, "Label3", "Pb  Proportional Band", 1320, 600, 1815, 255);
    Pband_label = Text(c, "Pband_label", "25 %", 3000, 600, 975, 255);
    Text(c, "Label2", "Ti  Integral Time", 1320, 1200, 1755, 255);
    Ti_label = Text(c, "Ti_label", "0.0 sec", 3000, 1200, 975, 255);
    Text(c, "Label1", "Td  Derivative Time ", 1320, 1800, 1695, 255);
    Td_label = Text(c, "Td_label", "0.0 sec", 3000, 1800, 975, 255);

    const struct {
        const char *name;
        Row_Symbol::Glyph glyph;
        double l, t, w, h;
    } symbols[] = {{"OLE6", Row_Symbol::Percent, 4080, 600, 255, 375},
                   {"OLE4", Row_Symbol::Integral, 4140, 1080, 255, 495},
                   {"OLE5", Row_Symbol::Delta, 4140, 1740, 255, 375}};
    for (const auto &s : symbols) {
        // The symbol is a child of c, so Qt deletes it together with its parent.
        auto *w = new Row_Symbol(c, s.glyph);
        Register_Control(w, QString::fromLatin1(s.name));
        Place_Twips(w, s.l, s.t, s.w, s.h);
    }
}

void PID_constants::Place_Window()
{
    Set_Top(this, Mimic_Panel::Panel_Top());
}

void PID_constants::INC_label_MouseDown(int index) { Set_Held(true, index, true); }
void PID_constants::INC_label_MouseUp(int index) { Set_Held(true, index, false); }
void PID_constants::DEC_label_MouseDown(int index) { Set_Held(false, index, true); }
void PID_constants::DEC_label_MouseUp(int index) { Set_Held(false, index, false); }

// Index 3 is accepted and sets its flag, but no key belongs to it, hence the null key. The border
// goes while the key is held and comes back on release, as the visible sign of the press.
void PID_constants::Set_Held(bool inc, int index, bool held)
{
    if (index < 0 || index > 3)
        return;
    (inc ? Up_Held : Down_Held)[index] = held;
    Hold_To_Repeat_Key *key = index <= 2 ? (inc ? INC_label : DEC_label)[index] : nullptr;
    if (key)
        key->setBorderStyle(held ? Hold_To_Repeat_Key::Border_None
                                 : Hold_To_Repeat_Key::Fixed_Single);
}

void PID_constants::Timer1_Timer()
{
    const int16_t n = PID_Controller_Number;
    // The integral time is shown and sent in the same unit, so both scales are 1.
    Step_Row(Ti, PID_Ti_Value, PID_Ti_Index, 1.0f, PID_Ti_Real(n), 1.0f, Ti_label,
             QStringLiteral(" sec"));
    // The two scales undo each other: 25 % is sent as 0.25, and 0.25 read back from the model
    // becomes 25. Changing one without the other would make the value jump when the key is
    // released.
    Step_Row(Pb, PID_Pb_Value, PID_Pb_Index, 0.01f, PID_Pb_Real(n), 100.0f, Pband_label,
             QStringLiteral(" %"));
    const QString title = Title_Of(n);
    // A number without a title leaves the last title standing.
    if (!title.isEmpty())
        Title_label->setText(title);
}

// The limit test comes before the step, so a value held on a whole number
// stays within 0..60; it is sent on every tick the key is held, also when
// the limit stopped it. Unheld, the row follows the model (a controller
// whose reals lie outside the array leaves it as it is).
void PID_constants::Step_Row(Row row, float &value, int16_t constant, float send_scale,
                             int real, float read_scale, QLabel *label, const QString &unit)
{
    int16_t n = PID_Controller_Number;
    // Up is tested first, so with both flags set the value rises. The value is a reference and so
    // keeps its step from one tick to the next.
    if (Up_Held[row]) {
        if (value < Highest)
            value += 1;
        Send_PID_Constant(constant, value * send_scale, n);
    } else if (Down_Held[row]) {
        if (value > Lowest)
            value -= 1;
        Send_PID_Constant(constant, value * send_scale, n);
    } else if (real >= 0) {
        // Copying the model while no key is held makes the next press start from the value in use:
        // a band of 0.25 reads as 25, and the first tick upwards sends 0.26.
        value = STEAM_reals[real] * read_scale;
        label->setText(Format(value, QStringLiteral("##0.0")) + unit);
    }
}
