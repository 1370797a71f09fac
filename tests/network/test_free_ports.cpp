// The one source of the tests' listening ports: claims held at once never
// share a port, and a block one of whose ports another program holds is not
// handed out, wherever in the block that port lies.
#include "ClassroomPorts.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QUdpSocket>

#include <algorithm>
#include <cstdlib>
#include <memory>

TEST(FreePorts, ClaimsHeldAtOnceNeverShareAPortAndABlockWithAPortHeldIsPassedOver)
{
    std::unique_ptr<Free_Ports> first = std::make_unique<Free_Ports>();
    const Free_Ports second;
    ASSERT_TRUE(first->Claimed());
    ASSERT_TRUE(second.Claimed());
    EXPECT_GE(std::abs(first->Offset() - second.Offset()), Free_Ports::Block);
    EXPECT_LT(Host_Listen_Ports.last + std::max(first->Offset(), second.Offset()), 32768)
        << "below the ports the system gives outgoing connections";

    // The first block freed, then one port in its middle taken by another
    // program: the next claim from this process, which tries the same block
    // first, passes it over.
    const int offset = first->Offset();
    first.reset();
    const struct {
        const char *what;
        int port;
        QAbstractSocket::SocketType kind;
    } held[] = {
        {"a station's downlink", 2020, QAbstractSocket::TcpSocket},
        {"the UDP test window's", 2001, QAbstractSocket::UdpSocket},
    };
    for (const auto &h : held) {
        SCOPED_TRACE(h.what);
        QTcpServer tcp;
        QUdpSocket udp;
        const quint16 port = quint16(h.port + offset);
        ASSERT_TRUE(h.kind == QAbstractSocket::UdpSocket ? udp.bind(QHostAddress::LocalHost, port)
                                                         : tcp.listen(QHostAddress::LocalHost, port));
        const Free_Ports next{Station_Listen_Ports, Host_Listen_Ports, Udp_Test_Ports};
        ASSERT_TRUE(next.Claimed());
        EXPECT_NE(next.Offset(), offset);
        EXPECT_NE(next.Offset(), second.Offset());
    }
}
