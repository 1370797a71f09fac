#include "LinkArrivals.h"

#include "Dispatcher.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "HostSends.h"
#include "LinkReceivers.h"
#include "LinkState.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkNotes.h"
#include "StationState.h"
#include "StatusString.h"
#include "StudentLinkStatus.h"

#include <QElapsedTimer>

#include <cmath>

namespace {

// Log lines from one station in the current second, and since when none of
// its lines was dropped.
struct Log_Rate {
    QElapsedTimer second;
    int lines = 0;
    QElapsedTimer lastDropped;
};
Log_Rate Log_Rates[16];

// Whether a command received from station `from` may act: every numeric field
// must be a sound number of its type; otherwise one note and nothing acts.
bool Sound_Command(const QString fields[17], int16_t from)
{
    const auto fault = Numeric_Field_Fault(fields);
    if (!fault)
        return true;
    Network_Note(QStringLiteral("command \"%1\" from station %2 refused: field %3 %4")
                     .arg(fields[1]).arg(from).arg(fault->field).arg(fault->why),
                 Note_Peer_Of_Station(from));
    return false;
}

constexpr qint64 Frame_Note_Interval_Ms = 60000;

// After a real frame went to the model library: the reals it gave that are
// not finite are counted (the plant arrays keep those elements' last values,
// PlantArrays.h) and noted once a minute for the link.
void Check_Frame_Reals(Frame_Guard &guard, const QString &link, const QString &peer)
{
    float reals[ModelExtent::Reals] = {}, hilo[ModelExtent::Alarm_HILO] = {},
          plot[ModelExtent::Plot_Values] = {}, lng[ModelExtent::LNG_Reals] = {};
    uint8_t ran = 0;
    Model().get_reals_VRX(&ran, reals, hilo, plot, lng);
    qint64 bad = 0;
    for (const float *a : {static_cast<const float *>(reals), static_cast<const float *>(hilo)}) {
        for (int i = 0; i < ModelExtent::Reals; ++i)
            bad += !std::isfinite(a[i]);
    }
    for (float v : plot)
        bad += !std::isfinite(v);
    for (float v : lng)
        bad += !std::isfinite(v);
    if (bad == 0)
        return;
    guard.unnoted += bad;
    if (guard.lastNote.isValid() && guard.lastNote.elapsed() < Frame_Note_Interval_Ms)
        return;
    Network_Note(QStringLiteral("%1: %2 reals of its frames not finite; their elements keep "
                                "their last values")
                     .arg(link)
                     .arg(guard.unnoted),
                 peer);
    guard.unnoted = 0;
    guard.lastNote.start();
}

bool Station_Leads(int16_t s)
{
    const int16_t g = PC_Group_number[s];
    return g >= 1 && PC_Group_Hosts[s] == g;
}

int16_t Group_Of(int16_t s)
{
    const int16_t g = PC_Group_number[s];
    return g >= 0 && g <= 15 ? g : 0;
}

// Hands a whole frame to the model library (which may write into its copy).
void Load_Frame(const QByteArray &frame, void (*set)(char *))
{
    QByteArray copy(frame.constData(), frame.size());
    set(copy.data());
}

bool Rx_Upload(int16_t s, const QByteArray &text, int length, QByteArray *byGroup,
               void (*set)(char *))
{
    if (s < 1 || s > 15)
        return false;
    if (text.size() == length) {
        byGroup[Group_Of(s)] = text;
        Count_Leader_Upload(Group_Of(s), length);
    }
    const int16_t own = PC_Group_number[0];
    if (own >= 1 && own <= 15 && byGroup[own].size() == length) {
        Load_Frame(byGroup[own], set);
        return true;
    }
    return false;
}

// A log line from station s: written on the host under the tag of the link
// it came on (Write_Station_Log_Line), never relayed, and at most
// Max_Log_Lines_Per_Second a second; the rest of a burst is dropped with one
// note. A burst ends when a second has passed without a dropped line, with
// or without lines in it, so each burst has its note.
void Host_Take_Log_Line(int16_t s, const QString &text)
{
    Log_Rate &rate = Log_Rates[s];
    if (!rate.second.isValid() || rate.second.elapsed() >= 1000) {
        rate.second.start();
        rate.lines = 0;
    }
    if (++rate.lines <= Max_Log_Lines_Per_Second) {
        Write_Station_Log_Line(text, s);
        return;
    }
    if (!rate.lastDropped.isValid() || rate.lastDropped.elapsed() >= 1000)
        Network_Note(QStringLiteral("log lines from station %1 beyond %2 a second dropped")
                         .arg(s).arg(Max_Log_Lines_Per_Second),
                     Note_Peer_Of_Station(s));
    rate.lastDropped.start();
}

} // namespace

