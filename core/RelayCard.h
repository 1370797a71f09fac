#pragma once
// The relay output card: eight relays on port 0, driven by one byte every
// running tick on the host. The driver is a small interface so that a station
// without a card (every station here, by default) and tests with a recording
// double use the same calls.
#include <cstdint>
#include <memory>
#include <vector>

// Result of Register_Card(11, 0); -1 until then. Negative: no relay card.
inline int16_t Relay_Card_Handle = -1;

class Relay_Card_Driver {
public:
    virtual ~Relay_Card_Driver() = default;
    // Returns a handle of 0 or more, or a negative value when no card of this
    // type and number is present.
    virtual int16_t Register_Card(uint16_t cardType, uint16_t cardNumber) = 0;
    // Writes value to a port of the card; returns 0 on success.
    virtual int16_t DO_WritePort(int16_t handle, uint16_t port, uint32_t value) = 0;
};

// No card fitted: registration fails, writes go nowhere.
class No_Relay_Card final : public Relay_Card_Driver {
public:
    int16_t Register_Card(uint16_t, uint16_t) override { return -1; }
    int16_t DO_WritePort(int16_t, uint16_t, uint32_t) override { return -1; }
};

// A card that keeps every write, for tests.
class Recording_Relay_Card final : public Relay_Card_Driver {
public:
    struct Write {
        int16_t handle;
        uint16_t port;
        uint32_t value;
    };
    int16_t Register_Card(uint16_t cardType, uint16_t cardNumber) override;
    int16_t DO_WritePort(int16_t handle, uint16_t port, uint32_t value) override;

    int16_t handle = 0;                 // what registration returns
    uint16_t registeredType = 0;
    uint16_t registeredNumber = 0;
    int registrations = 0;
    std::vector<Write> writes;
};

// Installs the driver (ownership passes); an empty pointer restores the
// no-card default. Returns the driver in use.
Relay_Card_Driver &Set_Relay_Card_Driver(std::unique_ptr<Relay_Card_Driver> driver);
Relay_Card_Driver &Relay_Card();

int16_t Register_Card(uint16_t cardType, uint16_t cardNumber);
int16_t DO_WritePort(int16_t handle, uint16_t port, uint32_t value);
