#include "support/TestSettingsFolder.h"

#include <juce_events/juce_events.h>

#include <cstdlib>
#include <unistd.h>

namespace solmira_test
{
namespace
{
const char* const variable = "SOLMIRA_SETTINGS_DIR";
}

TestSettingsFolder::TestSettingsFolder()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 // The process id keeps test processes that run side by side out of each other's folder.
                 .getNonexistentChildFile("solmira-test-settings-" + juce::String(getpid()), {}, false))
{
    folder.createDirectory();
    if (const auto* previous = std::getenv(variable))
    {
        hadPreviousValue = true;
        previousValue = previous;
    }
    setenv(variable, folder.getFullPathName().toRawUTF8(), 1);
}

TestSettingsFolder::~TestSettingsFolder()
{
    if (hadPreviousValue)
        setenv(variable, previousValue.toRawUTF8(), 1);
    else
        unsetenv(variable);
    folder.deleteRecursively();
}

void dispatchPendingMessages()
{
    auto delivered = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([delivered] { *delivered = true; });
    while (!*delivered)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
}
} // namespace solmira_test
