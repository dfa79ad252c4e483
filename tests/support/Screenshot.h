#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::test
{
/** Writes image as NAME.png into the folder named by SOLMIRA_SCREENSHOT_DIR, when that is set. */
inline void keepImage(const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable("SOLMIRA_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto file = juce::File(folder).getChildFile(name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    if (auto stream = file.createOutputStream())
        juce::PNGImageFormat().writeImageToStream(image, *stream);
}

/** Writes a snapshot of component as NAME.png into the folder named by SOLMIRA_SCREENSHOT_DIR, when
    that is set, so that a person can look at what a test drew. */
inline void keepScreenshot(juce::Component& component, const juce::String& name)
{
    if (juce::SystemStats::getEnvironmentVariable("SOLMIRA_SCREENSHOT_DIR", {}).isNotEmpty())
        keepImage(component.createComponentSnapshot(component.getLocalBounds()), name);
}
} // namespace solmira::test
