#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** Fills box with the names of the first count tunings of the tuning list, item id = index + 1. */
void addTuningNames(juce::ComboBox& box, int count);
} // namespace solmira::ui
