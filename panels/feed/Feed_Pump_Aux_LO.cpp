/*
 * Builds a window of two like halves, one for each main feed pump, by running one routine twice,
 * and redraws it from the model's arrays on each tick. Clicks travel the other way, as digital
 * inputs, and no click handler touches the picture: a button or switch shows its effect once the
 * model's state has changed. Two numberings meet here: gauges and the selector use the half, 1 or
 * 2, while the pump symbol and its buttons use elements 3 and 4. The timer uses the gauge and
 * switch pointers unchecked, so Form_Load has to come first.
 */
#include "Feed_Pump_Aux_LO.h"

#include "FEED_Pump_Control.h"

#include "CommandPath.h"
#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "StationState.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QPushButton>

namespace {

constexpr double Half_Width = 4320;
constexpr double Font = 9;
// These four tables are indexed by the half, 1 or 2; element 0 only fills the unused place.
constexpr int16_t Remote_Input[3] = {0, 356, 357};
constexpr int16_t Remote_Logical[3] = {0, 123, 124};
constexpr int16_t LO_Pressure[3] = {0, 486, 487};
constexpr int16_t LO_Temperature[3] = {0, 155, 156};

// Product and quotient in double, the result a Single, as the gauges take it.
float Scaled(float v, double full)
{
    // A reading of 2.5 on a full scale of 5 gives 127.5, and full scale itself gives 255. The
    // divisor must not be 0; the callers pass 5 and 100.
    return float(double(v) * 255.0 / full);
}

} // namespace

Feed_Pump_Aux_LO::Feed_Pump_Aux_LO()
    : Companion_Window(QStringLiteral("Feed_Pump_Aux_LO"),
                       QStringLiteral("Local Feed Pump Aux LO Control"), 250, Form_Width,
                       Form_Height)
{}

int16_t Feed_Pump_Aux_LO::Pump_Of(int index)
{
    // The 0 for other elements means no pump, and Pump_Word stops on it before it reads the table.
    return index == 3 ? 6 : index == 4 ? 18 : 0;
}

void Feed_Pump_Aux_LO::Pump_Word(int word, int index)
{
    const int16_t pump = Pump_Of(index);
    if (pump == 0 || !Control_PC_Allowed())
        return;
    // A 0 in the table means that this pump has no input for the word, so nothing is sent.
    const int16_t input = Pump_DI_Table(word, pump);
    if (input != 0)
        Send_PC_Digital_Input(input);
}

void Feed_Pump_Aux_LO::ONpump_Click(int index) { Pump_Word(1, index); }
void Feed_Pump_Aux_LO::OFFpump_Click(int index) { Pump_Word(3, index); }
void Feed_Pump_Aux_LO::sbyPUMP_Click(int index) { Pump_Word(4, index); }

void Feed_Pump_Aux_LO::Switch_REM_Click(int index)
{
    // The range test also protects the index into Remote_Input, which has only elements 0 to 2.
    if (index < 1 || index > 2 || !Is_Set(Part_Task_Trainer))
        return;
    // The same input is sent whichever way the switch stands; its face turns only when the model's
    // logical changes.
    Send_PC_Digital_Input(Remote_Input[index]);
}

// ---------------------------------------------------------------------------
// Form_Load

