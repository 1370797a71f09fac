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
#include <typeinfo>

namespace {

const char *const kIndex = "index";
const char *const kType = "vbType";
const char *const kBack = "BackColor";
const char *const kFore = "ForeColor";
const char *const kBackStyle = "BackStyle";

qint64 g_next_serial = 1;

// What the kit keeps of each control beside Qt's own state: its place in the
// creation order, its element number, and what the colour setters compare
// (the colours the kit gave it, whether a window chose its style). Kept here
// rather than read back as properties by name, which searches the class's
// whole list of properties at every read (thousands of reads while the
// panels load, and at every refresh a setter given what the control holds).
struct Control_Record {
    qint64 serial = 0; // 0: not placed in the creation order yet
    int index = -1;
    bool indexed = false; // index given by Register_Control
    bool has_back = false, has_fore = false;
    bool style_chosen = false; // Set_BackStyle
    int32_t back = 0, fore = 0;
    // The object the record is of: gone (null) once it is destroyed, so that
    // an object made later at the same address is not taken for it.
    QPointer<QObject> of;
};

QHash<const QObject *, Control_Record> &Records()
{
    // Never destroyed: controls may outlive the statics at exit.
    static auto *records = new QHash<const QObject *, Control_Record>;
    return *records;
}

// The record of a living object, or none.
const Control_Record *Record_If_Any(const QObject *o)
{
    const auto it = Records().constFind(o);
    return it != Records().cend() && it->of.data() == o ? &*it : nullptr;
}

Control_Record &Record_Of(QObject *o)
{
    static qint64 made = 0;
    auto it = Records().find(o);
    if (it != Records().end() && it->of.data() == o)
        return *it;
    // Now and then the records of destroyed objects go.
    if (++made % 16384 == 0)
        Records().removeIf([](const auto &r) { return r.value().of.isNull(); });
    Control_Record fresh;
    fresh.of = o;
    return *Records().insert(o, fresh);
}

// Its place in the creation order: given when it is registered, or when it
// is first listed (a colour given before leaves it its place).
qint64 Serial_Of(QObject *o)
{
    Control_Record &record = Record_Of(o);
    if (record.serial == 0)
        record.serial = g_next_serial++;
    return record.serial;
}

// A dynamic property of o by name, for names no class declares: an object
// without it answers at once, without the search of its class's properties.
QVariant Dynamic_Property(const QObject *o, const char *name)
{
    const QList<QByteArray> names = o->dynamicPropertyNames();
    for (const QByteArray &n : names) {
        if (n == name)
            return o->property(name);
    }
    return {};
}

// Whether o's class declares the property (cached by class).
bool Declares_Property(const QObject *o, const char *name)
{
    static QHash<QPair<const QMetaObject *, const char *>, bool> known;
    const QMetaObject *meta = o->metaObject();
    const auto key = qMakePair(meta, name);
    auto it = known.constFind(key);
    if (it == known.cend())
        it = known.insert(key, meta->indexOfProperty(name) >= 0);
    return *it;
}

// o as the stretch container's design record, or null. Whether a class is
// one is known once per class: the cast across the class tree is dear, and
// the layout code asks it of every control's every ancestor.
Design_Record *As_Design_Record(const QObject *o)
{
    if (!o)
        return nullptr;
    static QHash<const std::type_info *, bool> known;
    const std::type_info *type = &typeid(*o);
    auto it = known.constFind(type);
    if (it == known.cend())
        it = known.insert(type, dynamic_cast<const Design_Record *>(o) != nullptr);
    return *it ? dynamic_cast<Design_Record *>(const_cast<QObject *>(o)) : nullptr;
}

bool Is_Container(const QObject *o)
{
    if (As_Design_Record(o) || qobject_cast<const QGroupBox *>(o))
        return true;
    // A plain QWidget is a grouping surface the panel author made; look inside.
    if (o->isWidgetType() && o->metaObject() == &QWidget::staticMetaObject)
        return true;
    // Else only a control that calls itself a container (its own type name
    // stands for the one its class would give).
    const QVariant over = Dynamic_Property(o, kType);
    if (!over.isValid())
        return false;
    const QString t = over.toString();
    return t == QLatin1String("Frame") || t == QLatin1String("PictureBox")
           || t == QLatin1String("TamskStretch");
}

bool Counts_As_Control(const QObject *o)
{
    const QString name = o->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    return o->isWidgetType() || qobject_cast<const Timer *>(o)
           || Dynamic_Property(o, kType).isValid();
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
        if (auto *s = As_Design_Record(p))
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

namespace {

// The type name a class gives its objects, from the kit's and Qt's classes;
// empty for a class none of them is. The same for every object of the
// class, so it is worked out once per class.
QString Class_Type_Name(const QObject *o)
{
    if (qobject_cast<const TamskValveV1_2 *>(o))
        return QStringLiteral("TamskValveV1_2");
    if (qobject_cast<const Tamsk3WayValve *>(o))
        return QStringLiteral("Tamsk3WayValve");
    if (qobject_cast<const Pump *>(o) || qobject_cast<const DeviVuzPump *>(o))
        return QStringLiteral("Pump");
    if (qobject_cast<const Line *>(o))
        return QStringLiteral("Line");
    if (qobject_cast<const Shape *>(o))
        return QStringLiteral("Shape");
    if (qobject_cast<const Timer *>(o))
        return QStringLiteral("Timer");
    if (qobject_cast<const QLabel *>(o))
        return QStringLiteral("Label");
    if (qobject_cast<const QGroupBox *>(o))
        return QStringLiteral("Frame");
    if (qobject_cast<const QPushButton *>(o))
        return QStringLiteral("CommandButton");
    if (qobject_cast<const QCheckBox *>(o))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const QRadioButton *>(o))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QLineEdit *>(o) || qobject_cast<const QTextEdit *>(o)
        || qobject_cast<const QPlainTextEdit *>(o))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QComboBox *>(o))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QListWidget *>(o))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QScrollBar *>(o))
        return QStringLiteral("ScrollBar"); // H or V by the object's orientation
    if (qobject_cast<const QSlider *>(o))
        return QStringLiteral("Slider");
    if (qobject_cast<const QProgressBar *>(o))
        return QStringLiteral("ProgressBar");
    if (qobject_cast<const QSpinBox *>(o))
        return QStringLiteral("UpDown");
    return QString();
}

