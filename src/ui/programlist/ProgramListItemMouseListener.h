#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** Hears the mouse on a program list cell's own component (the name label, the tuning box), which
    would otherwise keep it from the list's row. */
class ProgramListItemMouseListener
{
public:
    virtual ~ProgramListItemMouseListener() = default;

    virtual void itemMouseDown(int programNumber, const juce::MouseEvent&) = 0;
    virtual void itemMouseDrag(int programNumber, const juce::MouseEvent&) = 0;
    virtual void itemMouseUp(int programNumber, const juce::MouseEvent&) = 0;
};
} // namespace solmira::ui
