#include "support/TestSettingsFolder.h"

#include <juce_events/juce_events.h>

#include <cstdlib>
#include <unistd.h>

namespace solmira::test
{
namespace
{
const char* const variable = "SOLMIRA_SETTINGS_DIR";

// mkdtemp creates the folder atomically under a unique name: test processes running side by side
// (ctest --parallel, or several worktrees) must never share, and then delete, each other's folder.
juce::File createUniqueFolder()
{
    const auto pattern = juce::File::getSpecialLocation(juce::File::tempDirectory)
                             .getChildFile("solmira-test-settings-XXXXXX")
                             .getFullPathName();
    std::string path(pattern.toStdString());
    if (mkdtemp(path.data()) == nullptr)
        return {};
    return juce::File(juce::String::fromUTF8(path.c_str()));
}
} // namespace

TestSettingsFolder::TestSettingsFolder()
    : folder(createUniqueFolder())
{
    jassert(folder.isDirectory());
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
} // namespace solmira::test
