#include "frm_intro_LNG.h"

#include "Controls.h"
#include "ExerciseLog.h"
#include "FormLayouts.h"
#include "IO.h"
#include "MessageBox.h"
#include "ModelLibrary.h"
#include "Model_Constants.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "SnapInfoFile.h"
#include "StationNetwork.h"
#include "frm_HOST_NOT_MDI.h"
#include "StationFiles.h"
#include "StationState.h"
#include "VB.h"
#include "VBColour.h"
#include "VBScreen.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"
#include "Window_Switch.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const int32_t kFrameColour = RGB(97, 179, 222);
const int32_t kButtonColour = RGB(207, 232, 245);
const int32_t kRed = RGB(255, 0, 0);
const int32_t kBlack = RGB(0, 0, 0);

// Where the sea meets the sky on the background, in twips from the top.
constexpr double kHorizonTwips = 5600;

// The background picture: a dusk sky over a calm sea, drawn to any size.
class Intro_Background : public QWidget
{
public:
    explicit Intro_Background(QWidget *parent)
        : QWidget(parent)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int horizon = qMin(height(), Twips_To_Px(kHorizonTwips));
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0.0, QColor(10, 28, 62));
        sky.setColorAt(0.65, QColor(38, 92, 140));
        sky.setColorAt(1.0, QColor(186, 206, 214));
        p.fillRect(QRect(0, 0, width(), horizon), sky);
        QLinearGradient sea(0, horizon, 0, height());
        sea.setColorAt(0.0, QColor(34, 78, 112));
        sea.setColorAt(0.35, QColor(16, 48, 82));
        sea.setColorAt(1.0, QColor(6, 22, 44));
        p.fillRect(QRect(0, horizon, width(), height() - horizon), sea);
        // Swell lines, closer together towards the horizon.
        p.setPen(QPen(QColor(120, 160, 190, 70), 1.2));
        for (int k = 1; k < 40; ++k) {
            const double t = double(k) / 40.0;
            const int y = horizon + int((height() - horizon) * t * t);
            const int shift = (k * 97) % 160;
            for (int x = -shift; x < width(); x += 160 + k * 6)
                p.drawLine(x, y, x + 40 + k * 3, y);
        }
        // A faint sun low over the horizon.
        QRadialGradient sun(width() * 0.82, horizon, horizon * 0.45);
        sun.setColorAt(0.0, QColor(255, 226, 170, 150));
        sun.setColorAt(1.0, QColor(255, 226, 170, 0));
        p.fillRect(QRect(0, 0, width(), horizon), sun);
    }
};

// The ship picture: an LNG carrier with four spherical cargo tanks, in side
// view, bow to the right, drawn to any size on a transparent ground.
class Ship_Picture : public QWidget
{
public:
    explicit Ship_Picture(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        const double deck = h * 0.56, water = h * 0.78, keel = h * 0.90;
        auto pt = [&](double x, double y) { return QPointF(x * w, y); };

        // Hull: raked bow on the right, transom stern on the left.
        QPainterPath hull;
        hull.moveTo(pt(0.03, deck - h * 0.04));
        hull.lineTo(pt(0.95, deck - h * 0.06));
        hull.cubicTo(pt(0.985, deck), pt(0.975, water), pt(0.93, keel));
        hull.lineTo(pt(0.08, keel));
        hull.lineTo(pt(0.05, water));
        hull.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(26, 30, 42));
        p.drawPath(hull);
        // Red below the waterline.
        p.save();
        p.setClipRect(QRectF(0, water, w, h - water));
        p.setBrush(QColor(150, 34, 30));
        p.drawPath(hull);
        p.restore();
        p.setPen(QPen(QColor(230, 230, 230), qMax(1.0, h * 0.006)));
        p.drawLine(pt(0.05, water), pt(0.965, water));

