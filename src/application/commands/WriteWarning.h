#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace solmira::application
{
/** Asks before data are written to the instrument, as the "WarnBeforeWriting" preference asks.
    The user interface installs its warning dialogs; without them (tests, the command line)
    every write is refused, so nothing reaches the instrument unconfirmed. Message thread only.
*/
class WriteWarning
{
public:
    virtual ~WriteWarning() = default;
    /** Shows the warning before programs or the library are sent; true when the user confirms. */
    virtual bool confirmWrite() = 0;
    /** The same before user unit data are sent. */
    virtual bool confirmUserDataWrite() = 0;
};

/** Holds the installed warning and applies the preference. */
class WriteWarningHolder : public base::Singleton<WriteWarningHolder>, public juce::DeletedAtShutdown
{
public:
    WriteWarningHolder();
    ~WriteWarningHolder() override;

    /** nullptr puts the refusing one back. */
    void setWarning(std::unique_ptr<WriteWarning> newWarning);

    /** True without asking when "WarnBeforeWriting" (default true) is off; false when a modal dialog
        is already open; otherwise the warning's answer, asked inside a modal dialog scope. */
    bool mayWrite(bool userData);

private:
    std::unique_ptr<WriteWarning> warning;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WriteWarningHolder)
};
} // namespace solmira::application
