#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application object that the framework creates; runs the start-up sequence and the quit path. */
class solmiraLibrarianApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return false; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;
};
