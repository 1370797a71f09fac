/*
 * Draws the control and service air plant in a chain of Build_ steps and refreshes it from the
 * plant arrays on a timer. Valves are known here by a symbol number, which Model_Valve turns into
 * the model's number both when a click opens a pop-up and when the refresh colours the symbol. The
 * LNG branch is apart: its two valves use their own numbers and handler. The steps also fill the
 * label, box and pump pointers that Timer1_Timer uses untested, so they must all run before the
 * first refresh.
 */
#include "Control_Air_System.h"

#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "Image_Control.h"
#include "LNGValveColours.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// The drawing's colours: compressed air, the LNG plant's control-air lines,
// the vessels.
constexpr int32_t Air = RGB(0, 110, 200);
constexpr int32_t LNG_Air = RGB(160, 0, 200);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Small_Font = 7;
constexpr double Box_W = 1150;
constexpr double Box_H = 285;
constexpr double Compressor_Size = 800;

// Where the plant is drawn (design twips): the production line along the
// top, the bottle's down-comer, the 70 psi and 20 psi stations and headers.
constexpr double Main_Y = 2600;
// The centre of the air bottle, which is 1200 wide from 12400, so the down-comer leaves the middle
// of its bottom.
constexpr double Bottle_X = 13000;
constexpr double Row_70 = 5600;
constexpr double Row_20 = 8400;
// Halfway between the by-pass ends at 9900 and 12100.
constexpr double Station_X = 11000; // the reducing valves
constexpr double LNG_X = 14300;

// The consumers of the two headers: symbol, branch x, label.
struct Branch {
    // The panel's symbol number, not the model's; valve_Click and the refresh translate it.
    int symbol;
    double x;
    const char *label;
};
// The last entry stands at 4600, which is also the left end given to the header in
// Build_Distribution. A branch further left needs that end moved too, and the same holds for the
// 20 psi table and its 2700.
constexpr Branch Branches_70[] = {
    {23, 9000, "Soot Blowers"},  {24, 7900, "Quick Closing Valves"},
    {25, 6800, "Boiler Dampers"}, {30, 5700, "Whistle"},
    {31, 4600, "Workshop"},
};
constexpr Branch Branches_20[] = {
    {14, 9000, "Stbd Boiler Regs"}, {15, 8100, "Port Boiler Regs"}, {16, 7200, "Feed Regs"},
    {17, 6300, "Turbine Regs"},     {18, 5400, "Condensate Regs"},  {19, 4500, "Transmitters"},
    {28, 3600, "Fuel Oil Regs"},    {29, 2700, "Aux Steam Regs"},
};

// The symbols in the order the refresh draws them after 2..18.
constexpr int Later_Symbols[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 19};

// The key under which the drawing is registered and by which the image controls ask for it.
const QString Reducing_Valve_Drawing = QStringLiteral("Reducing_Valve");

// A self-acting pressure-reducing valve: the globe body on the pipe, its
// diaphragm case and the loading spring above.
void Draw_Reducing_Valve(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // All measures below are fractions of the rectangle, so the symbol scales with its control.
    const double w = r.width(), h = r.height();
    const double cx = r.center().x();
    const double bodyY = r.top() + h * 0.78;
    const double half = w * 0.42;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(120, 170, 220));
    // The corners run top left, bottom left, top right, bottom right. The sides therefore cross in
    // the middle and give the two facing triangles of a valve body.
    QPainterPath body;
    body.moveTo(cx - half, bodyY - h * 0.16);
    body.lineTo(cx - half, bodyY + h * 0.16);
    body.lineTo(cx + half, bodyY - h * 0.16);
    body.lineTo(cx + half, bodyY + h * 0.16);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(cx, bodyY), QPointF(cx, r.top() + h * 0.42));
    p.setBrush(QColor(200, 200, 200));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn and gives the upper
    // half of the ellipse. The ellipse spans 0.30 to 0.54 of the height, which puts its flat side
    // at 0.42, where the stem ends.
    p.drawChord(QRectF(cx - w * 0.32, r.top() + h * 0.30, w * 0.64, h * 0.24), 0, 180 * 16);
    p.drawLine(QPointF(cx - w * 0.32, r.top() + h * 0.42), QPointF(cx + w * 0.32, r.top() + h * 0.42));
    // The spring, zig-zag up to its adjusting cap.
    QPainterPath spring;
    const double top = r.top() + h * 0.06, bottom = r.top() + h * 0.30;
    spring.moveTo(cx, bottom);
    // Six bends at sevenths of the height, odd ones to the right and even ones to the left. The
    // last seventh is left for the line back to the centre under the cap.
    for (int k = 1; k <= 6; ++k)
        spring.lineTo(cx + (k % 2 ? w * 0.14 : -w * 0.14), bottom - (bottom - top) * k / 7.0);
    spring.lineTo(cx, top);
    // drawPath also fills, so without this the zig-zag would be painted in the diaphragm's grey.
    p.setBrush(Qt::NoBrush);
    p.drawPath(spring);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(cx - w * 0.12, r.top() + h * 0.02, w * 0.24, h * 0.05));
}

} // namespace

