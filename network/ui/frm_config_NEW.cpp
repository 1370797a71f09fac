/*
 * Draws a grid of sixteen stations by sixteen groups and lets clicks change the shared array
 * PC_Group_number. The constructor builds the controls at their design places; Load then colours
 * them, sets circles and cells on the same corner and starts Timer1. Clicks and the three group
 * buttons write the array without redrawing anything. Timer1_Timer reads the array back every 500
 * ms and redraws the columns through Move_PC_Picture, so the grid also follows changes made
 * elsewhere in the program.
 */
#include "frm_config_NEW.h"

#include "Controls.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "StationNetwork.h"
#include "TamskStretch.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWindow>

namespace {

// Design geometry (twips).
constexpr double Form_Width = 11460;
constexpr double Frame_Left = 240;
constexpr double Frame_Top = 900;
constexpr double Grid_Left = 1200;  // first column, within the frame
constexpr double Grid_Top = 780;    // row of group 15, within the frame
// Sixteen columns and a margin: 1200 + 16 * 600 + 180 = 10980 twips. With Frame_Left this reaches
// 11220 and leaves 240 of the form's 11460 free at the right, so a wider Column_Pitch needs a
// wider Form_Width too.
constexpr double Frame_Width = Grid_Left + 16 * frm_config_NEW::Column_Pitch + 180;
constexpr double Below_Frame = 240;

// Group 0 is the lowest row, so its bottom edge sets the height: 9120 + 495 + 180 = 9795.
double Frame_Height()
{
    return frm_config_NEW::Row_Top(0) + frm_config_NEW::Cell_Height + 180;
}
// The key and the buttons start at 900 + 9795 + 240 = 10935, and the form ends 1560 below that, at
// 12495. Both values follow the row geometry by themselves when Row_Pitch or Group_0_Gap changes.
double Lower_Top() { return Frame_Top + Frame_Height() + Below_Frame; }
double Form_Height() { return Lower_Top() + 1560; }

// Labels of the grid pass their station or group number as index; the single labels of the key
// pass -1.
QLabel *Make_Label(QWidget *parent, const QString &name, int index, const QString &text,
                   double left, double top, double width, double height, double points = 8)
{
    auto *label = Make_Control<QLabel>(parent, name, index);
    label->setText(text);
    Place_Twips(label, left, top, width, height);
    Set_Font_Size(label, points);
    return label;
}

QPushButton *Make_Button(QWidget *parent, const char *name, const char *caption, double left,
                         double top)
{
    auto *button = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    Place_Twips(button, left, top, 2100, 495);
    return button;
}

// A monitor on its stand; the screen drawn by the caller.
void Draw_Monitor(QPainter &p, const QRectF &r, const QColor &screen)
{
    // The body is placed by fractions of r, so the icon follows the size of its cell. Its middle
    // lies at 0.08 + 0.58 / 2 = 0.37 of the height, which is where Alone_Station_Icon centres its
    // cross; move one and the other must follow.
    const QRectF body(r.left() + r.width() * 0.14, r.top() + r.height() * 0.08,
                      r.width() * 0.72, r.height() * 0.58);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(screen);
    p.drawRect(body.adjusted(2.5, 2.5, -2.5, -2.5));
    const double mid = r.center().x();
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(mid - 1.5, body.bottom(), 3, r.height() * 0.10));
    p.drawRect(QRectF(mid - r.width() * 0.18, body.bottom() + r.height() * 0.10,
                      r.width() * 0.36, 2.5));
}

