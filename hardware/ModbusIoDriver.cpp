#include "ModbusIoDriver.h"

#include "IOBlockMap.h"

#include <modbus/modbus.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int MBAP_Length = 7;
constexpr uint8_t Read_Input_Registers = 0x04;
constexpr uint8_t Write_Multiple_Registers = 0x10;
constexpr uint8_t Exception_Bit = 0x80;

// The block's step, or null with the status set: 36 outside the map, 32 for
// bytes the block does not have.
const IO_Block_Step *Block_Of(int16_t card, int16_t block, int16_t offset, int16_t count,
                              bool output, int16_t &status)
{
    const IO_Block_Step *step = Find_Block_Step(card, block, output);
    if (!step) {
        status = IO_Status_Address;
        return nullptr;
    }
    if (offset < 0 || count < 1 || offset + count > step->Bytes) {
        status = IO_Status_Parameters;
        return nullptr;
    }
    return step;
}

int Register_Of(int16_t block, int byteIndex) { return 4 * block + byteIndex / 2; }

int Word(const uint8_t *bytes) { return (bytes[0] << 8) | bytes[1]; }

void Put_Word(uint8_t *bytes, int value)
{
    bytes[0] = uint8_t(value >> 8);
    bytes[1] = uint8_t(value & 0xFF);
}

QString Error_Text(int error) { return QString::fromLocal8Bit(modbus_strerror(error)); }

const QString Closed_By_Card = QStringLiteral("the card closed the connection");

// Whether the card has shut its side of the connection in order (its FIN
// came, no reset): libmodbus reports the end of the stream as a reset.
bool Closed_In_Order(int socket)
{
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0)
        return info.tcpi_state == TCP_CLOSE_WAIT;
    return false;
}

// What a failed call on the card's connection met, named as it happened.
QString Link_Failure_Text(int socket, int error)
{
    if ((error == ECONNRESET || error == EPIPE) && Closed_In_Order(socket))
        return Closed_By_Card;
    return Error_Text(error);
}

} // namespace

// One exchange as the card's I/O thread makes it: the registers handed to
// it, and the input image it reads.
struct ModbusIoDriver::Exchange_Job {
    Clock::time_point Started;
    Image Out{};
    std::array<bool, Registers> Due{};
    Image Input{};
};

ModbusIoDriver::ModbusIoDriver(Address card1, Address card2, int responseTimeoutMs, int cycleMs)
    : m_timeout_ms(responseTimeoutMs), m_cycle_ms(cycleMs)
{
    m_cards[1].Where = std::move(card1);
    m_cards[2].Where = std::move(card2);
    for (int n = 1; n <= 2; ++n)
        m_cards[n].Thread = std::thread([this, n] { Serve(n); });
}

ModbusIoDriver::~ModbusIoDriver()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
        for (Card &c : m_cards)
            c.Abandon = true;
    }
    for (int n = 1; n <= 2; ++n) {
        m_cards[n].Wake.notify_all();
        m_cards[n].Thread.join();
    }
    for (Card &c : m_cards)
        Free(c.Context);
}

int16_t ModbusIoDriver::Status_From_Errno(int error)
{
    switch (error) {
    case EMBXILADD:
        return IO_Status_Address;
    case EMBXILFUN:
    case EMBXILVAL:
        return IO_Status_Parameters;
    default:
        return IO_Status_Inaccessible;
    }
}

std::optional<ModbusIoDriver::Fault> ModbusIoDriver::Check_Answer(const uint8_t *request,
                                                                  int requestLength,
                                                                  const uint8_t *answer,
                                                                  int answerLength)
{
    const auto fault = [](const QString &cause) {
        return std::optional<Fault>(Fault{IO_Status_Inaccessible, cause});
    };
    if (requestLength < MBAP_Length + 5 || answerLength < MBAP_Length + 2)
        return fault(QStringLiteral("an answer of %1 bytes").arg(answerLength));
    if (Word(answer) != Word(request))
        return fault(QStringLiteral("an answer with transaction id %1 to request %2")
                         .arg(Word(answer))
                         .arg(Word(request)));
    if (Word(answer + 2) != 0)
        return fault(QStringLiteral("an answer with protocol id %1").arg(Word(answer + 2)));
    if (Word(answer + 4) != answerLength - 6)
        return fault(QStringLiteral("an answer whose MBAP length %1 disagrees with its %2 bytes")
                         .arg(Word(answer + 4))
                         .arg(answerLength - 6));
    if (answer[6] != request[6])
        return fault(
            QStringLiteral("an answer from unit id %1, not %2").arg(answer[6]).arg(request[6]));
    const uint8_t function = request[7];
    if (answer[7] == (function | Exception_Bit)) {
        const int error = MODBUS_ENOBASE + answer[8];
        return Fault{Status_From_Errno(error),
                     QStringLiteral("exception %1 (%2)").arg(answer[8]).arg(Error_Text(error))};
    }
    if (answer[7] != function)
        return fault(QStringLiteral("an answer with function code %1 to function %2")
                         .arg(answer[7])
                         .arg(function));
    if (function == Read_Input_Registers) {
        const int registers = Word(request + 10);
        if (answer[8] != 2 * registers || answerLength != MBAP_Length + 2 + 2 * registers)
            return fault(QStringLiteral("an answer of %1 bytes of registers to a read of %2")
                             .arg(answer[8])
                             .arg(registers));
    } else if (answerLength != MBAP_Length + 5
               || std::memcmp(answer + 8, request + 8, 4) != 0) {
        return fault(QStringLiteral("an answer naming registers %1 (%2) to a write of %3 (%4)")
                         .arg(answerLength >= 12 ? Word(answer + 8) : -1)
                         .arg(answerLength >= 12 ? Word(answer + 10) : -1)
                         .arg(Word(request + 8))
                         .arg(Word(request + 10)));
    }
    return std::nullopt;
}

