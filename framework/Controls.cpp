#include "Controls.h"

#include "Window_Frame.h"

#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "DeviVuzPump.h"
#include "Pump.h"
#include "VB.h"
#include "VBColour.h"
#include "VBScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QHash>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

const char *const kIndex = "index";
const char *const kSerial = "vbSerial";
const char *const kType = "vbType";
const char *const kBack = "BackColor";
const char *const kFore = "ForeColor";

qint64 g_next_serial = 1;

qint64 Serial_Of(QObject *o)
{
    QVariant v = o->property(kSerial);
    if (v.isValid())
        return v.toLongLong();
    o->setProperty(kSerial, g_next_serial);
    return g_next_serial++;
}

bool Is_Container(const QObject *o)
{
    if (dynamic_cast<const Design_Record *>(o) || qobject_cast<const QGroupBox *>(o))
        return true;
    const QString t = VB_Type_Name(o);
    if (t == "Frame" || t == "PictureBox" || t == "TamskStretch")
        return true;
    // A plain QWidget is a grouping surface the panel author made; look inside.
    return o->isWidgetType() && o->metaObject() == &QWidget::staticMetaObject;
}

bool Counts_As_Control(const QObject *o)
{
    if (o->objectName().isEmpty() || o->objectName().startsWith("qt_"))
        return false;
    return o->isWidgetType() || qobject_cast<const Timer *>(o) || o->property(kType).isValid();
}

void Collect(QObject *parent, QList<QObject *> &out)
{
    for (QObject *c : parent->children()) {
        if (c->isWidgetType() && static_cast<QWidget *>(c)->isWindow())
            continue; // a window of its own (dialog, pop-up) is not a control
        if (Counts_As_Control(c))
            out.append(c);
        if (Is_Container(c))
            Collect(c, out);
    }
}

Design_Record *Owning_Stretch(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *s = dynamic_cast<Design_Record *>(p))
            return s;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

double Dpi_X() { return Logical_Dpi(); }

