#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::midi
{
/** One message the instrument emulator sends, and how long after the request it is due. */
struct EmulatorAnswer
{
    juce::MemoryBlock message; ///< complete, F0 to F7
    int delayMs = 0;           ///< milliseconds to wait before sending, 0 at once
};

/** What the emulator made of one incoming message. */
struct EmulatorExchange
{
    /** The exchange's number from 1, or 0 when the message was not for the emulator (another
        device, another channel, a message the instrument ignores); then nothing is answered. */
    int number = 0;
    /** One line for a log: the request, the answer and any fault that acted. */
    juce::String summary;
    /** The messages to send, in order; empty when the emulator stays silent. */
    std::vector<EmulatorAnswer> answers;
};
} // namespace solmira::midi
