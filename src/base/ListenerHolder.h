#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/** An ordered list of listeners that the holder does not own.

    Adding appends without checking for duplicates, so a listener added twice is called twice
    and must be removed twice. A listener must remove itself before it is destroyed.
    Message thread only.
*/
template <class T> class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    /** Appends the listener at the end of the list. */
    void addListener(T* listener) { listeners.push_back(listener); }

    /** Removes the first entry equal to the listener; does nothing when it is not in the list. */
    void removeListener(T* listener)
    {
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end())
            listeners.erase(found);
    }

    std::size_t getNumListeners() const noexcept { return listeners.size(); }

protected:
    /** Calls notify(listener) for every listener present when the walk starts, in order.
        A listener added during the walk is not called in it. */
    template <class Notify> void callListeners(Notify&& notify)
    {
        const auto count = listeners.size();
        for (std::size_t i = 0; i < count && i < listeners.size(); ++i)
            notify(*listeners[i]);
    }

private:
    std::vector<T*> listeners;
};
