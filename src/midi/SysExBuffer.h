#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solmira::midi
{
/** The system-exclusive message under assembly on the thread that parses the port's input.

    A message that grows past maxLength bytes (far beyond the largest real message) cannot be
    appended to: the parser abandons it, so that a device that never sends 0xF7 cannot exhaust memory.
*/
class SysExBuffer
{
public:
    /** 1 MiB, counted from the 0xF0 to the 0xF7 inclusive. */
    static constexpr std::size_t maxLength = std::size_t{1} << 20;

    virtual ~SysExBuffer() = default;

    /** True from the 0xF0 until the 0xF7 or an abort. */
    bool isInSysEx() const noexcept { return inSysEx; }

    /** Appends one byte and marks a message as under assembly; false (nothing appended) when the
        message would grow past maxLength. */
    bool append(std::uint8_t byte);

    /** Ends the message; the bytes stay until the next Clear(). */
    void finish() noexcept { inSysEx = false; }

    /** Empties the buffer (its capacity is kept) and ends any message under assembly. */
    void clear() noexcept;

    const std::vector<std::uint8_t>& getBytes() const noexcept { return bytes; }

private:
    bool inSysEx = false;
    std::vector<std::uint8_t> bytes;
};
} // namespace solmira::midi
