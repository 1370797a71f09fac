// The console cards on Modbus TCP, against libmodbus servers on loopback: the
// register map and its packing, the requests of one cycle, and how each kind
// of failure reaches the user.
#include "ConsoleCards.h"
#include "Console_Image_Reset.h"
#include "ConsoleImages.h"
#include "Housekeeping.h"
#include "IO.h"
#include "ModbusIoDriver.h"
#include "StationState.h"

#include "FakeModel.h"
#include "ModbusTestServer.h"
#include "RecordingMessageBox.h"

#include <modbus/modbus.h>

#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

ModbusIoDriver::Address Loopback(const ModbusTestServer &server)
{
    return {QStringLiteral("127.0.0.1"), server.Port()};
}

class ModbusCards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_IO_State();
        Clear_Console_Images();
        Reset_Housekeeping_State();
        Housekeeping_Services &h = Housekeeping_Hooks();
        h = Housekeeping_Services();
        h.DO = DO;
        h.AO = AO;
        h.DI = DI;
        h.AI = AI;
        h.IO_Cycle = [this] {
            IO_QTimer driving(&Timer_IO);
            return IO_Cycle(driving);
        };
        Host_PC = -1;
        Part_Task_Trainer = 0;
        IO_Running = 255;
    }
    void TearDown() override
    {
        Set_IO_Driver(nullptr);
        Housekeeping_Hooks() = Housekeeping_Services();
        Reset_Housekeeping_State();
        Host_PC = 0;
        Part_Task_Trainer = -1;
        Reset_IO_State();
        Clear_Console_Images();
    }
    // Both cards on the given servers, opened as the host opens them.
    void Open(const ModbusTestServer &one, const ModbusTestServer &two)
    {
        // A loaded test machine can hold a loopback answer past the cards'
        // 200 ms; no test here is about the timeout itself.
        Set_IO_Driver(std::make_unique<ModbusIoDriver>(Loopback(one), Loopback(two), 2000));
        Start_IO_Cards();
        Timer_IO.start(250);
    }
    void Tick()
    {
        if (Timer_IO.isActive())
            Timer_IO_Tick();
    }
    int Handed_Over() const
    {
        return model.Count("set_steam_DI") + model.Count("set_steam_AI");
    }

    QTimer Timer_IO;
    FakeModel model;
    RecordingMessageBox boxes;
};

TEST_F(ModbusCards, InputRegistersReachTheImagesAndTheModel)
{
    ModbusTestServer one, two;
    one.Set_Input(320, 0x0201); // block 80: byte 0 bit 1 (DI 1), byte 1 bit 0 (DI 8)
    one.Set_Input(373, 0x0080); // block 93, byte 3 bit 7: DI 447
    one.Set_Input(200, 0x4000); // block 50: pot 0
    two.Set_Input(180, 0x8000); // block 45, byte 0 bit 7: DI 647
    two.Set_Input(84, 0x7F11);  // block 21: pot 44, its odd byte ignored
    two.Set_Input(85, 0x2022);  // pot 45
    Open(one, two);
    ASSERT_EQ(IO_Cards_OK, -1);
    Tick();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(DI[1], 255);
    EXPECT_EQ(DI[8], 255);
    EXPECT_EQ(DI[447], 255);
    EXPECT_EQ(DI[647], 255);
    EXPECT_EQ(DI[0], 0);
    EXPECT_EQ(AI[0], 0x40);
    EXPECT_EQ(AI[44], 0x7F);
    EXPECT_EQ(AI[45], 0x20);
    EXPECT_EQ(Handed_Over(), 2);
    EXPECT_EQ(one.Last_Unit_Id(), 255);
    EXPECT_EQ(two.Last_Unit_Id(), 255);
}

TEST_F(ModbusCards, OutputBlocksReachHoldingRegistersHighByteFirst)
{
    ModbusTestServer one, two;
    AO[0] = 200;        // card 1 block 1: register 4 = value, companion
    AO[167] = 70;       // card 1 block 42, meter 3: register 171
    AO[201] = 10;       // card 2 block 1, meter 1: register 5
    DO[1] = 255;        // card 1 block 60 lamp 0: register 240 high byte bit 0
    DO[17] = 255;       // lamp 8: byte 1, register 240 low byte
    DO[1280 + 33] = 255; // card 2 block 25 lamp 16: byte 2, register 101 high byte
    Open(one, two);
    Tick();
    ASSERT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(one.Holding(4), (200 << 8) | 255);
    EXPECT_EQ(one.Holding(171), (70 << 8) | 128);
    EXPECT_EQ(two.Holding(5), 10 << 8);
    EXPECT_EQ(one.Holding(240), 0x0101);
    EXPECT_EQ(one.Holding(241), 0);
    EXPECT_EQ(two.Holding(101), 0x0100);
    // A request a contiguous run of at most 123 registers: card 1's 19 lamp
    // blocks, its meters 4..171 in two; every block read after its own
    // refresh, two ranges each.
    EXPECT_EQ(one.Requests(), 19 + 2 + 2 * (14 + 5));
    EXPECT_EQ(two.Requests(), 13 + 1 + 2 * (12 + 2));
}

