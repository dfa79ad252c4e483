/*
 * Applies the armed faults to one exchange at three points that InstrumentEmulator calls in turn:
 * replacesAnswer before the responder runs, disguise on the identity of a device inquiry, and
 * disturb on the finished answer list. Each point asks acts(), which checks EmulatorFaults for the
 * exchange number, counts the fault and adds its description to acted, so the log line names every
 * fault that changed the exchange.
 */
#include "midi/emulator/EmulatorFaultInjector.h"

namespace solmira::midi
{
namespace
{
namespace Format = SysExFormat;

/** The maker and family code reported by the foreignMaker and foreignFamily faults. */
constexpr std::uint8_t foreignMakerId = 0x41;
// Added to the family code rather than replacing it, so the reply differs from whatever family the
// instrument was built for.
constexpr int foreignFamilyOffset = 1;
/** The unrelatedMessage fault sends an acknowledgement of the next family. */
constexpr int unrelatedFamilyOffset = 1;
} // namespace

// unrelatedDevice shares the channel and differs only in family code, so its messages carry the
// same maker but another family.
EmulatorFaultInjector::EmulatorFaultInjector(int channel, int familyCode)
    : instrument(channel, familyCode)
    , unrelatedDevice(channel, familyCode + unrelatedFamilyOffset)
{
}

bool EmulatorFaultInjector::replacesAnswer(int exchange, std::vector<juce::MemoryBlock>& answers,
                                           juce::StringArray& acted)
{
    // Silence is checked first: when it and negativeAcknowledgement are armed for the same
    // exchange, only silence acts and only it is counted.
    if (acts(EmulatorFault::silence, exchange, "silent", acted))
    {
        answers.clear();
        return true;
    }
    if (acts(EmulatorFault::negativeAcknowledgement, exchange, "refused", acted))
    {
        // The refusal replaces every answer the responder would have made with one short message
        // built for this instrument's channel and family.
        answers = {instrument.makeShortMessage(Format::Function::dataLoadError)};
        return true;
    }
    return false;
}

InstrumentIdentity EmulatorFaultInjector::disguise(int exchange, InstrumentIdentity identity, juce::StringArray& acted)
{
    // The three checks are independent, so on one inquiry several can act together and each is
    // listed in acted.
    if (acts(EmulatorFault::foreignMaker, exchange, "another maker", acted))
        identity.manufacturerId = foreignMakerId;
    if (acts(EmulatorFault::foreignFamily, exchange, "another family", acted))
        identity.familyCode += foreignFamilyOffset;
    if (acts(EmulatorFault::oldSoftwareVersion, exchange, "software version 1.0.12", acted))
        identity.softwareVersion = InstrumentIdentity::oldSoftwareVersion;
    return identity;
}

void EmulatorFaultInjector::disturb(EmulatorExchange& exchange, juce::StringArray& acted)
{
    const auto number = exchange.number;
    // Only the last answer is cut, e.g. a 100-byte dump becomes 50 bytes with its byte 49
    // overwritten by the end byte; with no answers the check stops before acts(), so nothing is
    // counted.
    if (!exchange.answers.empty() && acts(EmulatorFault::brokenDump, number, "broken", acted))
    {
        auto& message = exchange.answers.back().message;
        message.setSize(message.getSize() / 2);
        message[message.getSize() - 1] = static_cast<char>(Format::endOfExclusive);
    }
    // Inserted after the cut, so brokenDump never hits this message; it goes first with delay 0
    // and acts even when the instrument stays silent.
    if (acts(EmulatorFault::unrelatedMessage, number, "unrelated message first", acted))
        exchange.answers.insert(exchange.answers.begin(),
                                {unrelatedDevice.makeShortMessage(Format::Function::dataLoadCompleted), 0});
    // Read before acts() so the delay can appear in the description; it then overwrites every
    // answer's delay, the inserted one included, e.g. armed with 300 each answer waits 300 ms.
    const auto delay = faults.getParameter(EmulatorFault::lateAnswer);
    if (!exchange.answers.empty() &&
        acts(EmulatorFault::lateAnswer, number, "late by " + juce::String(delay) + " ms", acted))
        for (auto& answer : exchange.answers)
            answer.delayMs = delay;
}

// Counting happens only here, so a fault's count tells how often it changed an exchange, not how
// often it was armed.
bool EmulatorFaultInjector::acts(EmulatorFault fault, int exchange, const juce::String& description,
                                 juce::StringArray& acted)
{
    if (!faults.isArmedFor(fault, exchange))
        return false;
    faults.countOccurrence(fault);
    acted.add(description);
    return true;
}
} // namespace solmira::midi
