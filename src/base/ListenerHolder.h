#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace solmira::base
{
/** An ordered list of listeners that the holder does not own.

    Adding appends without checking for duplicates, so a listener added twice is called twice
    and must be removed twice. A listener must remove itself before it is destroyed.
    Listeners may be added and removed during a notification, also from inside one: a walk calls
    every listener present when it starts and not removed before its turn, each once; one added
    during the walk waits for the next. Message thread only.
*/
template <class T> class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    /** Appends the listener at the end of the list. */
    void addListener(T* listener) { listeners.push_back(listener); }

    /** Removes the first entry equal to the listener; does nothing when it is not in the list.
        Walks in progress go on with the listener that followed it. */
    void removeListener(T* listener)
    {
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end())
            return;

        const auto removed = static_cast<std::ptrdiff_t>(found - listeners.begin());
        listeners.erase(found);
        for (auto* walk : walks)
        {
            if (removed <= walk->index)
                --walk->index;
            if (removed < walk->end)
                --walk->end;
        }
    }

    std::size_t getNumListeners() const noexcept { return listeners.size(); }

protected:
    /** Calls notify(listener) for every listener present when the walk starts, in order, skipping
        those removed before their turn. Walks may nest. */
    template <class Notify> void callListeners(Notify&& notify)
    {
        Walk walk{0, static_cast<std::ptrdiff_t>(listeners.size())};
        const WalkRegistration registration(walks, walk);
        for (; walk.index < walk.end; ++walk.index)
            notify(*listeners[static_cast<std::size_t>(walk.index)]);
    }

private:
    // The position of one walk in progress: the entry being called and the end of the entries
    // present when it started. Removals shift both, so nothing is skipped or called twice.
    struct Walk
    {
        std::ptrdiff_t index;
        std::ptrdiff_t end;
    };

    // Keeps a walk in the list of walks in progress for exactly as long as it runs, however it ends.
    class WalkRegistration
    {
    public:
        WalkRegistration(std::vector<Walk*>& walksInProgress, Walk& walk)
            : walks(walksInProgress)
            , registered(&walk)
        {
            walks.push_back(registered);
        }
        ~WalkRegistration() { walks.erase(std::find(walks.begin(), walks.end(), registered)); }

    private:
        std::vector<Walk*>& walks;
        Walk* registered;
    };

    std::vector<T*> listeners;
    std::vector<Walk*> walks;
};
} // namespace solmira::base
