/*
 * Serves one Modbus TCP client from a thread of its own, running a select loop that accepts,
 * receives, logs and answers. libmodbus writes each answer into a local socket pair, from which
 * the loop takes it back, so that it can be altered, delayed or split before it goes to the
 * client. The test's thread steers the loop through atomic flags. m_lock guards the registers, the
 * log and the alter function, while m_pauseLock serves only to wake a waiting answer.
 */
#include "ModbusTestServer.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

ModbusTestServer::ModbusTestServer(int registers)
{
    // Port 0 lets the system choose; getsockname below reads back which port it gave.
    m_context = modbus_new_tcp("127.0.0.1", 0);
    modbus_set_slave(m_context, 255);
    m_mapping = modbus_mapping_new(0, 0, registers, registers);
    m_listen = modbus_tcp_listen(m_context, 4);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (m_listen >= 0 && getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, m_pair);
    // Started last, since Serve uses the context, mapping, listener and pair at once.
    m_thread = std::thread([this] { Serve(); });
}

ModbusTestServer::~ModbusTestServer()
{
    // The flag comes before the wake-up, so that a paused answer sees it and ends. Sockets and
    // mapping are released only after the join, when Serve can no longer use them.
    m_stop = true;
    Wake_Pause();
    m_thread.join();
    Close_Client();
    if (m_listen >= 0)
        ::close(m_listen);
    for (int s : m_pair) {
        if (s >= 0)
            ::close(s);
    }
    modbus_mapping_free(m_mapping);
    modbus_free(m_context);
}

uint16_t ModbusTestServer::Holding(int r) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_mapping->tab_registers[r];
}

void ModbusTestServer::Set_Input(int r, uint16_t value)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_mapping->tab_input_registers[r] = value;
}

std::vector<ModbusTestServer::Request> ModbusTestServer::Request_Log() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_log;
}

void ModbusTestServer::Drop()
{
    // Only the flag is set here; the serving thread closes the sockets itself at the top of its
    // loop.
    m_dropped = true;
    Wake_Pause();
}

void ModbusTestServer::Hold_Answers(bool held)
{
    m_held = held;
    Wake_Pause();
}

void ModbusTestServer::Wake_Pause()
{
    // Under the pause's lock, so that a pause about to wait sees the change.
    { std::lock_guard<std::mutex> hold(m_pauseLock); }
    m_pauseWake.notify_all();
}

// Counted from the server's start, not from this call: with 2 requests already answered, 3 allows
// one more. A negative number means no limit.
void ModbusTestServer::Drop_After(int requests) { m_dropAfter = requests; }

void ModbusTestServer::Kill()
{
    // Set before m_dropped, so that the serving thread, once it sees the drop, already knows to
    // reset the link.
    m_killed = true;
    m_dropped = true;
    Wake_Pause();
}

void ModbusTestServer::Set_Answer_Change(Answer_Change alter)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_alter = std::move(alter);
}

