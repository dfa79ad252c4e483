#include "support/TestMain.h"

#include "support/TestSettingsFolder.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

namespace solmira::test
{
int runAllTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    TestSettingsFolder settingsFolder;
    // MIDI runs on the in-process loopback only, so no test reaches a user's instrument; the
    // tests of real services pick their back end explicitly.
    setenv("SOLMIRA_MIDI_API", "loopback", 1);
    // What the programs under test add to the sound collection stays in the run's own folder.
    setenv("SOLMIRA_COLLECTION",
           settingsFolder.getFolder().getChildFile("collection.sqlite").getFullPathName().toRawUTF8(), 1);
    juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
} // namespace solmira::test