void Rx_Model_R_Strings(int16_t s, const QByteArray &text)
{
    if (Rx_Upload(s, text, Real_Frame_Length, R_STRINGS, Model().set_R_string_VRX)
        && s >= 1 && s <= 15) {
        const int16_t j = int16_t(2 * (s - 1));
        Link_Receiver &rx = Host_Uplink_Receiver(j);
        Check_Frame_Reals(rx.reals,
                          QStringLiteral("uplink HostSockRx(%1)").arg(j), rx.peer);
    }
}

void Rx_Model_I_Strings(int16_t s, const QByteArray &text)
{
    Rx_Upload(s, text, Integer_Frame_Length, I_STRINGS, Model().set_I_string_VRX);
}

void Host_Route_Text(int16_t Index, const QByteArray &text, bool isFrame)
{
    if (Index < 0 || Index > Max_HostSockRx)
        return;
    const int16_t s = int16_t(Index / 2 + 1);
    Rx_PC_Index = s;
    if (isFrame) {
        // Only a leader's frames are kept.
        if (!Station_Leads(s))
            return;
        if (Index % 2 == 1)
            Rx_Model_I_Strings(s, text);
        else
            Rx_Model_R_Strings(s, text);
        return;
    }
    const QString command = QString::fromLatin1(text);
    QString fields[17];
    Split_Command(command, fields);
    if (fields[1] == QLatin1String("SET_LOG")) {
        Host_Take_Log_Line(s, fields[2]);
        return;
    }
    if (Station_Leads(s))
        return; // a leader runs its inputs on its own model
    if (!Student_May_Send(fields)) {
        Network_Note(QStringLiteral("command \"%1\" refused from student station %2")
                         .arg(fields[1]).arg(s),
                     Note_Peer_Of_Station(s));
        return;
    }
    if (!Sound_Command(fields, s))
        return; // relayed or not, nothing acts on it
    if (I_am_running_model) {
        Dispatch_Text(command);
        return;
    }
    Relay_To_Leader(s, text);
}

void Station_Take_Text(int16_t k, const QByteArray &text, bool isFrame, bool isStatus)
{
    if (k == 0 && isFrame && text.size() == Real_Frame_Length) {
        Load_Frame(text, Model().set_R_string_VRX);
        Check_Frame_Reals(Station_Downlink_Receiver(0).reals,
                          QStringLiteral("downlink Client_Sock_Rx(0)"), Note_Peer_Of_Station(0));
    } else if (k == 1 && isFrame && text.size() == Integer_Frame_Length) {
        Load_Frame(text, Model().set_I_string_VRX);
    } else if (k == 2 && isStatus) {
        if (Take_Instructor_String(text))
            Set_Host_Ended_Exercise(false); // a host runs the exercise again
    } else if (k == 2 && !isFrame) {
        const QString command = QString::fromLatin1(text);
        QString fields[17];
        Split_Command(command, fields);
        if (fields[1] == QLatin1String("END_EXERCISE")) {
            Network_Note(QStringLiteral("the host has ended the exercise"));
            Set_Host_Ended_Exercise(true);
        } else if (Sound_Command(fields, 0)) {
            Dispatch_Text(command);
        }
    }
}

void Reset_Link_Arrivals()
{
    for (auto &r : Log_Rates)
        r = Log_Rate();
}
