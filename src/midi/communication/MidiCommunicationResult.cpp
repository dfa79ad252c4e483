/*
 * Maps each result code to the localisation keys of its status and detail lines, and returns empty
 * text for a code outside the table.
 */
#include "midi/communication/MidiCommunicationResult.h"

#include "localisation/LocalisationTable.h"

#include <array>

namespace solmira::midi
{
namespace
{
// The two localisation keys of one result code, indexed by the code's number.
struct ResultTextIds
{
    const char* status;
    const char* detail;
};

// Code 1 shows its status text as its detail too.
constexpr std::array<ResultTextIds, (size_t) MidiCommunicationResult::count> resultTextIds{{
    {"MidiCommunicationNoError", "MidiCommunicationNoErrorDetail"},
    {"MidiCommunicationCanceled", "MidiCommunicationCanceled"},
    {"MidiCommunicationErrorFailedToOpenDialog", "MidiCommunicationErrorFailedToOpenDialogDetail"},
    {"MidiCommunicationErrorTimeout", "MidiCommunicationErrorTimeoutDetail"},
    {"MidiCommunicationErrorTargetDevice", "MidiCommunicationErrorTargetDeviceDetail"},
    {"MidiCommunicationErrorReceiveNakOnReceive", "MidiCommunicationErrorReceiveNakOnReceiveDetail"},
    {"MidiCommunicationErrorReceiveNakOnWrite", "MidiCommunicationErrorReceiveNakOnWriteDetail"},
    {"MidiCommunicationErrorReceiveWriteError", "MidiCommunicationErrorReceiveWriteErrorDetail"},
    {"MidiCommunicationErrorMessageBroken", "MidiCommunicationErrorMessageBrokenDetail"},
    {"MidiCommunicationErrorReceiveUserCommErr", "MidiCommunicationErrorReceiveUserCommErrDetail"},
}};

// Bounds the table index, so count or any other out-of-range value cast to the enum indexes
// nothing.
bool isKnownCode(MidiCommunicationResult code)
{
    return code >= MidiCommunicationResult::noError && code < MidiCommunicationResult::count;
}
} // namespace

juce::String getResultStatusText(MidiCommunicationResult code)
{
    // The table is constant, so this can run on any thread that the localisation lookup allows.
    return isKnownCode(code) ? localisation::getLocalisedString(resultTextIds[(size_t) code].status) : juce::String();
}

juce::String getResultDetailText(MidiCommunicationResult code)
{
    return isKnownCode(code) ? localisation::getLocalisedString(resultTextIds[(size_t) code].detail) : juce::String();
}
} // namespace solmira::midi
