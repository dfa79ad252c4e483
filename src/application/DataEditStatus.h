#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::application
{
class DataEditStatusListener
{
public:
    /** Called on the message thread after the modified mark changed. */
    virtual void dataEditStatusChanged() = 0;
    virtual ~DataEditStatusListener() = default;
};

/** Whether the library holds changes that are not saved in a library file.

    Starts false at every start and is stored nowhere. The state is written on the message thread
    only; listeners hear of real changes of the value only.
*/
class DataEditStatus
    : public base::Singleton<DataEditStatus>,
      public base::AsyncBroadcaster<DataEditStatusListener, &DataEditStatusListener::dataEditStatusChanged>,
      public juce::DeletedAtShutdown
{
public:
    void setModified() { setModifiedTo(true); }
    void clearModified() { setModifiedTo(false); }
    bool isModified() const noexcept { return modified; }

private:
    void setModifiedTo(bool newValue)
    {
        if (modified == newValue)
            return;
        modified = newValue;
        signalChange();
    }

    bool modified = false;
};
} // namespace solmira::application
