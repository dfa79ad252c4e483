#pragma once

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** The result codes of a communication process: the value execute() returns and the index into
    the two text tables. The numbers are fixed. Codes 2 and 7 are never produced by a process;
    their texts still exist. */
enum class MidiCommunicationResult : int
{
    noError = 0,
    canceled = 1,
    failedToOpenDialog = 2,
    timeout = 3,
    targetDevice = 4,
    nakOnReceive = 5,
    nakOnWrite = 6,
    writeError = 7,
    messageBroken = 8,
    userContentError = 9,
    count = 10 ///< the number of codes, not a code
};

/** The localised main line for a result code; empty for count. Message thread or communication
    thread (the table is read only). */
juce::String getResultStatusText(MidiCommunicationResult code);

/** The localised detail line for a result code; empty for count. */
juce::String getResultDetailText(MidiCommunicationResult code);
} // namespace solmira::midi
