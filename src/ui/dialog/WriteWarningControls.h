#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** What the two write warnings share: their text lines and their buttons. Message thread only. */
namespace WriteWarningControls
{
/** A line of the warning in the bright dialog text. */
void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification);

/** OK stores whether to warn again (the inverse of the toggle) and ends the dialog content with 1;
    Cancel ends it with 0 and leaves the preference alone. */
void connectButtons(juce::Component& content, juce::Button& accept, juce::Button& cancel, juce::ToggleButton& toggle);
} // namespace WriteWarningControls
} // namespace solmira::ui
