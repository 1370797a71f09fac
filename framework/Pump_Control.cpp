/*
 * Builds and runs a pop-up that operates one pump or a pair. Form_Load creates the controls that
 * Popup_Load, Tick and Colour_Compressor use without null checks, so it has to run first.
 * Popup_Load fits texts and visibility to the globals Popup_Pump and Popup_Pump_2 and their
 * standby flags, then ends in a Tick. A click only sends an input and changes no colour; Tick
 * colours the buttons from the plant state, so they show what the pump does and not what was
 * pressed.
 */
#include "Pump_Control.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PointTexts.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int Start_Word = 1;
constexpr int Stop_Word = 3;
constexpr int Standby_Word = 4;

// Keeps every lookup in Pump_DI_Table within its pump numbers. The special numbers 91, 92 and 99
// and the closing value 100 fall outside, as do zero and negative numbers.
bool Table_Pump(int16_t n) { return n >= 1 && n <= 51; }

// The LNG plant inputs that start (7, 8), stop (9, 10) and put on standby
// (11, 12) LD compressor 1 or 2.
void LD_Compressor(int16_t pump, int16_t firstItem)
{
    // With no hook set the press does nothing. Each action has two neighbouring items, compressor
    // 1 first: firstItem 7 goes out as 7 for pump 91 and as 8 for pump 92.
    if (Popup_Hooks().Send_LNG_Logical)
        Popup_Hooks().Send_LNG_Logical(int16_t(firstItem + (pump == 92 ? 1 : 0)), -1);
}

} // namespace

Pump_Control::Pump_Control(QWidget *parent)
    : Popup_Window(QStringLiteral("Pump_Control"), QStringLiteral("Pump Control"), Design_Width,
                   Design_Height, parent)
{}