void ModbusIoDriver::Free(_modbus *&context)
{
    if (!context)
        return;
    modbus_close(context);
    modbus_free(context);
    context = nullptr;
}

ModbusIoDriver::Card *ModbusIoDriver::Open_Card(int16_t card, int16_t &status)
{
    if (card != 1 && card != 2) {
        status = IO_Status_Card_Number;
        return nullptr;
    }
    if (!m_cards[card].Open) {
        status = IO_Status_Not_Initialised;
        return nullptr;
    }
    status = 0;
    return &m_cards[card];
}

bool ModbusIoDriver::Running_Card(const Card &c, int16_t &status) const
{
    if (c.Stopped == 0)
        return true;
    status = c.Stopped;
    return false;
}

void ModbusIoDriver::Stop_Card(Card &c, int16_t status, const QString &cause)
{
    c.Stopped = status;
    c.Cause = cause;
    c.Abandon = true;
}

QString ModbusIoDriver::Card_Address(int16_t card) const
{
    if ((card != 1 && card != 2) || m_cards[card].Where.Host.isEmpty())
        return QStringLiteral("no address");
    const Address &a = m_cards[card].Where;
    return a.Host + ':' + QString::number(a.Port);
}

QString ModbusIoDriver::Failure_Cause(int16_t card, int16_t status) const
{
    if (card == 1 || card == 2) {
        std::lock_guard<std::mutex> hold(m_lock);
        const Card &c = m_cards[card];
        if (c.Stopped != 0 && c.Stopped == status && !c.Cause.isEmpty())
            return c.Cause;
    }
    switch (status) {
    case IO_Status_Card_Number:
        return QStringLiteral("no such card, or no address for it");
    case IO_Status_Not_Initialised:
        return QStringLiteral("the card was not opened at start-up");
    case IO_Status_Address:
        return QStringLiteral("a block outside the card's map");
    case IO_Status_Parameters:
        return QStringLiteral("bytes the block does not have");
    default:
        return QStringLiteral("status %1").arg(status);
    }
}

bool ModbusIoDriver::IO_Init(int16_t card, int16_t &status)
{
    if ((card != 1 && card != 2) || m_cards[card].Where.Host.isEmpty()) {
        status = IO_Status_Card_Number;
        return false;
    }
    Card &c = m_cards[card];
    c.Open = false;
    {
        // A card opened again: the thread lets go of its old connection first.
        std::unique_lock<std::mutex> lock(m_lock);
        c.Abandon = true;
        m_idle.wait(lock, [&c] { return !c.Running; });
        Free(c.Context);
        c.Close_Asked = c.Due = false;
        c.Stopped = 0;
        c.Cause.clear();
        c.Out.fill(0);
        c.Out_Due.fill(false);
        c.Latest.fill(0);
    }
    const QByteArray host = c.Where.Host.toLatin1();
    const QByteArray port = QByteArray::number(c.Where.Port);
    modbus_t *context = modbus_new_tcp_pi(host.constData(), port.constData());
    if (!context) {
        status = IO_Status_Card_Number;
        return false;
    }
    modbus_set_slave(context, Unit_Id);
    // The connection and every whole answer within the response timeout: no
    // separate allowance for the gaps between an answer's bytes.
    modbus_set_response_timeout(context, uint32_t(m_timeout_ms / 1000),
                                uint32_t((m_timeout_ms % 1000) * 1000));
    modbus_set_byte_timeout(context, 0, 0);
    if (modbus_connect(context) == -1) {
        const int error = errno;
        status = Status_From_Errno(error);
        modbus_free(context);
        // Kept for the stop line the start-up writes.
        std::lock_guard<std::mutex> hold(m_lock);
        c.Stopped = status;
        c.Cause = QStringLiteral("not reached at start-up: %1")
                      .arg(error == ETIMEDOUT
                               ? QStringLiteral("no connection within %1 ms").arg(m_timeout_ms)
                               : Error_Text(error));
        return false;
    }
    c.Holding.fill(0);
    c.Written.fill(false);
    c.Input.fill(0);
    c.Taken = false;
    c.Open = true;
    {
        // The first exchange reads the inputs that the first cycle takes.
        std::lock_guard<std::mutex> hold(m_lock);
        c.Context = context;
        c.Due = true;
    }
    c.Wake.notify_all();
    status = 0;
    return true;
}