void ModbusTestServer::Close_Client(bool reset)
{
    if (m_client >= 0) {
        if (reset) {
            // Lingering for zero seconds makes close send a reset instead of an orderly end.
            const linger now{1, 0};
            ::setsockopt(m_client, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        ::close(m_client);
    }
    m_client = -1;
    m_clientConnected = false;
}

void ModbusTestServer::Pause(int ms)
{
    // The end is fixed on entry, so time spent held counts towards the delay: with a delay of 200
    // ms, an answer let go after 300 ms leaves at once.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock<std::mutex> lock(m_pauseLock);
    while (!m_stop && !m_dropped && (m_held || std::chrono::steady_clock::now() < end)) {
        if (m_held)
            m_pauseWake.wait(lock);
        else
            m_pauseWake.wait_until(lock, end);
    }
}

void ModbusTestServer::Send_Answer(std::vector<uint8_t> answer)
{
    {
        // The alter function runs under m_lock, so it must not call Holding, Set_Input or
        // Request_Log, which take the same lock.
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_alter)
            m_alter(answer);
    }
    Pause(m_delayMs);
    const int gap = m_byteGapMs;
    if (gap <= 0) {
        if (!m_dropped && m_client >= 0)
            ::send(m_client, answer.data(), answer.size(), MSG_NOSIGNAL);
        return;
    }
    // The gap stands before each byte but the first: 12 bytes at 10 ms take about 110 ms. A drop
    // midway leaves the frame cut short.
    for (size_t i = 0; i < answer.size() && !m_stop && !m_dropped && m_client >= 0; ++i) {
        if (i > 0)
            Pause(gap);
        ::send(m_client, &answer[i], 1, MSG_NOSIGNAL);
    }
}

void ModbusTestServer::Serve()
{
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    while (!m_stop) {
        if (m_dropped) {
            Close_Client(m_killed);
            if (m_listen >= 0) {
                ::close(m_listen);
                m_listen = -1;
            }
        }
        fd_set ready;
        FD_ZERO(&ready);
        int highest = -1;
        if (m_listen >= 0) {
            FD_SET(m_listen, &ready);
            highest = m_listen;
        }
        if (m_client >= 0) {
            FD_SET(m_client, &ready);
            highest = std::max(highest, m_client);
        }
        // At most 5 ms pass before the flags are looked at again. After a drop no descriptor is
        // left, and this wait alone keeps the loop from spinning.
        timeval wait{0, 5000};
        if (select(highest + 1, &ready, nullptr, nullptr, &wait) <= 0)
            continue;
        if (m_listen >= 0 && FD_ISSET(m_listen, &ready)) {
            const int s = ::accept(m_listen, nullptr, nullptr);
            if (s >= 0) {
                Close_Client(); // one client at a time, the newest
                m_client = s;
                m_clientConnected = true;
                ++m_accepted;
            }
            // The client may just have been replaced, so the ready set no longer fits it; select
            // again.
            continue;
        }
        if (m_client < 0 || !FD_ISSET(m_client, &ready))
            continue;
        modbus_set_socket(m_context, m_client);
        const int n = modbus_receive(m_context, query);
        if (n == -1) {
            Close_Client();
            continue;
        }
        if (n == 0)
            continue;
        const int after = m_dropAfter;
        // With a limit of 2, the third request finds m_requests at 2 and is dropped without being
        // logged or answered.
        if (after >= 0 && m_requests >= after) {
            m_dropped = true;
            continue;
        }
        // Twelve bytes are the 7-byte header, the function, and two 16-bit fields, high byte
        // first: 0x01 0x2C gives 300.
        if (n >= 12) {
            Request r{query[7], (query[8] << 8) | query[9], (query[10] << 8) | query[11],
                      std::chrono::steady_clock::now(), {}};
            // In function 16 a byte count stands at 12, so value i lies at 13 + 2i and 14 + 2i;
            // the check against n stops at the end of what arrived.
            for (int i = 0; r.Function == 16 && i < r.Count && 13 + 2 * i + 1 < n; ++i)
                r.Values.push_back(uint16_t((query[13 + 2 * i] << 8) | query[14 + 2 * i]));
            std::lock_guard<std::mutex> hold(m_lock);
            m_log.push_back(std::move(r));
        }
        m_lastUnit = query[6];
        m_lastTransaction = (query[0] << 8) | query[1];
        // libmodbus answers into the pair; the answer then goes out as the
        // test wants it.
        std::vector<uint8_t> answer;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            modbus_set_socket(m_context, m_pair[0]);
            modbus_reply(m_context, query, n, m_mapping);
            uint8_t bytes[MODBUS_TCP_MAX_ADU_LENGTH];
            ssize_t got = 0;
            // The reply is already in the pair, so a read that would block means it has all been
            // taken.
            while ((got = ::recv(m_pair[1], bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
                answer.insert(answer.end(), bytes, bytes + got);
        }
        ++m_requests; // counted before the client can have its answer
        Send_Answer(std::move(answer));
        if (n >= 12) {
            std::lock_guard<std::mutex> hold(m_lock);
            // Still this request's entry, as only this thread adds to the log.
            m_log.back().Answered = std::chrono::steady_clock::now();
        }
    }
}
