#pragma once

#include "ExchangeRole.h"
#include "TransferKind.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/emulator/EmulatorFault.h"

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** What goes wrong in one transfer of the soak: nothing, one emulator fault on one exchange, a user
    unit the instrument refuses, or a cancel. */
struct Injection
{
    enum class Type
    {
        none,
        fault,
        contentError,
        cancel
    };

    Type type = Type::none;
    midi::EmulatorFault fault = midi::EmulatorFault::silence;
    /** fault: the exchange of the transfer it acts on, from 1; cancel: the message during whose
        exchange the cancel lands, from 1; contentError: the refused unit's index among all 48 slots. */
    int exchange = 0;
    /** lateAnswer: how late the answer comes, in milliseconds. */
    int delayMs = 0;

    /** One line for a failure message. */
    juce::String describe() const;
};

/** The result code of a transfer in which fault acted on an exchange of role. cutAnswerIsRecognised
    tells whether the answer, cut to half its length, is still long enough to be seen as a broken
    dump; a cut acknowledgement or inquiry reply is not recognised at all and ends in a time-out. */
midi::MidiCommunicationResult codeOfFault(midi::EmulatorFault fault, ExchangeRole role, int delayMs,
                                          bool cutAnswerIsRecognised);

/** The result code of a transfer of kind that was cancelled during its exchange number message. */
midi::MidiCommunicationResult codeOfCancel(TransferKind kind, int message);
} // namespace solmira::test