double Dpi_Y()
{
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

// ---- writes ------------------------------------------------------------------

namespace {
quint64 g_control_writes = 0;
}

void Note_Control_Write() { ++g_control_writes; }
quint64 Control_Write_Count() { return g_control_writes; }

// ---- type names and enumeration -------------------------------------------

QString VB_Type_Name(const QObject *o)
{
    if (!o)
        return QString();
    const QVariant over = o->property(kType);
    if (over.isValid())
        return over.toString();
    if (dynamic_cast<const Design_Record *>(o))
        return "TamskStretch";
    if (qobject_cast<const TamskValveV1_2 *>(o))
        return "TamskValveV1_2";
    if (qobject_cast<const Tamsk3WayValve *>(o))
        return "Tamsk3WayValve";
    if (qobject_cast<const Pump *>(o) || qobject_cast<const DeviVuzPump *>(o))
        return "Pump";
    if (qobject_cast<const Line *>(o))
        return "Line";
    if (qobject_cast<const Shape *>(o))
        return "Shape";
    if (qobject_cast<const Timer *>(o))
        return "Timer";
    if (qobject_cast<const QLabel *>(o))
        return "Label";
    if (qobject_cast<const QGroupBox *>(o))
        return "Frame";
    if (qobject_cast<const QPushButton *>(o))
        return "CommandButton";
    if (qobject_cast<const QCheckBox *>(o))
        return "CheckBox";
    if (qobject_cast<const QRadioButton *>(o))
        return "OptionButton";
    if (qobject_cast<const QLineEdit *>(o) || qobject_cast<const QTextEdit *>(o)
        || qobject_cast<const QPlainTextEdit *>(o))
        return "TextBox";
    if (qobject_cast<const QComboBox *>(o))
        return "ComboBox";
    if (qobject_cast<const QListWidget *>(o))
        return "ListBox";
    if (auto *sb = qobject_cast<const QScrollBar *>(o))
        return sb->orientation() == Qt::Horizontal ? "HScrollBar" : "VScrollBar";
    if (qobject_cast<const QSlider *>(o))
        return "Slider";
    if (qobject_cast<const QProgressBar *>(o))
        return "ProgressBar";
    if (qobject_cast<const QSpinBox *>(o))
        return "UpDown";
    if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
        return "Form";
    if (o->metaObject() == &QWidget::staticMetaObject)
        return "PictureBox";
    QString cls = o->metaObject()->className();
    if (cls.size() > 1 && cls.startsWith('Q') && cls.at(1).isUpper())
        cls.remove(0, 1);
    return cls;
}

QList<QObject *> Form_Controls(QWidget *window)
{
    QList<QObject *> out;
    if (!window)
        return out;
    Collect(window, out);
    // Serials are handed out in walk order to controls seen for the first time,
    // so the order holds even after a raise() has moved a child in Qt's list.
    QList<QPair<qint64, QObject *>> keyed;
    keyed.reserve(out.size());
    for (QObject *o : out)
        keyed.append({Serial_Of(o), o});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    out.clear();
    for (const auto &k : keyed)
        out.append(k.second);
    return out;
}

bool Has_Font(const QObject *control)
{
    if (!control || !control->isWidgetType())
        return false;
    static const QStringList none = {"Line", "Shape", "Timer", "SysInfo", "Pump", "TamskValveV1_2",
                                     "Tamsk3WayValve", "TamskStretch", "Image"};
    return !none.contains(VB_Type_Name(control));
}

int Control_Index(const QObject *control)
{
    const QVariant v = control ? control->property(kIndex) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

namespace {

// Bumped whenever a control is named: every window's table is then rebuilt
// at its next lookup.
quint64 g_control_generation = 1;

// A window's controls by name and element, resolved in one walk of the
// window's objects (the first in Qt's search order wins, as findChildren
// gives them). Names looked up and not found are kept too, so a refresh that
// asks for an absent control does not walk the window each time.
struct Control_Table {
    quint64 generation = 0;
    QHash<QString, QHash<int, QPointer<QObject>>> found;
    QHash<QString, QSet<int>> absent;
};

QHash<const QWidget *, Control_Table> &Control_Tables()
{
    static QHash<const QWidget *, Control_Table> tables;
    return tables;
}

void Build_Control_Table(QWidget *window, Control_Table &table)
{
    table.found.clear();
    // What was not there stays not there until a control is named again.
    if (table.generation != g_control_generation)
        table.absent.clear();
    const QList<QObject *> all = window->findChildren<QObject *>();
    for (QObject *o : all) {
        const QString name = o->objectName();
        if (name.isEmpty())
            continue;
        QHash<int, QPointer<QObject>> &elements = table.found[name];
        const int index = Control_Index(o);
        if (!elements.contains(index))
            elements.insert(index, o);
    }
    table.generation = g_control_generation;
}

Control_Table &Table_Of(QWidget *window)
{
    auto &tables = Control_Tables();
    auto it = tables.find(window);
    if (it == tables.end()) {
        it = tables.insert(window, Control_Table());
        QObject::connect(window, &QObject::destroyed, [window] { Control_Tables().remove(window); });
    }
    if (it->generation != g_control_generation)
        Build_Control_Table(window, *it);
    return *it;
}

} // namespace

void Index_Controls(QWidget *window)
{
    if (window)
        Build_Control_Table(window, Table_Of(window));
}

QList<QObject *> Find_Control_Array(QWidget *window, const QString &name)
{
    QList<QObject *> out;
    if (!window)
        return out;
    for (int pass = 0; pass < 2; ++pass) {
        Control_Table &table = Table_Of(window);
        out.clear();
        bool stale = false;
        const auto named = table.found.constFind(name);
        if (named != table.found.cend()) {
            for (auto it = named->cbegin(); it != named->cend() && !stale; ++it) {
                QObject *o = it->data();
                stale = !o || o->objectName() != name;
                if (!stale && it.key() >= 0)
                    out << o;
            }
        }
        if (!stale)
            break;
        Build_Control_Table(window, table);
    }
    std::sort(out.begin(), out.end(), [](const QObject *a, const QObject *b) {
        return Control_Index(a) < Control_Index(b);
    });
    return out;
}

QObject *Find_Control(QWidget *window, const QString &name, int index)
{
    if (!window)
        return nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        Control_Table &table = Table_Of(window);
        const auto named = table.found.constFind(name);
        if (named != table.found.cend()) {
            const auto hit = named->constFind(index);
            if (hit != named->cend()) {
                QObject *o = hit->data();
                // Still there under its name: the answer. Deleted or renamed
                // since: the table is out of date.
                if (o && o->objectName() == name)
                    return o;
                Build_Control_Table(window, table);
                continue;
            }
        }
        if (table.absent.value(name).contains(index))
            return nullptr;
        if (pass == 0) {
            // Not in the table: made since without a name through
            // Register_Control, or not there at all; one fresh walk decides.
            Build_Control_Table(window, table);
            continue;
        }
        table.absent[name].insert(index);
    }
    return nullptr;
}

bool Set_Property_By_Number(QObject *control, int number, const QVariant &value)
{
    if (auto *v = qobject_cast<TamskValveV1_2 *>(control))
        return v->setByNumber(number, value);
    if (auto *t = qobject_cast<Tamsk3WayValve *>(control))
        return t->setByNumber(number, value);
    if (auto *p = qobject_cast<DeviVuzPump *>(control))
        return p->setByNumber(number, value);
    if (auto *s = dynamic_cast<Design_Record *>(control))
        return s->setByNumber(number, value);
    return false;
}

void Register_Control(QObject *control, const QString &name, int index)
{
    ++g_control_generation;
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty(kIndex, index);
    Serial_Of(control);
}

// ---- geometry in twips ------------------------------------------------------

double Twips_Per_Pixel_X() { return Twips_Per_Pixel(Dpi_X()); }
double Twips_Per_Pixel_Y() { return Twips_Per_Pixel(Dpi_Y()); }
int Pixels_X(double twips) { return Twips_To_Pixels(twips, Dpi_X()); }
int Pixels_Y(double twips) { return Twips_To_Pixels(twips, Dpi_Y()); }

TwipsRect Get_Twips(const QWidget *c)
{
    if (auto *line = qobject_cast<const Line *>(c))
        return {line->X1(), line->Y1(), line->X2() - line->X1(), line->Y2() - line->Y1()};
    const QRect g = c->isWindow() ? Outer_Geometry(c) : c->geometry();
    const double tx = Twips_Per_Pixel_X(), ty = Twips_Per_Pixel_Y();
    return {g.x() * tx, g.y() * ty, g.width() * tx, g.height() * ty};
}

void Set_Twips(QWidget *c, const TwipsRect &r)
{
    if (auto *line = qobject_cast<Line *>(c)) {
        line->setEnds(r.Left, r.Top, r.Left + r.Width, r.Top + r.Height);
        return;
    }
    const int w = std::max(0, Pixels_X(r.Width));
    const int h = std::max(0, Pixels_Y(r.Height));
    if (c->isWindow()) {
        // A window by its frame, as the system places windows.
        Resize_Outer(c, QSize(w, h));
        Move_Outer(c, QPoint(Pixels_X(r.Left), Pixels_Y(r.Top)));
        Keep_Square(c);
        return;
    }
    auto *self = dynamic_cast<Design_Record *>(c);
    if (self && !self->hasDesignSize())
        self->setDesignSize(r.Width, r.Height);
    c->setGeometry(Pixels_X(r.Left), Pixels_Y(r.Top), w, h);
    Keep_Square(c);
    if (auto *s = Owning_Stretch(c))
        s->Note_Placed(c, r);
    // A hidden widget hears of its new size only when shown; the controls
    // within must be in place now, for whoever reads them meanwhile.
    if (self && !c->isVisible())
        self->Stretch_Controls();
}

void Keep_Square(QWidget *c)
{
    if ((qobject_cast<Pump *>(c) || qobject_cast<DeviVuzPump *>(c)) && c->height() != c->width())
        c->resize(c->width(), c->width());
}

void Place_Twips(QWidget *c, double left, double top, double width, double height)
{
    Set_Twips(c, {left, top, width, height});
}

double Inner_Width_Twips(const QWidget *w) { return w->width() * Twips_Per_Pixel_X(); }
double Inner_Height_Twips(const QWidget *w) { return w->height() * Twips_Per_Pixel_Y(); }

void Set_Font_Size(QWidget *c, double points)
{
    if (points <= 0)
        return;
    QFont f = c->font();
    f.setPointSizeF(points);
    c->setFont(f);
    if (auto *s = Owning_Stretch(c))
        s->Note_Font(c, points);
}

// ---- colours ----------------------------------------------------------------

QColor Resolve_VB_Colour(int32_t colour) { return To_QColor(colour); }

namespace {

int32_t Default_Back(const QWidget *c)
{
    if (qobject_cast<const QLineEdit *>(c) || qobject_cast<const QTextEdit *>(c)
        || qobject_cast<const QPlainTextEdit *>(c) || qobject_cast<const QListWidget *>(c))
        return 0xFFFFFF;
    return VB_Button_Face;
}

QPalette::ColorRole Back_Role(const QWidget *c)
{
    if (qobject_cast<const QAbstractButton *>(c))
        return QPalette::Button;
    if (qobject_cast<const QLineEdit *>(c) || qobject_cast<const QTextEdit *>(c)
        || qobject_cast<const QPlainTextEdit *>(c) || qobject_cast<const QListWidget *>(c))
        return QPalette::Base;
    return QPalette::Window;
}

QPalette::ColorRole Fore_Role(const QWidget *c)
{
    if (qobject_cast<const QAbstractButton *>(c))
        return QPalette::ButtonText;
    if (Back_Role(c) == QPalette::Base)
        return QPalette::Text;
    return QPalette::WindowText;
}

} // namespace

int32_t Get_BackColor(const QWidget *c)
{
    const QVariant v = c->property(kBack);
    return v.isValid() ? int32_t(v.toLongLong()) : Default_Back(c);
}

void Set_BackColor(QWidget *c, int32_t colour)
{
    const QVariant held = c->property(kBack);
    if (held.isValid() && int32_t(held.toLongLong()) == colour)
        return;
    Note_Control_Write();
    c->setProperty(kBack, qint64(colour));
    QPalette p = c->palette();
    p.setColor(Back_Role(c), Resolve_VB_Colour(colour));
    c->setPalette(p);
    if (Back_Role(c) == QPalette::Window)
        c->setAutoFillBackground(true);
    c->update();
}

int32_t Get_ForeColor(const QWidget *c)
{
    const QVariant v = c->property(kFore);
    return v.isValid() ? int32_t(v.toLongLong()) : int32_t(0x80000012);
}

void Set_ForeColor(QWidget *c, int32_t colour)
{
    const QVariant held = c->property(kFore);
    if (held.isValid() && int32_t(held.toLongLong()) == colour)
        return;
    Note_Control_Write();
    c->setProperty(kFore, qint64(colour));
    QPalette p = c->palette();
    p.setColor(Fore_Role(c), Resolve_VB_Colour(colour));
    c->setPalette(p);
    c->update();
}

// ---- Line ---------------------------------------------------------------------

Line::Line(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Line::setX1(double v) { setEnds(v, m_y1, m_x2, m_y2); }
void Line::setY1(double v) { setEnds(m_x1, v, m_x2, m_y2); }
void Line::setX2(double v) { setEnds(m_x1, m_y1, v, m_y2); }
void Line::setY2(double v) { setEnds(m_x1, m_y1, m_x2, v); }

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    if (m_placed && x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2)
        return;
    m_placed = true;
    Note_Control_Write();
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    placeOnEnds();
    if (auto *s = Owning_Stretch(this))
        s->Note_Placed(this, {x1, y1, x2 - x1, y2 - y1});
}

void Line::setBorderColor(int32_t c)
{
    const auto value = decltype(m_colour)(c);
    if (value == m_colour)
        return;
    m_colour = value;
    Note_Control_Write();
    update();
}

void Line::setBorderWidth(int pixels)
{
    if (std::max(1, pixels) == m_width)
        return;
    Note_Control_Write();
    m_width = std::max(1, pixels);
    placeOnEnds();
}

void Line::placeOnEnds()
{
    const int pad = m_width / 2 + 1;
    const int x1 = Pixels_X(m_x1), x2 = Pixels_X(m_x2);
    const int y1 = Pixels_Y(m_y1), y2 = Pixels_Y(m_y2);
    setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                std::abs(y2 - y1) + 2 * pad + 1);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Resolve_VB_Colour(m_colour), m_width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const QPointF off = -QPointF(geometry().topLeft());
    // Pixel centres, so a one-pixel line lands on one pixel row.
    const QPointF a(Pixels_X(m_x1) + 0.5, Pixels_Y(m_y1) + 0.5);
    const QPointF b(Pixels_X(m_x2) + 0.5, Pixels_Y(m_y2) + 0.5);
    p.drawLine(a + off, b + off);
}