        // Four spherical tanks with their covers above the deck.
        for (int k = 0; k < 4; ++k) {
            const double cx = 0.36 + k * 0.15, r = 0.068 * w;
            QRadialGradient g(QPointF(cx * w - r * 0.35, deck - r * 0.9), r * 1.4);
            g.setColorAt(0.0, QColor(252, 250, 244));
            g.setColorAt(1.0, QColor(176, 170, 156));
            p.setPen(QPen(QColor(120, 116, 106), 1));
            p.setBrush(g);
            p.drawChord(QRectF(cx * w - r, deck - h * 0.05 - r, 2 * r, 2 * r), 0, 180 * 16);
            p.setBrush(QColor(200, 196, 186));
            p.drawRect(QRectF(cx * w - r, deck - h * 0.07, 2 * r, h * 0.03));
        }
        // Pipe rack along the tanks.
        p.setPen(QPen(QColor(220, 200, 80), qMax(1.0, h * 0.008)));
        p.drawLine(pt(0.28, deck - h * 0.075), pt(0.88, deck - h * 0.085));

        // Accommodation block and funnel aft.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 238, 240));
        const QRectF house(0.07 * w, deck - h * 0.40, 0.13 * w, h * 0.36);
        p.drawRect(house);
        p.drawRect(QRectF(0.055 * w, deck - h * 0.42, 0.16 * w, h * 0.03)); // bridge wings
        p.setBrush(QColor(40, 60, 90));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col)
                p.drawRect(QRectF(house.left() + house.width() * (0.08 + col * 0.15),
                                  house.top() + house.height() * (0.10 + row * 0.21),
                                  house.width() * 0.08, house.height() * 0.08));
        QPainterPath funnel;
        funnel.moveTo(pt(0.105, deck - h * 0.42));
        funnel.lineTo(pt(0.165, deck - h * 0.42));
        funnel.lineTo(pt(0.155, deck - h * 0.62));
        funnel.lineTo(pt(0.11, deck - h * 0.60));
        funnel.closeSubpath();
        p.setBrush(QColor(220, 120, 30));
        p.drawPath(funnel);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(0.109 * w, deck - h * 0.625, 0.047 * w, h * 0.035));
        // Foremast.
        p.setPen(QPen(QColor(230, 230, 230), qMax(1.0, h * 0.008)));
        p.drawLine(pt(0.91, deck - h * 0.06), pt(0.905, deck - h * 0.30));
    }
};

QRect twipsRect(double left, double top, double width, double height)
{
    return Twips_To_Rect(left, top, width, height);
}

void Set_Role_Colour(QWidget *w, int32_t colour, QPalette::ColorRole role)
{
    QPalette pal = w->palette();
    pal.setColor(role, To_QColor(colour));
    w->setPalette(pal);
    Set_BackStyle(w, Back_Style::Opaque);
}

} // namespace

// ---------------------------------------------------------------------------

SysInfo::SysInfo(QObject *parent)
    : QObject(parent)
{
    for (QScreen *s : QGuiApplication::screens())
        Watch_Screen(s);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *s) {
        Watch_Screen(s);
        emit DisplayChanged();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &SysInfo::DisplayChanged);
}

void SysInfo::Watch_Screen(QScreen *screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, &SysInfo::DisplayChanged);
    connect(screen, &QScreen::geometryChanged, this, &SysInfo::DisplayChanged);
}

// ---------------------------------------------------------------------------

frm_intro_LNG::frm_intro_LNG(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("frm_intro_LNG");
    End_Program = [] { QCoreApplication::exit(0); };
    Build_Controls();
}

frm_intro_LNG::~frm_intro_LNG() = default;

