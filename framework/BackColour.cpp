/*
 * Recolours the controls of a window and supplies the application's widget style.
 * Apply_Back_Colour runs a pass by control type and then a pass of fixed exceptions by window
 * name, each step reporting success so that the first failure ends the work. The style paints
 * separately: it asks at each paint whether a button has its own back colour, so it needs no call
 * from the recolouring code. Readable_Text_Colour serves the style for captions and is open to
 * other callers.
 */
#include "BackColour.h"

#include "Controls.h"
#include "VB.h"

#include <QApplication>
#include <QMetaProperty>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>

namespace {

constexpr int32_t Grey = 0x808080;
constexpr int32_t Pale_Yellow = 0xC0FFFF;

// One property write; false when the control lacks the property.
bool Put(QObject *control, const char *property, int32_t value)
{
    if (!control)
        return false;
    const int i = control->metaObject()->indexOfProperty(property);
    if (i < 0)
        return false;
    // The write also fails for a read-only property or one whose type an int cannot be converted
    // to, and the caller then stops as for a missing property.
    return control->metaObject()->property(i).write(control, QVariant::fromValue(value));
}

bool Put_Element(QWidget *w, const char *array, int index, const char *property, int32_t value)
{
    return Put(Find_Control(w, array, index), property, value);
}

bool Put_Valves(QWidget *w, std::initializer_list<int> indices, int32_t value)
{
    // Valves already written keep the new colour when a later one fails; nothing is rolled back.
    for (int i : indices) {
        if (!Put_Element(w, "valve", i, "BackColour", value))
            return false;
    }
    return true;
}

bool Apply_Type_Rules(QWidget *window, int32_t colour)
{
    for (QObject *o : Form_Controls(window)) {
        const QString type = VB_Type_Name(o);
        if (type == "Line")
            continue;
        if (type == "TamskValveV1_2" || type == "Tamsk3WayValve") {
            if (!Put(o, "BackColour", colour))
                return false;
        } else if (type == "Pump") {
            if (!Put(o, "Back_color", colour))
                return false;
        } else if (type == "Label" || type == "Frame") {
            // The cast below is valid only for a widget. A label or frame of another kind ends the
            // whole pass, and the window's exceptions are then not applied either.
            if (!o->isWidgetType())
                return false;
            auto *w = static_cast<QWidget *>(o);
            // Read before any write, since the choice between painted, unpainted and untouched
            // rests on the colour the control has now. A frame takes the new colour whatever it
            // had.
            const int32_t now = Get_BackColor(w);
            const bool plain = now == VB_Button_Face || now == 0xC0C0C0 || now == 0xFFFFFF;
            // A label that no one gave a colour of its own takes the
            // window's, but paints none: over a drawing, the drawing shows
            // round its text. A label given a colour later paints it.
            if (type == "Label" && plain)
                Set_BackColor_Unpainted(w, colour);
            else if (type == "Frame" || plain)
                Set_BackColor(w, colour);
        }
    }
    return true;
}

// Must run after Apply_Type_Rules, which gives every valve and pump of these types the window's
// colour; the fixed greys and yellows here overwrite it for the listed indices.
bool Apply_Exceptions(QWidget *w, int32_t colour)
{
    const QString name = w->objectName();
    if (name == "Ballast_BULK")
        return Put_Valves(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30}, Grey);
    if (name == "Bunkers")
        return Put_Element(w, "Thick_line", 0, "BorderColor", colour)
               && Put_Element(w, "Thick_line", 1, "BorderColor", colour);
    if (name == "Stbd_Boiler")
        return Put_Valves(w, {443, 437, 433}, Pale_Yellow);
    if (name == "Port_Boiler")
        return Put_Valves(w, {473, 467, 463}, Pale_Yellow);
    if (name == "Gland_Steam_Full_away" || name == "Gland_Steam")
        return Put_Element(w, "Loop_Seal_shape", -1, "FillColor", colour);
    if (name == "Mollier") {
        QObject *graph = Find_Control(w, "Graph1");
        // Only exactly 0xFFFFFF selects 15 and 0; any other colour, even 0xFFFFFE, gives 7 and 15.
        // OverlayColor is left alone if Background cannot be set.
        const bool white = colour == 0xFFFFFF;
        return Put(graph, "Background", white ? 15 : 7) && Put(graph, "OverlayColor", white ? 0 : 15);
    }
    if (name == "SSTG_NEW")
        return Put_Valves(w, {11, 12, 14, 15}, Grey);
    if (name == "SSDG_NEW_DA")
        return Put_Valves(w, {32, 33, 26, 34}, Grey)
               && Put_Element(w, "TamskPump1", 1, "Back_color", Grey);
    return true;
}

} // namespace