void Feed_Pump_Aux_LO::Build_Half(int half, double x0)
{
    QWidget *c = TamskStretch1;
    const int k = half + 2; // the pump elements 3 and 4
    auto *frame = Make_Control<Shape>(c, QStringLiteral("Shape1"), half - 1);
    frame->setBorderWidth(2);
    Place_Twips(frame, x0, 120, Half_Width, 5040);
    Drawing_Label(c, QStringLiteral("Heading"), half,
                  QStringLiteral("Main Feed Pump # %1 Aux LO").arg(half), x0 + 150, 240,
                  Half_Width - 300, 380, 11, true, Qt::AlignCenter);

    P_gauge[half] = Make_Control<GaugeCtl>(c, QStringLiteral("P_gauge"), half);
    Place_Twips(P_gauge[half], x0 + 180, 700, 1900, 1900);
    T_gauge[half] = Make_Control<GaugeCtl>(c, QStringLiteral("T_gauge"), half);
    Place_Twips(T_gauge[half], x0 + 2240, 700, 1900, 1900);
    // Two labels to a half: elements 1 and 2 for the first, 3 and 4 for the second.
    Drawing_Label(c, QStringLiteral("Gauge_label"), 2 * half - 1, QStringLiteral("LO Pressure"),
                  x0 + 180, 2620, 1900, 300, Font, true, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Gauge_label"), 2 * half,
                  QStringLiteral("LO Temperature"), x0 + 2240, 2620, 1900, 300, Font, true,
                  Qt::AlignCenter);

    auto *pump = Make_Control<Pump>(c, QStringLiteral("Pump1"), k);
    Place_Twips(pump, x0 + 760, 3080, 760, 760);
    auto button = [&](const QString &name, const QString &caption, double l,
                      void (Feed_Pump_Aux_LO::*click)(int)) {
        auto *b = Make_Control<QPushButton>(c, name, k);
        b->setText(caption);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        b->setFont(f);
        Place_Twips(b, x0 + l, 4000, 580, 400);
        Set_Font_Size(b, Font);
        // The handler pointer and k are captured by value, because the connection outlives this
        // call.
        connect(b, &QPushButton::clicked, this, [this, click, k] { (this->*click)(k); });
    };
    button(QStringLiteral("ONpump"), QStringLiteral("ON"), 180, &Feed_Pump_Aux_LO::ONpump_Click);
    button(QStringLiteral("OFFpump"), QStringLiteral("OFF"), 850,
           &Feed_Pump_Aux_LO::OFFpump_Click);
    button(QStringLiteral("sbyPUMP"), QStringLiteral("A"), 1520,
           &Feed_Pump_Aux_LO::sbyPUMP_Click);

    Drawing_Label(c, QStringLiteral("LOCAL_label"), half, QStringLiteral("LOCAL"), x0 + 2240,
                  3080, 1000, 300, Font, true);
    Drawing_Label(c, QStringLiteral("REMOTE_label"), half, QStringLiteral("REMOTE"), x0 + 3140,
                  3080, 1000, 300, Font, true, Qt::AlignRight | Qt::AlignVCenter);
    Switch_REM[half] = Make_Control<Image_Control>(c, QStringLiteral("Switch_REM"), half);
    Place_Twips(Switch_REM[half], x0 + 2790, 3420, 800, 800);
    Switch_REM[half]->setCursor(Qt::PointingHandCursor);
    // A starting face only: the first tick replaces it from the model. The picture holder it names
    // is made in Form_Load before the halves are built.
    Set_Face(this, Switch_REM[half], QStringLiteral("Switch_minus_30"));
    connect(Switch_REM[half], &Image_Control::Click, this,
            [this](int index) { Switch_REM_Click(index); });
}

void Feed_Pump_Aux_LO::Form_Load()
{
    // The switch faces: LOCAL and REMOTE.
    Make_Picture_Holder(TamskStretch1, QStringLiteral("Switch_minus_30"));
    Make_Picture_Holder(TamskStretch1, QStringLiteral("Switch_plus_30"));
    Build_Half(1, 120);
    // The right half starts at 9000 - 120 - 4320 = 4560; the left one ends at 4440, which leaves a
    // gap of 120 between the frames.
    Build_Half(2, Form_Width - 120 - Half_Width);
    Add_Exit_Button(this, 5280);

    // The scales, written at every load.
    for (int i = 1; i <= 2; ++i) {
        // The legends run 0 to 5 and 0 to 100, and must agree with the full scales that
        // Timer1_Timer passes to Scaled.
        for (int k = 0; k <= 5; ++k) {
            P_gauge[i]->setLegend(k, QString::number(k));
            T_gauge[i]->setLegend(k, QString::number(20 * k));
        }
        T_gauge[i]->setUnits(Degree_Sign + QStringLiteral("C"));
    }
}

void Feed_Pump_Aux_LO::Place_Window()
{
    // Only the Top is set, so the Left given by the opener is kept.
    Set_Top(this, Design_Top);
}

// ---------------------------------------------------------------------------
// Timer1

void Feed_Pump_Aux_LO::Timer1_Timer()
{
    // The pairs 3 with 6 and 4 with 18 repeat Pump_Of; change both together, or a symbol would
    // show one pump while its buttons work another.
    Show_Pump_State(this, 3, 6);
    Show_Pump_State(this, 4, 18);
    for (int i = 1; i <= 2; ++i)
        Set_Face(this, Switch_REM[i],
                 STEAM_logicals[Remote_Logical[i]] != 0 ? QStringLiteral("Switch_plus_30")
                                                        : QStringLiteral("Switch_minus_30"));
    // The model's units on the dials: 0..5 bar and 0..100 degrees C.
    for (int i = 1; i <= 2; ++i)
        update_Gauge(P_gauge[i], Scaled(STEAM_reals[LO_Pressure[i]], 5));
    for (int i = 1; i <= 2; ++i)
        update_Gauge(T_gauge[i], Scaled(STEAM_reals[LO_Temperature[i]], 100));
}

void Open_Feed_Pump_Aux_LO(QWidget *opener)
{
    Open_Companion_Beside(QStringLiteral("Feed_Pump_Aux_LO"), opener);
}
