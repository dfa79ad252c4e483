#include "support/TestMain.h"

#include <juce_events/juce_events.h>

int main(int argc, char** argv)
{
    // Windows behave as in the application: the framework installs its X error handlers only
    // for a standalone application, and a bare X server (no window manager) needs them.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    return solmira::test::runAllTests(argc, argv);
}
