#include "ModbusIoDriver.h"

#include "IOBlockMap.h"

#include <modbus/modbus.h>

#include <cerrno>

namespace {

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

} // namespace

ModbusIoDriver::ModbusIoDriver(Address card1, Address card2, int responseTimeoutMs)
    : m_timeout_ms(responseTimeoutMs)
{
    m_cards[1].Where = std::move(card1);
    m_cards[2].Where = std::move(card2);
}

ModbusIoDriver::~ModbusIoDriver()
{
    Close(m_cards[1]);
    Close(m_cards[2]);
}

int16_t ModbusIoDriver::Status_From_Errno(int error)
{
    switch (error) {
    case EMBXILADD:
        return IO_Status_Address;
    case EMBXILFUN:
    case EMBXILVAL:
    case EMBBADDATA:
        return IO_Status_Parameters;
    default:
        return IO_Status_Inaccessible;
    }
}

void ModbusIoDriver::Close(Card &card)
{
    if (!card.Context)
        return;
    modbus_close(card.Context);
    modbus_free(card.Context);
    card.Context = nullptr;
}

ModbusIoDriver::Card *ModbusIoDriver::Open_Card(int16_t card, int16_t &status)
{
    if (card != 1 && card != 2) {
        status = IO_Status_Card_Number;
        return nullptr;
    }
    if (!m_cards[card].Context) {
        status = IO_Status_Not_Initialised;
        return nullptr;
    }
    status = 0;
    return &m_cards[card];
}

bool ModbusIoDriver::IO_Init(int16_t card, int16_t &status)
{
    if ((card != 1 && card != 2) || m_cards[card].Where.Host.isEmpty()) {
        status = IO_Status_Card_Number;
        return false;
    }
    Card &c = m_cards[card];
    Close(c);
    const QByteArray host = c.Where.Host.toLatin1();
    const QByteArray port = QByteArray::number(c.Where.Port);
    modbus_t *context = modbus_new_tcp_pi(host.constData(), port.constData());
    if (!context) {
        status = IO_Status_Card_Number;
        return false;
    }
    modbus_set_slave(context, Unit_Id);
    modbus_set_response_timeout(context, m_timeout_ms / 1000, (m_timeout_ms % 1000) * 1000);
    if (modbus_connect(context) == -1) {
        status = Status_From_Errno(errno);
        modbus_free(context);
        return false;
    }
    c.Context = context;
    c.Holding.fill(0);
    c.Changed.fill(false);
    c.Input.fill(0);
    status = 0;
    return true;
}

bool ModbusIoDriver::IO_Exit(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    Close(*c);
    return true;
}

bool ModbusIoDriver::IO_RefreshInput(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    for (const IO_Block_Step &step : IO_Block_Map) {
        if (step.Card != card || Is_Output(step.Points))
            continue;
        const int first = 4 * step.First_Block;
        const int count = 4 * (step.Last_Block - step.First_Block) + step.Bytes / 2;
        const int read = modbus_read_input_registers(c->Context, first, count, &c->Input[first]);
        if (read != count) {
            status = read < 0 ? Status_From_Errno(errno) : IO_Status_Parameters;
            return false;
        }
    }
    return true;
}

bool ModbusIoDriver::IO_RefreshOutput(int16_t card, int16_t &status)
{
    Card *c = Open_Card(card, status);
    if (!c)
        return false;
    int r = 0;
    while (r < Registers) {
        if (!c->Changed[r]) {
            ++r;
            continue;
        }
        int n = 0;
        while (r + n < Registers && c->Changed[r + n] && n < Max_Write_Registers)
            ++n;
        const int written = modbus_write_registers(c->Context, r, n, &c->Holding[r]);
        if (written != n) {
            status = written < 0 ? Status_From_Errno(errno) : IO_Status_Parameters;
            return false;
        }
        std::fill_n(c->Changed.begin() + r, n, false);
        r += n;
    }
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
        c->Changed[r] = true;
    }
    return true;
}