// The fixed texts come before the range test because 41, 42, 45 and 46 are table numbers too and
// would otherwise get their point text. A number that is neither special nor in the table gives an
// empty string.
QString Pump_Control::Pump_Text(int16_t n)
{
    switch (n) {
    case 41: return QStringLiteral(" DO Service Pump");
    case 42: return QStringLiteral(" Ballast Pump # 2");
    case 45: return QStringLiteral(" Main Vac Pump 1");
    case 46: return QStringLiteral(" Main Vac Pump 2");
    case 91: return QStringLiteral(" LD Compressor 1");
    case 92: return QStringLiteral(" LD Compressor 2");
    case 99: return QStringLiteral(" CDT Pump");
    default: break;
    }
    if (!Table_Pump(n))
        return QString();
    QString text;
    Get_DI_Text(Pump_DI_Table(Start_Word, n), text);
    static const QRegularExpression start(QStringLiteral("Start"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stop(QStringLiteral("Stop"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Every occurrence goes, in any letter case, and four blanks take its place. The two patterns
    // are static so that they are built only once.
    text.replace(start, QStringLiteral("    "));
    text.replace(stop, QStringLiteral("    "));
    return text;
}

void Pump_Control::Form_Load()
{
    DI_Text_label = Add_Label(QStringLiteral("DI_Text_label"), QString(), 120, 90, 5160, 300);
    Start_label = Add_Label(QStringLiteral("Start_label"), QStringLiteral("START"), 1200, 450,
                            960, 255);
    Stop_label = Add_Label(QStringLiteral("Stop_label"), QStringLiteral("STOP"), 2280, 450, 960,
                           255);
    SBY_label = Add_Label(QStringLiteral("SBY_label"), QStringLiteral("SBY"), 3360, 450, 960,
                          255);
    NO_1_label = Add_Label(QStringLiteral("NO_1_label"), QStringLiteral("No 1"), 120, 825, 555,
                           255);
    NO_2_label = Add_Label(QStringLiteral("NO_2_label"), QStringLiteral("No 2"), 120, 1335, 555,
                           255);
    for (int i = 0; i < 2; ++i) {
        // Row 0 stands at 750 and row 1 at 1260; the labels No 1 and No 2 at 825 and 1335 keep the
        // same step of 510, so move them together.
        const double top = 750 + i * 510;
        TamskPump1[i] = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), i);
        Place_Twips(TamskPump1[i], 705, top, 405, 405);
        ONpump[i] = Add_Button(QStringLiteral("ONpump"), QStringLiteral("START"), 1200, top, 960,
                               405, i);
        OFFpump[i] = Add_Button(QStringLiteral("OFFpump"), QStringLiteral("STOP"), 2280, top,
                                960, 405, i);
        sbyPUMP[i] = Add_Button(QStringLiteral("sbyPUMP"), QStringLiteral("SBY"), 3360, top, 960,
                                405, i);
        // The row is captured by value, so each button still passes its own index after the loop
        // has ended.
        connect(ONpump[i], &QPushButton::clicked, this, [this, i] { ONpump_Click(i); });
        connect(OFFpump[i], &QPushButton::clicked, this, [this, i] { OFFpump_Click(i); });
        connect(sbyPUMP[i], &QPushButton::clicked, this, [this, i] { sbyPUMP_Click(i); });
    }
    List1 = Make_Control<QListWidget>(TamskStretch1, QStringLiteral("List1"));
    Place_Twips(List1, 4440, 750, 840, 915);
    // It keeps the pop-up's two pump numbers for whoever reads them; a
    // trainee has no use for "91 / -1" beside the buttons.
    List1->hide();
}

// The second row follows Popup_Pump_2, but its standby button follows Popup_Pump_2_SBY alone, so
// that flag has to be 0 when there is no second pump.
void Pump_Control::Popup_Load()
{
    DI_Text_label->setText(Pump_Text(Popup_Pump));
    const bool pair = Popup_Pump_2 > 0;
    ONpump[1]->setVisible(pair);
    OFFpump[1]->setVisible(pair);
    NO_1_label->setVisible(pair);
    NO_2_label->setVisible(pair);
    TamskPump1[1]->setVisible(pair);
    sbyPUMP[0]->setVisible(Popup_Pump_SBY != 0);
    sbyPUMP[1]->setVisible(Popup_Pump_2_SBY != 0);
    SBY_label->setVisible(Popup_Pump_SBY != 0 || Popup_Pump_2_SBY != 0);

    // AUTO is a change of wording only: a press on these pumps still sends the standby word, and
    // for pumps 20 and 21 the START word.
    const int16_t n = Popup_Pump;
    const QString standby = (n == 6 || n == 11 || n == 18 || n == 35 || n == 36)
                                ? QStringLiteral("AUTO")
                                : QStringLiteral("SBY");
    SBY_label->setText(standby);
    sbyPUMP[0]->setText(standby);
    sbyPUMP[1]->setText(standby);
    const QString start = (n == 20 || n == 21) ? QStringLiteral("AUTO") : QStringLiteral("START");
    Start_label->setText(start);
    ONpump[0]->setText(start);
    // Colours the buttons for the new pump at once instead of leaving the earlier colours until
    // the next timed call.
    Tick();
}

void Pump_Control::Send_Table_Input(int index, int word)
{
    // Index 0 means the first pump, any other value the second. A number outside the table sends
    // nothing.
    const int16_t pump = index == 0 ? Popup_Pump : Popup_Pump_2;
    if (Table_Pump(pump))
        Send_PC_Digital_Input(Pump_DI_Table(word, pump));
}

void Pump_Control::ONpump_Click(int index)
{
    // The choice looks at the first pump whichever row was pressed, so a pump with inputs of its
    // own belongs in row 0. Pump 42 needs its case because it is also a valid table number.
    switch (Popup_Pump) {
    case 42: Send_PC_Digital_Input(3031); return;
    case 91: case 92: LD_Compressor(Popup_Pump, 7); return;
    case 99: Send_PC_Digital_Input(4404); return;
    default: Send_Table_Input(index, Start_Word); return;
    }
}

void Pump_Control::OFFpump_Click(int index)
{
    switch (Popup_Pump) {
    case 42: Send_PC_Digital_Input(3030); return;
    // Pump 91 sends item 9 and pump 92 item 10.
    case 91: case 92: LD_Compressor(Popup_Pump, 9); return;
    case 99: Send_PC_Digital_Input(4405); return;
    default: Send_Table_Input(index, Stop_Word); return;
    }
}

void Pump_Control::sbyPUMP_Click(int index)
{
    // The LNG plant puts the compressor on standby only from stopped and with
    // both its suction and discharge valves open.
    if (Popup_Pump == 91 || Popup_Pump == 92) {
        LD_Compressor(Popup_Pump, 11);
        return;
    }
    // Pump 42 has no input of its own here and takes the table's standby word; 99 lies outside the
    // table and sends nothing.
    Send_Table_Input(index, Standby_Word);
}

// States 1 and 2 both light the standby button yellow, 1 with START green and 2 with STOP red; 3
// and 0 are the same pairs without standby. Any other state returns before the colours are
// written, so the buttons keep their last look.
void Pump_Control::Colour_Compressor(int16_t state)
{
    const int32_t face = VB_Button_Face;
    int32_t on = 0, off = 0, sby = 0;
    switch (state) {
    case 3: on = RGB(0, 255, 0); off = face; sby = face; break;
    case 2: on = face; off = RGB(255, 0, 0); sby = RGB(255, 255, 0); break;
    case 1: on = RGB(0, 255, 0); off = face; sby = RGB(255, 255, 0); break;
    case 0: on = face; off = RGB(255, 0, 0); sby = face; break;
    default: return;
    }
    Set_BackColor(ONpump[0], on);
    Set_BackColor(OFFpump[0], off);
    Set_BackColor(sbyPUMP[0], sby);
}

void Pump_Control::Tick()
{
    const int16_t n = Popup_Pump;
    if (n == 20 || n == 21) {
        // Pump 20 reads state 270 and pump 21 state 271. Every character other than 0 and 1 counts
        // as running, which lights START yellow and dims STOP.
        const char c = State_Char(250 + n);
        const bool running = c != '0' && c != '1';
        Set_BackColor(ONpump[0], running ? RGB(255, 255, 0) : RGB(64, 64, 0));
        Set_BackColor(OFFpump[0], running ? RGB(128, 0, 0) : RGB(255, 0, 0));
    } else if (n == 91 || n == 92) {
        // Without a hook the compressor is shown in state 0, stopped. The hook takes 1 or 2, hence
        // n - 90.
        const auto &state = Popup_Hooks().Read_LD_Compressor_State;
        Colour_Compressor(state ? state(int16_t(n - 90)) : int16_t(0));
    } else if (n == 99) {
        const bool on = VRX_logicals[100] != 0;
        Set_BackColor(ONpump[0], on ? RGB(0, 255, 0) : RGB(0, 96, 0));
        Set_BackColor(OFFpump[0], on ? RGB(128, 0, 0) : RGB(255, 0, 0));
    } else {
        Show_TamskPump_State(this, 0, n);
    }
    if (Popup_Pump_2 > 0)
        Show_TamskPump_State(this, 1, Popup_Pump_2);
    for (int i = 0; i < 2; ++i) {
        Contrast_Text(ONpump[i]);
        Contrast_Text(OFFpump[i]);
        Contrast_Text(sbyPUMP[i]);
    }
    // Cleared first, so the list holds exactly the two current numbers and does not grow with each
    // tick.
    List1->clear();
    List1->addItem(QString::number(Popup_Pump));
    List1->addItem(QString::number(Popup_Pump_2));
}

void Pump_Control::Form_Unload()
{
    // 100 is neither a special nor a table number, so the click handlers send nothing for row 0
    // while it stands. Popup_Pump_2 keeps its value.
    Selected_Pump = 100;
    Popup_Pump = 100;
    Pump_Popup_Closed = -1;
}