Control_Air_System::Control_Air_System()
    : Mimic_Panel(QStringLiteral("Control_Air_System"), QStringLiteral("Control Air System"),
                  Refresh_Interval, Form_Width, Form_Height)
{}

// Symbols 2 to 18 lie 26 below their model numbers, so 2 is 28 and 18 is 44; the later ones follow
// no rule and come from the table. Any other symbol gives 0, which valve_Click takes as having no
// valve to operate.
int16_t Control_Air_System::Model_Valve(int i)
{
    static constexpr int16_t Later[11] = {6, 7, 47, 48, 49, 576, 578, 584, 585, 586, 587};
    if (i >= 2 && i <= 18)
        return int16_t(i + 26);
    if (i == 19)
        return 588;
    // The table's 11 entries match symbols 21 to 31 exactly: 21 reads entry 0 and gives 6, 31
    // reads entry 10 and gives 587.
    if (i >= 21 && i <= 31)
        return Later[i - 21];
    return 0;
}

// ---------------------------------------------------------------------------
// Building

QLabel *Control_Air_System::Add_Caption(const QString &text, double l, double t, double w,
                                        double h, Qt::Alignment align)
{
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, h, Font, true, align);
    label->setWordWrap(true);
    return label;
}

void Control_Air_System::Pipe(std::initializer_list<double> points)
{
    // The shared m_pipe counter carries the line numbering across all the Build_ steps.
    Drawing_Pipe(TamskStretch1, QStringLiteral("Line1"), m_pipe, Air, Pipe_Pixels, points);
}

void Control_Air_System::Add_Valve(int i, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, i, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    // Captures the symbol number by value; the translation to a model valve waits until
    // valve_Click.
    connect(v, &TamskValveV1_2::Click, this, [this, i] { valve_Click(i); });
}

void Control_Air_System::Vessel(const QString &name, const QString &caption, double l, double t,
                                double w, double h, bool rounded)
{
    Drawing_Shape(TamskStretch1, name, -1, rounded ? Shape::RoundedRectangle : Shape::Rectangle,
                  Vessel_Fill, l, t, w, h)
        ->setBorderWidth(2);
    // The caption is centred on the vessel's height and painted in its fill colour, so it blends
    // in. For the After Cooler, at 2100 and 1000 high, it runs from 2350 to 2850.
    Set_BackColor(Add_Caption(caption, l + 60, t + h / 2 - 250, w - 120, 500, Qt::AlignCenter),
                  Vessel_Fill);
}

void Control_Air_System::Form_Load()
{
    // The registration outlives the panel, so a panel built again finds the drawing already there.
    if (!Image_Drawing_Registered(Reducing_Valve_Drawing))
        Register_Image_Drawing(Reducing_Valve_Drawing, Draw_Reducing_Valve);
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1, Caption(), 600, 100, 5000,
                  450, 15, true, Qt::AlignLeft | Qt::AlignVCenter);
    // Controls created later lie over earlier ones, so the order here, and within each step,
    // decides what covers what.
    Build_Compressors();
    Build_Receivers();
    Build_Reducing_Valves();
    Build_Distribution();
    Build_LNG_Lines();
    Build_Boxes();
    Make_dummybox();
}