void frm_intro_LNG::Build_Controls()
{
    FXImage1 = new Intro_Background(this);
    FXImage1->setObjectName("FXImage1");
    FXImage1->setVisible(false); // made visible when the window is activated

    Title_label = new QLabel(FXImage1);
    Title_label->setObjectName("Title_label");
    Title_label->setGeometry(twipsRect(700, 500, 24000, 1300));
    QFont title = Title_label->font();
    title.setPointSize(30);
    title.setBold(true);
    Title_label->setFont(title);
    QPalette tp = Title_label->palette();
    tp.setColor(QPalette::WindowText, Qt::white);
    Title_label->setPalette(tp);

    LNG_Ship = new Ship_Picture(FXImage1);
    LNG_Ship->setObjectName("LNG_Ship");
    LNG_Ship->setGeometry(twipsRect(700, 2500, 11500, 4800));

    Build_Frame();

    auto makeTimer = [this](const char *name, void (frm_intro_LNG::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(1000);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    Timer1 = makeTimer("Timer1", &frm_intro_LNG::Timer1_Timer);
    Timer2 = makeTimer("Timer2", &frm_intro_LNG::Timer2_Timer);
    Timer3 = makeTimer("Timer3", &frm_intro_LNG::Timer3_Timer);

    SysInfo1 = new SysInfo(this);
    SysInfo1->setObjectName("SysInfo1");
    connect(SysInfo1, &SysInfo::DisplayChanged, this, &frm_intro_LNG::Display_Changed);

    resize(Twips_To_Px(Design_Width), Twips_To_Px(Design_Height));
}

void frm_intro_LNG::Build_Frame()
{
    Frame1 = new QGroupBox("Simulator Instructor Information", FXImage1);
    Frame1->setObjectName("Frame1");
    // Design position: 60 % across and down the design size.
    Frame1->setGeometry(twipsRect(19000, 14500, 7600, 5700));
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);

    auto label = [this](const char *name, double top) {
        auto *l = new QLabel(Frame1);
        l->setObjectName(name);
        l->setGeometry(twipsRect(240, top, 2700, 360));
        return l;
    };
    auto box = [this](const char *name, double top) {
        auto *b = new QLineEdit(Frame1);
        b->setObjectName(name);
        b->setGeometry(twipsRect(3000, top - 30, 4350, 400));
        return b;
    };
    Label_NAME = label("Label_NAME", 520);
    InstrNameBox = box("InstrNameBox", 520);
    Label_Class = label("Label_Class", 1060);
    ClassNameBox = box("ClassNameBox", 1060);
    Label_Course = label("Label_Course", 1600);
    CourseTitleBox = box("CourseTitleBox", 1600);

    Details_Required = new QLabel("***  Details Required", Frame1);
    Details_Required->setObjectName("Details_Required");
    Details_Required->setGeometry(twipsRect(240, 2150, 7100, 360));
    QPalette dp = Details_Required->palette();
    dp.setColor(QPalette::WindowText, To_QColor(kRed));
    Details_Required->setPalette(dp);

    Label2 = new QLabel("Initialising, please wait", Frame1);
    Label2->setObjectName("Label2");
    Label2->setGeometry(twipsRect(240, 2650, 7100, 360));

    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(twipsRect(240, 3080, 7100, 300));
    ProgressBar2 = new QProgressBar(Frame1);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setGeometry(twipsRect(240, 3500, 7100, 300));
    for (QProgressBar *bar : {ProgressBar1, ProgressBar2}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }

    const char *const captions[] = {"Accept", "Exit"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(captions[i], Frame1);
        b->setObjectName("Accept");
        b->setProperty("index", i);
        b->setGeometry(twipsRect(900 + i * 3300, 4500, 2400, 620));
        connect(b, &QPushButton::clicked, this, [this, i] { Accept_Click(int16_t(i)); });
        Accept << b;
    }

    connect(InstrNameBox, &QLineEdit::textChanged, this, &frm_intro_LNG::InstrNameBox_Change);
    connect(ClassNameBox, &QLineEdit::textChanged, this, &frm_intro_LNG::ClassNameBox_Change);
    connect(CourseTitleBox, &QLineEdit::textChanged, this,
            &frm_intro_LNG::CourseTitleBox_Change);
}

// ---------------------------------------------------------------------------
// Desktop

QRect frm_intro_LNG::Work_Area() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect frm_intro_LNG::Screen_Rect() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

int frm_intro_LNG::Screen_Count() const
{
    return int(QGuiApplication::screens().size());
}

int frm_intro_LNG::Desktop_Width_Pixels() const
{
    // The desktop spans every screen side by side.
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->virtualGeometry().width() : 1024;
}

// ---------------------------------------------------------------------------
// Load step

QString frm_intro_LNG::Product_Title(bool lngEdition)
{
    return lngEdition ? QStringLiteral("LNG Carrier Steam Plant Simulator")
                      : QStringLiteral("Steam Turbine Plant Simulator");
}

QString frm_intro_LNG::Version_Text(bool lngEdition)
{
    return lngEdition ? QStringLiteral("V1.5.2") : QStringLiteral("V1.4.7");
}

QString frm_intro_LNG::Release_Date(bool lngEdition)
{
    return lngEdition ? QStringLiteral("14 March 2025") : QStringLiteral("9 October 2024");
}

void frm_intro_LNG::Fit_To_Work_Area()
{
    const QRect wa = Work_Area();
    const double waLeft = Px_To_Twips(wa.left()), waTop = Px_To_Twips(wa.top());
    const double waWidth = Px_To_Twips(wa.width()), waHeight = Px_To_Twips(wa.height());
    QRect win = geometry();
    QRect frame = Frame1->geometry();
    if (waWidth < Design_Width) {
        win.setLeft(wa.left());
        win.setWidth(wa.width());
        frame.moveLeft(Twips_To_Px(waLeft + 0.6 * waWidth));
    }
    if (waHeight < Design_Height) {
        win.setTop(wa.top());
        win.setHeight(wa.height());
        frame.moveTop(Twips_To_Px(waTop + 0.6 * waHeight));
    }
    setGeometry(win);
    FXImage1->setGeometry(0, 0, win.width(), win.height());
    Frame1->setGeometry(frame);
}

void frm_intro_LNG::Set_Label(QLabel *label, const QString &caption, bool red)
{
    label->setText(caption);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, To_QColor(red ? kRed : kBlack));
    label->setPalette(p);
}

