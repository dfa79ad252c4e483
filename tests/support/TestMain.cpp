#include "support/TestMain.h"

#include "support/TestSettingsFolder.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

namespace solmira_test
{
int runAllTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    TestSettingsFolder settingsFolder;
    juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
} // namespace solmira_test
