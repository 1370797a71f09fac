/*
 * Publishes snapshots of the plant state through a QSharedMemory segment that one static pointer
 * owns. share_memory drives it: a non-zero first argument closes the held segment and opens one
 * again, and each call then copies the caller's arrays in under the segment's lock. With no
 * segment, or no lock, the write is skipped silently.
 */
#include "SharedMemory.h"

#include "Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSharedMemory>
#include <cstring>
#include <memory>

namespace {

constexpr char Magic[8] = {'L', 'N', 'G', 'P', 'L', 'A', 'N', 'T'};

std::unique_ptr<QSharedMemory> &Segment() {
    static std::unique_ptr<QSharedMemory> segment;
    return segment;
}

void Open_Segment() {
    auto segment = std::make_unique<QSharedMemory>(Shared_Memory_Key());
    const auto size = qsizetype(sizeof(Shared_Plant_Block));
    if (!segment->create(size)) {
        // A segment that already exists under the key is joined, so its block may hold data from
        // an earlier writer.
        if (segment->error() != QSharedMemory::AlreadyExists || !segment->attach())
            return;
        if (segment->size() < size) // left by something else: not ours to use
            return;
    }
    // Kept only after the size check, so Write_Block can rely on room for a whole block.
    Segment() = std::move(segment);
}

void Write_Block(uint8_t second, const char *stateString, const uint8_t *vrxLogicals1,
                 const int16_t *statusCode1, const float *steamReals0) {
    QSharedMemory *segment = Segment().get();
    if (!segment || !segment->lock())
        return;
    auto *block = static_cast<Shared_Plant_Block *>(segment->data());
    std::memcpy(block->magic, Magic, sizeof Magic);
    block->version = 1;
    block->second = second;
    // The lengths are those of the block's fields: the caller's arrays must hold at least 512,
    // 100, 600 and 900 elements.
    std::memcpy(block->State_String, stateString, sizeof block->State_String);
    std::memcpy(block->VRX_logicals, vrxLogicals1, sizeof block->VRX_logicals);
    std::memcpy(block->Status_Code, statusCode1, sizeof block->Status_Code);
    std::memcpy(block->STEAM_reals, steamReals0, sizeof block->STEAM_reals);
    ++block->sequence;
    segment->unlock();
}

} // namespace

QString Shared_Memory_Key() {
    const QByteArray fromEnv = qgetenv("LNGSIM_SHARED_MEMORY_KEY");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    const QString folder = QDir(Paths::Current().stationDir).absolutePath();
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("lngsim-plant-") + QString::fromLatin1(hash);
}

void share_memory(uint8_t first, uint8_t second, char *stateString,
                  const uint8_t *vrxLogicals1, const int16_t *statusCode1,
                  const float *steamReals0) {
    if (first != 0) {
        // Released first, or create could meet this process's own segment.
        Close_Shared_Memory();
        Open_Segment();
    }
    Write_Block(second, stateString, vrxLogicals1, statusCode1, steamReals0);
}

void Close_Shared_Memory() { Segment().reset(); }
