#include "midi/communication/MidiCommunicationThread.h"

namespace solmira::midi
{
MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun)
    : juce::Thread("MidiCommunicationThread")
    , process(processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    cancelPendingUpdate();
}

void MidiCommunicationThread::run()
{
    process.setThread(this);
    result = process.execute();
    process.notifyPendingProgress();
    triggerAsyncUpdate();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.threadFinished(); });
}
} // namespace solmira::midi
