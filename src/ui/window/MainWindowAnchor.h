#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The main window as what other windows are placed by: dialogs centre on it, the preset window
    first opens beside it. Message thread only. */
namespace MainWindowAnchor
{
/** The main window from now on (nullptr: none); forgotten when it is deleted. */
void set(juce::Component* window);

/** The main window while it shows, else nullptr. */
juce::Component* get();
} // namespace MainWindowAnchor
} // namespace solmira::ui
