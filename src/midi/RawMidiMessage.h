#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace solmira::midi
{
/** One MIDI message as raw bytes, status byte first. A system-exclusive message runs from its 0xF0
    to its 0xF7 inclusive. Copying a message copies its bytes.
*/
class RawMidiMessage
{
public:
    RawMidiMessage() = default;
    RawMidiMessage(const std::uint8_t* bytes, int length);
    explicit RawMidiMessage(std::vector<std::uint8_t> bytes);
    RawMidiMessage(std::initializer_list<std::uint8_t> bytes);
    virtual ~RawMidiMessage() = default;

    RawMidiMessage(const RawMidiMessage&) = default;
    RawMidiMessage& operator=(const RawMidiMessage&) = default;
    RawMidiMessage(RawMidiMessage&&) noexcept = default;
    RawMidiMessage& operator=(RawMidiMessage&&) noexcept = default;

    /** The raw bytes; nullptr when the message is empty. */
    const std::uint8_t* getRawData() const noexcept { return data.empty() ? nullptr : data.data(); }
    const std::vector<std::uint8_t>& getBytes() const noexcept { return data; }
    int getLength() const noexcept { return static_cast<int>(data.size()); }

    /** The status byte, or 0 for an empty message. */
    std::uint8_t getStatusByte() const noexcept { return byteAt(0); }
    /** The first data byte, or 0 when the message is shorter. */
    std::uint8_t getFirstDataByte() const noexcept { return byteAt(1); }
    /** The second data byte, or 0 when the message is shorter. */
    std::uint8_t getSecondDataByte() const noexcept { return byteAt(2); }

    /** True when the message has at least one byte and the first is 0xF0. */
    bool isSysEx() const noexcept;

    bool operator==(const RawMidiMessage& other) const noexcept { return data == other.data; }
    bool operator!=(const RawMidiMessage& other) const noexcept { return data != other.data; }

private:
    std::uint8_t byteAt(std::size_t index) const noexcept { return index < data.size() ? data[index] : 0; }

    std::vector<std::uint8_t> data;
};
} // namespace solmira::midi
