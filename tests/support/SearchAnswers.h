#pragma once

#include "midi/port/LoopbackMidiEndpoint.h"

namespace solmira::test
{
/** The loopback device instrument answers every device search from now on, as a solmira does. */
inline void answerDeviceSearches(midi::LoopbackMidiEndpoint& instrument)
{
    instrument.setReceiveFunction(
        [&instrument](const uint8_t* bytes, int count)
        {
            if (count == 6 && bytes[0] == 0xF0 && bytes[1] == 0x42 && bytes[2] == 0x50 && bytes[3] == 0x00)
                instrument.send(
                    {0xF0, 0x42, 0x50, 0x01, 0x00, bytes[4], 0x4B, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xF7});
        });
}
} // namespace solmira::test
