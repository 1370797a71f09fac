#pragma once
// A Modbus TCP server on loopback for the console-card tests: a libmodbus
// mapping served from a thread of its own, on a port the system chose. The
// test reads the holding registers the cards were sent and sets the input
// registers the cards will read; both under the server's lock. The server
// can drop its client (and refuse new ones), at once or after a number of
// requests, or die as a killed process does (the link reset).
//
// How it answers can be spoilt: each answer held back a while, sent a byte
// at a time, or changed before it goes (any byte of the whole frame, MBAP
// header first: a wrong transaction, protocol or unit id, a wrong length).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

class ModbusTestServer
{
public:
    // Holding and input registers 0..registers-1.
    explicit ModbusTestServer(int registers = 400);
    ~ModbusTestServer();
    ModbusTestServer(const ModbusTestServer &) = delete;
    ModbusTestServer &operator=(const ModbusTestServer &) = delete;

    uint16_t Port() const { return m_port; }

    uint16_t Holding(int r) const;
    void Set_Input(int r, uint16_t value);

    // The client is closed and no new one accepted: now, or once this many
    // requests have been answered (the next one finds the link gone).
    void Drop();
    void Drop_After(int requests);
    // As Drop, but the link is reset (a server process killed).
    void Kill();

    // Every answer from now on: sent ms after its request; its bytes sent ms
    // apart (0: at once, whole); changed by alter before it goes (the whole
    // frame; an empty function leaves it).
    void Set_Answer_Delay(int ms) { m_delayMs = ms; }
    // Answers held back from now on until they are let go (the requests are
    // still taken up and logged).
    void Hold_Answers(bool held);
    void Set_Byte_Gap(int ms) { m_byteGapMs = ms; }
    using Answer_Change = std::function<void(std::vector<uint8_t> &answer)>;
    void Set_Answer_Change(Answer_Change alter);

    // Requests taken up (each counted before its answer goes).
    int Requests() const { return m_requests; }
    // Each request taken up, in order: its function, its registers, when it
    // came, the values a write (function 16) gave them, and when its answer
    // went (none while it has not).
    struct Request {
        int Function = 0;
        int First = 0;
        int Count = 0;
        std::chrono::steady_clock::time_point At;
        std::vector<uint16_t> Values;
        std::chrono::steady_clock::time_point Answered{};
    };
    std::vector<Request> Request_Log() const;
    int Accepted() const { return m_accepted; }
    bool Client_Connected() const { return m_clientConnected; }
    int Last_Unit_Id() const { return m_lastUnit; }
    // The transaction id of the last request.
    int Last_Transaction() const { return m_lastTransaction; }

private:
    void Serve();
    void Close_Client(bool reset = false);
    // Sends the answer libmodbus made as the test has it spoilt.
    void Send_Answer(std::vector<uint8_t> answer);
    // Waits ms (and while answers are held), or less when the server is
    // stopped or dropped: one timed wait, so that a busy machine holds the
    // answer back no longer than it holds any one wake-up.
    void Pause(int ms);
    void Wake_Pause();

    _modbus *m_context = nullptr;
    _modbus_mapping_t *m_mapping = nullptr;
    int m_listen = -1;
    int m_client = -1;
    int m_pair[2] = {-1, -1}; // libmodbus answers into [0]; the server reads [1]
    uint16_t m_port = 0;
    mutable std::mutex m_lock;
    std::mutex m_pauseLock;
    std::condition_variable m_pauseWake;
    Answer_Change m_alter;
    std::vector<Request> m_log;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dropped{false};
    std::atomic<bool> m_killed{false};
    std::atomic<int> m_dropAfter{-1};
    std::atomic<int> m_delayMs{0};
    std::atomic<bool> m_held{false};
    std::atomic<int> m_byteGapMs{0};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_clientConnected{false};
    std::atomic<int> m_lastUnit{-1};
    std::atomic<int> m_lastTransaction{-1};
    std::thread m_thread;
};
