#pragma once

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** The result codes of a communication process: the value execute() returns and the index into
    the two text tables. Codes 2 and 7 are never produced; their texts still exist. */
namespace MidiCommunicationResult
{
inline constexpr int noError = 0;
inline constexpr int canceled = 1;
inline constexpr int failedToOpenDialog = 2;
inline constexpr int timeout = 3;
inline constexpr int targetDevice = 4;
inline constexpr int nakOnReceive = 5;
inline constexpr int nakOnWrite = 6;
inline constexpr int writeError = 7;
inline constexpr int messageBroken = 8;
inline constexpr int userContentError = 9;
inline constexpr int count = 10;
} // namespace MidiCommunicationResult

/** The localised main line for a result code; empty for a code outside 0 to 9. Message thread or
    communication thread (the table is read only). */
juce::String getResultStatusText(int code);

/** The localised detail line for a result code; empty for a code outside 0 to 9. */
juce::String getResultDetailText(int code);
} // namespace solmira::midi
