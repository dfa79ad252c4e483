#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The lists' look: a bare near-black table header and the classic shaded scroll bar in near-black,
    with its triangle arrow buttons. */
class ProgramListLookAndFeel : public juce::LookAndFeel_V3
{
public:
    ProgramListLookAndFeel();

    void drawTableHeaderBackground(juce::Graphics&, juce::TableHeaderComponent&) override;
    /** The caption as the framework writes it, with the sort arrow in the accent colour, which
        shows on the dark header. */
    void drawTableHeaderColumn(juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                               int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                               int columnFlags) override;
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                       int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    void drawScrollbarButton(juce::Graphics&, juce::ScrollBar&, int width, int height, int buttonDirection,
                             bool isScrollbarVertical, bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListLookAndFeel)
};

/** The microtuning combo box of a program list row: its font and dark pop-up menu. */
class ProgramListItemComboBoxLookAndFeel : public juce::LookAndFeel_V3
{
public:
    ProgramListItemComboBoxLookAndFeel();

    juce::Font getComboBoxFont(juce::ComboBox&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComboBoxLookAndFeel)
};
} // namespace solmira::ui
