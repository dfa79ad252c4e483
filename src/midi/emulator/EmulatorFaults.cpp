/*
 * Keeps one setting per fault in an array indexed by the enum's value: the exchange it is armed
 * for, its parameter and how often it acted.
 */
#include "midi/emulator/EmulatorFaults.h"

namespace solmira::midi
{
void EmulatorFaults::arm(EmulatorFault fault, int exchange, int parameter) noexcept
{
    auto& setting = settingOf(fault);
    // Any exchange other than a positive number or everyExchange disarms the fault, e.g.
    // arm(fault, 0) or arm(fault, -5) stores 0.
    setting.exchange = exchange > 0 || exchange == everyExchange ? exchange : 0;
    setting.parameter = parameter;
}

void EmulatorFaults::disarm(EmulatorFault fault) noexcept
{
    settingOf(fault).exchange = 0;
}

bool EmulatorFaults::isArmedFor(EmulatorFault fault, int exchange) const noexcept
{
    const auto armed = settingOf(fault).exchange;
    // The armed > 0 test keeps a disarmed fault, stored as 0, from matching an exchange numbered
    // 0.
    return armed == everyExchange || (armed > 0 && armed == exchange);
}

int EmulatorFaults::getParameter(EmulatorFault fault) const noexcept
{
    return settingOf(fault).parameter;
}

void EmulatorFaults::countOccurrence(EmulatorFault fault) noexcept
{
    ++settingOf(fault).count;
}

int EmulatorFaults::getCount(EmulatorFault fault) const noexcept
{
    return settingOf(fault).count;
}

EmulatorFaults::Setting& EmulatorFaults::settingOf(EmulatorFault fault) noexcept
{
    return settings[static_cast<std::size_t>(fault)];
}

const EmulatorFaults::Setting& EmulatorFaults::settingOf(EmulatorFault fault) const noexcept
{
    return settings[static_cast<std::size_t>(fault)];
}
} // namespace solmira::midi
