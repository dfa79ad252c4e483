#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The header's program display: the slot on line 1 ("Prog 001"), the program's name on line 2. */
class ProgramNameDisplayComponent : public juce::Component
{
public:
    ProgramNameDisplayComponent();

    /** Repaints when either line changed. */
    void setLines(const juce::String& slotLine, const juce::String& nameLine);
    const juce::String& getSlotLine() const noexcept { return slotText; }
    const juce::String& getNameLine() const noexcept { return nameText; }

    void paint(juce::Graphics&) override;

private:
    juce::String slotText;
    juce::String nameText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramNameDisplayComponent)
};
} // namespace solmira::ui
