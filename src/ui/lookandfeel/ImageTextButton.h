#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** An image button with a caption drawn over its images, in a caption font and colour. */
class ImageTextButton : public juce::ImageButton
{
public:
    ImageTextButton();

    void setCaptionFont(const juce::Font& font);
    void setCaptionColour(juce::Colour colour);

    void paintButton(juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Font captionFont;
    juce::Colour captionColour{juce::Colours::white};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ImageTextButton)
};
} // namespace solmira::ui
