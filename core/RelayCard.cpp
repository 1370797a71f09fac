/*
 * Routes the free card functions to one replaceable driver, held in a function-local static that
 * starts as the no-card driver.
 */
#include "RelayCard.h"

namespace {
std::unique_ptr<Relay_Card_Driver> &Driver() {
    static std::unique_ptr<Relay_Card_Driver> driver = std::make_unique<No_Relay_Card>();
    return driver;
}
} // namespace

int16_t Recording_Relay_Card::Register_Card(uint16_t cardType, uint16_t cardNumber) {
    registeredType = cardType;
    registeredNumber = cardNumber;
    ++registrations;
    return handle;
}

int16_t Recording_Relay_Card::DO_WritePort(int16_t h, uint16_t port, uint32_t value) {
    writes.push_back({h, port, value});
    return 0;
}

Relay_Card_Driver &Set_Relay_Card_Driver(std::unique_ptr<Relay_Card_Driver> driver) {
    // A null pointer is replaced by the no-card driver, so Relay_Card can dereference without a
    // check. The previous driver is destroyed here, which leaves references to it dangling.
    Driver() = driver ? std::move(driver) : std::make_unique<No_Relay_Card>();
    return *Driver();
}

Relay_Card_Driver &Relay_Card() { return *Driver(); }

int16_t Register_Card(uint16_t cardType, uint16_t cardNumber) {
    return Relay_Card().Register_Card(cardType, cardNumber);
}

int16_t DO_WritePort(int16_t handle, uint16_t port, uint32_t value) {
    return Relay_Card().DO_WritePort(handle, port, value);
}
