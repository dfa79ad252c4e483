#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The developer's diagnostic window ("Open Debug Window"): what the librarian knows of the
    instrument's connection and of its own state, read again twice a second. One at a time; closing
    it deletes it. */
class DebugWindow : public juce::DocumentWindow, public juce::DeletedAtShutdown, private juce::Timer
{
public:
    /** Brings the window to the front, making it when there is none. */
    static void show();
    /** The window while it is open, else nullptr. */
    static DebugWindow* getOpenWindow() noexcept;

    ~DebugWindow() override;

    /** The lines the window shows. */
    static juce::String describeState();

    void closeButtonPressed() override;

private:
    DebugWindow();
    void timerCallback() override;

    juce::TextEditor text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugWindow)
};
} // namespace solmira::ui
