#pragma once
// A flood of fast senders on one port of loopback, each a thread of its own,
// as hostile or runaway peers send while the station's event loop goes on:
// each connects, sends its first bytes (a greeting, say, or nothing) and
// then blocks of 64 KB as fast as the connection takes them; a connection
// the station closes is made again at once, until Stop.
//
// The senders are plain system sockets, no Qt: nothing of theirs runs on the
// station's thread, and they allocate nothing while they send (one block,
// made before they start, serves them all), so what the process's memory
// does is the station's.
#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

class Tcp_Flood
{
public:
    static constexpr int Block_Bytes = 64 * 1024;

    Tcp_Flood(quint16 port, int senders, const QByteArray &first)
        : m_port(port), m_first(first), m_block(Block_Bytes, 'x')
    {
        for (int n = 0; n < senders; ++n)
            m_threads.emplace_back([this] { Run(); });
    }
    ~Tcp_Flood() { Stop(); }
    Tcp_Flood(const Tcp_Flood &) = delete;
    Tcp_Flood &operator=(const Tcp_Flood &) = delete;

    // Ends the senders: their connections closed, their threads ended.
    void Stop()
    {
        m_stop = true;
        for (std::thread &t : m_threads) {
            if (t.joinable())
                t.join();
        }
    }

    // Connections made so far, closed by the station so far, and the bytes
    // the station's end took.
    int Connections() const { return m_connections; }
    int Closed() const { return m_closed; }
    qint64 Sent() const { return m_sent; }

private:
    bool Send_All(int fd, const char *data, size_t size)
    {
        while (size > 0 && !m_stop) {
            const ssize_t k = ::send(fd, data, size, MSG_NOSIGNAL);
            if (k > 0) {
                m_sent += k;
                data += k;
                size -= size_t(k);
            } else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                continue; // the send timeout: the stop is looked at
            } else {
                return false;
            }
        }
        return true;
    }

    void Run()
    {
        while (!m_stop) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return;
            // A send that waits on a station that does not read gives way
            // every 100 ms, so that Stop is not kept waiting.
            timeval timeout{0, 100000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(m_port);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
                ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            ++m_connections;
            bool open = Send_All(fd, m_first.constData(), size_t(m_first.size()));
            while (open && !m_stop)
                open = Send_All(fd, m_block.data(), m_block.size());
            if (!open)
                ++m_closed;
            ::close(fd);
        }
    }

    const quint16 m_port;
    const QByteArray m_first;
    const std::vector<char> m_block;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_closed{0};
    std::atomic<qint64> m_sent{0};
    std::vector<std::thread> m_threads;
};
