#pragma once

#include "midi/sysex/SysExFormat.h"

#include <array>
#include <cstdint>

namespace solmira::midi
{
/** Who the emulated instrument says it is in its device inquiry and device search replies. */
struct InstrumentIdentity
{
    /** Major, minor and release of the software, then a fourth byte. */
    using SoftwareVersion = std::array<std::uint8_t, SysExFormat::DeviceInquiry::versionSize>;
    static constexpr SoftwareVersion defaultSoftwareVersion{1, 1, 0, 0};
    /** The last version without user unit support. */
    static constexpr SoftwareVersion oldSoftwareVersion{SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[0],
                                                        SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[1],
                                                        SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[2], 0};

    std::uint8_t manufacturerId = SysExFormat::manufacturerId;
    int familyCode = SysExFormat::instrumentFamilyCode;
    int memberCode = 0;
    SoftwareVersion softwareVersion = defaultSoftwareVersion;
};
} // namespace solmira::midi
