/*
 * Builds the tuning editor's note and cent boxes. Each is a vertical bar slider with its text box
 * below, drawn by a private look-and-feel as a rounded field in the key's colour. Values become
 * text and text becomes values through the optional textOfValue and valueOfText rules, which fall
 * back to whole numbers.
 */
#include "ui/tuning/TuningEditorSlider.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui::TuningEditor
{
/** Draws the box as a small rounded field in the key's colour instead of a bar that fills with the
    value: a note value is a pitch, not a level. */
class Slider::BoxLookAndFeel : public juce::LookAndFeel_V4
{
public:
    BoxLookAndFeel() { SolmiraColours::applyPalette(*this); }

    void drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float, float, float,
                          juce::Slider::SliderStyle, juce::Slider& slider) override
    {
        // The area is shrunk by half a pixel so the one-pixel outline stays inside the box's
        // bounds.
        const auto area = juce::Rectangle<int>(x, y, width, height).toFloat().reduced(0.5f);
        g.setColour(slider.findColour(juce::Slider::backgroundColourId));
        g.fillRoundedRectangle(area, 3.0f);
        // The outline is at half strength at rest and at full strength while hovered or dragged,
        // so the box under the mouse stands out.
        g.setColour(slider.findColour(juce::Slider::textBoxOutlineColourId)
                        .withMultipliedAlpha(slider.isMouseOverOrDragging() ? 1.0f : 0.5f));
        g.drawRoundedRectangle(area, 3.0f, 1.0f);
    }

    juce::Font getLabelFont(juce::Label&) override { return juce::Font(12.0f, juce::Font::bold); }
};

Slider::Slider()
    : juce::Slider(juce::Slider::LinearBarVertical, juce::Slider::TextBoxBelow)
    , boxLookAndFeel(std::make_unique<BoxLookAndFeel>())
{
    // The slider owns this look-and-feel, so the destructor has to detach it before boxLookAndFeel
    // is destroyed.
    setLookAndFeel(boxLookAndFeel.get());
    setTextBoxIsEditable(true);
    // With velocity mode and snapping off, a drag moves the value on from where it stood rather
    // than jumping to the pointer.
    setVelocityBasedMode(false);
    setMouseDragSensitivity(120);
    setSliderSnapsToMousePosition(false);
    setColour(juce::Slider::textBoxOutlineColourId, findColour(SolmiraColours::noteBoxOutline));
    setColour(juce::Slider::textBoxHighlightColourId, findColour(SolmiraColours::noteBoxHighlight));
}

Slider::~Slider()
{
    // The destructor body runs before the unique_ptr member is destroyed, so clearing the
    // look-and-feel here keeps the slider from pointing at a deleted one.
    setLookAndFeel(nullptr);
}

juce::String Slider::getTextFromValue(double value)
{
    // Values are rounded first, so a dragged 3.6 shows as 4 and the rule only ever sees whole
    // numbers.
    const auto whole = juce::roundToInt(value);
    return textOfValue ? textOfValue(whole) : juce::String(whole);
}

double Slider::getValueFromText(const juce::String& text)
{
    // Without a rule the text is read with getIntValue, which gives 0 for text that isn't a
    // number.
    return valueOfText ? valueOfText(text) : text.getIntValue();
}

void Slider::setBoxColour(juce::Colour colour)
{
    setColour(juce::Slider::backgroundColourId, colour);
}
} // namespace solmira::ui::TuningEditor