void Control_Air_System::Build_Compressors()
{
    QWidget *c = TamskStretch1;
    // The control air compressor in its enclosure, Shape4 in the panel's
    // colour; the service air compressor on its own line below.
    auto *enclosure = Drawing_Shape(c, QStringLiteral("Shape4"), -1, Shape::Rectangle,
                                    Background_Colour, 700, 1700, 1600, 1800);
    enclosure->setBorderWidth(2);
    // Row 0 is the control air compressor and row 1 the service one. The refresh pairs the same
    // index with Compressors[i], so the two orders must agree.
    const struct {
        double y;
        const char *button;
        int16_t pump;
    } compressors[2] = {{Main_Y, "Command2", 33}, {Row_70, "Command1", 29}};
    for (int i = 0; i < 2; ++i) {
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        // Centred on x 1500 and 800 wide, the symbol ends at 1900, where both discharge pipes
        // begin.
        Place_Twips(pump, 1500 - Compressor_Size / 2, compressors[i].y - Compressor_Size / 2,
                    Compressor_Size, Compressor_Size);
        pump->setVisible(false); // until the first refresh
        pump->setCursor(Qt::PointingHandCursor);
        TamskPump1[i] = pump;
        // The control compressor's button inside its enclosure, clear of the
        // discharge box.
        QPushButton *b = Add_Button(QString::fromLatin1(compressors[i].button), -1, QString(),
                                    i == 0 ? 800 : 2250, compressors[i].y - 700, 300, 300);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(i == 0 ? QStringLiteral("Control air compressor")
                             : QStringLiteral("Service air compressor"));
        // The compressor answers where it is drawn, as every other pump
        // symbol does, with the pop-up of its button.
        const int16_t n = compressors[i].pump;
        connect(b, &QPushButton::clicked, this, [this, n] { Compressor_Click(n); });
        connect(pump, &DeviVuzPump::Click, this, [this, n] { Compressor_Click(n); });
    }
    Add_Caption(QStringLiteral("Control Air Compressor"), 500, 3600, 2000, 480, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Service_lbl"), -1, QStringLiteral("Service Air Compressor"),
                  500, Row_70 + 500, 2000, 480, Font, true, Qt::AlignCenter)
        ->setWordWrap(true);
    // A separate name and counter keep the service line out of the Line1 numbering. It joins the
    // production line at x 3050, after valve 2, so either compressor can feed the receiver.
    int service = 0;
    Drawing_Pipe(c, QStringLiteral("Service_line"), service, Air, Pipe_Pixels,
                 {1900, Row_70, 3050, Row_70, 3050, Main_Y});
    Add_Valve(26, 2500, Row_70, false);
    // The service air outlet off the service line.
    Pipe({3050, Row_70, 3050, 6900});
    Add_Valve(27, 3050, 6400, true);
    Add_Caption(QStringLiteral("Service Air Outlet"), 2300, 6950, 1500, 480, Qt::AlignCenter);
}

void Control_Air_System::Build_Receivers()
{
    // Compressor, after-cooler, receiver, de-humidifier (with its by-pass)
    // and the air bottle along the production line.
    Pipe({1900, Main_Y, 12400, Main_Y});
    Add_Valve(2, 2750, Main_Y, false);
    // The pipe above is drawn in one piece from 1900 to 12400; the vessels come after it and cover
    // the stretch that would run through them.
    Vessel(QStringLiteral("Cooler_shape"), QStringLiteral("After Cooler"), 3300, 2100, 1200,
           1000, false);
    Add_Valve(3, 5000, Main_Y, false);
    Vessel(QStringLiteral("Receiver_shape"), QStringLiteral("Air Receiver"), 5500, 1500, 1200,
           2800, true);
    // The receiver's relief valve on its top, its drain (inert) below.
    Pipe({6100, 1500, 6100, 800});
    // Only the type makes it look like a relief valve. Its click is told apart by the symbol
    // number, in valve_Click.
    Add_Valve(Relief_Symbol, 6100, 1100, true, TamskValveV1_2::Relief);
    Pipe({6100, 4300, 6100, 4900});
    // Drains 32 and 33 have no model valve and are left out of the refresh loops, so they keep the
    // look they get here.
    Add_Valve(32, 6100, 4650, true);
    Add_Caption(QStringLiteral("Drain"), 6350, 4520, 700);

    Add_Valve(4, 7200, Main_Y, false);
    Vessel(QStringLiteral("Drier_shape"), QStringLiteral("De-humidifier"), 7700, 2100, 1200, 1000,
           false);
    // The by-pass leaves at 7450, after valve 4, and returns at 9150, before valve 5. Shutting 4
    // or 5 therefore stops the by-pass too, and 6 alone opens the way round the de-humidifier.
    Pipe({7450, Main_Y, 7450, 1500, 9150, 1500, 9150, Main_Y});
    Add_Valve(6, 8300, 1500, false);
    Add_Valve(5, 9500, Main_Y, false);
    Add_Valve(7, 11900, Main_Y, false);
    Vessel(QStringLiteral("Bottle_shape"), QStringLiteral("Air Bottle"), 12400, 1500, 1200, 2800,
           true);
    Pipe({13600, 4000, 14300, 4000});
    Add_Valve(33, 13950, 4000, false);
    Add_Caption(QStringLiteral("Drain"), 14450, 3870, 700);
}

