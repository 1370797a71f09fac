#pragma once
// Two console cards in memory: what the cycle writes stays in each card's
// output blocks, what a card's inputs hold is set from outside (a test, the
// hardware test window). Every call is logged, and a call can be made to fail
// with a given status. The cards need no IO_Init.
#include "IoDriver.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class SimulatedIoDriver final : public IoDriver
{
public:
    struct Call {
        QString Operation; // "IO_WriteQByte", "IO_RefreshOutput", ...
        int16_t Card = 0;
        int16_t Block = -1;             // -1 for Init, Exit and the refreshes
        std::vector<uint8_t> Bytes;     // written or read
        bool operator==(const Call &) const = default;
    };

    bool IO_Init(int16_t card, int16_t &status) override;
    bool IO_Exit(int16_t card, int16_t &status) override;
    bool IO_RefreshInput(int16_t card, int16_t &status) override;
    bool IO_RefreshOutput(int16_t card, int16_t &status) override;
    bool IO_ReadIByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                      uint8_t *buffer, int16_t &status) override;
    bool IO_WriteQByte(int16_t card, int16_t block, int16_t offset, int16_t count,
                       const uint8_t *buffer, int16_t &status) override;

    // Call k (1 for the first call after construction or Clear_Log) fails with status.
    void Fail_Call(int k, int16_t status);
    void Clear_Log();
    // Without the log the cards still count their calls (benchmarks).
    void Set_Logging(bool on) { m_logging = on; }
    const std::vector<Call> &Log() const { return m_log; }

    // A card's input block as the next read returns it; an output block as
    // last written (zeros when never written).
    void Set_Input_Block(int16_t card, int16_t block, std::vector<uint8_t> bytes);
    std::vector<uint8_t> Output_Block(int16_t card, int16_t block) const;

private:
    using Blocks = std::map<int16_t, std::array<uint8_t, 8>>;
    bool Begin(const char *operation, int16_t card, int16_t block, int16_t &status);

    std::vector<Call> m_log;
    bool m_logging = true;
    int m_calls = 0;
    std::map<int, int16_t> m_failures; // call number -> status
    std::array<Blocks, 3> m_outputs;   // by card, 1 and 2
    std::array<Blocks, 3> m_inputs;
};