// A new pixmap has undefined contents until it is filled. Transparent pixels let the window's
// colour show around the drawing.
QPixmap Blank(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

// ---------------------------------------------------------------------------

QPixmap Networked_Station_Icon(const QSize &size)
{
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    Draw_Monitor(p, r, QColor(40, 200, 90));
    // The link: a cable from the stand to a small network socket.
    const double y = r.height() * 0.86;
    p.setPen(QPen(QColor(20, 90, 170), 2));
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    p.setBrush(QColor(20, 90, 170));
    p.drawEllipse(QPointF(r.left() + 3, y), 2.5, 2.5);
    p.drawEllipse(QPointF(r.right() - 3, y), 2.5, 2.5);
    return pm;
}

QPixmap Alone_Station_Icon(const QSize &size)
{
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    Draw_Monitor(p, r, QColor(150, 160, 170));
    // No link: a red cross over the screen.
    const QPointF c(r.center().x(), r.top() + r.height() * 0.37);
    const double d = r.height() * 0.2;
    p.setPen(QPen(QColor(220, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    return pm;
}

namespace {

// The window's logo: a gas carrier with its four cargo domes, and the
// words of the station's purpose.
QPixmap Logo(const QSize &size)
{
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double ship = h * 1.9;
    QPainterPath hull;
    hull.moveTo(2, h * 0.55);
    hull.lineTo(ship, h * 0.55);
    hull.lineTo(ship - h * 0.25, h * 0.85);
    hull.lineTo(h * 0.18, h * 0.85);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 84, 116));
    p.drawPath(hull);
    p.setBrush(QColor(230, 236, 240));
    p.drawRect(QRectF(4, h * 0.25, h * 0.22, h * 0.30)); // bridge aft
    p.setBrush(QColor(240, 240, 240));
    p.setPen(QPen(QColor(24, 84, 116), 1));
    // Four domes share 1.9 h - 0.4 h = 1.5 h of the hull, 0.375 h to a dome. Qt counts angles in
    // sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse, whose middle at
    // 0.28 h + 0.54 h / 2 = 0.55 h is the deck line of the hull.
    const double dome = (ship - h * 0.4) / 4;
    for (int i = 0; i < 4; ++i)
        p.drawChord(QRectF(h * 0.33 + i * dome, h * 0.28, dome * 0.9, h * 0.54), 0, 180 * 16);
    p.setPen(QColor(24, 84, 116));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(h * 0.36));
    p.setFont(font);
    p.drawText(QRectF(ship + 6, 0, w - ship - 6, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Station Groups"));
    return pm;
}

} // namespace

// ---------------------------------------------------------------------------

PC_Picture_Box::PC_Picture_Box(QWidget *parent)
    : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("PictureBox"));
}

// Copies of one pixmap share a cache key, and a null pixmap has key 0, so setting the same picture
// or a second empty one causes no repaint. Timer1_Timer relies on this: it sets the pictures of
// the whole grid twice a second.
void PC_Picture_Box::setPicture(const QPixmap &picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    update();
}

// With no picture nothing is painted, so the circle below the cell stays visible. Otherwise the
// picture is fitted into the control without distortion and centred in the space left over.
void PC_Picture_Box::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize s = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s),
                 m_picture);
}

// Acts on release, and only inside the control, so dragging off the cell before letting go cancels
// the click. The signal carries the control's index, which in the grid is the group number.
void PC_Picture_Box::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
}

// ---------------------------------------------------------------------------

double frm_config_NEW::Row_Top(int16_t g)
{
    // Group 15 is the top row at 780 and the rows go down by 540, so group 1 stands at 780 + 14 *
    // 540 = 8340. Group 0 leaves that pitch and stands 780 below group 1, at 9120.
    const double group1 = Grid_Top + 14 * Row_Pitch;
    return g == 0 ? group1 + Group_0_Gap : Grid_Top + (15 - g) * Row_Pitch;
}

double frm_config_NEW::Column_Left(int16_t n)
{
    return Grid_Left + n * Column_Pitch;
}

frm_config_NEW::frm_config_NEW(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frm_config_NEW"));
    setWindowTitle(QString());
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Form_Width, Form_Height());
    Place_Twips(TamskStretch1, 0, 0, Form_Width, Form_Height());

    auto *logo = Make_Control<PC_Picture_Box>(TamskStretch1, QStringLiteral("Image1"));
    logo->setProperty("vbType", QStringLiteral("Image"));
    Place_Twips(logo, 240, 120, 4200, 660);
    logo->setPicture(Logo(QSize(Pixels_X(4200), Pixels_Y(660))));

    Build_Grid();
    Build_Key_And_Buttons();

    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &Timer::fired, this, &frm_config_NEW::Timer1_Timer);
}