void Control_Air_System::Build_Reducing_Valves()
{
    QWidget *c = TamskStretch1;
    // The bottle's down-comer to both stations: the 70 psi station on the
    // upper row, the 20 psi control-air station below, each with its
    // isolating valves and by-pass, the reducing valve drawn by OLE3.
    Pipe({Bottle_X, 4300, Bottle_X, Row_20});
    // Stands at 4900, above both station rows, so it cuts off the 70 psi and the 20 psi side
    // together.
    Add_Valve(21, Bottle_X, 4900, true);
    // The ole index runs against the row order: 1 is the 70 psi station and 0 the 20 psi one. It
    // also decides below which label pointer is filled.
    const struct {
        double y;
        int ole, in, out, bypass;
        const char *label;
    } stations[2] = {{Row_70, 1, 8, 9, 10, "Label_70"}, {Row_20, 0, 11, 12, 13, "Label_20"}};
    for (const auto &s : stations) {
        Pipe({Bottle_X, s.y, 9900, s.y});
        // Air runs from right to left. The loop leaves at 12100, ahead of the inlet valve at
        // 11800, and returns at 9900, past the outlet valve at 10200, so it still passes air with
        // both of them shut.
        Pipe({12100, s.y, 12100, s.y + 700, 9900, s.y + 700, 9900, s.y});
        Add_Valve(s.in, 11800, s.y, false);
        Add_Valve(s.out, 10200, s.y, false);
        Add_Valve(s.bypass, Station_X, s.y + 700, false);
        auto *ole = Make_Control<Image_Control>(c, QStringLiteral("OLE3"), s.ole);
        ole->setPicture(Reducing_Valve_Drawing);
        // Set so that the valve body falls on the pipe: the drawing puts the body at 0.78 of the
        // height, 546 of 700 twips, and the control starts 550 above the pipe.
        Place_Twips(ole, Station_X - 300, s.y - 550, 600, 700);
        ole->setCursor(Qt::PointingHandCursor);
        ole->setToolTip(QStringLiteral("Pressure reduction valve"));
        connect(ole, &Image_Control::Click, this, [this](int i) { OLE3_Click(i); });
        // Created empty, since the text depends on the chosen pressure unit; the refresh fills it
        // in.
        QLabel *label = Drawing_Label(c, QString::fromLatin1(s.label), -1, QString(),
                                      Station_X - 700, s.y - 850, 1400, 255, Font, true,
                                      Qt::AlignCenter);
        (s.ole == 1 ? Label_70 : Label_20) = label;
    }
    // Between the down-comer at 13000 and the by-pass take-off at 12100, so it shuts off the whole
    // 20 psi station, by-pass included.
    Add_Valve(22, 12500, Row_20, false);
}

void Control_Air_System::Build_Distribution()
{
    // Draws one header with its branches. The left end is a parameter and is not worked out from
    // the table.
    auto header = [this](double y, const Branch *branches, int count, double left) {
        Pipe({9900, y, left, y});
        for (int k = 0; k < count; ++k) {
            const Branch &b = branches[k];
            Pipe({b.x, y, b.x, y + 1050});
            Add_Valve(b.symbol, b.x, y + 650, true);
            // The label is 860 wide and centred by the 430. The 20 psi branches stand 900 apart,
            // which leaves 40 twips between labels, hence the smaller font.
            QLabel *l = Add_Caption(QString::fromLatin1(b.label), b.x - 430, y + 1100, 860, 480,
                                    Qt::AlignHCenter | Qt::AlignTop);
            Set_Font_Size(l, Small_Font);
        }
    };
    header(Row_70, Branches_70, int(std::size(Branches_70)), 4600);
    header(Row_20, Branches_20, int(std::size(Branches_20)), 2700);
    Add_Caption(QStringLiteral("70 psi Service Line"), 4300, Row_70 - 400, 2200);
    Add_Caption(QStringLiteral("20 psi Control Air Line"), 2400, Row_20 - 400, 2400);
}

