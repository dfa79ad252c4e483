#pragma once

#include "midi/MidiDeviceManagerListener.h"
#include "midi/transfer/MidiCommunicationListener.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace solmira::application
{
/** What the header's lamps tell of the link to the instrument: found, searched for or missing, and
    whether a transfer runs, with the sentence their tooltip shows. Calls its owner's function
    whenever any of it may have changed. Message thread only. */
class InstrumentLinkStatus : private midi::MidiDeviceManagerListener, private midi::MidiCommunicationListener
{
public:
    enum class Link
    {
        searching,
        found,
        notFound
    };

    explicit InstrumentLinkStatus(std::function<void()> changed);
    ~InstrumentLinkStatus() override;

    Link getLink() const;
    bool isTransferring() const;
    /** One localised sentence: what the lamps show and, when the instrument is missing, what to do. */
    juce::String describe() const;

private:
    void deviceLinkChanged() override { changed(); }
    void communicationStateChanged() override { changed(); }

    std::function<void()> changed;

    JUCE_DECLARE_NON_COPYABLE(InstrumentLinkStatus)
};
} // namespace solmira::application
