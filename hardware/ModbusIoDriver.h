#pragma once
// The console cards on Modbus TCP: one server a card (unit 255, a response
// within 200 ms). Lamp and meter blocks are holding registers, switch and
// potentiometer blocks input registers; block b starts at register 4b, and
// bytes 2r and 2r + 1 of a block are its register r, byte 2r the high half.
//
// IO_WriteQByte and IO_ReadIByte touch only the driver's copy of the
// registers; IO_RefreshOutput writes the registers changed since the last
// refresh (one request a contiguous run, at most 123 registers each) and
// IO_RefreshInput reads the card's input registers of the block map. Every
// Modbus failure is reported as one of the five status codes.
#include "IoDriver.h"

#include <QString>

#include <array>
#include <cstdint>

struct _modbus;

class ModbusIoDriver final : public IoDriver
{
public:
    struct Address {
        QString Host; // empty: no card
        uint16_t Port = 502;
    };
    static constexpr int Registers = 400; // above the highest register of the map
    static constexpr int Max_Write_Registers = 123;
    static constexpr int Unit_Id = 255;
    static constexpr int Response_Timeout_Ms = 200;

    // Addresses of cards 1 and 2; the response timeout of every request.
    ModbusIoDriver(Address card1, Address card2, int responseTimeoutMs = Response_Timeout_Ms);
    ~ModbusIoDriver() override;
    ModbusIoDriver(const ModbusIoDriver &) = delete;
    ModbusIoDriver &operator=(const ModbusIoDriver &) = delete;

    bool IO_Init(int16_t card, int16_t &status) override;
    bool IO_Exit(int16_t card, int16_t &status) override;
    bool IO_RefreshInput(int16_t card, int16_t &status) override;
    bool IO_RefreshOutput(int16_t card, int16_t &status) override;
    bool IO_ReadIByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                      uint8_t *buffer, int16_t &status) override;
    bool IO_WriteQByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                       const uint8_t *buffer, int16_t &status) override;

    // The status a failed libmodbus call leaves in errno stands for.
    static int16_t Status_From_Errno(int error);

private:
    struct Card {
        Address Where;
        _modbus *Context = nullptr;
        std::array<uint16_t, Registers> Holding{};
        std::array<bool, Registers> Changed{};
        std::array<uint16_t, Registers> Input{};
    };
    int m_timeout_ms;
    // The card, or null with the status set (47 no such card, 45 not opened).
    Card *Open_Card(int16_t card, int16_t &status);
    void Close(Card &card);

    std::array<Card, 3> m_cards; // 1 and 2
};