TEST_F(ModbusCards, TooSmallAMappingIsAnInvalidAddress)
{
    ModbusTestServer one(100), two;
    Open(one, two);
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Invalid WinBloc Address");
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(Handed_Over(), 0);
}

TEST_F(ModbusCards, NoServerFailsToInitialise)
{
    uint16_t gone = 0;
    {
        ModbusTestServer closed;
        gone = closed.Port();
    }
    ModbusTestServer two;
    Set_IO_Driver(std::make_unique<ModbusIoDriver>(
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), gone}, Loopback(two)));
    Start_IO_Cards();
    EXPECT_EQ(IO_Cards_OK, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "IO Card A failed to initialise");
    EXPECT_EQ(boxes.boxes[0].title, "Error");
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
}

TEST_F(ModbusCards, DroppedConnectionMidCycleShowsTheDriverErrorOnce)
{
    ModbusTestServer one, two;
    two.Drop_After(5); // card 2's lamp refresh finds the link gone part-way
    Open(one, two);
    Tick();
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(Handed_Over(), 0);
    EXPECT_EQ(model.Count("get_steam_DO"), 1);
}

TEST_F(ModbusCards, UnloadClosesBothConnections)
{
    ModbusTestServer one, two;
    Open(one, two);
    Tick();
    ASSERT_TRUE(one.Client_Connected());
    ASSERT_TRUE(two.Client_Connected());
    Close_IO_Cards();
    for (int i = 0; i < 200 && (one.Client_Connected() || two.Client_Connected()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(one.Client_Connected());
    EXPECT_FALSE(two.Client_Connected());
}

TEST(ModbusStatus, EveryFailureIsOneOfTheFiveCodes)
{
    const std::pair<int, int16_t> cases[] = {
        {EMBXILADD, 36},    {EMBXILFUN, 32},  {EMBXILVAL, 32},   {EMBBADDATA, 32},
        {ECONNREFUSED, 95}, {ETIMEDOUT, 95},  {ECONNRESET, 95},  {EPIPE, 95},
        {EMBXSFAIL, 95},    {EMBXGPATH, 95},  {0, 95},
    };
    for (const auto &[error, status] : cases)
        EXPECT_EQ(ModbusIoDriver::Status_From_Errno(error), status) << error;
}

TEST(ModbusStatus, CardsAreCheckedBeforeTheyAreReached)
{
    ModbusIoDriver driver({QStringLiteral("127.0.0.1"), 1}, {});
    int16_t status = 0;
    uint8_t bytes[8] = {};
    struct Case {
        const char *what;
        bool ok;
        int16_t status;
    };
    const Case cases[] = {
        {"card 3", driver.IO_Init(3, status), status},
        {"card 2 without an address", driver.IO_Init(2, status), status},
        {"write before IO_Init", driver.IO_WriteQByte(1, 60, 0, 4, bytes, status), status},
        {"refresh before IO_Init", driver.IO_RefreshInput(1, status), status},
        {"read of card 0", driver.IO_ReadIByte(0, 80, 0, 4, bytes, status), status},
    };
    const int16_t expected[] = {47, 47, 45, 45, 47};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].ok) << cases[i].what;
        EXPECT_EQ(cases[i].status, expected[i]) << cases[i].what;
    }
}

TEST_F(ModbusCards, BlocksOutsideTheMapAndWrongCountsAreRefused)
{
    ModbusTestServer one, two;
    Open(one, two);
    ASSERT_EQ(IO_Cards_OK, -1);
    IoDriver &driver = IO_Driver();
    int16_t status = 0;
    uint8_t bytes[8] = {};
    EXPECT_FALSE(driver.IO_WriteQByte(1, 79, 0, 4, bytes, status));
    EXPECT_EQ(status, 36);
    EXPECT_FALSE(driver.IO_ReadIByte(1, 60, 0, 4, bytes, status)); // an output block
    EXPECT_EQ(status, 36);
    EXPECT_FALSE(driver.IO_WriteQByte(1, 60, 0, 8, bytes, status));
    EXPECT_EQ(status, 32);
    EXPECT_TRUE(driver.IO_WriteQByte(2, 18, 0, 8, bytes, status));
}

} // namespace
