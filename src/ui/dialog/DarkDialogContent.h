#pragma once

#include "ui/lookandfeel/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The content of a small modal dialog: the panel-coloured ground and the dark look for its
    children, taken back before the look goes. */
class DarkDialogContent : public juce::Component
{
public:
    ~DarkDialogContent() override;
    void paint(juce::Graphics& g) override;

protected:
    /** Gives the children added so far the dark look. */
    void useDarkLook();

private:
    DefaultLookAndFeel lookAndFeel;
};
} // namespace solmira::ui
