#pragma once

namespace solmira::midi
{
/** A misbehaviour the instrument emulator can be told to show, to test how the librarian copes. */
enum class EmulatorFault
{
    negativeAcknowledgement, ///< answers 0x24 instead of its answer
    silence,                 ///< does not answer at all
    lateAnswer,              ///< answers after a delay (the fault's parameter, in milliseconds)
    brokenDump,              ///< cuts its answer to half its length, ending it with F7
    foreignMaker,            ///< a device inquiry reply carries another maker's identifier
    foreignFamily,           ///< a device inquiry reply carries another family code
    oldSoftwareVersion,      ///< a device inquiry reply reports software version 1.0.12
    unrelatedMessage         ///< sends a message of another device of the same maker first
};

inline constexpr int numberOfEmulatorFaults = 8;
} // namespace solmira::midi
