/*
 * Carries plant inputs either into the model library by a direct call or out as a '#'-separated
 * text, both from the same arguments. The Send_ operations test Runs_Model at each call; the text
 * branch formats its fields and ends in Send_Fields, which builds the shared Tx_Message and passes
 * it to the installed sender. Two operations at the end stand apart from this path: one marks this
 * station as in control, the other copies properties between valve symbols.
 */
#include "CommandPath.h"

#include "CommandSender.h"
#include "ExerciseLog.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PointTexts.h"
#include "StationState.h"
#include "VB.h"

#include <QObject>
#include <QVariant>

namespace {

bool Runs_Model()
{
    return I_am_running_model != 0;
}

QString Logical_Text(uint8_t value)
{
    // Any nonzero byte, 1 or 255 alike, becomes TRUE; the direct model call gets the byte itself.
    return value != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Builds the command from its keyword and fields and hands it on.
void Send_Fields(const QString &keyword, const QStringList &fields)
{
    // Each field ends in its own '#', so setAI with 12 and 345 becomes "#setAI#00012#00345#".
    // Tx_Message is shared and starts afresh here, which drops the previous command's text.
    Tx_Message = "#" + keyword + "#";
    for (const QString &field : fields)
        Tx_Message += field + "#";
    Send_Network_Command(Tx_Message);
}

void Send_Two_Integers(const QString &keyword, int16_t n, int16_t v)
{
    Send_Fields(keyword, {Command_Integer(n), Command_Integer(v)});
}

QObject *Valve_Symbol(QObject *form, int16_t index)
{
    const auto symbols = form->findChildren<QObject *>(QStringLiteral("valve"));
    for (QObject *symbol : symbols) {
        bool ok = false;
        // toInt must run before ok is read. A symbol without a numeric index yields 0 with ok
        // false, and without that test it would pass for valve 0.
        if (symbol->property("index").toInt(&ok) == index && ok)
            return symbol;
    }
    return nullptr;
}

} // namespace

QString Command_Integer(int value)
{
    return Format(value, QStringLiteral("00000"));
}

QString Command_Real(float value)
{
    return Format(value, QStringLiteral("#####0.000"));
}

void Send_PC_Digital_Input(int16_t n)
{
    if (Runs_Model())
        Model().set_PCDI_VRX(&n);
    else
        Send_Fields(QStringLiteral("SET_PCDI"), {Command_Integer(n)});
    // The command goes out before the log line, because a forwarded line of kind 4 reuses
    // Tx_Message.
    QString text;
    Get_DI_Text(n, text);
    Write_Log_Line(text, 4);
}

void Send_DI(int16_t n, uint8_t state)
{
    if (Runs_Model())
        Model().set_DI_VRX(&n, &state);
    else
        Send_Fields(QStringLiteral("setDI"), {Command_Integer(n), Logical_Text(state)});
}

void Send_STEAM_Logical(int16_t n, uint8_t value)
{
    if (Runs_Model())
        Model().set_STEAM_logicals(&n, &value);
    else
        Send_Fields(QStringLiteral("setSTEAMlogicals"), {Command_Integer(n), Logical_Text(value)});
}

void Send_AI(int16_t n, int16_t v)
{
    if (Runs_Model())
        Model().set_AI_VRX(&n, &v);
    else
        Send_Two_Integers(QStringLiteral("setAI"), n, v);
}

void Send_AO(int16_t n, int16_t v)
{
    if (Runs_Model())
        Model().set_AO_VRX(&n, &v);
    else
        Send_Two_Integers(QStringLiteral("setAOVRX"), n, v);
}

void Send_VSCROLL(int16_t n, int16_t v)
{
    if (Runs_Model())
        Model().set_VSCROLL(&n, &v);
    else
        Send_Two_Integers(QStringLiteral("setVSCROLL"), n, v);
}

void Send_Controller_Var(int16_t n, int16_t v)
{
    if (Runs_Model())
        Model().set_CONTROLLER_VARS(&n, &v);
    else
        Send_Two_Integers(QStringLiteral("SET_CV"), n, v);
}

void Send_PID_Constant(int16_t kind, float value, int16_t controller)
{
    // The text carries three decimals, so 0.0004 goes out as 0.000, while the direct call passes
    // the full float.
    if (Runs_Model())
        Model().set_CONTROLLER_PID_constants(&kind, &value, &controller);
    else
        Send_Fields(QStringLiteral("SET_PID_constant"),
                    {Command_Integer(kind), Command_Real(value), Command_Integer(controller)});
}

void Send_EXECI(int16_t n, int16_t v)
{
    if (Runs_Model())
        Model().set_EXECI_VRX(&n, &v);
    else
        Send_Two_Integers(QStringLiteral("SETEXECI"), n, v);
}

void Send_Fuel()
{
    if (Runs_Model()) {
        // Element 0 is unused, so the library gets the address of element 1 as the start of its
        // array.
        Model().set_FUEL(&Fuel_Analysis[1]);
        return;
    }
    // The product is a Single, as the percentages are: 0.05 x 10 is then
    // exactly one half and rounds to 0.
    QStringList fields;
    for (int i = 1; i <= 6; ++i) {
        // Percentages go out in tenths: 85.4 becomes 854 and is sent as 00854.
        const float tenths = Fuel_Analysis[i] * 10.0f;
        fields << Command_Integer(CInt(tenths));
    }
    Send_Fields(QStringLiteral("SETFUEL"), fields);
}

void Send_HILO(int16_t n, float limit)
{
    if (Runs_Model())
        Model().set_HILO_VRX(&n, &limit);
    else
        Send_Fields(QStringLiteral("SET_HILO"), {Command_Integer(n), Command_Real(limit)});
}

void Send_Fault(int16_t operation, int16_t n)
{
    if (Runs_Model())
        Model().set_FAULT_VRX(&operation, &n);
    else
        Send_Two_Integers(QStringLiteral("SET_FAULT"), operation, n);
}

void Send_Action(int16_t operation, int16_t n)
{
    if (Runs_Model())
        Model().set_ACTION_VRX(&operation, &n);
    else
        Send_Two_Integers(QStringLiteral("SET_ACTION"), operation, n);
}

void Send_Plot_Channels()
{
    if (Runs_Model()) {
        Model().set_plot_channels_VRX(&Plot_Channels[1]);
        return;
    }
    // Decimal with a blank where a plus sign would be, not padded.
    QStringList fields;
    for (int i = 1; i <= 8; ++i) {
        const int16_t channel = Plot_Channels[i];
        fields << (channel >= 0 ? " " + QString::number(channel) : QString::number(channel));
    }
    Send_Fields(QStringLiteral("SET_PLOT_CHANNELS"), fields);
}

// A mismatch leaves the flag as it was, so this call can grant control but not withdraw it.
void Check_Control_PC()
{
    if (Control_PC_Number == This_PC_number)
        Control_PC_OK = -1;
}

void Copy_Valve_Properties(QObject *form, int16_t p, int16_t q)
{
    if (form == nullptr)
        return;
    QObject *from = Valve_Symbol(form, p);
    QObject *to = Valve_Symbol(form, q);
    // Both symbols are found before anything is written, so a missing one leaves the other
    // unchanged.
    if (from == nullptr || to == nullptr)
        return;
    for (const char *name : {"OpenTopLeft", "OpenBtmRight", "ColourOpen", "ColourClosed"})
        to->setProperty(name, from->property(name));
}