const QString &Cached_Class_Type_Name(const QObject *o)
{
    static QHash<const QMetaObject *, QString> names;
    const QMetaObject *meta = o->metaObject();
    auto it = names.constFind(meta);
    if (it == names.cend())
        it = names.insert(meta, Class_Type_Name(o));
    return *it;
}

} // namespace

QString VB_Type_Name(const QObject *o)
{
    if (!o)
        return QString();
    const QVariant over = Dynamic_Property(o, kType);
    if (over.isValid())
        return over.toString();
    // Not by class: a class without a meta-object of its own may still be
    // the stretch container.
    if (As_Design_Record(o))
        return QStringLiteral("TamskStretch");
    const QString &byClass = Cached_Class_Type_Name(o);
    if (byClass == QLatin1String("ScrollBar")) {
        return static_cast<const QScrollBar *>(o)->orientation() == Qt::Horizontal
                   ? QStringLiteral("HScrollBar")
                   : QStringLiteral("VScrollBar");
    }
    if (!byClass.isEmpty())
        return byClass;
    if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
        return QStringLiteral("Form");
    if (o->metaObject() == &QWidget::staticMetaObject)
        return QStringLiteral("PictureBox");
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
    if (!control)
        return -1;
    const Control_Record *record = Record_If_Any(control);
    if (record && record->indexed)
        return record->index;
    // Not an element given at its naming: an element numbered by a property
    // of its own, or none.
    const QVariant v = Dynamic_Property(control, kIndex);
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

// A control named now: the tables of the window it stands in (and of any
// container of it looked into on its own) take it at once, for a window's
// own load names hundreds of controls between its lookups, and a walk of the
// window after each would grow with the square of its controls. A window
// without a table yet walks itself at its first lookup. A table out of date,
// a second control of one name and element, or a control outside any window
// renews every table at its next lookup.
void Note_Named(QObject *control, const QString &name, int index)
{
    auto &tables = Control_Tables();
    bool inWindow = false;
    for (QObject *o = control; o; o = o->parent()) {
        const bool window = o->isWidgetType() && static_cast<QWidget *>(o)->isWindow();
        const auto it = o->isWidgetType() ? tables.find(static_cast<QWidget *>(o)) : tables.end();
        if (it != tables.end()) {
            QHash<int, QPointer<QObject>> &elements = it->found[name];
            const auto held = elements.constFind(index);
            if (it->generation != g_control_generation
                || (held != elements.cend() && held->data() && held->data() != control)) {
                // Out of date, or two of one name and element: the walk's
                // order decides.
                ++g_control_generation;
                return;
            }
            elements.insert(index, control);
            const auto absent = it->absent.find(name);
            if (absent != it->absent.end())
                absent->remove(index);
        }
        if (window) {
            inWindow = true;
            break;
        }
    }
    if (!inWindow)
        ++g_control_generation;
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
    // Built now unless the namings since the last walk kept it up to date.
    if (window)
        Table_Of(window);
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
    if (auto *s = As_Design_Record(control))
        return s->setByNumber(number, value);
    return false;
}

void Register_Control(QObject *control, const QString &name, int index)
{
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty(kIndex, index);
    Serial_Of(control);
    Control_Record &record = Record_Of(control);
    record.index = index;
    record.indexed = index >= 0;
    Note_Named(control, name, index);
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
    auto *self = As_Design_Record(c);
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
    // A size the control holds as its own already is not set again.
    if (f.pointSizeF() != points || !(f.resolveMask() & QFont::SizeResolved)) {
        f.setPointSizeF(points);
        c->setFont(f);
    }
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

// The colour the kit gave a control (Set_BackColor, Set_ForeColor), or none.
// A class that declares the property (Shape, the mimic pictures) holds its
// own; for every other control it is kept in the kit's record of the
// control, where the setters compare it at the cost of a look-up by address
// (it is also given to the control as a dynamic property, for whoever lists
// a control's properties).
struct Held_Colour {
    bool held = false;
    int32_t colour = 0;
};

Held_Colour Held(const QWidget *c, const char *name, bool back)
{
    if (Declares_Property(c, name)) {
        const QVariant v = c->property(name);
        return {v.isValid(), v.isValid() ? int32_t(v.toLongLong()) : 0};
    }
    const Control_Record *record = Record_If_Any(c);
    if (!record)
        return {};
    return back ? Held_Colour{record->has_back, record->back}
                : Held_Colour{record->has_fore, record->fore};
}

void Hold(QWidget *c, const char *name, bool back, int32_t colour)
{
    c->setProperty(name, qint64(colour));
    if (Declares_Property(c, name))
        return;
    Control_Record &record = Record_Of(c);
    (back ? record.has_back : record.has_fore) = true;
    (back ? record.back : record.fore) = colour;
}

// Whether a window chose the control's style (Set_BackStyle); a control
// whose style no one chose is painted by the colour rules alone.
bool Style_Chosen(const QWidget *c)
{
    const Control_Record *record = Record_If_Any(c);
    return record && record->style_chosen;
}

// The colour the control paints its back with now (while enabled: a
// disabled control may show a colour group of its own).
QColor Painted_Back(const QWidget *c, QPalette::ColorRole role)
{
    return c->palette().color(QPalette::Active, role);
}

} // namespace

Back_Style Get_BackStyle(const QWidget *c)
{
    if (!c)
        return Back_Style::Transparent;
    // A control that draws its own back (Shape, the mimic pictures) says.
    if (Declares_Property(c, kBackStyle))
        return c->property(kBackStyle).toInt() != 0 ? Back_Style::Opaque
                                                   : Back_Style::Transparent;
    return c->autoFillBackground() ? Back_Style::Opaque : Back_Style::Transparent;
}

void Set_BackStyle(QWidget *c, Back_Style style)
{
    if (!c)
        return;
    if (Declares_Property(c, kBackStyle)) {
        c->setProperty(kBackStyle, int(style)); // its setter skips an equal style
        return;
    }
    const bool opaque = style == Back_Style::Opaque;
    // Both what it paints and that the style is the window's choice: a
    // control left opaque by its colour takes the choice as a write.
    if (Style_Chosen(c) && c->autoFillBackground() == opaque)
        return;
    Note_Control_Write();
    c->setProperty(kBackStyle, int(style));
    Record_Of(c).style_chosen = true;
    if (c->autoFillBackground() != opaque) {
        c->setAutoFillBackground(opaque);
        c->update();
    }
}

int32_t Get_BackColor(const QWidget *c)
{
    const Held_Colour h = Held(c, kBack, true);
    return h.held ? h.colour : Default_Back(c);
}

void Set_BackColor(QWidget *c, int32_t colour)
{
    const Held_Colour held = Held(c, kBack, true);
    const bool sameColour = held.held && held.colour == colour;
    const QPalette::ColorRole role = Back_Role(c);
    const bool windowRole = role == QPalette::Window;
    const bool chosen = Style_Chosen(c);
    // Unpainted at this colour (Set_BackColor_Unpainted): it shows the
    // colour already, through its window.
    if (sameColour && windowRole && !chosen && !c->autoFillBackground())
        return;
    // The whole of what it draws: the colour held, the colour painted, and,
    // where no style was chosen, the fill that paints it.
    const QColor shown = Resolve_VB_Colour(colour);
    const bool fills = windowRole && !chosen;
    if (sameColour && Painted_Back(c, role) == shown && (!fills || c->autoFillBackground()))
        return;
    Note_Control_Write();
    Hold(c, kBack, true, colour);
    QPalette p = c->palette();
    p.setColor(role, shown);
    c->setPalette(p);
    if (fills)
        c->setAutoFillBackground(true);
    c->update();
}

void Set_BackColor_Unpainted(QWidget *c, int32_t colour)
{
    // A style a window chose holds: only the colour is the rule's.
    if (Style_Chosen(c)) {
        Set_BackColor(c, colour);
        return;
    }
    const Held_Colour held = Held(c, kBack, true);
    if (held.held && held.colour == colour && !c->autoFillBackground())
        return;
    Note_Control_Write();
    Hold(c, kBack, true, colour);
    if (c->autoFillBackground()) {
        c->setAutoFillBackground(false);
        c->update();
    }
}

bool Has_BackColor(const QWidget *c)
{
    return c && Held(c, kBack, true).held;
}

bool Has_ForeColor(const QWidget *c)
{
    return c && Held(c, kFore, false).held;
}

int32_t Get_ForeColor(const QWidget *c)
{
    const Held_Colour h = Held(c, kFore, false);
    return h.held ? h.colour : int32_t(0x80000012);
}

void Set_ForeColor(QWidget *c, int32_t colour)
{
    const Held_Colour held = Held(c, kFore, false);
    const QColor shown = Resolve_VB_Colour(colour);
    const QPalette::ColorRole role = Fore_Role(c);
    if (held.held && held.colour == colour && c->palette().color(QPalette::Active, role) == shown)
        return;
    Note_Control_Write();
    Hold(c, kFore, false, colour);
    QPalette p = c->palette();
    p.setColor(role, shown);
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
