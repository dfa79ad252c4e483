#pragma once

#include "midi/communication/HeadlessMidiCommunicationRunner.h"

namespace x40718_ui
{
/** Runs a transfer with a modal dialog marked open, so that no command or drop starts while it
    runs, and tells the user in an alert when it failed. */
class ModalTransferRunner : public midi::MidiCommunicationRunner
{
public:
    ModalTransferRunner();

    int run(const juce::String& title, midi::MidiCommunicationProcess& process) override;

private:
    juce::String lastStatus;
    juce::String lastDetail;
    midi::HeadlessMidiCommunicationRunner runner;
};
} // namespace x40718_ui
