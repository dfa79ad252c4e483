#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
class KeyboardDisplayComponent;

/** Hears which octave box was clicked. */
class KeyboardDisplayComponentListener
{
public:
    virtual ~KeyboardDisplayComponentListener() = default;
    virtual void octaveBoxClicked(int octave) = 0;
};

/** One octave box under the tuning editor's keys (42 x 16): its octave number and a small keyboard;
    clicking it shows that octave of a scale tuning. */
class KeyboardDisplayComponent : public juce::Component
{
public:
    /** Box index 0 to 10 shows the octave number -1 to 9. */
    KeyboardDisplayComponent(int octave, KeyboardDisplayComponentListener& listener);

    /** The shown octave's box has white text, the others dimmed text. */
    void setShown(bool isShownOctave);

    /** Where the small keyboard lies, for the note guides laid over the box. */
    static juce::Rectangle<float> keyboardArea(juce::Rectangle<float> box) noexcept;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override;

private:
    const int octave;
    KeyboardDisplayComponentListener& listener;
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyboardDisplayComponent)
};
} // namespace solmira::ui
