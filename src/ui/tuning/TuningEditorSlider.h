#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace solmira::ui::TuningEditor
{
/** A note or cent box of the tuning editor: a value shown as editable text that can also be dragged
    up and down, with the editor's own value-to-text and text-to-value rules. Listeners hear value
    changes and the start and end of drags (juce::Slider::Listener). */
class Slider : public juce::Slider
{
public:
    using Listener = juce::Slider::Listener;

    Slider();
    ~Slider() override;

    /** The rules; without them the value is written and read as a whole number. */
    std::function<juce::String(int)> textOfValue;
    std::function<int(const juce::String&)> valueOfText;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

    /** The box's background, drawn behind the text (the key's colour). */
    void setBoxColour(juce::Colour colour);

private:
    class BoxLookAndFeel;
    std::unique_ptr<BoxLookAndFeel> boxLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Slider)
};
} // namespace solmira::ui::TuningEditor
