// Feeds arbitrary bytes to what a station takes from outside, chosen by the
// first byte's top bits:
//   0  a link's stream cutter, the bytes cut into arbitrary reads; every
//      command handed out is split and its numbers checked, every status
//      string parsed;
//   1  the downlink decoder: the stream of a student's downlink 0, 1 or 2,
//      each text handed to the station as from the host (frames to a model
//      library that keeps their reals, commands to the dispatcher), then the
//      plant read-out;
//   2  the station-file readers: the bytes as Steam.ini, PC_config.ini or
//      TCPIP_15.INI in a scratch station folder.
// Whatever arrives, each text handed out has the shape of its kind, what is
// held stays bounded, no real in the plant arrays is left not finite, and
// nothing reads past a buffer.
#include "MessageBox.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationFiles.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "StatusString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// A model library that keeps the reals of the real frames it is given.
float Frame_Reals[900 + 900 + 100 + 8];

void Install_Once()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Set_Message_Handler([](const QString &, const QString &, MsgButtons, MsgIcon) {
        return MsgResult::OK;
    });
    ModelApi api;
    api.set_R_string_VRX = [](char *f) { std::memcpy(Frame_Reals, f + 6, sizeof Frame_Reals); };
    api.get_reals_VRX = [](uint8_t *, float *r, float *h, float *p, float *l) {
        std::memcpy(r, Frame_Reals, 900 * sizeof(float));
        std::memcpy(h, Frame_Reals + 900, 900 * sizeof(float));
        std::memcpy(l, Frame_Reals + 1800, 100 * sizeof(float));
        std::memcpy(p, Frame_Reals + 1900, 8 * sizeof(float));
    };
    Set_Model_Api(api);
}

void Cut_Stream(Link_Kinds kinds, const uint8_t *data, size_t size, uint32_t seed,
                std::vector<Link_Message> &out)
{
    Link_Stream stream(kinds);
    size_t at = 0;
    while (at < size) {
        seed = seed * 1103515245u + 12345u;
        const size_t n = std::min<size_t>(size - at, 1 + (seed >> 16) % 9000);
        const bool ok = stream.Append(QByteArray(reinterpret_cast<const char *>(data + at),
                                                 qsizetype(n)), out);
        at += n;
        Check(stream.Pending() <= 2 * Real_Frame_Length + 2 * Max_Command_Length);
        if (!ok)
            stream.Clear();
    }
}

void Link_Texts(uint8_t mode, const uint8_t *data, size_t size, uint32_t seed)
{
    Link_Kinds kinds;
    kinds.commands = mode & 1;
    kinds.status = mode & 2;
    kinds.frameLength = (mode & 4) ? Real_Frame_Length : ((mode & 8) ? Integer_Frame_Length : 0);
    std::vector<Link_Message> out;
    Cut_Stream(kinds, data, size, seed, out);
    for (const Link_Message &m : out) {
        switch (m.kind) {
        case Link_Message::Command: {
            Check(kinds.commands && m.text.startsWith('#') && m.text.endsWith('#'));
            QString fields[17];
            Split_Command(QString::fromLatin1(m.text), fields);
            Check(Keyword_Field_Count(fields[1]) >= 0);
            if (const auto fault = Numeric_Field_Fault(fields))
                Check(fault->field >= 2 && fault->field <= 9);
            break;
        }
        case Link_Message::Frame:
            Check(m.text.size() == kinds.frameLength && m.text.endsWith("_END"));
            break;
        case Link_Message::Status:
            Check(kinds.status && m.text.size() == Status_String_Length);
            Parse_Instructor_String(m.text);
            break;
        }
    }
}

void Downlink(uint8_t mode, const uint8_t *data, size_t size, uint32_t seed)
{
    This_PC_number = 5;
    Networked = -1;
    const int16_t k = int16_t((mode & 3) % 3);
    Link_Kinds kinds;
    if (k == 2) {
        kinds.commands = true;
        kinds.status = true;
    } else {
        kinds.frameLength = k == 0 ? Real_Frame_Length : Integer_Frame_Length;
    }
    std::vector<Link_Message> out;
    Cut_Stream(kinds, data, size, seed, out);
    for (const Link_Message &m : out)
        Station_Take_Text(k, m.text, m.kind == Link_Message::Frame,
                          m.kind == Link_Message::Status);
    uint8_t ran = 0;
    Read_Model_Reals(&ran);
    for (float v : STEAM_reals)
        Check(std::isfinite(v));
    for (float v : LNG_REALS)
        Check(std::isfinite(v));
}

void Station_File(uint8_t mode, const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static bool set = false;
    if (!set) {
        set = true;
        Paths::Folders f = Paths::Current();
        f.stationDir = dir.path();
        Paths::Set_Folders(f);
    }
    const char *names[] = {"Steam.ini", "PC_config.ini", "TCPIP_15.INI"};
    const int which = (mode & 3) % 3;
    QFile file(QDir(dir.path()).filePath(QString::fromLatin1(names[which])));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    file.close();
    bool ok = false;
    switch (which) {
    case 0: ok = read_STEAM_INI_file(); break;
    case 1: ok = read_PC_config_INI_file(1280); break;
    default: ok = read_TCPIP_INI_file(); break;
    }
    if (ok && which == 1)
        Check(This_PC_number >= 0 && This_PC_number <= 15);
    if (ok && which == 0)
        Check(Mapped_Drive_Letter.size() == 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Install_Once();
    const uint8_t mode = data[0];
    // The second byte seeds the read sizes, so every way of cutting is reached.
    const uint32_t seed = data[1] | 1u;
    switch (mode >> 6) {
    case 1: Downlink(mode, data + 2, size - 2, seed); break;
    case 2: Station_File(mode, data + 2, size - 2); break;
    default: Link_Texts(mode, data + 2, size - 2, seed); break;
    }
    return 0;
}