void Apply_Back_Colour(QWidget *window, const int32_t &colour)
{
    if (!window)
        return;
    if (Apply_Type_Rules(window, colour))
        Apply_Exceptions(window, colour);
}

// ---------------------------------------------------------------------------
// The station's look

int32_t Readable_Text_Colour(int32_t back)
{
    const QColor c = Resolve_VB_Colour(back);
    // The weights add up to 1000, so light stays within 0 to 255. Red 0x0000FF gives 76245 / 1000
    // = 76 and white text; 0xF5E8CF gives 226 and black text.
    const int light = (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
    return light < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

namespace {

// A push button that paints its own back colour.
const QPushButton *Coloured_Button(const QWidget *w)
{
    // A style may be asked to draw with no widget; the cast then yields null and the button is
    // left to Fusion.
    auto *b = qobject_cast<const QPushButton *>(w);
    return b && !b->isFlat() && Has_BackColor(b) ? b : nullptr;
}

class Station_Style : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style and hands it everything not overridden here.
    Station_Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand && Coloured_Button(widget)) {
            Paint_Flat(option, painter, Resolve_VB_Colour(Get_BackColor(widget)));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const QPushButton *button = element == CE_PushButtonLabel ? Coloured_Button(widget) : nullptr;
        const auto *o = qstyleoption_cast<const QStyleOptionButton *>(option);
        // A button with a text colour of its own goes to the base call unchanged.
        if (button && o && !Has_ForeColor(button)) {
            QStyleOptionButton readable(*o);
            const QColor text = Resolve_VB_Colour(Readable_Text_Colour(Get_BackColor(button)));
            // The change is made on a copy, as the option is const and belongs to the caller. The
            // Disabled group is not touched, so a disabled caption keeps its usual colour.
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                readable.palette.setColor(g, QPalette::ButtonText, text);
            QProxyStyle::drawControl(element, &readable, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // The colour edge to edge, and a one-pixel edge of it darkened (two
    // pixels while the button is held down), so that neighbouring buttons
    // of one colour stay apart.
    static void Paint_Flat(const QStyleOption *option, QPainter *painter, const QColor &colour)
    {
        const QRect r = option->rect;
        painter->save();
        painter->fillRect(r, colour);
        const bool down = option->state & (State_Sunken | State_On);
        // Darkening a nearly black colour would not show, so below a value of 60 the edge is mid
        // grey. Otherwise 170 divides the value by 1.7 and 250 by 2.5: 255 becomes 150, or 102
        // while down.
        const QColor edge = colour.value() < 60 ? QColor(128, 128, 128) : colour.darker(down ? 250 : 170);
        painter->setPen(Qt::NoPen);
        painter->setBrush(edge);
        const int w = down ? 2 : 1;
        // Four filled bars without a pen cover whole pixels. QRect::bottom() is the last row
        // inside, hence the + 1: with top 0, height 20 and w 2, the lower bar starts at 18 and
        // fills rows 18 and 19.
        painter->drawRect(QRect(r.left(), r.top(), r.width(), w));
        painter->drawRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w));
        painter->drawRect(QRect(r.left(), r.top(), w, r.height()));
        painter->drawRect(QRect(r.right() - w + 1, r.top(), w, r.height()));
        painter->restore();
    }
};

} // namespace

QStyle *New_Station_Style()
{
    return new Station_Style;
}

void Set_Station_Style()
{
    // QApplication takes ownership of the style and deletes the one it replaces, so a fresh object
    // is passed each time.
    QApplication::setStyle(New_Station_Style());
}
