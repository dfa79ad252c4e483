#pragma once

#include "SoakInstrument.h"

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** What one message of the librarian asks of the instrument, which decides its time-out and how
    a fault in its answer ends the transfer. */
enum class ExchangeRole
{
    inquiry,       ///< the universal device inquiry, answered by its reply
    request,       ///< a dump or slot request, answered by data
    write,         ///< a dump into stored memory, answered by an acknowledgement
    currentWrite,  ///< a dump into the current program or tuning, answered by an acknowledgement
    userSlotChange ///< a user slot clear, move or unit dump, answered by an acknowledgement
};

/** The role of a message the librarian sent (whole, F0 to F7). */
ExchangeRole roleOf(const SoakInstrument::Message& message);

/** How long the librarian waits for the answer of an exchange of role, in milliseconds. */
juce::uint32 timeoutOf(ExchangeRole role);
} // namespace solmira::test
