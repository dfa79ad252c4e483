#pragma once

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** Points SOLMIRA_SETTINGS_DIR at a new empty temporary folder for its lifetime, then deletes
    the folder and restores the variable. */
class TestSettingsFolder
{
public:
    TestSettingsFolder();
    ~TestSettingsFolder();

    const juce::File& getFolder() const noexcept { return folder; }

private:
    juce::File folder;
    juce::String previousValue;
    bool hadPreviousValue = false;
};

/** Runs the message loop until every message posted before this call has been delivered. */
void dispatchPendingMessages();
} // namespace solmira::test
