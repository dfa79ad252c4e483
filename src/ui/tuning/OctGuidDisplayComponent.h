#pragma once

#include "midi/live/KbdGuidDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The guide of one key (0 to 11) of the large keyboard behind the key boxes (450 x 186): it lights
    the key while the instrument holds a note of it (in the shown octave, for a scale tuning). */
class OctGuidDisplayComponent : public juce::Component, public x40718_midi::KbdGuidDisplayComponentListener
{
public:
    explicit OctGuidDisplayComponent(int pitchClass);

    /** Where the large keyboard lies in the guide. */
    static juce::Rectangle<float> keyboardArea(juce::Rectangle<float> guide) noexcept;

    void paint(juce::Graphics& g) override;
    void repaintKeys(int pitchClass, int noteNumber) override;

private:
    const int key;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OctGuidDisplayComponent)
};
