#pragma once
// The control model every window of the system is built on.
//
// A window's controls are QObjects below the window that carry an objectName.
// Control arrays (VB's `valve(12)`) are objects sharing one objectName ("valve")
// with a dynamic property "index" holding the element. Every control answers to
// a VB type name ("Label", "Line", "Pump", "TamskValveV1_2" ...), and a window
// enumerates its controls in one stable order: the order in which they were
// created (or first seen), which the layout code relies on.
//
// Geometry is given in twips (1440 per inch), relative to the control's
// container, as the windows were designed. Use Make_Control to create a control
// and Set_Twips / Place_Twips to place it; both keep a stretch container's
// design record current.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>

class QTimer;

// ---- writes ------------------------------------------------------------------

// Every setter of the kit's controls that is given a new value counts one
// write; a setter given the value it already holds does nothing (no write,
// no repaint) and counts none, so a refresh of an unchanged plant leaves the
// count where it was.
void Note_Control_Write();
quint64 Control_Write_Count();

// ---- type names and enumeration -------------------------------------------

// VB type name of a control. A dynamic property "vbType" (string) overrides
// the name derived from the class.
QString VB_Type_Name(const QObject *control);

// All controls of a window (not the window itself), in creation order. Only
// containers are searched below (the window, TamskStretch, Frame and plain
// QWidgets), so the inner parts of composite Qt widgets never count.
QList<QObject *> Form_Controls(QWidget *window);

// Whether the control has a font the layout code sets (lines, shapes, timers
// and the symbol controls have none).
bool Has_Font(const QObject *control);

// The control's element number in its array, or -1 when it is no array element.
int Control_Index(const QObject *control);

// Finds a control by name (and element, for arrays) anywhere below the window.
// A window's controls are resolved once into a table by name and element
// (Index_Controls, run by the panel load; any lookup builds it too) and found
// there afterwards; naming a control anywhere renews the tables.
QObject *Find_Control(QWidget *window, const QString &name, int index = -1);
void Index_Controls(QWidget *window);
// Every element of a control array, in element order, from the same table.
QList<QObject *> Find_Control_Array(QWidget *window, const QString &name);

template <class T>
T *Control(QWidget *window, const QString &name, int index = -1)
{
    return qobject_cast<T *>(Find_Control(window, name, index));
}

// Names a new object as a control (array element when index >= 0) and gives it
// its place in the creation order.
void Register_Control(QObject *control, const QString &name, int index = -1);

// Creates a control of class T under parent: Make_Control<QLabel>(stretch, "Label4").
template <class T>
T *Make_Control(QWidget *parent, const QString &name, int index = -1)
{
    auto *c = new T(parent);
    Register_Control(c, name, index);
    return c;
}

// Sets a symbol control's property by its number in the control's interface
// (the numbers are listed in each symbol's header); false when the control
// has no property of that number.
bool Set_Property_By_Number(QObject *control, int number, const QVariant &value);

// ---- geometry in twips ------------------------------------------------------

struct TwipsRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

double Twips_Per_Pixel_X();
double Twips_Per_Pixel_Y();
int Pixels_X(double twips);
int Pixels_Y(double twips);

// A control's rectangle in twips within its container; for a window its outer
// (frame) rectangle on the screen.
// A container that rescales the controls below it keeps their design
// rectangles and fonts: Set_Twips, Set_Font_Size and Line::setEnds note each
// one in the nearest such container above the control. The stretch
// container, TamskStretch, is the one kind.
class Design_Record
{
public:
    virtual ~Design_Record() = default;
    virtual void setDesignSize(double widthTwips, double heightTwips) = 0;
    virtual bool hasDesignSize() const = 0;
    virtual void Note_Placed(QWidget *control, const TwipsRect &now) = 0;
    virtual void Note_Font(QWidget *control, double pointsNow) = 0;
    // Places every control below from its record at the present size.
    virtual void Stretch_Controls() = 0;
    // Sets a property by its number in the control's interface.
    virtual bool setByNumber(int number, const QVariant &value) = 0;
};

TwipsRect Get_Twips(const QWidget *control);
// Moves and sizes a control; a window is sized by its outer size.
void Set_Twips(QWidget *control, const TwipsRect &r);
void Place_Twips(QWidget *control, double left, double top, double width, double height);
// Pump symbols are square: height = width (also while hidden, when Qt holds
// the resize event back until the control is shown).
void Keep_Square(QWidget *control);
// A window's inner (client) size in twips.
double Inner_Width_Twips(const QWidget *window);
double Inner_Height_Twips(const QWidget *window);
// Font size in points; keeps a stretch container's design record current.
void Set_Font_Size(QWidget *control, double points);

