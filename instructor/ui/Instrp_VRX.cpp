/*
 * Builds the instructor's parameter page from Instructor_Parameter_Table and keeps it in step with
 * the plant values. Form_Load creates the controls, fills them and then starts Timer2, whose tick
 * refreshes the fuel figures and serves pending requests. A click on an arrow runs
 * Parameter_Change, which sends the value and starts Timer1 to show the plant's own figures
 * afterwards. Fuel works differently: arrows of the designed oil change only the page, and an
 * analysis leaves it through Fuel_Entry when an Enter button is clicked. The arrow number of a
 * table row is also its index in UpDown1, which links the table, the controls and the handlers.
 */
#include "Instrp_VRX.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "InstructorParameters.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "UpDown.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <vector>

namespace {

const int32_t Red = RGB(255, 0, 0);
const int32_t Window_Text = int32_t(0x80000008);
const int32_t Designed_Back = RGB(192, 192, 0);

// Lengths are design twips, as Place_Twips takes them. A frame with three lines is Frame_Head + 3
// * Row_Step + Frame_Foot = 300 + 990 + 90 = 1380 high.
constexpr double Margin = 90;
constexpr double Column_Width = 5100;
constexpr double Frame_Head = 300;
constexpr double Row_Step = 330;
constexpr double Frame_Foot = 90;
constexpr double Field_Height = 285;

// Row geometry inside a parameter frame.
constexpr double Caption_Left = 120, Caption_Width = 2760;
constexpr double Field_Left = 2900, Field_Width = 660;
constexpr double Arrows_Left = 3580, Arrows_Width = 255;
constexpr double Unit_Left = 3900, Unit_Width = 1100;

// The parameter frames, by the arrow row that opens each, stacked top to
// bottom in three columns; the fuel frame spans the two right-hand columns
// above the second and third stacks.
struct Frame_Stack {
    double left;
    double top;
    std::vector<int16_t> frames;
};
// The top of 4860 clears the fuel frame: Fuel_Top 90 + Fuel_Height 4680 + Margin 90. It is written
// out as a number, so it must be changed by hand when the fuel frame's height changes.
const Frame_Stack Stacks[] = {
    {Margin, Margin, {0, 3, 14, 16, 19, 20, 43}},
    {Margin * 2 + Column_Width, 4860, {21, 26, 33, 41, 42}},
    {Margin * 3 + Column_Width * 2, 4860, {27, 35}},
};
// The frame covers two columns and the gap between them, 2 * 5100 + 90 = 10290.
constexpr double Fuel_Left = Margin * 2 + Column_Width;
constexpr double Fuel_Top = Margin;
constexpr double Fuel_Width = Column_Width * 2 + Margin;
constexpr double Fuel_Height = 4680;

// Fuel frame columns: captions, current value, the three presets, new value.
constexpr double Fuel_Caption_Left = 120, Fuel_Caption_Width = 2400;
constexpr double Current_Left = 2580, Current_Width = 1200;
constexpr double Preset_Left[3] = {3840, 5220, 6600};
constexpr double Preset_Width = 1320;
constexpr double New_Left = 7980, New_Width = 2190;
constexpr double Fuel_Row_Top = 810;

QLabel *Make_Label(QWidget *parent, const QString &name, int index, const QString &text,
                   double l, double t, double w, double h,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = Make_Control<QLabel>(parent, name, index);
    label->setText(text);
    label->setAlignment(align);
    Place_Twips(label, l, t, w, h);
    return label;
}

// A label drawn straight on its frame (the window's colour rule leaves a
// label alone once it has a colour of its own).
QLabel *Transparent(QLabel *label)
{
    Set_BackStyle(label, Back_Style::Transparent);
    Set_BackColor(label, Background_Colour);
    return label;
}

QLabel *Make_Caption(QWidget *parent, const QString &text, double l, double t, double w,
                     double h, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return Transparent(Make_Label(parent, "Label", -1, text, l, t, w, h, align));
}

// A value field drawn as a box, as the system's value labels are.
QLabel *Make_Value_Label(QWidget *parent, const QString &name, int index, double l, double t,
                         double w)
{
    QLabel *label = Make_Label(parent, name, index, QString(), l, t, w, Field_Height,
                               Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QLineEdit *Make_Text_Box(QWidget *parent, const QString &name, int index, double l, double t,
                         double w, bool readOnly)
{
    auto *box = Make_Control<QLineEdit>(parent, name, index);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(readOnly);
    Place_Twips(box, l, t, w, Field_Height);
    return box;
}

QGroupBox *Make_Frame(QWidget *parent, const QString &caption, double l, double t, double w,
                      double h)
{
    auto *frame = Make_Control<QGroupBox>(parent, "Frame");
    frame->setTitle(caption);
    Place_Twips(frame, l, t, w, h);
    return frame;
}

void Colour_Box(QWidget *box, const Fuel_Box_Look &look)
{
    Set_Buddy_Text(box, look.text);
    Set_BackColor(box, look.back);
    Set_ForeColor(box, look.fore);
}

// The rows of one parameter frame: the opening row and those after it up to
// the next frame (the fuel rows live in the fuel frame).
std::vector<const Instructor_Parameter *> Frame_Rows(int16_t opening)
{
    std::vector<const Instructor_Parameter *> rows;
    bool inside = false;
    for (int i = 0; i < Instructor_Parameter_Count; ++i) {
        const Instructor_Parameter &r = Instructor_Parameter_Table[i];
        if (r.frame)
            inside = r.arrows == opening;
        if (inside && r.built && r.kind != Parameter_Kind::Fuel_New)
            rows.push_back(&r);
    }
    return rows;
}

// A switch row's caption is a note on a line of its own.
bool Note_Row(const Instructor_Parameter &r)
{
    // Tests the first character, so the caption may be empty but must not be a null pointer.
    return r.kind == Parameter_Kind::On_Off && *r.caption;
}

int Lines_Of(const std::vector<const Instructor_Parameter *> &rows)
{
    // Must count lines just as Build_Parameter_Frames advances y, or the frame's height will not
    // fit its rows. Two plain rows and one switch with a note make 4 lines.
    int lines = 0;
    for (const Instructor_Parameter *r : rows)
        lines += Note_Row(*r) ? 2 : 1;
    return lines;
}

} // namespace

Instrp_VRX::Instrp_VRX(QWidget *parent)
    : Panel_Window(QStringLiteral("Instrp_VRX"), QStringLiteral("Instructor Parameters"), 1000,
                   Design_W, Design_H, parent)
{
    // Closing the page unloads it; it loads afresh when opened again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 9));
}

UpDown *Instrp_VRX::Arrows(int16_t i) const
{
    // Gives nullptr both for a number outside the vector and for a row that has no arrows, so
    // callers need only one test.
    return i >= 0 && i < UpDown1.size() ? UpDown1[i] : nullptr;
}

QWidget *Instrp_VRX::Field(const Instructor_Parameter &row) const
{
    return qobject_cast<QWidget *>(Find_Control(const_cast<Instrp_VRX *>(this),
                                                QString::fromLatin1(row.field),
                                                row.fieldIndex));
}

QLabel *Instrp_VRX::Fuel_Label(int16_t index) const
{
    // One name covers the designed column, labels 8 onwards, and the presets, which start at their
    // firstLabel.
    return Control<QLabel>(const_cast<Instrp_VRX *>(this), QStringLiteral("Fuel_lbl"), index);
}

// ---- building -------------------------------------------------------------------

void Instrp_VRX::Form_Load()
{
    // Makes room for arrow numbers 0 to 43 and must precede the builders, which store into it by
    // index. A table row with a higher arrow number needs a larger vector.
    UpDown1.fill(nullptr, 44);
    Build_Parameter_Frames();
    Build_Fuel_Frame();
    Build_Other_Controls();

    // 2.
    Timer1->setEnabled(false);
    // Needs the finished controls: it writes to Wind_lbl without a test.
    update_values();
    // The first tick of Timer2 carries this out.
    m_focus_request = true;
    // The condenser option that the plant uses now.
    Air_Ejector[Air_Ejector_Option != 0 ? 1 : 0]->setChecked(true);
    // 4. The designed column's arrows take its captions (which runs the
    // change handler of rows 8 to 13, and so the slow refresh a second later).
    for (int16_t k = 0; k < Fuel_Rows; ++k)
        UpDown1[8 + k]->setValue(CInt(Val(Fuel_Label(8 + k)->text()) * 10));
    // 5. The preset columns' calorific values.
    QLabel *const hcv[3] = {HCV_DO, HCV_LFO, HCV_HFO};
    QLabel *const lcv[3] = {LCV_DO, LCV_LFO, LCV_HFO};
    for (int c = 0; c < 3; ++c) {
        const int16_t first = Preset_Fuels[c].firstLabel;
        // Reads the figures back from the labels, so the calorific values rest on the one decimal
        // that is shown.
        auto number = [&](int k) { return float(Val(Fuel_Label(first + k)->text())); };
        // Rows 0, 1, 2 and 4 enter the calculation. Rows 3 and 5 do not affect the calorific
        // values.
        const Calorific_Values v = Fuel_Calorific_Values(number(0), number(1), number(2),
                                                         number(4));
        hcv[c]->setText(Calorific_Text(v.HCV));
        lcv[c]->setText(Calorific_Text(v.LCV));
    }
    // Started last, because the tick reads and writes controls that the steps above create and
    // fill.
    Timer2->setEnabled(true);
}

void Instrp_VRX::Build_Parameter_Frames()
{
    for (const Frame_Stack &stack : Stacks) {
        double top = stack.top;
        for (int16_t opening : stack.frames) {
            // Each number in Stacks must be the arrow number of a row that carries a frame title;
            // the result is used without a test.
            const Instructor_Parameter *first = Instructor_Parameter_Row(opening);
            const auto rows = Frame_Rows(opening);
            const double h = Frame_Head + Lines_Of(rows) * Row_Step + Frame_Foot;
            QGroupBox *frame = Make_Frame(TamskStretch1, QString::fromLatin1(first->frame),
                                          stack.left, top, Column_Width, h);
            double y = Frame_Head;
            for (const Instructor_Parameter *r : rows) {
                const QString caption = QString::fromLatin1(r->caption);
                // The note takes a line of its own, and the field, arrows and unit then go on the
                // next one. Lines_Of counts two lines for this case.
                if (Note_Row(*r)) {
                    Make_Caption(frame, caption, Caption_Left, y,
                               Column_Width - 2 * Caption_Left, Field_Height);
                    y += Row_Step;
                } else if (!caption.isEmpty()) {
                    Make_Caption(frame, caption, Caption_Left, y, Caption_Width,
                               Field_Height);
                }
                const QString name = QString::fromLatin1(r->field);
                QWidget *field = nullptr;
                // The field's name decides the control: "Parameter" gives a text box, any other
                // name a sunken label.
                if (name == QLatin1String("Parameter"))
                    field = Make_Text_Box(frame, name, r->fieldIndex, Field_Left, y, Field_Width,
                                          r->kind == Parameter_Kind::Shown_Only);
                else
                    field = Make_Value_Label(frame, name, r->fieldIndex, Field_Left, y,
                                             Field_Width);
                // The cast holds only while switch rows name a field other than "Parameter", since
                // that name would have made a text box.
                if (r->kind == Parameter_Kind::On_Off)
                    static_cast<QLabel *>(field)->setText(QStringLiteral("0FF"));
                if (*r->unit)
                    Make_Caption(frame, QString::fromLatin1(r->unit), Unit_Left, y,
                               Unit_Width, Field_Height);
                // Row 4 shows the wind direction where other rows have their unit, so its own unit
                // text has to stay empty. This is the only place that sets Wind_lbl, which
                // update_values needs.
                if (r->arrows == 4)
                    Wind_lbl = Transparent(Make_Label(frame, "Wind_lbl", -1, QString(),
                                                      Unit_Left, y, Unit_Width, Field_Height));
                if (r->kind != Parameter_Kind::Shown_Only) {
                    auto *arrows = Make_Control<UpDown>(frame, "UpDown1", r->arrows);
                    // The arrows are 315 high against the field's 285 and start 15 higher, which
                    // centres them on it.
                    Place_Twips(arrows, Arrows_Left, y - 15, Arrows_Width, Field_Height + 30);
                    arrows->setMin(r->min);
                    arrows->setMax(r->max);
                    // Whole rows get their text through this link: Parameter_Change reads the
                    // field for them but does not write it. The other kinds need scaling or
                    // switching, so their text is set in code.
                    if (r->kind == Parameter_Kind::Whole)
                        arrows->setBuddy(field);
                    // Copied out of the row so that the handler keeps its own number after the
                    // loop has moved on.
                    const int16_t i = r->arrows;
                    connect(arrows, &UpDown::Change, this, [this, i] { Parameter_Change(i); });
                    UpDown1[i] = arrows;
                }
                y += Row_Step;
            }
            // The next frame of the stack starts one margin below this one.
            top += h + Margin;
        }
    }
}

void Instrp_VRX::Build_Fuel_Frame()
{
    QGroupBox *frame = Make_Frame(TamskStretch1, QStringLiteral("Fuel Analysis (by mass)"),
                                  Fuel_Left, Fuel_Top, Fuel_Width, Fuel_Height);
    const auto centre = Qt::AlignCenter;
    // Column headings, each fuel on its own colour.
    Make_Caption(frame, QStringLiteral("Current Value"), Current_Left, 300,
               Current_Width, 480, centre);
    for (int c = 0; c < 3; ++c) {
        QLabel *head = Make_Label(frame, "Label", -1, QString::fromLatin1(Preset_Fuels[c].caption),
                                  Preset_Left[c], 300, Preset_Width, 480, centre);
        Set_BackColor(head, Preset_Fuels[c].backColour);
        Set_ForeColor(head, c == 0 ? 0 : RGB(255, 255, 255));
    }
    QLabel *designed = Make_Label(frame, "Label", -1, QStringLiteral("Instructor Designed Oil"),
                                  New_Left, 300, New_Width, 240, centre);
    Set_BackColor(designed, Designed_Back);
    Make_Caption(frame, QStringLiteral("New Value"), New_Left, 540, New_Width, 240,
               centre);

    for (int16_t k = 0; k < Fuel_Rows; ++k) {
        const double y = Fuel_Row_Top + k * Row_Step;
        // With k from 0 to 5 the rows use the numbers 8 to 13, for the current value's box as well
        // as for the designed label and its arrows.
        Make_Caption(frame, QString::fromLatin1(Fuel_Row_Captions[k]),
                   Fuel_Caption_Left, y, Fuel_Caption_Width, Field_Height);
        Make_Text_Box(frame, "Parameter", 8 + k, Current_Left + 150, y, Current_Width - 300,
                      true);
        for (int c = 0; c < 3; ++c) {
            const Fuel_Column &fuel = Preset_Fuels[c];
            // These labels are also the data: Form_Load and Fuel_Entry read the analysis back from
            // their text. A change of format therefore changes what is entered.
            Transparent(Make_Label(frame, "Fuel_lbl", fuel.firstLabel + k,
                       Format(fuel.analysis[k], QStringLiteral("##0.0")), Preset_Left[c], y,
                       Preset_Width, Field_Height, centre));
        }
        const int16_t i = int16_t(8 + k);
        // The starting figures are in tenths, so 855 would show as 85.5. Form_Load later sets the
        // arrows from this text.
        Make_Value_Label(frame, "Fuel_lbl", i, New_Left + 300, y, 900)
            ->setText(Format(Designed_Fuel_Start[k] * 0.1f, QStringLiteral("##0.0")));
        const Instructor_Parameter *row = Instructor_Parameter_Row(i);
        auto *arrows = Make_Control<UpDown>(frame, "UpDown1", i);
        Place_Twips(arrows, New_Left + 1260, y - 15, Arrows_Width, Field_Height + 30);
        arrows->setMin(row->min);
        arrows->setMax(row->max);
        // Connected before Form_Load gives the arrows their values, so that first setting already
        // runs the handler.
        connect(arrows, &UpDown::Change, this, [this, i] { Parameter_Change(i); });
        UpDown1[i] = arrows;
    }

    // For six rows this is 810 + 6 * 330 = 2790. The buttons then start at 2790 + 990 + 30 = 3810
    // and the last line at 4290, which ends at 4575, inside the frame's 4680.
    const double totalTop = Fuel_Row_Top + Fuel_Rows * Row_Step;
    const QString rowCaptions[3] = {QStringLiteral("Total"), QStringLiteral("HCV"),
                                    QStringLiteral("LCV")};
    for (int r = 0; r < 3; ++r)
        Make_Caption(frame, rowCaptions[r], Fuel_Caption_Left,
                   totalTop + r * Row_Step, Fuel_Caption_Width, Field_Height);
    // Captures locals by reference, which is fine because it is called only while this method
    // runs.
    auto value = [&](const char *name, double left, double width, int row) {
        return Transparent(Make_Label(frame, name, -1, QString(), left,
                                      totalTop + row * Row_Step, width, Field_Height, centre));
    };
    Current_total = value("Current_total", Current_Left, Current_Width, 0);
    HCV_current = value("HCV_current", Current_Left, Current_Width, 1);
    LCV_current = value("LCV_current", Current_Left, Current_Width, 2);
    for (int c = 0; c < 3; ++c)
        Make_Caption(frame, QStringLiteral("100 %"), Preset_Left[c], totalTop,
                   Preset_Width, Field_Height, centre);
    HCV_DO = value("HCV_DO", Preset_Left[0], Preset_Width, 1);
    LCV_DO = value("LCV_DO", Preset_Left[0], Preset_Width, 2);
    HCV_LFO = value("HCV_LFO", Preset_Left[1], Preset_Width, 1);
    LCV_LFO = value("LCV_LFO", Preset_Left[1], Preset_Width, 2);
    HCV_HFO = value("HCV_HFO", Preset_Left[2], Preset_Width, 1);
    LCV_HFO = value("LCV_HFO", Preset_Left[2], Preset_Width, 2);
    NEW_total = value("NEW_total", New_Left, New_Width, 0);
    HCV_new = value("HCV_new", New_Left, New_Width, 1);
    LCV_new = value("LCV_new", New_Left, New_Width, 2);

    // The Enter buttons under their columns.
    const double enterTop = totalTop + 3 * Row_Step + 30;
    auto enter = [&](const char *name, double left, double width,
                     void (Instrp_VRX::*click)()) {
        auto *b = Make_Control<QPushButton>(frame, name);
        b->setText(QStringLiteral("Enter"));
        // Centres the button: in a preset column 1320 wide it starts (1320 - 1080) / 2 = 120 from
        // the column's left edge.
        Place_Twips(b, left + (width - 1080) / 2, enterTop, 1080, 360);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    Command2 = enter("Command2", Preset_Left[0], Preset_Width, &Instrp_VRX::Command2_Click);
    Command3 = enter("Command3", Preset_Left[1], Preset_Width, &Instrp_VRX::Command3_Click);
    Command4 = enter("Command4", Preset_Left[2], Preset_Width, &Instrp_VRX::Command4_Click);
    Command1 = enter("Command1", New_Left, New_Width, &Instrp_VRX::Command1_Click);

    // What the model burns now: the oil at the burners and the fuel kind.
    const double nowTop = enterTop + 480;
    Make_Caption(frame, QStringLiteral("Burners firing"), Fuel_Caption_Left, nowTop,
               1500, Field_Height);
    Current_Fuel = Make_Text_Box(frame, "Current_Fuel", -1, 1560, nowTop, 1560, true);
    Make_Caption(frame, QStringLiteral("Fuel by analysis"), 3360, nowTop, 1500,
               Field_Height);
    Current_fuel_by_analysis = Make_Text_Box(frame, "Current_fuel_by_analysis", -1, 4860,
                                             nowTop, 2220, true);
}

void Instrp_VRX::Build_Other_Controls()
{
    // Below the first column: the condenser vacuum option and the button.
    const Frame_Stack &first = Stacks[0];
    // Repeats the height sum of Build_Parameter_Frames for the first stack to find its lower end.
    // The two sums must stay alike, or the option frame will overlap the last parameter frame or
    // leave a gap.
    double top = first.top;
    for (int16_t opening : first.frames)
        top += Frame_Head + Lines_Of(Frame_Rows(opening)) * Row_Step + Frame_Foot + Margin;
    QGroupBox *option = Make_Frame(TamskStretch1, QString(), first.left, top, Column_Width, 750);
    const char *const captions[2] = {"Vacuum Pumps", "Air Ejector"};
    for (int i = 0; i < 2; ++i) {
        auto *b = Make_Control<QRadioButton>(option, "Air_Ejector", i);
        b->setText(QString::fromLatin1(captions[i]));
        Place_Twips(b, 240 + i * 2400, 240, 2160, 330);
        // Uses clicked and not toggled: setChecked in Form_Load emits no clicked signal, so
        // loading the page shows the option without sending it back to the plant. The frame as
        // common parent makes the two buttons exclude each other.
        connect(b, &QRadioButton::clicked, this, [i] { Send_Air_Ejector_Option(i == 1); });
        Air_Ejector[i] = b;
    }
    Command5 = Make_Control<QPushButton>(TamskStretch1, "Command5");
    Command5->setText(QStringLiteral("Explosion Sound"));
    Place_Twips(Command5, first.left + (Column_Width - 2400) / 2, top + 750 + Margin * 2, 2400,
                390);

    // Takes the keyboard focus away from the arrows.
    dummybox = Make_Control<QLineEdit>(TamskStretch1, "dummybox");
    dummybox->setFrame(false);
    // Tiny but not hidden, because Qt gives no keyboard focus to a hidden widget.
    Place_Twips(dummybox, 0, 0, 15, 15);

    Timer2 = new Timer(this);
    Register_Control(Timer2, "Timer2");
    // Stays off until Form_Load has finished.
    Timer2->setEnabled(false);
    Timer2->setInterval(500);
    connect(Timer2, &Timer::fired, this, &Instrp_VRX::Timer2_Timer);
}

void Instrp_VRX::Place_Window()
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    Set_Left(this, Width_Of(menu));
    // Moves down by the instructor bar's height while that bar shows, so that the bar is not
    // covered.
    Set_Top(this, Top_Of(menu) + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0));
}

// ---- refresh --------------------------------------------------------------------

void Instrp_VRX::update_values()
{
    for (int i = 0; i < Instructor_Parameter_Count; ++i) {
        const Instructor_Parameter &row = Instructor_Parameter_Table[i];
        // New fuel figures are skipped because they belong to the instructor until entered; a
        // refresh would otherwise overwrite a half-finished analysis.
        if (!row.built || row.kind == Parameter_Kind::Shown_Only
            || row.kind == Parameter_Kind::Fuel_New)
            continue;
        if (QWidget *field = Field(row))
            Set_Buddy_Text(field, Shown_Parameter_Text(row));
        // The salinity, vibration and switch arrows step from what is shown.
        if (row.kind == Parameter_Kind::Tenths || row.kind == Parameter_Kind::On_Off) {
            if (UpDown *arrows = Arrows(row.arrows)) {
                // Without the blocker, setValue could run Parameter_Change and a mere refresh
                // would send a command. For a switch it would even reverse the state, as that
                // handler takes the opposite of the shown text.
                const QSignalBlocker quiet(arrows);
                arrows->setValue(Shown_Arrow_Value(row));
            }
        }
    }
    Wind_lbl->setText(Wind_Direction(STEAM_reals[558]));
}

void Instrp_VRX::Timer1_Timer()
{
    update_values();
    // Switches itself off, so each start gives one refresh.
    Timer1->setEnabled(false);
}

float Instrp_VRX::New_Total() const
{
    float total = 0;
    // Sums the arrows, which hold tenths: 855 adds 85.5. The additions are in float, so the total
    // need not equal a round figure exactly.
    for (int16_t k = 0; k < Fuel_Rows; ++k)
        total += float(UpDown1[8 + k]->Value()) * 0.1f;
    return total;
}

void Instrp_VRX::Timer2_Timer()
{
    // 1., 2.
    if (Refresh_Instructor_Params) {
        // The flag is cleared before the refresh it asks for, which Timer1 carries out later.
        Refresh_Instructor_Params = 0;
        Timer1->setEnabled(true);
    }
    if (m_focus_request) {
        // Handlers only raise the request, and the focus moves here, at the next tick.
        m_focus_request = false;
        dummybox->setFocus();
    }
    // 3.
    Set_Buddy_Text(Field(*Instructor_Parameter_Row(1)),
                   Shown_Parameter_Text(*Instructor_Parameter_Row(1)));
    // 4.
    Colour_Box(Current_Fuel, Burner_Fuel_Look(STEAM_logicals[14] != 0));
    // Text and both colours come together in one look, so a box cannot show one state's words on
    // another's colour.
    Colour_Box(Current_fuel_by_analysis, Fuel_Kind_Look(STEAM_reals[564]));
    // 5.
    float sum = 0;
    for (int16_t k = 0; k < Fuel_Rows; ++k) {
        // The six rows are elements 129 to 134. Elements 135 and 136, read below, hold the
        // calorific values that the plant has worked out for the current fuel.
        const float v = STEAM_reals[129 + k];
        sum += v;
        Control<QLineEdit>(this, QStringLiteral("Parameter"), 8 + k)
            ->setText(Format(v, QStringLiteral("##0.0")));
    }
    Current_total->setText(Format(sum, QStringLiteral("###0.0")) + QStringLiteral(" %"));
    HCV_current->setText(Calorific_Text(STEAM_reals[135]));
    LCV_current->setText(Calorific_Text(STEAM_reals[136]));
    // 6., 7.
    const float total = New_Total();
    // A refusal carries its own text, which replaces the total. The calorific values then read
    // "n/a", since they are not worked out for a mixture that is turned down.
    if (const auto refusal = Fuel_Total_Refusal(total)) {
        NEW_total->setText(*refusal);
        Set_ForeColor(NEW_total, Red);
        HCV_new->setText(QStringLiteral("n/a"));
        LCV_new->setText(QStringLiteral("n/a"));
    } else {
        NEW_total->setText(Format(total, QStringLiteral("###0.0")) + QStringLiteral(" %"));
        // Takes back the red of an earlier refusal.
        Set_ForeColor(NEW_total, Window_Text);
        auto number = [this](int k) { return float(Val(Fuel_Label(8 + k)->text())); };
        const Calorific_Values v = Fuel_Calorific_Values(number(0), number(1), number(2),
                                                         number(4));
        HCV_new->setText(Calorific_Text(v.HCV));
        LCV_new->setText(Calorific_Text(v.LCV));
    }
    // 8.
    Timer2->setInterval(500);
}

// ---- changes --------------------------------------------------------------------

void Instrp_VRX::Parameter_Change(int16_t i)
{
    const Instructor_Parameter *row = Instructor_Parameter_Row(i);
    UpDown *arrows = Arrows(i);
    // Reached for a number without a table row or without arrows; nothing is sent then.
    if (!row || !arrows)
        return;
    QWidget *field = Field(*row);
    int16_t value = 0;
    switch (row->kind) {
    case Parameter_Kind::Fuel_New:
    case Parameter_Kind::Tenths:
        // The field is written first and the value is taken from its text, so what is sent matches
        // what is shown. Arrows at 123 give "12.3", and 12.3 * 10 is rounded back to 123.
        Set_Buddy_Text(field, Format(float(arrows->Value()) * 0.1f, QStringLiteral("##0.0")));
        value = CInt(Val(Buddy_Text(field)) * 10);
        break;
    case Parameter_Kind::On_Off:
        // Either arrow reverses the switch: a shown "ON" sends 0 and any other text sends 1. The
        // field is not changed here; the refresh by Timer1 shows the new state once the plant has
        // it.
        value = Buddy_Text(field) == QLatin1String("ON") ? 0 : 1;
        break;
    case Parameter_Kind::Whole:
    case Parameter_Kind::Shown_Only:
        value = CInt(Val(Buddy_Text(field)));
        break;
    }
    // New fuel figures wait for the Enter button, because a single changed row would leave the
    // total off.
    if (row->kind != Parameter_Kind::Fuel_New)
        Send_EXECI(row->parameter, value);
    // The delayed refresh replaces the instructor's figure with the one that the plant holds, so a
    // value that was not taken up shows itself.
    Timer1->setEnabled(true);
    m_focus_request = true;
}

void Instrp_VRX::Fuel_Entry(int column)
{
    // Designed_Fuel_Kind doubles as a column number here and must therefore differ from the preset
    // columns 0 to 2.
    const bool designed = column == Designed_Fuel_Kind;
    const int16_t first = designed ? 8 : Preset_Fuels[column].firstLabel;
    // Holds the percentages in row order, taken from the label texts of the chosen column.
    float analysis[Fuel_Rows];
    for (int k = 0; k < Fuel_Rows; ++k)
        analysis[k] = float(Val(Fuel_Label(first + k)->text()));
    // The designed fuel's total as it stands now, not as last shown: an arrow
    // clicked just before Enter must count.
    if (designed && !Fuel_Total_Accepted(New_Total())) {
        HCV_new->setText(QStringLiteral("NOT entered"));
        LCV_new->setText(QStringLiteral("New Total is incorrect"));
    } else {
        // The kind comes from the preset's own entry, so it need not equal the column number.
        Enter_Fuel(analysis, designed ? Designed_Fuel_Kind : Preset_Fuels[column].kind);
    }
    // The next tick writes over HCV_new and LCV_new. The longer wait leaves the refusal readable
    // for a second and a half, and that tick then sets the interval back to 500.
    Timer2->setInterval(1500);
}

// The designed column has the first button; the other three follow the order of Preset_Fuels.
void Instrp_VRX::Command1_Click() { Fuel_Entry(Designed_Fuel_Kind); }
void Instrp_VRX::Command2_Click() { Fuel_Entry(0); }
void Instrp_VRX::Command3_Click() { Fuel_Entry(1); }
void Instrp_VRX::Command4_Click() { Fuel_Entry(2); }

void Register_Instrp_VRX()
{
    // Makes a new page per call, as a closed page deletes itself and cannot be shown again.
    Register_Panel(QStringLiteral("Instrp_VRX"), [] { return new Instrp_VRX; });
}
