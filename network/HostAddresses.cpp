/*
 * Compares two host names by the numeric addresses they resolve to. Same_Host settles equal
 * spellings first, then reads each side as a numeric address; a name that is not one goes to a
 * detached resolver thread. That thread hands its result back through a mutex-guarded state shared
 * with the waiting caller. Install_Host_Lookup puts the comparison in the Card_Host_Comparison
 * hook.
 */
#include "HostAddresses.h"

#include "StationFiles.h"

#include <QStringList>

#include <netdb.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QStringList Lookup(const QByteArray &host, int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // One socket type, so that getaddrinfo does not list an address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo *found = nullptr;
    QStringList addresses;
    // A failed look-up gives an empty list, which Numeric turns into "not numeric".
    if (::getaddrinfo(host.constData(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo *a = found; a; a = a->ai_next) {
        char text[NI_MAXHOST] = {};
        if (::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0,
                          NI_NUMERICHOST)
            == 0) {
            const QString address = QString::fromLatin1(text);
            if (!addresses.contains(address))
                addresses << address;
        }
    }
    ::freeaddrinfo(found);
    return addresses;
}

// A look-up on a thread of its own, which outlives the wait when the
// resolver is slow: what it finds then goes nowhere.
class Pending_Lookup
{
public:
    explicit Pending_Lookup(const QString &host) : m_state(std::make_shared<State>())
    {
        // The thread holds its own reference to the state and its own copy of the name, so both
        // stay valid after the Pending_Lookup is destroyed.
        std::thread([state = m_state, name = host.toUtf8()] {
            QStringList addresses = Lookup(name, 0);
            std::lock_guard<std::mutex> hold(state->lock);
            state->addresses = std::move(addresses);
            state->done = true;
            state->ready.notify_all();
        }).detach();
    }
    std::optional<QStringList> Wait_Until(std::chrono::steady_clock::time_point end) const
    {
        std::unique_lock<std::mutex> lock(m_state->lock);
        // The predicate is tested even when end has passed, so a look-up that finished during the
        // other one's wait still counts.
        if (!m_state->ready.wait_until(lock, end, [this] { return m_state->done; }))
            return std::nullopt;
        return m_state->addresses;
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable ready;
        bool done = false;
        QStringList addresses;
    };
    std::shared_ptr<State> m_state;
};

// A numeric address is its own answer, without a thread.
std::optional<QStringList> Numeric(const QString &host)
{
    QStringList addresses = Lookup(host.toUtf8(), AI_NUMERICHOST);
    if (addresses.isEmpty())
        return std::nullopt;
    return addresses;
}

} // namespace

bool Same_Host(const QString &a, const QString &b, int waitMs)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // One end for both waits: with waitMs 2000, if a takes 1500 ms, b has at most 500 left.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::optional<QStringList> first = Numeric(a), second = Numeric(b);
    std::optional<Pending_Lookup> lookA, lookB;
    if (!first)
        lookA.emplace(a);
    if (!second)
        lookB.emplace(b);
    // Both threads are started before the first wait, so the look-ups overlap.
    if (lookA)
        first = lookA->Wait_Until(end);
    if (lookB)
        second = lookB->Wait_Until(end);
    if (!first || !second)
        return false;
    for (const QString &address : *first) {
        if (second->contains(address))
            return true;
    }
    return false;
}

void Install_Host_Lookup()
{
    Card_Host_Comparison() = [](const QString &a, const QString &b) { return Same_Host(a, b); };
}
