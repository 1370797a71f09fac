#pragma once
// A flood of datagrams from a thread of its own, as a hostile or runaway peer
// sends them while the station's event loop goes on: count datagrams, the
// text "P" and the number from 1 in six digits, from one address and port to
// another, spread evenly over span_ms. The destructor waits for the last.
#include <QHostAddress>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <thread>

class Udp_Flood
{
public:
    Udp_Flood(const QHostAddress &from, quint16 fromPort, const QHostAddress &to, quint16 toPort,
              int count, int span_ms)
        : m_thread([=, this] { Run(from, fromPort, to, toPort, count, span_ms); })
    {}
    ~Udp_Flood() { m_thread.join(); }
    Udp_Flood(const Udp_Flood &) = delete;
    Udp_Flood &operator=(const Udp_Flood &) = delete;

    bool Done() const { return m_done; }
    bool Bound() const { return m_bound; }
    // Datagrams the system took (a full send buffer refuses some).
    int Sent() const { return m_sent; }

    static QByteArray Datagram(int n) { return "P" + QByteArray::number(n).rightJustified(6, '0'); }

private:
    void Run(const QHostAddress &from, quint16 fromPort, const QHostAddress &to, quint16 toPort,
             int count, int span_ms)
    {
        QUdpSocket socket;
        m_bound = socket.bind(from, fromPort);
        const auto start = std::chrono::steady_clock::now();
        constexpr int Slices = 100;
        for (int slice = 0; m_bound && slice < Slices; ++slice) {
            for (int n = slice * count / Slices + 1; n <= (slice + 1) * count / Slices; ++n)
                if (socket.writeDatagram(Datagram(n), to, toPort) > 0)
                    ++m_sent;
            std::this_thread::sleep_until(start
                                          + std::chrono::microseconds((slice + 1) * span_ms * 1000
                                                                      / Slices));
        }
        m_done = true;
    }

    std::atomic<bool> m_done{false};
    std::atomic<bool> m_bound{false};
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};
