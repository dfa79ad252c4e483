#pragma once

namespace solmira::base
{
/** The base of every long-lived object: one instance per type, created on first use.

    Instances are created on the message thread only, so there is no lock. Singletons that also
    derive from juce::DeletedAtShutdown are deleted after shutdown in reverse order of creation;
    the destructor forgets the instance, so a later getInstance() makes a fresh one instead of
    handing out a dangling pointer.
*/
template <class T> class Singleton
{
public:
    /** Returns the instance, creating it with new T() when there is none. Message thread only. */
    static T* getInstance()
    {
        if (instance == nullptr)
        {
            instance = new T();
            instanceAsBase = instance;
        }
        return instance;
    }

    /** Returns the instance, or nullptr when none exists; never creates one. */
    static T* getInstanceWithoutCreating() noexcept { return instance; }

    virtual ~Singleton()
    {
        if (instanceAsBase == this)
        {
            instance = nullptr;
            instanceAsBase = nullptr;
        }
    }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
    static inline Singleton* instanceAsBase = nullptr;
};
} // namespace solmira::base
