/*
 * Keeps the one driver in use, making the simulated one when IO_Driver finds none installed.
 */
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

QString IoDriver::Card_Address(int16_t) const { return QStringLiteral("the simulated cards"); }

QString IoDriver::Failure_Cause(int16_t, int16_t status) const
{
    return QStringLiteral("status %1").arg(status);
}

// References obtained from IO_Driver() earlier dangle after this; a null driver brings the
// simulated one back at the next call.
void Set_IO_Driver(std::unique_ptr<IoDriver> driver) { Installed() = std::move(driver); }
