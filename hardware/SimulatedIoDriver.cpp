/*
 * Answers the six operations from per-card maps of eight-byte blocks. Each goes through Begin
 * first, which counts and logs the call and decides whether it fails; only reads and writes then
 * check range and block map and touch the maps. The refreshes move no data, so a written block or
 * newly set input shows at once.
 */
#include "SimulatedIoDriver.h"

#include "IOBlockMap.h"

#include <algorithm>

bool SimulatedIoDriver::Begin(const char *operation, int16_t card, int16_t block,
                              int16_t &status)
{
    ++m_calls;
    if (m_logging)
        m_log.push_back({QString::fromLatin1(operation), card, block, {}});
    const auto failure = m_failures.find(m_calls);
    // A planned failure wins over the card check, so its status comes back even for a bad card
    // number.
    if (failure != m_failures.end()) {
        status = failure->second;
        return false;
    }
    if (card != 1 && card != 2) {
        status = IO_Status_Card_Number;
        return false;
    }
    status = 0;
    return true;
}

bool SimulatedIoDriver::IO_Init(int16_t card, int16_t &status)
{
    return Begin("IO_Init", card, -1, status);
}

bool SimulatedIoDriver::IO_Exit(int16_t card, int16_t &status)
{
    return Begin("IO_Exit", card, -1, status);
}

bool SimulatedIoDriver::IO_RefreshInput(int16_t card, int16_t &status)
{
    return Begin("IO_RefreshInput", card, -1, status);
}

bool SimulatedIoDriver::IO_RefreshOutput(int16_t card, int16_t &status)
{
    return Begin("IO_RefreshOutput", card, -1, status);
}

bool SimulatedIoDriver::IO_ReadIByte(int16_t card, int16_t block, int16_t offset,
                                     int16_t count, uint8_t *buffer, int16_t &status)
{
    if (!Begin("IO_ReadIByte", card, block, status))
        return false;
    // The sum is taken as int, so large arguments cannot wrap past the check: offset 6 with count
    // 2 passes, with count 3 it fails.
    if (offset < 0 || count < 1 || offset + count > 8) {
        status = IO_Status_Parameters;
        return false;
    }
    if (!Find_Block_Step(card, block, false)) {
        status = IO_Status_Address;
        return false;
    }
    const auto found = m_inputs[card].find(block);
    std::array<uint8_t, 8> bytes{};
    if (found != m_inputs[card].end())
        bytes = found->second;
    std::copy_n(bytes.begin() + offset, count, buffer);
    if (m_logging)
        m_log.back().Bytes.assign(buffer, buffer + count);
    return true;
}

bool SimulatedIoDriver::IO_WriteQByte(int16_t card, int16_t block, int16_t offset,
                                      int16_t count, const uint8_t *buffer, int16_t &status)
{
    if (!Begin("IO_WriteQByte", card, block, status))
        return false;
    // Logged before the checks, so a refused write still shows its bytes; back() is the entry
    // Begin has just pushed.
    if (m_logging)
        m_log.back().Bytes.assign(buffer, buffer + std::max<int16_t>(count, 0));
    if (offset < 0 || count < 1 || offset + count > 8) {
        status = IO_Status_Parameters;
        return false;
    }
    if (!Find_Block_Step(card, block, true)) {
        status = IO_Status_Address;
        return false;
    }
    std::copy_n(buffer, count, m_outputs[card][block].begin() + offset);
    return true;
}

void SimulatedIoDriver::Fail_Call(int k, int16_t status) { m_failures[k] = status; }

// Drops planned failures and restarts the numbering, so Fail_Call belongs after it; the blocks
// keep their contents.
void SimulatedIoDriver::Clear_Log()
{
    m_log.clear();
    m_failures.clear();
    m_calls = 0;
}

void SimulatedIoDriver::Set_Input_Block(int16_t card, int16_t block, std::vector<uint8_t> bytes)
{
    if (card != 1 && card != 2)
        return;
    // The whole block is replaced: three bytes given leave five zeros, and bytes past the eighth
    // are dropped.
    std::array<uint8_t, 8> &b = m_inputs[card][block];
    b.fill(0);
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), 8), b.begin());
}

std::vector<uint8_t> SimulatedIoDriver::Output_Block(int16_t card, int16_t block) const
{
    if (card != 1 && card != 2)
        return {};
    const IO_Block_Step *step = Find_Block_Step(card, block, true);
    // A block outside the map, which writes refuse, comes back as eight zeros.
    const int bytes = step ? step->Bytes : 8;
    const auto found = m_outputs[card].find(block);
    if (found == m_outputs[card].end())
        return std::vector<uint8_t>(size_t(bytes), 0);
    return std::vector<uint8_t>(found->second.begin(), found->second.begin() + bytes);
}
