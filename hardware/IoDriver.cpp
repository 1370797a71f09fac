#include "IoDriver.h"

#include "SimulatedIoDriver.h"

namespace {

std::unique_ptr<IoDriver> &Installed()
{
    static std::unique_ptr<IoDriver> driver;
    return driver;
}

} // namespace

IoDriver &IO_Driver()
{
    std::unique_ptr<IoDriver> &driver = Installed();
    if (!driver)
        driver = std::make_unique<SimulatedIoDriver>();
    return *driver;
}

void Set_IO_Driver(std::unique_ptr<IoDriver> driver) { Installed() = std::move(driver); }
