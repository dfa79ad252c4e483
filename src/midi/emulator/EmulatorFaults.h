#pragma once

#include "midi/emulator/EmulatorFault.h"

#include <array>

namespace solmira::midi
{
/** Which faults the emulator shows on which exchange, and how often each one did.

    Exchanges are the messages the emulator answers (or refuses), counted from 1. A fault armed
    for exchange n acts on that exchange only; one armed for everyExchange acts on each. The
    identity faults act only where the exchange is a device inquiry. A plain value; the emulator
    guards it.
*/
class EmulatorFaults
{
public:
    /** Arms a fault for every exchange rather than one. */
    static constexpr int everyExchange = -1;

    /** Arms fault for exchange (from 1, or everyExchange); parameter is the delay of lateAnswer in
        milliseconds and unused otherwise. Re-arming resets nothing but the trigger. */
    void arm(EmulatorFault fault, int exchange, int parameter = 0) noexcept;

    /** Disarms fault; its count stays. */
    void disarm(EmulatorFault fault) noexcept;

    /** Whether fault is armed for exchange. */
    bool isArmedFor(EmulatorFault fault, int exchange) const noexcept;

    /** The parameter fault was armed with. */
    int getParameter(EmulatorFault fault) const noexcept;

    /** Counts one occurrence of fault. */
    void countOccurrence(EmulatorFault fault) noexcept;

    /** How often fault acted since construction. */
    int getCount(EmulatorFault fault) const noexcept;

private:
    struct Setting
    {
        int exchange = 0; ///< 0 when disarmed
        int parameter = 0;
        int count = 0;
    };

    Setting& settingOf(EmulatorFault fault) noexcept;
    const Setting& settingOf(EmulatorFault fault) const noexcept;

    std::array<Setting, numberOfEmulatorFaults> settings{};
};
} // namespace solmira::midi
