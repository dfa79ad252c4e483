#pragma once

#include "midi/live/KeyboardGuideDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The guide of one key (0 to 11) of the large keyboard behind the key boxes (450 x 186): it lights
    the key while the instrument holds a note of it (in the shown octave, for a scale tuning). */
class OctaveGuideDisplayComponent : public juce::Component, public midi::KeyboardGuideDisplayComponentListener
{
public:
    explicit OctaveGuideDisplayComponent(int pitchClass);

    /** Where the large keyboard lies in the guide. */
    static juce::Rectangle<float> keyboardArea(juce::Rectangle<float> guide) noexcept;

    void paint(juce::Graphics& g) override;
    void repaintKeys(int pitchClass, int noteNumber) override;

private:
    const int key;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OctaveGuideDisplayComponent)
};
} // namespace solmira::ui