void frm_config_NEW::Build_Grid()
{
    Frame1 = Make_Control<QGroupBox>(TamskStretch1, QStringLiteral("Frame1"));
    Place_Twips(Frame1, Frame_Left, Frame_Top, Frame_Width, Frame_Height());

    const QPixmap none;
    for (int16_t n = 0; n < 16; ++n) {
        PC_label[n] = Make_Label(Frame1, QStringLiteral("PC_label"), n, QString(),
                                 Column_Left(n) - 30, 150, Column_Pitch, 540, 7);
        PC_label[n]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        PC_label[n]->setWordWrap(true);
        // Shown as rich text: the heading's leading blanks fold away and the
        // text wraps onto two lines within its column.
        PC_label[n]->setTextFormat(Qt::RichText);
        PC_label[n]->setVisible(false);
    }
    for (int16_t g = 0; g < 16; ++g)
        Make_Label(Frame1, QStringLiteral("Group_label"), g, "Group " + QString::number(g), 150,
                   Row_Top(g) + 120, 1000, 285);

    const QString picture = QStringLiteral("PC%1");
    for (int16_t n = 0; n < 16; ++n) {
        // Two digits, padded with a zero: station 3 gives "PC03" for its cells and "PC03_shape"
        // for its circles, with the group as control index.
        const QString name = picture.arg(n, 2, 10, QLatin1Char('0'));
        for (int16_t g = 0; g < 16; ++g) {
            // At design the circle stands a little inside the cell; the load
            // step puts it on the cell's own corner.
            auto *circle = Make_Control<Shape>(Frame1, name + "_shape", g);
            circle->setShapeKind(Shape::Circle);
            circle->setBorderColor(RGB(24, 84, 116));
            Place_Twips(circle, Column_Left(n) + 60, Row_Top(g) + 60, Cell_Width, Cell_Height);
            PC_shape[n] << circle;

            // Created after its circle, so it lies above the circle and receives the clicks.
            auto *cell = Make_Control<PC_Picture_Box>(Frame1, name, g);
            Place_Twips(cell, Column_Left(n), Row_Top(g), Cell_Width, Cell_Height);
            cell->setCursor(Qt::PointingHandCursor);
            // The station is captured by value from the loop and the group arrives with the
            // signal; together they name the cell.
            connect(cell, &PC_Picture_Box::Click, this, [this, n](int g) { PC_Click(n, g); });
            PC[n] << cell;
        }
    }
}

void frm_config_NEW::Build_Key_And_Buttons()
{
    const double top = Lower_Top();
    Make_Label(TamskStretch1, QStringLiteral("Label1"), -1, QStringLiteral("KEY"), 240, top,
               1200, 285, 9)
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
    // The key shows the same two drawings as the grid, at the design size of a cell.
    const QSize iconSize(Pixels_X(Cell_Width), Pixels_Y(Cell_Height));
    NET_image = Make_Control<PC_Picture_Box>(TamskStretch1, QStringLiteral("NET_image"));
    Place_Twips(NET_image, 240, top + 330, Cell_Width, Cell_Height);
    NET_image->setPicture(Networked_Station_Icon(iconSize));
    ALONE_image = Make_Control<PC_Picture_Box>(TamskStretch1, QStringLiteral("ALONE_image"));
    Place_Twips(ALONE_image, 240, top + 900, Cell_Width, Cell_Height);
    ALONE_image->setPicture(Alone_Station_Icon(iconSize));
    Make_Label(TamskStretch1, QStringLiteral("Label2"), -1,
               QStringLiteral("PC IS NETWORKED to the Group"), 900, top + 435, 3600, 285);
    Make_Label(TamskStretch1, QStringLiteral("Label3"), -1,
               QStringLiteral("PC IS NOT NETWORKED to the Group"), 900, top + 1005, 3600, 285);

    GROUP_0_cmd = Make_Button(TamskStretch1, "GROUP_0_cmd", "ALL IN GROUP 0", 4700, top + 300);
    GROUP_1_cmd = Make_Button(TamskStretch1, "GROUP_1_cmd", "ALL IN GROUP 1", 6900, top + 300);
    GROUP_n_cmd = Make_Button(TamskStretch1, "GROUP_n_cmd", "ALL IN OWN GROUP", 9100, top + 300);
    Command2 = Make_Button(TamskStretch1, "Command2", "Cancel", 9100, top + 900);
    connect(GROUP_0_cmd, &QPushButton::clicked, this, &frm_config_NEW::GROUP_0_cmd_Click);
    connect(GROUP_1_cmd, &QPushButton::clicked, this, &frm_config_NEW::GROUP_1_cmd_Click);
    connect(GROUP_n_cmd, &QPushButton::clicked, this, &frm_config_NEW::GROUP_n_cmd_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_config_NEW::Command2_Click);
}

void frm_config_NEW::Load()
{
    // Keeps the window's present position and sets only its size.
    Place_Twips(this, Get_Twips(this).Left, Get_Twips(this).Top, Form_Width, Form_Height());
    // 1. A fixed colour, whatever the panels' background colour is.
    TamskStretch1->setBackColour(Window_Colour);
    Set_BackColor(this, Window_Colour);
    Set_BackColor(Frame1, Window_Colour);
    // The search goes through all levels of children, so the labels inside Frame1 are coloured as
    // well as those of the key.
    for (QLabel *label : findChildren<QLabel *>())
        Set_BackColor(label, Window_Colour);
    // 2. The headings show from now on.
    for (QLabel *label : PC_label)
        label->setVisible(true);
    // 3. Each circle on its cell, the cell in front so that clicks land on it.
    for (int16_t n = 0; n < 16; ++n) {
        for (int16_t g = 0; g < 16; ++g) {
            // Only the circle's corner moves, from 60 twips inside the cell onto the cell's own;
            // the circle keeps its width and height.
            const TwipsRect cell = Get_Twips(PC[n][g]);
            const TwipsRect circle = Get_Twips(PC_shape[n][g]);
            Place_Twips(PC_shape[n][g], cell.Left, cell.Top, circle.Width, circle.Height);
            PC[n][g]->raise();
        }
    }
    Timer1->setEnabled(true);
    // One refresh at once, so that the headings and icons do not wait for the first tick 500 ms
    // later.
    Timer1_Timer();
}

