#pragma once

#include "midi/communication/MidiCommunicationProcess.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <mutex>

namespace solmira::midi
{
/** Sends the newest state of one kind of current data (Data) to the instrument's edit buffer on a
    thread of its own, one transmission at a time.

    submit() and stop() belong to the message thread. A state handed in while a transmission runs
    replaces any state still waiting, so at most one transmission runs and one state waits.
    A failed transmission is dropped; the next state tries again.
*/
template <class Data> class AsyncCurrentDataTransmitter : public juce::Thread, public juce::AsyncUpdater
{
public:
    using ProcessMaker = std::function<std::unique_ptr<MidiCommunicationProcess>(const Data&)>;

    /** A transmitter whose thread is called threadName and that sends through makeProcess. */
    AsyncCurrentDataTransmitter(const juce::String& threadName, ProcessMaker makeProcess)
        : juce::Thread(threadName)
        , makeProcess(std::move(makeProcess))
    {
    }

    /** Drops the waiting state and waits for the transmission in flight, which ends by its answer
        or its time-out. */
    ~AsyncCurrentDataTransmitter() override
    {
        stop();
        waitForThreadToExit(-1);
        cancelPendingUpdate();
    }

    /** Keeps a copy of data as the next state to send and starts the thread unless it runs. */
    void submit(const Data& data)
    {
        bool mustStart = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            pendingData = data;
            pending = true;
            mustStart = !active;
            active = true;
        }
        if (mustStart)
        {
            // The thread has let go of its work; let it finish returning before starting anew.
            waitForThreadToExit(-1);
            startThread();
        }
    }

    /** Drops the waiting state and asks the thread to end after the transmission in flight. */
    void stop()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            pending = false;
        }
        signalThreadShouldExit();
    }

    bool isRunning() const { return isThreadRunning(); }

    void run() override
    {
        for (;;)
        {
            {
                std::lock_guard<std::mutex> guard(lock);
                if (threadShouldExit() || !pending)
                {
                    active = false;
                    return;
                }
                pending = false;
                workingData = pendingData;
            }
            auto process = makeProcess(workingData);
            process->setThread(this);
            if (!process->isSuccess(process->execute()))
                triggerAsyncUpdate();
        }
    }

    /** A failed transmission is not reported anywhere. */
    void handleAsyncUpdate() override {}

private:
    ProcessMaker makeProcess;
    std::mutex lock;
    bool pending = false;
    bool active = false;
    Data pendingData;
    Data workingData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AsyncCurrentDataTransmitter)
};
} // namespace solmira::midi
