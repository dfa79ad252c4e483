#pragma once

#include "midi/emulator/InstrumentIdentity.h"
#include "midi/sysex/SysExGenerator.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace solmira::midi
{
/** Builds the messages that only the instrument sends: acknowledgements and refusals, the user
    slot reply, and the device inquiry and device search replies. A plain value; every message is
    complete, F0 to F7.
*/
class InstrumentMessageBuilder
{
public:
    /** Messages of an instrument on global channel (0 to 15) with familyCode. */
    InstrumentMessageBuilder(int channel, int familyCode) noexcept;

    /** The function code alone after the maker header: an acknowledgement, a refusal. */
    juce::MemoryBlock makeShortMessage(std::uint8_t function) const;

    /** The reply to a user slot request for an empty slot: module and slot only. */
    juce::MemoryBlock makeEmptyUserSlotReply(int module, int slot) const;

    /** The reply to a user slot request: module, slot, a zero byte, then the packed 32-byte header. */
    juce::MemoryBlock makeUserSlotReply(int module, int slot, const juce::MemoryBlock& header) const;

    /** F0 7E ch 06 02 with the identity's maker, family and member codes and software version. */
    juce::MemoryBlock makeDeviceInquiryReply(const InstrumentIdentity& identity) const;

    /** The search reply echoing echo, with the channel and the identity's codes and version. */
    juce::MemoryBlock makeSearchReply(const InstrumentIdentity& identity, std::uint8_t echo) const;

private:
    const int channel;
    const SysExGenerator generator;
};
} // namespace solmira::midi
