#pragma once

#include "midi/live/KbdGuidDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The guide of one note (0 to 127), laid over the octave box of its octave (42 x 16): it lights the
    note's key in the box's small keyboard while the instrument holds the note. */
class KbdGuidDisplayComponent : public juce::Component, public x40718_midi::KbdGuidDisplayComponentListener
{
public:
    explicit KbdGuidDisplayComponent(int noteNumber);

    void paint(juce::Graphics& g) override;
    void repaintKeys(int pitchClass, int noteNumber) override;

private:
    const int note;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KbdGuidDisplayComponent)
};