void frm_intro_LNG::Prepare_Name_Captions()
{
    const bool red = Is_Set(Names_Required);
    const QString star = red ? QStringLiteral("***  ") : QString();
    Set_Label(Label_NAME, star + (Is_Set(Host_PC) ? "Instructor Name" : "Student Name"), red);
    Set_Label(Label_Class, star + "Class Name", red);
    Set_Label(Label_Course, star + "Course Title", red);
    Details_Required->setVisible(red);
}

bool frm_intro_LNG::Form_Load(const QStringList &stationArguments)
{
    // 1, 2
    ProgressBar2->setValue(0);
    ProgressBar2->setVisible(true);
    for (QPushButton *b : Accept)
        Set_Role_Colour(b, kButtonColour, QPalette::Button);
    Model_Spare_Byte = 0;
    // 3
    resize(Twips_To_Px(Design_Width), Twips_To_Px(Design_Height));
    FXImage1->setGeometry(0, 0, width(), height());
    Fit_To_Work_Area();
    // 4, 5
    if (!read_STEAM_INI_file())
        return false;
    if (!read_PC_config_INI_file(Desktop_Width_Pixels()))
        return false;
    // The screens are those the window system reports. (A desktop wider than
    // 1280 pixels once meant two monitors spanned side by side; one wide
    // monitor is one screen, and gets no second-screen menu in its middle.)
    Dual_Screen = Screen_Count() > 1 ? VB_True : VB_False;
    Screen_Divisor = Is_Set(Dual_Screen) ? 4 : 2;
    // 6
    const QString cmd = Upper_Command_Line(stationArguments);
    const Station_Role role = Decide_Station_Role(cmd, This_PC_number);
    m_hardwareTest = Has_Switch(cmd, "/HARDWARETEST");
    m_boilTest = Has_Switch(cmd, QStringLiteral("/BOILTEST"));
    m_windowNames = Window_Switch_Names(stationArguments);
    Networked = role.Networked;
    Host_PC = role.Host_PC;
    Instructor_PC = role.Instructor_PC;
    if (!role.Class_And_Course_Shown) {
        for (QWidget *w : {static_cast<QWidget *>(ClassNameBox), (QWidget *)Label_Class,
                           (QWidget *)CourseTitleBox, (QWidget *)Label_Course})
            w->setVisible(false);
    }
    // 7
    const Edition edition = Decide_Edition(cmd);
    LNG_Enabled = edition.LNG_Enabled;
    // 8, 9
    Prepare_Name_Captions();
    Control_PC_Number = This_PC_number;
    // 10
    if (!read_TCPIP_INI_file())
        return false;
    // 11: the air-ejector plant variant until the first model read.
    STEAM_words[19] = 1;
    // 12
    const bool lng = Is_Set(LNG_Enabled);
    Title_label->setText(Product_Title(lng));
    LNG_Ship->setVisible(edition.Ship_Shown);
    No_LNG = edition.No_LNG;
    Air_Ejector_Option = edition.Air_Ejector_Option;
    No_LNG_Byte = Low_Byte(No_LNG);
    // 13: Host_IP_Address and Station_IP_Address are the read values themselves.
    // 14
    setWindowTitle(Product_Title(lng) + "  " + Version_Text(lng)
                   + (Is_Set(Networked) ? "G" : "A") + "  " + Release_Date(lng));
    // 15, 16
    Language_Letter = QStringLiteral("E");
    // Screens take the consoles' place unless cards are fitted and addressed.
    Part_Task_Trainer = VB_Flag(!Consoles_In_Use());
    Accept[0]->setVisible(false);
    // 17
    if (Is_Set(Host_PC))
        ProgressBar1->setVisible(false);
    ProgressBar1->setValue(ProgressBar1->minimum());
    // 18
    Set_Role_Colour(Frame1, kFrameColour, QPalette::Window);
    for (QLineEdit *b : {InstrNameBox, ClassNameBox, CourseTitleBox})
        Set_Role_Colour(b, kFrameColour, QPalette::Base);
    // 19: Frame1 keeps the place that step 3 gave it.
    const QRect frame = Frame1->geometry();
    const QRect screen = Screen_Rect();
    setGeometry(0, 0, screen.width(), screen.height());
    FXImage1->setGeometry(0, 0, screen.width(), screen.height());
    Frame1->setGeometry(frame);
    Record_Layout();
    // 20
    ProgressBar2->setValue(4);
    return true;
}

