/*
 * Sends the universal device inquiry, waits for its reply and checks that the reply comes from an
 * instrument of the family the device manager expects. Only after that check does it keep the
 * channel and the three version numbers that the reply reports.
 */
#include "midi/communication/DeviceInquiry.h"

#include "midi/MidiDeviceManager.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira::midi
{
DeviceInquiry::DeviceInquiry()
    : MidiCommunicationTask(0)
{
}

MidiCommunicationResult DeviceInquiry::execute()
{
    // The inquiry comes from a static generator call, so it does not depend on any channel known
    // beforehand.
    send(SysExGenerator::makeDeviceInquiry());

    const auto answer = waitForMessage({MessageKind::DeviceInquiryReply}, inquiryTimeoutMs);
    // Any answer other than DeviceInquiryReply means the wait ran out.
    if (answer.kind != MessageKind::DeviceInquiryReply)
        return MidiCommunicationResult::timeout;

    using namespace SysExFormat::DeviceInquiry;
    const auto* reply = static_cast<const juce::uint8*>(answer.payload.getData());
    const auto familyCode = MidiDeviceManager::getInstance()->getFamilyCode();
    // The size is checked first, so the offsets below never read past a short reply; a foreign
    // manufacturer or family also counts as targetDevice.
    if (answer.payload.getSize() < replySize || reply[replyManufacturerOffset] != SysExFormat::manufacturerId ||
        SysExFormat::codeOf(reply[replyFamilyOffset], reply[replyFamilyOffset + 1]) != familyCode)
        return MidiCommunicationResult::targetDevice;

    // Only the bits under channelMask are kept as the channel.
    deviceChannel = reply[deviceOffset] & SysExFormat::Header::channelMask;
    // Copies one byte per version part, starting at replyVersionOffset.
    for (std::size_t i = 0; i < softwareVersion.size(); ++i)
        softwareVersion[i] = reply[replyVersionOffset + i];
    return MidiCommunicationResult::noError;
}

bool DeviceInquiry::predatesUserUnits() const noexcept
{
    constexpr auto& last = SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits;
    // Major and minor must match exactly and the release must be no later; with 1.0.12 as the
    // last, 1.0.5 predates, while 1.1.0 and 0.9.3 do not.
    return softwareVersion[0] == last[0] && softwareVersion[1] == last[1] && softwareVersion[2] <= last[2];
}
} // namespace solmira::midi
