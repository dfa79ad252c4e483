/*
 * Queues additions to the sound collection and runs them one at a time on a worker thread.
 * Message-thread callers append files or receptions under the mutex and signal the condition
 * variable. run() takes jobs from the front and marks itself busy while perform() opens the
 * database and adds them. It records any failure text and passes the failure back to the message
 * thread through the async updater, which calls the listeners. The destructor sets stopping and
 * wakes the worker, then joins it once the queue is drained.
 */
#include "application/collection/CollectionRecorder.h"

#include "collection/CollectionDatabase.h"
#include "collection/CollectionFileAdder.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace solmira::application
{
// The worker starts here and waits at once for a job; worker is declared after every member it
// reads, so those are constructed first.
CollectionRecorder::CollectionRecorder()
    : worker([this] { run(); })
{
}

CollectionRecorder::~CollectionRecorder()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
    // Drops a failure notice still pending, so no listener is called during destruction.
    cancelPendingUpdate();
}

bool CollectionRecorder::isEnabled()
{
    return preferences::PreferencesData::getInstance()->getBool(preferences::PreferenceKeys::addToCollection, true);
}

void CollectionRecorder::recordFile(const juce::File& file)
{
    if (isEnabled())
        enqueue(file);
}

void CollectionRecorder::recordReception(Reception programs)
{
    if (isEnabled() && !programs.empty())
        enqueue(std::move(programs));
}

void CollectionRecorder::enqueue(Job job)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

bool CollectionRecorder::waitUntilIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(lock);
    // Both tests are needed: a job being performed has already left the queue, so only busy shows
    // it is unfinished.
    return changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return jobs.empty() && !busy; });
}

juce::String CollectionRecorder::getLastProblem() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return lastProblem;
}

void CollectionRecorder::run()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [this] { return stopping || !jobs.empty(); });
            // What was asked for before the end is still added.
            if (jobs.empty())
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
        }
        const auto problem = perform(job);
        {
            const std::lock_guard<std::mutex> guard(lock);
            busy = false;
            if (problem.isNotEmpty())
                lastProblem = problem;
        }
        changed.notify_all();
        if (problem.isNotEmpty())
            triggerAsyncUpdate();
    }
}

juce::String CollectionRecorder::perform(const Job& job)
{
    // Opened for each addition: a collection set aside or repaired meanwhile is found anew.
    collection::CollectionDatabase database(collection::CollectionDatabase::defaultFile());
    if (database.getError() != collection::CollectionError::noError)
        return describe(database.getError(), database.getFile());
    if (const auto* file = std::get_if<juce::File>(&job))
    {
        const auto outcome = collection::CollectionFileAdder(database).addFile(*file);
        return outcome.problem.isEmpty() ? juce::String() : file->getFullPathName() + ": " + outcome.problem;
    }
    const auto& reception = std::get<Reception>(job);
    std::vector<collection::CollectionWriter::Sighting> sightings;
    for (const auto& [slot, program] : reception)
        sightings.push_back({slot, &program});
    const auto result =
        collection::CollectionWriter(database).add({collection::SourceKind::reception, {}, std::nullopt}, sightings);
    return describe(result.error, database.getFile());
}

void CollectionRecorder::handleAsyncUpdate()
{
    callListeners([](CollectionRecorderListener& listener) { listener.collectionAdditionFailed(); });
}
} // namespace solmira::application