void frm_intro_LNG::Record_Layout()
{
    m_laidOutSize = size();
    m_laidOut.clear();
    auto note = [this](QWidget *w, bool in_frame) {
        m_laidOut.append({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont), in_frame});
    };
    for (QWidget *w : {static_cast<QWidget *>(Title_label), LNG_Ship, static_cast<QWidget *>(Frame1)})
        note(w, false);
    for (QWidget *w : Frame1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        note(w, true);
}

void frm_intro_LNG::Fit_Content()
{
    // Laid out for the whole screen, the window is scaled into the work area
    // where a window manager leaves less (icewm's task bar: the manager
    // shortens it, the on-screen rule of Window_Frame.h scales it down, its
    // proportions kept, 1218x975 of 1280x1024). Its content follows by the
    // same factor, each control's place kept in proportion (the name entry
    // 60 % across and down), so that it stands whole inside; the window's
    // own size again brings back the layout. Nothing is scaled up beyond it.
    if (m_laidOutSize.isEmpty() || size().isEmpty())
        return;
    const double fx = std::min(1.0, double(width()) / m_laidOutSize.width());
    const double fy = std::min(1.0, double(height()) / m_laidOutSize.height());
    const double f = std::min(fx, fy);
    for (const Laid_Out &l : std::as_const(m_laidOut)) {
        if (!l.control)
            continue;
        const double px = l.in_frame ? f : fx, py = l.in_frame ? f : fy;
        l.control->setGeometry(qRound(l.at.x() * px), qRound(l.at.y() * py),
                               std::max(1, qRound(l.at.width() * f)),
                               std::max(1, qRound(l.at.height() * f)));
        if (l.own_font) {
            QFont font = l.font;
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * f);
            else if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, qRound(font.pixelSize() * f)));
            l.control->setFont(font);
        }
    }
}

// ---------------------------------------------------------------------------
// Name entry

bool frm_intro_LNG::All_Names_Entered() const
{
    return !InstrNameBox->text().isEmpty() && !ClassNameBox->text().isEmpty()
           && !CourseTitleBox->text().isEmpty();
}

void frm_intro_LNG::InstrNameBox_Change()
{
    if (!InstrNameBox->text().isEmpty())
        Set_Label(Label_NAME, Is_Set(Host_PC) ? "Instructor Name" : "Student Name", false);
    const bool done = Is_Set(Instructor_PC) ? All_Names_Entered()
                                            : !InstrNameBox->text().isEmpty();
    if (done)
        Details_Required->setVisible(false);
}

void frm_intro_LNG::ClassNameBox_Change()
{
    if (!ClassNameBox->text().isEmpty())
        Set_Label(Label_Class, "Class Name", false);
    if (All_Names_Entered())
        Details_Required->setVisible(false);
}