// ---- Shape --------------------------------------------------------------------

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShapeKind(int k)
{
    const auto value = decltype(m_kind)(k);
    if (value == m_kind)
        return;
    m_kind = value;
    Note_Control_Write();
    update();
}
void Shape::setFillColor(int32_t c)
{
    const auto value = decltype(m_fill)(c);
    if (value == m_fill)
        return;
    m_fill = value;
    Note_Control_Write();
    update();
}
void Shape::setFillStyle(int s)
{
    const auto value = decltype(m_fillStyle)(s);
    if (value == m_fillStyle)
        return;
    m_fillStyle = value;
    Note_Control_Write();
    update();
}
void Shape::setBorderColor(int32_t c)
{
    const auto value = decltype(m_border)(c);
    if (value == m_border)
        return;
    m_border = value;
    Note_Control_Write();
    update();
}
void Shape::setBorderWidth(int pixels)
{
    const auto value = decltype(m_borderWidth)(std::max(0, pixels));
    if (value == m_borderWidth)
        return;
    m_borderWidth = value;
    Note_Control_Write();
    update();
}
void Shape::setBorderStyle(int s)
{
    const auto value = decltype(m_borderStyle)(s);
    if (value == m_borderStyle)
        return;
    m_borderStyle = value;
    Note_Control_Write();
    update();
}
void Shape::setBackColor(int32_t c)
{
    const auto value = decltype(m_back)(c);
    if (value == m_back)
        return;
    m_back = value;
    Note_Control_Write();
    update();
}
void Shape::setBackStyle(int s)
{
    const auto value = decltype(m_backStyle)(s);
    if (value == m_backStyle)
        return;
    m_backStyle = value;
    Note_Control_Write();
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double half = m_borderWidth / 2.0;
    QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    static const Qt::PenStyle styles[] = {Qt::NoPen,      Qt::SolidLine,      Qt::DashLine,
                                          Qt::DotLine,    Qt::DashDotLine,    Qt::DashDotDotLine,
                                          Qt::SolidLine};
    const Qt::PenStyle style = styles[std::clamp(m_borderStyle, 0, 6)];
    QPen pen = m_borderWidth > 0 && style != Qt::NoPen
                   ? QPen(Resolve_VB_Colour(m_border), m_borderWidth, style)
                   : QPen(Qt::NoPen);
    auto draw = [&](const QBrush &brush) {
        p.setBrush(brush);
        if (m_kind == Oval || m_kind == Circle)
            p.drawEllipse(r);
        else if (m_kind == RoundedRectangle || m_kind == RoundedSquare)
            p.drawRoundedRect(r, r.width() * 0.1, r.height() * 0.1);
        else
            p.drawRect(r);
    };
    p.setPen(Qt::NoPen);
    if (m_backStyle == BackOpaque)
        draw(Resolve_VB_Colour(m_back));
    p.setPen(pen);
    static const Qt::BrushStyle fills[] = {Qt::SolidPattern,  Qt::NoBrush,      Qt::HorPattern,
                                           Qt::VerPattern,    Qt::BDiagPattern,  Qt::FDiagPattern,
                                           Qt::CrossPattern,  Qt::DiagCrossPattern};
    const Qt::BrushStyle fill = m_fillStyle >= 0 && m_fillStyle <= FillDiagonalCross
                                    ? fills[m_fillStyle]
                                    : Qt::NoBrush;
    draw(QBrush(Resolve_VB_Colour(m_fill), fill));
}

// ---- Timer --------------------------------------------------------------------

Timer::Timer(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &Timer::fired);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    apply();
}

void Timer::setInterval(int ms)
{
    m_interval = std::max(0, ms);
    apply();
}

bool Timer::isRunning() const { return m_timer->isActive(); }

void Timer::apply()
{
    // As in VB, a new Interval or a fresh Enabled restarts the count.
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}
