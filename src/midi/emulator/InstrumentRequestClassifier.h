#pragma once

#include "midi/emulator/InstrumentRequest.h"

#include <cstddef>
#include <cstdint>

namespace solmira::midi
{
/** Tells which messages the emulated instrument answers: the device inquiry, the device search,
    and the requests and dumps of its protocol on its global channel and for its family code.
    A plain value; safe on any thread.
*/
class InstrumentRequestClassifier
{
public:
    /** For an instrument on global channel (0 to 15) with familyCode. */
    InstrumentRequestClassifier(int channel, int familyCode) noexcept;

    /** What the complete system-exclusive message (F0 to F7) asks; Kind::none when it is for
        another device or channel, too short, or a message the instrument ignores. */
    InstrumentRequest classify(const std::uint8_t* message, std::size_t length) const noexcept;

private:
    bool isDeviceInquiry(const std::uint8_t* message, std::size_t length) const noexcept;
    static bool isDeviceSearch(const std::uint8_t* message, std::size_t length) noexcept;
    bool isForThisInstrument(const std::uint8_t* message, std::size_t length) const noexcept;
    static bool isAnswered(std::uint8_t function) noexcept;

    const int channel;
    const int familyCode;
};
} // namespace solmira::midi
