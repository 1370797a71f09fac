#pragma once
// A Modbus TCP server on loopback for the console-card tests: a libmodbus
// mapping served from a thread of its own, on a port the system chose. The
// test reads the holding registers the cards were sent and sets the input
// registers the cards will read; both under the server's lock. The server
// can drop its client (and refuse new ones), at once or after a number of
// requests.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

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

    int Requests() const { return m_requests; }
    int Accepted() const { return m_accepted; }
    bool Client_Connected() const { return m_clientConnected; }
    int Last_Unit_Id() const { return m_lastUnit; }

private:
    void Serve();
    void Close_Client();

    _modbus *m_context = nullptr;
    _modbus_mapping_t *m_mapping = nullptr;
    int m_listen = -1;
    int m_client = -1;
    uint16_t m_port = 0;
    mutable std::mutex m_lock;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dropped{false};
    std::atomic<int> m_dropAfter{-1};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_clientConnected{false};
    std::atomic<int> m_lastUnit{-1};
    std::thread m_thread;
};