void frm_intro_LNG::CourseTitleBox_Change()
{
    if (!CourseTitleBox->text().isEmpty())
        Set_Label(Label_Course, "Course Title", false);
    if (All_Names_Entered())
        Details_Required->setVisible(false);
}

// ---------------------------------------------------------------------------
// Activation, display change, Exit

bool frm_intro_LNG::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void frm_intro_LNG::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The background always covers the whole window.
    FXImage1->setGeometry(0, 0, width(), height());
    Fit_Content();
}

void frm_intro_LNG::Form_Activate()
{
    if (m_unloaded)
        return;
    FXImage1->setVisible(true);
    Timer3->start();
}

void frm_intro_LNG::Display_Changed()
{
    QWidget *w = QApplication::activeWindow();
    if (!w)
        return;
    const QRect wa = Work_Area();
    QRect g = w->geometry();
    if (wa.width() < g.width()) {
        g.moveLeft(wa.left());
        g.setWidth(wa.width());
    }
    if (wa.height() < g.height()) {
        g.moveTop(wa.top());
        g.setHeight(wa.height());
    }
    w->setGeometry(g);
}

// ---------------------------------------------------------------------------
// Hand-over

Startup_Link &Startup_Link_Hooks()
{
    static Startup_Link link{
        [] { tcpip_initialise(); },
        [](int16_t k) { return Client_Sock_Rx_Is_Connected(k); },
        [] { return Client_sock_Tx_Is_Connected(0); },
        [](const QString &text) { SendMessage(text); },
    };
    return link;
}