// ---- colours (&HBBGGRR Long values, as the system stores them) -------------

constexpr int32_t VB_Button_Face = int32_t(0x8000000F);

// The colour a Long stands for; system colours (&H800000nn) take the palette's
// (To_QColor of framework/VBColour.h).
QColor Resolve_VB_Colour(int32_t colour);

// VB's BackStyle: an opaque control paints its BackColor behind what it
// shows; a transparent one paints none, so that what stands behind it (the
// window, a drawing, a frame's face) shows round its text. This is the one
// way a window makes a control opaque or transparent. A style once set holds
// until it is set again: Set_BackColor then changes the colour the control
// holds and leaves its style alone, as in VB.
enum class Back_Style { Transparent = 0, Opaque = 1 };
Back_Style Get_BackStyle(const QWidget *control);
void Set_BackStyle(QWidget *control, Back_Style style);

// BackColor of a standard control (label, frame, button, text box, picture);
// a control never given one reads as its VB default (button face for labels,
// frames and buttons, white for text boxes). A label, frame or picture whose
// style was never set paints the colour it is given (it turns opaque).
int32_t Get_BackColor(const QWidget *control);
void Set_BackColor(QWidget *control, int32_t colour);
int32_t Get_ForeColor(const QWidget *control);
void Set_ForeColor(QWidget *control, int32_t colour);
// The window's colour rule for a label no one gave a colour of its own: it
// takes colour as its BackColor (Get_BackColor reads it) but, unless its
// style was set, paints none, so that what stands behind it shows round its
// text; a later Set_BackColor of another colour paints it.
void Set_BackColor_Unpainted(QWidget *control, int32_t colour);
// Whether the control was given a colour of its own (Set_BackColor,
// Set_ForeColor), rather than reading as its default.
bool Has_BackColor(const QWidget *control);
bool Has_ForeColor(const QWidget *control);

// ---- small controls Qt has no equal for --------------------------------------

// VB's Line: two end points in twips in its container's coordinates.
class Line : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double X1 READ X1 WRITE setX1)
    Q_PROPERTY(double Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(double X2 READ X2 WRITE setX2)
    Q_PROPERTY(double Y2 READ Y2 WRITE setY2)
    Q_PROPERTY(int32_t BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
public:
    explicit Line(QWidget *parent = nullptr);
    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setEnds(double x1, double y1, double x2, double y2);
    int32_t BorderColor() const { return m_colour; }
    void setBorderColor(int32_t c);
    int BorderWidth() const { return m_width; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void placeOnEnds();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    bool m_placed = false; // setEnds has placed it once
    int32_t m_colour = 0;
    int m_width = 1;
};

// VB's Shape: rectangle, square, oval, circle or rounded forms with a border
// and an optional fill.
class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ShapeKind READ ShapeKind WRITE setShapeKind)
    Q_PROPERTY(int32_t FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(int32_t BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int32_t BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
public:
    enum Kind { Rectangle = 0, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    // VB's border styles: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot,
    // 5 dash-dot-dot, 6 solid inside.
    enum { BorderNone = 0, BorderSolid, BorderDash, BorderDot, BorderDashDot, BorderDashDotDot,
           BorderInside };
    // VB's fill styles: 0 solid, 1 transparent, then hatching in FillColor
    // over the back: 2 horizontal, 3 vertical, 4 upward diagonal, 5 downward
    // diagonal, 6 cross, 7 diagonal cross.
    enum { FillSolid = 0, FillTransparent = 1, FillHorizontal, FillVertical, FillUpwardDiagonal,
           FillDownwardDiagonal, FillCross, FillDiagonalCross };
    enum { BackTransparent = 0, BackOpaque = 1 };
    explicit Shape(QWidget *parent = nullptr);
    int ShapeKind() const { return m_kind; }
    void setShapeKind(int k);
    int32_t FillColor() const { return m_fill; }
    void setFillColor(int32_t c);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int s);
    int32_t BorderColor() const { return m_border; }
    void setBorderColor(int32_t c);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s);
    int32_t BackColor() const { return m_back; }
    void setBackColor(int32_t c);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_kind = Rectangle;
    int32_t m_fill = 0;
    int m_fillStyle = FillTransparent;
    int32_t m_border = 0;
    int m_borderWidth = 1;
    int m_borderStyle = BorderSolid;
    int32_t m_back = 0xFFFFFF;
    int m_backStyle = BackTransparent;
};

// VB's Timer: fires fired() every Interval ms while Enabled and Interval > 0.
class Timer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
public:
    explicit Timer(QObject *parent = nullptr);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool isRunning() const;

signals:
    void fired();

private:
    void apply();
    QTimer *m_timer;
    bool m_enabled = true;
    int m_interval = 0;
};