void Control_Air_System::Build_LNG_Lines()
{
    QWidget *c = TamskStretch1;
    // The LNG plant's control air off the 20 psi line: valve 13 up to the
    // steam dump regulators, 14 down to the fuel-gas regulators.
    const double ends[3][4] = {{Bottle_X, Row_20, LNG_X, Row_20},
                               {LNG_X, Row_20, LNG_X, 6900},
                               {LNG_X, Row_20, LNG_X, 9900}};
    // The first line brings the air across from the foot of the down-comer, and the other two
    // split from its end, one up and one down.
    for (int k = 0; k < 3; ++k) {
        auto *line = Make_Control<Line>(c, QStringLiteral("Purple_Line"), k);
        line->setEnds(ends[k][0], ends[k][1], ends[k][2], ends[k][3]);
        line->setBorderColor(LNG_Air);
        line->setBorderWidth(Pipe_Pixels);
        // The lines, valves, arrows and labels of this branch all go through LNG_Item, and none of
        // the ordinary air parts do.
        LNG_Item(line);
    }
    const struct {
        int n;
        double y;
    } valves[2] = {{13, 7600}, {14, 9200}};
    for (const auto &v : valves) {
        // No pointer is kept: the refresh gives Colour_LNG_Valve the panel and the number instead,
        // so the BV index must stay equal to the valve number.
        auto *bv = Make_Control<TamskValveV1_2>(c, QStringLiteral("BV"), v.n);
        bv->setValveType(TamskValveV1_2::Ball);
        bv->setVertical(true);
        Place_Twips(bv, LNG_X - 210, v.y - 210, 420, 420);
        bv->setCursor(Qt::PointingHandCursor);
        bv->setToolTip(QStringLiteral("LNG valve %1").arg(v.n));
        // A copy for the lambda, because v refers to a local array that is gone when the click
        // comes.
        const int n = v.n;
        connect(bv, &TamskValveV1_2::Click, this, [this, n] { BV_Click(n); });
        LNG_Item(bv);
    }
    for (int k = 0; k < 2; ++k) {
        auto *arrow = Make_Control<Mimic_Picture>(c, QStringLiteral("Arrow_Img"), k);
        arrow->setKind(Mimic_Picture::Arrow);
        arrow->setStep(k == 0 ? 2 : 3);
        arrow->setBackStyle(Mimic_Picture::BackTransparent);
        // Arrow 0 ends at 6900, where the upper line ends, and arrow 1 starts at 9900, where the
        // lower one does.
        Place_Twips(arrow, LNG_X - 180, k == 0 ? 6500 : 9900, 360, 400);
        LNG_Item(arrow);
    }
    QLabel *dump = Drawing_Label(c, QStringLiteral("Label_Dump"), -1,
                                 QStringLiteral("To Steam Dump Regulators"), LNG_X + 250, 6500,
                                 1550, 480, Font, true);
    QLabel *gas = Drawing_Label(c, QStringLiteral("Label_Gas"), -1,
                                QStringLiteral("To Fuel Gas Regulators"), LNG_X + 250, 9800, 1550,
                                480, Font, true);
    for (QLabel *l : {dump, gas}) {
        l->setWordWrap(true);
        LNG_Item(l);
    }
}

void Control_Air_System::Build_Boxes()
{
    auto box = [this](const char *name, double l, double t, const char *tip) {
        Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, Box_W, Box_H);
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
        b->setAlignment(Qt::AlignCenter);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    // The only box without alarm numbers, which is why the refresh leaves it out of the
    // Show_Alarms calls.
    PCA_pump_out = box("PCA_pump_out", 2350, Main_Y - 600, "Compressor discharge pressure");
    PCA_bottle = box("PCA_bottle", 12425, 1050, "Air bottle pressure");
    // The number goes in the third place; the high-high and high places before it stay 0.
    PCA_bottle->Set_Alarms(0, 0, 32, 0);
    PCA_70 = box("PCA_70", 8500, Row_70 - 400, "70 psi line pressure");
    PCA_70->Set_Alarms(0, 0, 39, 0);
    PCA_20 = box("PCA_20", 8500, Row_20 - 400, "20 psi control air pressure");
    PCA_20->Set_Alarms(0, 0, 31, 0);
}

