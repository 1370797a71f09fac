#pragma once
// The console cards on Modbus TCP: one server a card (unit 255). Lamp and
// meter blocks are holding registers, switch and potentiometer blocks input
// registers; block b starts at register 4b (register numbers are the 0-based
// addresses of the request, as on the wire), and bytes 2r and 2r + 1 of a
// block are its register r, byte 2r the high half.
//
// Each card has an I/O thread of its own, which does all the network work of
// its card on its own connection, so that one card's slowness costs the other
// nothing; the six operations act on the driver's images and never wait on a
// socket:
//   IO_WriteQByte    sets registers of the output image;
//   IO_RefreshOutput hands the registers written since the last refresh to
//                    the card's thread, for its next exchange with the card;
//   IO_RefreshInput  the first after an output refresh takes the card's last
//                    complete input image and starts the card's next
//                    exchange; the others of the same cycle keep that image
//                    (a failure of that exchange shows in the next cycle);
//   IO_ReadIByte     reads the image taken.
// An exchange writes each output range of the block map that holds a handed
// register, whole, unused registers included (a request at most 123
// registers: card 1 240-313 and 4-171 in two, card 2 100-149 and 4-75), and
// then reads the card's input registers of the block map (one request a
// contiguous range: card 1 200-219 and 320-373, card 2 80-87 and 180-225):
// 5 requests a cycle for card 1, 4 for card 2. Each answer must come whole
// within the response timeout (200 ms) and each card's whole exchange within
// its cycle (250 ms from its start); a card that is
// later fails, as does any answer that is not exactly the answer to the
// request (transaction id, protocol id, unit id, MBAP length, function,
// byte count, echoed address and count). The first failure stops the card
// for good: every later operation on it reports the same status (a card
// that closed its end in order is said to have, not to have reset it).
// IO_Init connects on the caller's thread (once, at start-up, within the
// response timeout; a failure keeps its cause); IO_Exit leaves the closing
// to the card's thread.
#include "IoDriver.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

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
    static constexpr int Max_Read_Registers = 125;
    static constexpr int Unit_Id = 255;
    static constexpr int Response_Timeout_Ms = 200;
    static constexpr int Cycle_Ms = 250;

    // Addresses of cards 1 and 2; the time a whole answer may take, and a
    // whole exchange.
    ModbusIoDriver(Address card1, Address card2, int responseTimeoutMs = Response_Timeout_Ms,
                   int cycleMs = Cycle_Ms);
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

    // "192.168.1.21:502"; the cause of the card's failure with that status.
    QString Card_Address(int16_t card) const override;
    QString Failure_Cause(int16_t card, int16_t status) const override;

    // Waits until no exchange of either card is running or asked for, at
    // most ms; false when one still is (tests, benchmarks).
    bool Wait_Until_Idle(int ms) const;

    // The status a failed libmodbus call leaves in errno stands for.
    static int16_t Status_From_Errno(int error);

    // What is wrong with an answer to a request (both whole frames, MBAP
    // header first), or nothing when it is the answer asked for.
    struct Fault {
        int16_t Status = IO_Status_Inaccessible;
        QString Cause;
    };
    static std::optional<Fault> Check_Answer(const uint8_t *request, int requestLength,
                                             const uint8_t *answer, int answerLength);

private:
    using Clock = std::chrono::steady_clock;
    using Image = std::array<uint16_t, Registers>;
    struct Card {
        Address Where;
        // The caller's side.
        bool Open = false;
        Image Holding{};
        std::array<bool, Registers> Written{};
        Image Input{};
        bool Taken = false; // this cycle's input image taken
        // Shared with the card's I/O thread, under m_lock.
        _modbus *Context = nullptr;
        bool Close_Asked = false;
        Image Out{};
        std::array<bool, Registers> Out_Due{};
        Image Latest{};
        bool Due = false;     // an exchange asked for
        bool Running = false; // the card's thread is in an exchange
        Clock::time_point Started;
        int16_t Stopped = 0; // the status the card stopped with
        QString Cause;
        uint16_t Transaction = 0; // the card's thread's alone
        std::atomic<bool> Abandon{false};
        std::condition_variable Wake; // an exchange or the closing asked
        std::thread Thread;
    };
    struct Exchange_Job;

    // The card, or null with the status set (47 no such card, 45 not opened).
    Card *Open_Card(int16_t card, int16_t &status);
    // The card's stop under m_lock: false with its status when it stopped.
    bool Running_Card(const Card &c, int16_t &status) const;
    void Stop_Card(Card &c, int16_t status, const QString &cause);
    // The I/O thread of card n.
    void Serve(int n);
    // One exchange of the card on its thread; its fault, if any (none to
    // keep when the card was let go meanwhile).
    std::optional<Fault> Exchange(Card &c, int card, Exchange_Job &job);
    std::optional<Fault> Transact(Card &c, const uint8_t *pdu, int pduLength, uint8_t *answer,
                                  int &answerLength);
    static void Free(_modbus *&context);

    int m_timeout_ms;
    int m_cycle_ms;
    std::array<Card, 3> m_cards; // 1 and 2
    mutable std::mutex m_lock;
    mutable std::condition_variable m_idle;
    bool m_stop = false;
};