// The stretch container is fitted to the window's inner area; the controls inside it are not
// placed here.
void frm_config_NEW::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Place_Twips(TamskStretch1, 0, 0, Inner_Width_Twips(this), Inner_Height_Twips(this));
}

void frm_config_NEW::showEvent(QShowEvent *e)
{
    // The caption is empty. A window system given no title at all shows the
    // program's name in its place, so the title bar gets one blank instead;
    // the window's own caption stays empty.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
    QWidget::showEvent(e);
}

void frm_config_NEW::Timer1_Timer()
{
    PC_label[0]->setText(QStringLiteral("INSTR PC00"));
    for (int16_t n = 1; n < 16; ++n)
        PC_label[n]->setText("        PC" + Format(n, QStringLiteral("00")));
    // The instructor station passes VB_True and so shows as networked whatever PC_is_CONNECTED[0]
    // holds; the students show their own entry.
    for (int16_t n = 0; n < 16; ++n)
        Move_PC_Picture(PC[n], PC_shape[n], n, n == 0 ? VB_True : PC_is_CONNECTED[n]);
}

void frm_config_NEW::Move_PC_Picture(const QList<PC_Picture_Box *> &PC_picture,
                                     const QList<Shape *> &PC_shape, int16_t PC_number,
                                     int16_t PC_IS_Networked_to_this_Group)
{
    if (PC_number < 0 || PC_number > 15)
        return;
    // The icons are kept between calls and drawn again only when the cell size differs, for
    // instance after a resize. Keeping them also keeps their cache keys, without which setPicture
    // would repaint the icon cells on every tick.
    static QPixmap net, alone;
    const int count = int(std::min(PC_picture.size(), PC_shape.size()));
    for (int g = 0; g < count && g < 16; ++g) {
        PC_Picture_Box *cell = PC_picture[g];
        // One row can match. A group number outside 0..15 matches none, and the column then shows
        // circles alone.
        if (g == PC_Group_number[PC_number]) {
            const QSize size = cell->size();
            if (net.size() != size) {
                net = Networked_Station_Icon(size);
                alone = Alone_Station_Icon(size);
            }
            cell->setPicture(Is_Set(PC_IS_Networked_to_this_Group) ? net : alone);
            PC_shape[g]->setVisible(false);
        } else {
            cell->setPicture(QPixmap());
            PC_shape[g]->setVisible(true);
        }
        cell->setVisible(true);
    }
}

// Only the array is written; the icon moves to its new row at the next tick of Timer1. Numbers
// outside 0..15 are ignored, which protects the array index.
void frm_config_NEW::PC_Click(int16_t n, int16_t g)
{
    if (n < 0 || n > 15 || g < 0 || g > 15)
        return;
    PC_Group_number[n] = g;
    // Moving the instructor station also raises this flag, even if the click was on the group it
    // already had.
    if (n == 0)
        Refresh_Instructor_Params = VB_True;
}

// With ownGroup set, the group argument is ignored and station 7, say, goes to group 7.
void frm_config_NEW::Set_All_Students(int16_t group, bool ownGroup)
{
    // The instructor station keeps its group: only its own column moves it.
    for (int16_t n = 1; n <= 15; ++n)
        PC_Group_number[n] = ownGroup ? n : group;
}

void frm_config_NEW::GROUP_0_cmd_Click() { Set_All_Students(0, false); }
void frm_config_NEW::GROUP_1_cmd_Click() { Set_All_Students(1, false); }
void frm_config_NEW::GROUP_n_cmd_Click() { Set_All_Students(0, true); }

// Closes the window without restoring any groups, since the clicks have already gone into
// PC_Group_number. The timer stops first, so that no refresh runs while the window is being
// unloaded.
void frm_config_NEW::Command2_Click()
{
    Timer1->setEnabled(false);
    Unload_Window(this);
}

void Register_Group_Config_Window()
{
    Register_Panel(QStringLiteral("frm_config_NEW"), [] { return new frm_config_NEW; });
}