// ---------------------------------------------------------------------------
// Handlers

void Control_Air_System::Open_Relief_Notice()
{
    // Stored before the pop-up is opened, so that the position is there when it needs it.
    Popup_Caller_Left = CLng(Left_Of(this));
    Open_Valve_Control_P_Relief(this);
}

void Control_Air_System::valve_Click(int i)
{
    if (!Control_PC_Allowed())
        return;
    // Both pop-ups are closed before the symbol is looked at, so a click on an inert drain still
    // closes whichever was open.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    if (i >= First_Inert && i <= Last_Inert)
        return;
    // Has to come before the translation to a model valve, since the relief valve gets a notice
    // and not the valve controls.
    if (i == Relief_Symbol) {
        Open_Relief_Notice();
        return;
    }
    const int16_t v = Model_Valve(i);
    if (v == 0)
        return;
    // Selected first, as the pop-up is opened with only the calling panel.
    Select_Valve(v);
    Open_Valve_Control(this);
}

void Control_Air_System::BV_Click(int n)
{
    Unload_Panel(QStringLiteral("Valve_Control"));
    // Tells that the number below belongs to the LNG valves. Without it 13 could be taken for an
    // ordinary valve; symbol 13 of this panel is model valve 39, another valve altogether.
    LNG_Valve_Selected = VB_True;
    Selected_Valve = int16_t(n);
    Open_Valve_Control(this);
}

void Control_Air_System::OLE3_Click(int)
{
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    Open_Relief_Notice();
    // Reuses the relief valve's notice and replaces its texts, which can be done only once it is
    // open. The lookup is tested in case no such panel is found.
    if (auto *notice = Panel_As<Notice_Popup>(QStringLiteral("Valve_Control_P_Relief")))
        notice->Set_Texts("Pressure Reduction Valve", "Valve is self adjusting", "");
}

void Control_Air_System::Compressor_Click(int16_t pump)
{
    // Button and symbol both arrive here with the model's pump number, 33 or 29, not the index 0
    // or 1.
    Pump_Symbol_Click(pump, -1, false, false);
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Control_Air_System::Timer1_Timer()
{
    // The factor tells the pressure unit by its size: a factor of 1 falls in the middle range and
    // gives Bar. The label texts are fixed roundings of the same settings, 20 psi being about 1.4
    // bar or 0.14 MPa, and are not calculated.
    if (Press_Factor > 10) {                                       // 1
        Label_20->setText(QStringLiteral("20 psi Reg"));
        Label_70->setText(QStringLiteral("70 psi Reg"));
    } else if (Press_Factor > 0.5) {
        Label_20->setText(QStringLiteral("1.4 Bar Reg"));
        Label_70->setText(QStringLiteral("4.8 Bar Reg"));
    } else {
        Label_20->setText(QStringLiteral("0.14 MPa Reg"));
        Label_70->setText(QStringLiteral("0.48 Mpa Reg"));
    }
    Clear_Popup_Closed_Flags();                                    // 2
    Colour_LNG_Valve(this, 13, 13);                                // 3
    Colour_LNG_Valve(this, 14, 14);
    PCA_20->Show_Alarms();                                         // 4
    PCA_70->Show_Alarms();
    PCA_bottle->Show_Alarms();
    PCA_pump_out->setText(Pressure_Text(STEAM_reals[320]));        // 5
    PCA_bottle->setText(Pressure_Text(STEAM_reals[321]));
    PCA_20->setText(Pressure_Text(STEAM_reals[322]));
    PCA_70->setText(Pressure_Text(STEAM_reals[323]));
    for (int i = 0; i < 2; ++i) {                                  // 6
        // Ends the hiding done in Build_Compressors, so the symbols first appear together with
        // their state.
        TamskPump1[i]->setVisible(true);
        Show_TamskPump_State(this, i, Compressors[i]);
    }
    // Covers model valves 28 to 44. This loop and the next take in only symbols for which
    // Model_Valve gives a number, so Show_Valve_State is not called with 0.
    for (int i = 2; i <= 18; ++i)                                  // 7
        Show_Valve_State(this, Model_Valve(i), i, -1);
    for (int i : Later_Symbols)
        Show_Valve_State(this, Model_Valve(i), i, -1);
}
