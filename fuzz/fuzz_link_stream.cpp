// Feeds arbitrary bytes, cut into arbitrary reads, to a link's stream cutter,
// then splits every command and parses every status string it hands out.
// Whatever arrives, each text handed out has the shape of its kind, what is
// held stays bounded, and nothing reads past a buffer.
#include "NetCodec.h"
#include "StatusString.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
void Check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    Link_Kinds kinds;
    kinds.commands = mode & 1;
    kinds.status = mode & 2;
    kinds.frameLength = (mode & 4) ? Real_Frame_Length : ((mode & 8) ? Integer_Frame_Length : 0);
    Link_Stream stream(kinds);

    // The second byte seeds the read sizes, so every way of cutting is reached.
    uint32_t seed = data[1] | 1u;
    size_t at = 2;
    std::vector<Link_Message> out;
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
    for (const Link_Message &m : out) {
        switch (m.kind) {
        case Link_Message::Command: {
            Check(kinds.commands && m.text.startsWith('#') && m.text.endsWith('#'));
            QString fields[17];
            Split_Command(QString::fromLatin1(m.text), fields);
            Check(Keyword_Field_Count(fields[1]) >= 0);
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
    return 0;
}
