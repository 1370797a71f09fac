#pragma once
// The one way a test takes listening ports on loopback: a port offset (the
// option --port-offset, or Set_Port_Offset in this process) at which every
// port the test will use is free, claimed for as long as the Free_Ports
// object lives.
//
// Test programs run side by side (ctest --parallel, and other checkouts'
// suites on the same machine); two of them at the same offset would have one
// test's students talk to the other's host, or one's listener refused. So
// every offset is claimed by a lock file (a lock left by a program that died
// is taken over) and then each port of the caller's spans is opened once to
// see that no other program holds it. All offsets come from one pool, one
// block of ports each, so that no two claims overlap whatever they use.
//
// The blocks lie below 32768: above it lie the ports the system gives
// outgoing connections (32768..60999 here), and one of the machine's other
// connections could take a listening port between the check here and the
// test's own listen.
#include <QAbstractSocket>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QTcpServer>
#include <QThread>
#include <QUdpSocket>

#include <initializer_list>
#include <memory>
#include <vector>

// Ports before the offset is added, first to last.
struct Port_Span {
    int first;
    int last;
    QAbstractSocket::SocketType kind = QAbstractSocket::TcpSocket;
};

// The station network's listeners: each station's three downlinks (2000 + j,
// fifteen stations) and the host's two uplinks a station (2100 + j).
inline constexpr Port_Span Station_Listen_Ports{2000, 2044};
inline constexpr Port_Span Host_Listen_Ports{2100, 2129};
// The UDP test window's: its own port and its peers' (2000 + station number).
inline constexpr Port_Span Udp_Test_Ports{2000, 2002, QAbstractSocket::UdpSocket};

class Free_Ports
{
public:
    // One block of the pool: ports 2000..2149 beyond each offset.
    static constexpr int Block = 150;
    static constexpr int Blocks = 203; // the last one ends at 32599

    // Claims an offset at which every port of spans is free. While none is
    // (every block claimed by other test programs) it waits for one, up to
    // 60 s; Claimed() tells whether it got one.
    explicit Free_Ports(std::initializer_list<Port_Span> spans = {Station_Listen_Ports,
                                                                  Host_Listen_Ports})
        : m_spans(spans)
    {
        QDeadlineTimer deadline(60000);
        while (!Claim_One() && !deadline.hasExpired())
            QThread::msleep(100); // until another test program ends and frees a block
    }
    Free_Ports(const Free_Ports &) = delete;
    Free_Ports &operator=(const Free_Ports &) = delete;

    bool Claimed() const { return m_lock != nullptr; }
    // The offset; -1 when none could be claimed.
    int Offset() const { return m_lock ? m_offset : -1; }

private:
    bool Claim_One()
    {
        // Where each program starts in the pool spreads with its process id,
        // so that programs started together seldom try the same blocks.
        const int start = int(QCoreApplication::applicationPid() % Blocks);
        for (int k = 0; k < Blocks; ++k) {
            const int offset = (1 + (start + k) % Blocks) * Block;
            // The lock files keep the name the classroom tests always gave
            // them, so that an older checkout's suite running beside this one
            // keeps out of the same block.
            auto lock = std::make_unique<QLockFile>(QDir::temp().filePath(
                QStringLiteral("lngsim-classroom-%1.lock").arg(offset)));
            lock->setStaleLockTime(0); // stale only when its program has ended
            if (!lock->tryLock(0) || !All_Free(offset))
                continue;
            m_lock = std::move(lock);
            m_offset = offset;
            return true;
        }
        return false;
    }
    bool All_Free(int offset) const
    {
        for (const Port_Span &span : m_spans) {
            for (int port = span.first + offset; port <= span.last + offset; ++port) {
                if (!Free(port, span.kind))
                    return false;
            }
        }
        return true;
    }
    static bool Free(int port, QAbstractSocket::SocketType kind)
    {
        if (kind == QAbstractSocket::UdpSocket) {
            // Not shared: a bind that shares would succeed beside another
            // program's socket that shares too.
            QUdpSocket probe;
            return probe.bind(QHostAddress::LocalHost, quint16(port),
                              QAbstractSocket::DontShareAddress);
        }
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, quint16(port));
    }

    std::vector<Port_Span> m_spans;
    std::unique_ptr<QLockFile> m_lock;
    int m_offset = -1;
};