namespace {

// The host window's load failed (a plant table could not be read): its message
// has been shown and the program ends.
bool Host_Load_Failed = false;

// The screen beside the first one, when the window system reports another.
QScreen *Second_Screen()
{
    const QScreen *first = QGuiApplication::primaryScreen();
    for (QScreen *s : QGuiApplication::screens()) {
        if (s != first)
            return s;
    }
    return nullptr;
}

// A backdrop (the host window, the second screen's background) fills its
// screen's area: placed on it, it stands normal there, since a window
// manager maximises no backdrop (Window_Manager_Hints.h) and its frame is
// none. The host window, minimised while a student station connects, is
// normal again; the X server maps a window Qt held minimised as it is made
// normal, so what it tells the window manager goes first.
void Cover(QWidget *w, const QRect &area)
{
    w->setGeometry(area);
    if (w->windowState() & Qt::WindowMinimized) {
        w->winId();
        Tell_Window_Manager(w);
    }
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// The host window fills the first screen's work area.
void Cover_First_Screen(QWidget *host)
{
    if (const QScreen *first = QGuiApplication::primaryScreen())
        Cover(host, first->availableGeometry());
    else
        host->setWindowState(Qt::WindowNoState);
}

QWidget *Host_Window()
{
    return Panel(QStringLiteral("frm_HOST_NOT_MDI"));
}

} // namespace

void Register_Core_Windows()
{
    Register_Panel(QStringLiteral("frm_HOST_NOT_MDI"), []() -> QWidget * {
        auto *host = new frm_HOST_NOT_MDI;
        Host_Load_Failed = !host->Form_Load();
        return host;
    });
    Register_Panel(QStringLiteral("Model_Constants"), [] { return new Model_Constants; });
}

void frm_intro_LNG::Timer3_Timer()
{
    // 1.
    ProgressBar2->setVisible(true);
    Label2->setText(QStringLiteral("Initialising, please wait"));
    Label2->setVisible(true);
    ProgressBar2->setValue(5);
    // 5. The host window's start runs here on every station, to its end
    // before the menus load: it sets SI_Units := 0, and the instructor menu's
    // load then applies the station's Force_SI_Units.
    Host_Load_Failed = false;
    QWidget *host = Load_Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    if (Host_Load_Failed) {
        Timer3->stop();
        if (End_Program)
            End_Program();
        return;
    }
    // 2. - 4. The menus, loaded, not shown.
    Load_Panel(QStringLiteral("Menus_form"));
    Load_Panel(QStringLiteral("menus_Bottom"));
    ProgressBar2->setValue(10);
    Load_Panel(QStringLiteral("Menus_form_Second_Screen"));
    Load_Panel(QStringLiteral("Menus_Instructor"));
    if (host) {
        Cover_First_Screen(host);
        host->setVisible(false);
    }
    // 6. Every plant panel, hidden; the bar runs from 15 to 100.
    Hide_All_Panels();
    // 7., 8.
    ProgressBar2->setVisible(false);
    Label2->setVisible(false);
    Timer1->start();
    if (!Is_Set(Host_PC))
        Timer2->start();
    Timer3->stop();
}

void frm_intro_LNG::Timer1_Timer()
{
    if (Is_Set(Host_PC) || Rx_All_Connected == 255) {
        if (Details_Required->isHidden())
            Accept[0]->setVisible(true);
        return;
    }
    Accept[0]->setVisible(false);
    ++Connect_Tick_Count;
    Startup_Link &link = Startup_Link_Hooks();
    switch (Connect_Tick_Count) {
    case 2:
        if (QWidget *host = Host_Window()) {
            host->setVisible(false);
            host->setWindowState(Qt::WindowMinimized);
        }
        break;
    case 3:
        if (link.tcpip_initialise)
            link.tcpip_initialise();
        break;
    case 10:
    case 15:
    case 20:
        if (link.Client_sock_Tx0_Connected && link.Client_sock_Tx0_Connected()
            && Rx_All_Connected != 255 && link.SendMessage)
            link.SendMessage(QStringLiteral("RETRY_ME"));
        break;
    default:
        break;
    }
    if (Connect_Tick_Count > 3)
        CheckRxConnect(Rx_All_Connected);
}

void frm_intro_LNG::CheckRxConnect(uint8_t previous)
{
    (void)previous;
    Startup_Link &link = Startup_Link_Hooks();
    Rx_All_Connected = 255;
    for (int16_t k = 0; k <= Max_Client_Sock_Rx; ++k) {
        if (!link.Client_Sock_Rx_Connected || !link.Client_Sock_Rx_Connected(k))
            Rx_All_Connected = 0;
    }
}

void frm_intro_LNG::Timer2_Timer()
{
    if (Is_Set(Host_PC))
        return;
    if (Rx_All_Connected == 255) {
        Label2->setVisible(false);
        ProgressBar1->setVisible(false);
        return;
    }
    Label2->setText(QStringLiteral("Please Wait "));
    Label2->setVisible(true);
    ProgressBar1->setVisible(true);
    const int step = (ProgressBar1->maximum() - ProgressBar1->minimum()) / 25;
    if (ProgressBar1->value() + step <= ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + step);
}

void Make_Log_Folder()
{
    // A log folder that is missing is made; one that cannot be made is named,
    // so that an exercise never runs unlogged without anyone knowing.
    const QString folder = Log_Folder();
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return;
    MsgBox("The exercise log folder " + QDir::toNativeSeparators(folder)
               + " is missing and cannot be made.\nThis exercise will not be logged.",
           MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Logging"));
}

void Stack_Start_Menus()
{
    auto front = [](const char *name) {
        QWidget *w = Load_Panel(QString::fromLatin1(name));
        if (w) {
            w->show();
            w->raise();
        }
        return w;
    };
    front("Menus_form");
    front("menus_Bottom");
    // The second screen's left edge, else just beyond a single screen.
    const QScreen *screen2 = Is_Set(Dual_Screen) ? Second_Screen() : nullptr;
    const double screenW = Screen_Width_Twips();
    const double left = screen2               ? Px_To_Twips(screen2->geometry().left())
                        : Is_Set(Dual_Screen) ? screenW / 2
                                              : screenW;
    // On a single screen the second screen's menu and background stay
    // hidden, the menu at its place beyond the right edge (which tells the
    // panels of the first screen from those of a second). They stand
    // nowhere: opened by name, each is a window like every other, in the
    // room beside the menu.
    const bool two_screens = screen2 || Is_Set(Dual_Screen);
    if (!two_screens) {
        for (const char *name : {"Menus_form_Second_Screen", "Second_Screen_Background"}) {
            if (QWidget *w = Load_Panel(QString::fromLatin1(name))) {
                w->hide();
                Keep_Up(w, false);
                w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
                Set_Window_Role(w, Window_Role::Fixed);
                // Drawn for a whole screen, its column is taller than the
                // room below the instructor bar at 1280x1024 and 1920x1080:
                // it may be scaled down into the room like any tool window
                // (the least size the kit's rescale keeps is the screen's).
                if (const int16_t slot = Layout_Slot_Of(w->objectName()); slot >= 0) {
                    Form_Layouts[slot].Min_Width = 0;
                    Form_Layouts[slot].Min_Height = 0;
                }
            }
        }
        if (QWidget *second = Panel(QStringLiteral("Menus_form_Second_Screen")))
            Set_Left(second, left);
    } else if (QWidget *second = front("Menus_form_Second_Screen")) {
        Set_Left(second, left);
    }
    QWidget *back = two_screens ? Load_Panel(QStringLiteral("Second_Screen_Background")) : nullptr;
    if (back) {
        back->show();
        const QScreen *first = QGuiApplication::primaryScreen();
        if (screen2)
            Cover(back, screen2->availableGeometry());
        else if (first) // the right part of a desktop spanning both screens
            Cover(back, QRect(QPoint(Twips_To_Px(left), 0),
                              QSize(std::max(1, first->geometry().right() + 1 - Twips_To_Px(left)),
                                    first->geometry().height())));
        else
            Set_Left(back, left);
        back->lower();
    }
    front("Menus_Instructor");
    if (QWidget *host = Host_Window()) {
        if (auto *overview = host->findChild<QTimer *>(QStringLiteral("Timer3")))
            overview->start();
    }
}

void frm_intro_LNG::Accept_Click(int16_t Index)
{
    // Both buttons.
    Medium_Speed = 0;
    int32_t one = 1;
    Model().open_com_VRX(&one);
    char drive = Mapped_Drive_Letter.isEmpty() ? ' ' : Mapped_Drive_Letter.at(0).toLatin1();
    Model().set_Mapped_Drive_Char(&drive);
    Split_Mode = 0;

    if (Index == 1) {
        m_unloaded = true;
        close();
        if (End_Program)
            End_Program();
        return;
    }
    if (Index != 0)
        return;
    // 1.
    if (Is_Set(Instructor_PC)) {
        if (QWidget *menu = Panel(QStringLiteral("Menus_Instructor"))) {
            // "PC Config" is item 12 of the bar.
            if (auto *item = qobject_cast<QWidget *>(Find_Control(menu, "Menu_label", 12)))
                item->setVisible(Is_Set(Networked));
        }
    }
    // 2. - 4.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Instructor_Name = InstrNameBox->text();
    Class_Name = ClassNameBox->text();
    Course_Title = CourseTitleBox->text();
    Log_User_Name = Instructor_Name.size() > 1 ? Instructor_Name : This_PC_name;
    // 5.
    if (QWidget *host = Host_Window()) {
        Cover_First_Screen(host);
        host->show();
        host->raise();
        host->setVisible(true);
    }
    // 6. - 8.
    Stack_Start_Menus();
    QApplication::restoreOverrideCursor();
    Make_Log_Folder();
    // The snapshot list the station takes its records in: the shipped one
    // copied to the snapshot folder the first time (see SnapInfoFile.h).
    Provide_Snap_Info_File();
    Open_Session_Log();
    Log_Earlier_Console_Stops();
    // The commissioning start: the model halted, the hardware test window in front.
    if (m_hardwareTest)
        if (auto *host = qobject_cast<frm_HOST_NOT_MDI *>(Host_Window()))
            host->Hardware_Test_Procedure();
    // 9. The start-up window goes, its timers with it.
    m_unloaded = true;
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    close();
    // 10. A developer's way into the single-boiler test bench: /BOILTEST
    // shows Boil_test once the overview is up, in front of it.
    if (m_boilTest) {
        QTimer::singleShot(Boil_Test_Delay_ms, qApp, [] {
            if (QWidget *w = Load_Panel(QStringLiteral("Boil_test"))) {
                w->show();
                w->raise();
            }
        });
    }
    // 11. Every window has a way in: /WINDOW:name opens it, as a menu would.
    if (!m_windowNames.isEmpty()) {
        QTimer::singleShot(Boil_Test_Delay_ms, qApp,
                           [names = m_windowNames] { Open_Windows_By_Name(names); });
    }
}
