#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "collection/CollectionError.h"
#include "data/program/ProgramData.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace solmira::application
{
class CollectionRecorderListener
{
public:
    virtual ~CollectionRecorderListener() = default;
    /** Called on the message thread after an addition failed; getLastProblem() says why. */
    virtual void collectionAdditionFailed() = 0;
};

/** Adds to the sound collection what the librarian opens, saves, receives from the instrument and
    installs as presets, while the preference "AddToCollection" (default on) says so. The additions
    run one after the other on a thread of their own with a connection of its own, so the window
    never waits for the database; a failure reaches the listeners on the message thread. Called on
    the message thread. */
class CollectionRecorder : public base::Singleton<CollectionRecorder>,
                           public base::ListenerHolder<CollectionRecorderListener>,
                           public juce::DeletedAtShutdown,
                           private juce::AsyncUpdater
{
public:
    /** A reception: each program with the slot it was received into. */
    using Reception = std::vector<std::pair<int, data::ProgramData>>;

    CollectionRecorder();
    /** Finishes the additions already asked for, then stops its thread. */
    ~CollectionRecorder() override;

    /** Adds the programs of a file of programs (library, preset, program file). */
    void recordFile(const juce::File& file);
    /** Adds the programs received from the instrument. */
    void recordReception(Reception programs);

    /** Waits until every addition asked for is done; false when timeoutMs passed first. */
    bool waitUntilIdle(int timeoutMs);

    /** Why the last addition failed, empty when none did. */
    juce::String getLastProblem() const;

private:
    using Job = std::variant<juce::File, Reception>;

    static bool isEnabled();
    void enqueue(Job job);
    void run();
    juce::String perform(const Job& job);
    void handleAsyncUpdate() override;

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> jobs;     // guarded by lock
    bool busy = false;        // guarded by lock
    bool stopping = false;    // guarded by lock
    juce::String lastProblem; // guarded by lock
    std::thread worker;
};
} // namespace solmira::application
