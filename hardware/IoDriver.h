#pragma once
// The console I/O cards' driver: six operations on numbered cards and blocks.
// Every operation returns true on success; on failure it returns false and
// leaves the reason in status (the codes below). One driver is in use at a
// time, chosen when the host starts (ConsoleCards.h); until then, and on every
// station without cards, it is the simulated one.
#include <QString>

#include <cstdint>
#include <memory>

// Status codes a driver reports.
constexpr int16_t IO_Status_Parameters = 32;     // operation or values the card refuses
constexpr int16_t IO_Status_Address = 36;        // block outside the card's map
constexpr int16_t IO_Status_Not_Initialised = 45; // card not opened with IO_Init
constexpr int16_t IO_Status_Card_Number = 47;    // no such card, or no address for it
constexpr int16_t IO_Status_Inaccessible = 95;   // the card cannot be reached

class IoDriver
{
public:
    virtual ~IoDriver() = default;

    virtual bool IO_Init(int16_t card, int16_t &status) = 0;
    virtual bool IO_Exit(int16_t card, int16_t &status) = 0;
    // Takes the card's inputs; the reads that follow return them (the Modbus
    // cards: the last complete image their I/O thread read).
    virtual bool IO_RefreshInput(int16_t card, int16_t &status) = 0;
    // Sends the output blocks written since the last refresh to the card (the
    // Modbus cards: hands them to their I/O thread for its next exchange).
    virtual bool IO_RefreshOutput(int16_t card, int16_t &status) = 0;
    virtual bool IO_ReadIByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                              uint8_t *buffer, int16_t &status) = 0;
    virtual bool IO_WriteQByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                               const uint8_t *buffer, int16_t &status) = 0;

    // For the line that says console I/O stopped: where the card is, and
    // what made its call fail with the status.
    virtual QString Card_Address(int16_t card) const;
    virtual QString Failure_Cause(int16_t card, int16_t status) const;
};

// The driver in use (the simulated one until another is installed).
IoDriver &IO_Driver();
// Installs a driver; the one it replaces is destroyed.
void Set_IO_Driver(std::unique_ptr<IoDriver> driver);
