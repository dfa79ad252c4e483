#pragma once

#include "midi/emulator/EmulatorExchange.h"
#include "midi/emulator/InstrumentRequest.h"

#include <juce_core/juce_core.h>

/** The emulator's log text: one line per exchange. */
namespace solmira::midi::ExchangeSummary
{
/** "n: request -> answer (k bytes), ... [fault: ...]", "nothing" when nothing is answered; the
    fault part lists actedFaults and is left out when none acted. */
juce::String describe(const InstrumentRequest& request, const EmulatorExchange& exchange,
                      const juce::StringArray& actedFaults);
} // namespace solmira::midi::ExchangeSummary
