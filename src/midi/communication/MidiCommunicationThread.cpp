#include "midi/communication/MidiCommunicationThread.h"

namespace midi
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
} // namespace midi
