#pragma once

#include "midi/communication/MidiCommunicationTask.h"

#include <array>

namespace solmira::midi
{
/** The first exchange of every process: the universal device inquiry, which tells whether the
    instrument answers and on which global channel, and its software version. */
class DeviceInquiry : public MidiCommunicationTask
{
public:
    DeviceInquiry();

    /** Returns noError when the instrument answered, timeout when nothing answered in time,
        targetDevice when another device did. */
    MidiCommunicationResult execute();

    /** The channel the instrument reported; 0 before a successful execute(). */
    int getDeviceChannel() const noexcept { return deviceChannel; }

    /** Major, minor and release of the instrument's software; zeros before a successful execute(). */
    const std::array<int, 3>& getSoftwareVersion() const noexcept { return softwareVersion; }

    /** Whether the reported software predates user unit transfers (1.0.12 and older). */
    bool predatesUserUnits() const noexcept;

private:
    std::array<int, 3> softwareVersion{};
    int deviceChannel = 0;
};
} // namespace solmira::midi
