#include "midi/communication/DeviceInquiry.h"

#include "midi/MidiDeviceManager.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
namespace
{
// The reply F0 7E dd 06 02 42 fL fH mL mH s0 s1 s2 s3 F7.
constexpr std::size_t replyChannelOffset = 2;
constexpr std::size_t replyManufacturerOffset = 5;
constexpr std::size_t replyFamilyLowOffset = 6;
constexpr std::size_t replyFamilyHighOffset = 7;
constexpr std::size_t replyVersionOffset = 10;

// Software up to this version has no user unit slots to transfer.
constexpr int lastVersionWithoutUserUnits[] = {1, 0, 12};
} // namespace

DeviceInquiry::DeviceInquiry()
    : MidiCommunicationTask(0)
{
}

int DeviceInquiry::execute()
{
    send(SysExGenerator::makeDeviceInquiry());

    const auto answer = waitForMessage({MessageKind::DeviceInquiryReply}, inquiryTimeoutMs);
    if (answer.kind != MessageKind::DeviceInquiryReply)
        return midi::MidiCommunicationResult::timeout;

    const auto* reply = static_cast<const juce::uint8*>(answer.payload.getData());
    const auto familyCode = midi::MidiDeviceManager::getInstance()->getFamilyCode();
    if (answer.payload.getSize() < SysExFormat::DeviceInquiry::replySize ||
        reply[replyManufacturerOffset] != SysExFormat::manufacturerId ||
        (reply[replyFamilyLowOffset] | (reply[replyFamilyHighOffset] << 8)) != familyCode)
        return midi::MidiCommunicationResult::targetDevice;

    deviceChannel = reply[replyChannelOffset] & SysExFormat::Header::channelMask;
    for (std::size_t i = 0; i < softwareVersion.size(); ++i)
        softwareVersion[i] = reply[replyVersionOffset + i];
    return midi::MidiCommunicationResult::noError;
}

bool DeviceInquiry::predatesUserUnits() const noexcept
{
    return softwareVersion[0] == lastVersionWithoutUserUnits[0] &&
           softwareVersion[1] == lastVersionWithoutUserUnits[1] && softwareVersion[2] <= lastVersionWithoutUserUnits[2];
}
} // namespace x40718_midi