bool ModbusIoDriver::IO_Exit(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    c->Open = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        c->Close_Asked = true;
        c->Abandon = true;
    }
    c->Wake.notify_all();
    return true;
}

bool ModbusIoDriver::IO_RefreshOutput(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!Running_Card(*c, status))
            return false;
        for (int r = 0; r < Registers; ++r) {
            if (c->Written[r]) {
                c->Out[r] = c->Holding[r];
                c->Out_Due[r] = true;
            }
        }
    }
    c->Written.fill(false);
    c->Taken = false;
    return true;
}

bool ModbusIoDriver::IO_RefreshInput(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    // The rest of a cycle that has taken its image reads that image, whole
    // and checked, even when the exchange it began fails meanwhile: the stop
    // shows in the next cycle, never in the middle of this one.
    if (c->Taken)
        return true;
    bool asked = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!Running_Card(*c, status))
            return false;
        if (c->Running && Clock::now() - c->Started >= std::chrono::milliseconds(m_cycle_ms)) {
            Stop_Card(*c, IO_Status_Inaccessible,
                      QStringLiteral("no answer within the %1 ms cycle").arg(m_cycle_ms));
            status = c->Stopped;
            return false;
        }
        c->Input = c->Latest;
        // An exchange still under way (begun by another timer's cycle) takes
        // this cycle's outputs with the next one.
        if (!c->Running && !c->Due)
            asked = c->Due = true;
    }
    if (asked)
        c->Wake.notify_all();
    c->Taken = true;
    return true;
}

bool ModbusIoDriver::IO_ReadIByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                                  uint8_t *buffer, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c || !Block_Of(card, block, offset, count, false, status))
        return false;
    for (int i = offset; i < offset + count; ++i) {
        const uint16_t reg = c->Input[Register_Of(block, i)];
        buffer[i - offset] = i % 2 == 0 ? uint8_t(reg >> 8) : uint8_t(reg & 0xFF);
    }
    return true;
}

bool ModbusIoDriver::IO_WriteQByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                                   const uint8_t *buffer, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c || !Block_Of(card, block, offset, count, true, status))
        return false;
    for (int i = offset; i < offset + count; ++i) {
        const int r = Register_Of(block, i);
        uint16_t &reg = c->Holding[r];
        const uint8_t byte = buffer[i - offset];
        reg = i % 2 == 0 ? uint16_t((byte << 8) | (reg & 0x00FF))
                         : uint16_t((reg & 0xFF00) | byte);
        c->Written[r] = true;
    }
    return true;
}

bool ModbusIoDriver::Wait_Until_Idle(int ms) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_idle.wait_for(lock, std::chrono::milliseconds(ms), [this] {
        return !m_cards[1].Due && !m_cards[1].Running && !m_cards[2].Due && !m_cards[2].Running;
    });
}

// ---- The I/O threads, one a card ---------------------------------------------

void ModbusIoDriver::Serve(int n)
{
    Card &c = m_cards[n];
    Exchange_Job job;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop) {
        if (c.Close_Asked) {
            Free(c.Context);
            c.Close_Asked = false;
            m_idle.notify_all();
            continue;
        }
        if (!c.Due) {
            c.Wake.wait(lock);
            continue;
        }
        c.Due = false;
        if (c.Context && c.Stopped == 0) {
            c.Running = true;
            c.Started = job.Started = Clock::now();
            c.Abandon = false;
            job.Out = c.Out;
            job.Due = c.Out_Due;
            c.Out_Due.fill(false);
            lock.unlock();
            const std::optional<Fault> fault = Exchange(c, n, job);
            lock.lock();
            c.Running = false;
            if (!c.Abandon && c.Stopped == 0) {
                if (fault)
                    Stop_Card(c, fault->Status, fault->Cause);
                else
                    c.Latest = job.Input;
            }
        }
        m_idle.notify_all();
    }
}

