#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::application
{
class LastSavedFileStatusListener
{
public:
    /** Called on the message thread after the current library file changed. */
    virtual void lastSavedFileChanged() = 0;
    virtual ~LastSavedFileStatusListener() = default;
};

/** The full path of the library file that was last opened or saved (empty for none).

    Starts empty at every start and is stored nowhere. Message thread only.
*/
class LastSavedFileStatus
    : public base::Singleton<LastSavedFileStatus>,
      public juce::DeletedAtShutdown,
      public base::AsyncBroadcaster<LastSavedFileStatusListener, &LastSavedFileStatusListener::lastSavedFileChanged>
{
public:
    /** Stores the path; an exact repeat of the stored path changes nothing and notifies no one. */
    void setFile(const juce::String& path)
    {
        if (path == file)
            return;
        file = path;
        signalChange();
    }

    const juce::String& getFile() const noexcept { return file; }
    bool hasFile() const noexcept { return file.isNotEmpty(); }

private:
    juce::String file;
};
} // namespace solmira::application
