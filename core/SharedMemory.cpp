#include "SharedMemory.h"

#include "Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <cstring>
#include <memory>

#if defined(Q_OS_UNIX) && !defined(QT_POSIX_IPC)
#include <sys/ipc.h>
#include <sys/shm.h>
#define LNGSIM_SYSV_SEGMENTS 1
#endif

namespace {

#ifdef LNGSIM_SYSV_SEGMENTS
// Qt keeps a segment as System V shared memory whose key is ftok of its
// native key's file with the project letter 'Q'.
int Segment_Id(const QString &key)
{
    const QString file = QSharedMemory(key).nativeKey();
    if (file.isEmpty() || !QFile::exists(file))
        return -1;
    const key_t ipcKey = ::ftok(QFile::encodeName(file).constData(), 'Q');
    return ipcKey == key_t(-1) ? -1 : ::shmget(ipcKey, 0, 0);
}
#endif

constexpr char Magic[8] = {'L', 'N', 'G', 'P', 'L', 'A', 'N', 'T'};

std::unique_ptr<QSharedMemory> &Segment() {
    static std::unique_ptr<QSharedMemory> segment;
    return segment;
}

void Open_Segment() {
    // A segment of this key that a killed station left is this station's to
    // take anew, with a lock that is not held.
    Remove_Stale_Shared_Memory(Shared_Memory_Key());
    auto segment = std::make_unique<QSharedMemory>(Shared_Memory_Key());
    const auto size = qsizetype(sizeof(Shared_Plant_Block));
    if (!segment->create(size)) {
        if (segment->error() != QSharedMemory::AlreadyExists || !segment->attach())
            return;
        if (segment->size() < size) // left by something else: not ours to use
            return;
    }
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
        Close_Shared_Memory();
        Open_Segment();
    }
    Write_Block(second, stateString, vrxLogicals1, statusCode1, steamReals0);
}

void Close_Shared_Memory() { Segment().reset(); }

int Shared_Memory_Attached(const QString &key) {
#ifdef LNGSIM_SYSV_SEGMENTS
    const int id = Segment_Id(key);
    shmid_ds status{};
    if (id < 0 || ::shmctl(id, IPC_STAT, &status) != 0)
        return -1;
    return int(status.shm_nattch);
#else
    QSharedMemory probe(key);
    if (!probe.attach(QSharedMemory::ReadOnly))
        return -1;
    return 1; // this platform removes a segment with its last process
#endif
}

bool Remove_Stale_Shared_Memory(const QString &key) {
    const int attached = key.isEmpty() ? 1 : Shared_Memory_Attached(key);
    if (attached > 0)
        return false;
    bool removed = false;
    if (attached == 0) {
        // Attaching and leaving as the last one removes the segment.
        QSharedMemory stale(key);
        if (stale.attach(QSharedMemory::ReadOnly))
            removed = stale.detach();
    }
    // The lock, when its file shows it was left too: a semaphore taken over
    // in Create mode is removed with its taker.
    QString lockFile = QSharedMemory(key).nativeKey();
    lockFile.replace(QStringLiteral("qipc_sharedmemory_"), QStringLiteral("qipc_systemsem_"));
    if (!lockFile.isEmpty() && QFile::exists(lockFile)) {
        QSystemSemaphore lock(key, 1, QSystemSemaphore::Create);
        removed = true;
    }
    return removed;
}
