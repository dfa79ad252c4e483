#pragma once

#include "midi/live/KeyboardGuideDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The guide of one note (0 to 127), laid over the octave box of its octave (42 x 16): it lights the
    note's key in the box's small keyboard while the instrument holds the note. */
class KeyboardGuideDisplayComponent : public juce::Component, public midi::KeyboardGuideDisplayComponentListener
{
public:
    explicit KeyboardGuideDisplayComponent(int noteNumber);

    void paint(juce::Graphics& g) override;
    void repaintKeys(int pitchClass, int noteNumber) override;

private:
    const int note;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyboardGuideDisplayComponent)
};
} // namespace solmira::ui