std::optional<ModbusIoDriver::Fault> ModbusIoDriver::Exchange(Card &c, int card, Exchange_Job &job)
{
    // Before each request, and at the end: a card let go (its stop already
    // set, or its closing asked) is left at once, a late one fails.
    const auto hold = [&]() -> std::optional<Fault> {
        if (c.Abandon)
            return Fault{0, QString()};
        if (Clock::now() - job.Started >= std::chrono::milliseconds(m_cycle_ms))
            return Fault{IO_Status_Inaccessible,
                         QStringLiteral("no answer within the %1 ms cycle").arg(m_cycle_ms)};
        return std::nullopt;
    };
    uint8_t pdu[MODBUS_MAX_PDU_LENGTH];
    uint8_t answer[MODBUS_TCP_MAX_ADU_LENGTH];
    int length = 0;

    // Each output range of the block map that holds a handed register goes
    // whole, the registers no block point uses included (a lamp block's
    // third and fourth): one request a range of up to 123 registers, so
    // that a card takes at most three writes a cycle however its blocks lie.
    for (const IO_Block_Step &step : IO_Block_Map) {
        if (step.Card != card || !Is_Output(step.Points))
            continue;
        const int first = 4 * step.First_Block;
        const int end = 4 * step.Last_Block + step.Bytes / 2;
        if (std::none_of(job.Due.begin() + first, job.Due.begin() + end,
                         [](bool due) { return due; }))
            continue;
        for (int r = first; r < end; r += Max_Write_Registers) {
            const int n = std::min(Max_Write_Registers, end - r);
            if (auto stop = hold())
                return stop;
            pdu[0] = Write_Multiple_Registers;
            Put_Word(pdu + 1, r);
            Put_Word(pdu + 3, n);
            pdu[5] = uint8_t(2 * n);
            for (int i = 0; i < n; ++i)
                Put_Word(pdu + 6 + 2 * i, job.Out[r + i]);
            if (auto fault = Transact(c, pdu, 6 + 2 * n, answer, length))
                return fault;
        }
    }

    // The card's input registers, a request a contiguous range of the map.
    for (const IO_Block_Step &step : IO_Block_Map) {
        if (step.Card != card || Is_Output(step.Points))
            continue;
        const int first = 4 * step.First_Block;
        const int end = 4 * step.Last_Block + step.Bytes / 2;
        for (int r = first; r < end; r += Max_Read_Registers) {
            const int n = std::min(Max_Read_Registers, end - r);
            if (auto stop = hold())
                return stop;
            pdu[0] = Read_Input_Registers;
            Put_Word(pdu + 1, r);
            Put_Word(pdu + 3, n);
            if (auto fault = Transact(c, pdu, 5, answer, length))
                return fault;
            for (int i = 0; i < n; ++i)
                job.Input[r + i] = uint16_t(Word(answer + MBAP_Length + 2 + 2 * i));
        }
    }
    return hold();
}

std::optional<ModbusIoDriver::Fault> ModbusIoDriver::Transact(Card &c, const uint8_t *pdu,
                                                              int pduLength, uint8_t *answer,
                                                              int &answerLength)
{
    // The request is framed here, with a transaction id of the driver's own,
    // so that the answer's whole header can be checked against it; libmodbus
    // reads the answer (framed by its function code) within the timeout.
    uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
    Put_Word(request, ++c.Transaction);
    Put_Word(request + 2, 0);
    Put_Word(request + 4, pduLength + 1);
    request[6] = Unit_Id;
    std::memcpy(request + MBAP_Length, pdu, size_t(pduLength));
    const int length = MBAP_Length + pduLength;
    const int socket = modbus_get_socket(c.Context);
    // A card that closed the connection since its last answer: said so
    // before a request would meet the reset its closed side sends back.
    pollfd ready{socket, POLLRDHUP, 0};
    if (::poll(&ready, 1, 0) == 1 && (ready.revents & POLLRDHUP) != 0
        && (ready.revents & POLLERR) == 0)
        return Fault{IO_Status_Inaccessible, Closed_By_Card};
    // Never waits: a request this short fits any connection whose card reads
    // what it is sent, and one that does not is faulty (a blocked send would
    // hold the card's I/O thread, and the program's exit behind it).
    const ssize_t sent =
        ::send(socket, request, size_t(length), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent != length) {
        const int error = errno;
        return Fault{IO_Status_Inaccessible, sent < 0 ? Link_Failure_Text(socket, error)
                                                      : QStringLiteral("a request not sent whole")};
    }
    answerLength = modbus_receive_confirmation(c.Context, answer);
    if (answerLength < 0) {
        const int error = errno;
        return Fault{Status_From_Errno(error),
                     error == ETIMEDOUT
                         ? QStringLiteral("no whole answer within %1 ms").arg(m_timeout_ms)
                         : Link_Failure_Text(socket, error)};
    }
    return Check_Answer(request, length, answer, answerLength);
}
