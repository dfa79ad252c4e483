#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Hears what the program list's cells pass on: the mouse on a cell's own component. */
class ProgramListViewListener
{
public:
    virtual ~ProgramListViewListener() = default;

    virtual void programListItemMouseDown(int programNumber, const juce::MouseEvent&) = 0;
    virtual void programListItemMouseDrag(int programNumber, const juce::MouseEvent&) = 0;
    virtual void programListItemMouseUp(int programNumber, const juce::MouseEvent&) = 0;
};

/** While a drag hovers over the list: what the rows show of where it would land. */
struct ProgramListDropFeedback
{
    bool active = false;
    /** Copy onto the hovered row (a preset drag, or a program drag with Ctrl), else insert at the gap. */
    bool copyMode = false;
    int hoveredRow = -1;
    int insertionGap = -1;
};

/** What the program list shows: its columns and how a row's cells look. Takes program numbers;
    the list maps its rows to them. */
class ProgramListViewInterface
{
public:
    virtual ~ProgramListViewInterface() = default;

    virtual int getNumRows() const = 0;
    virtual int getNumColumns() const = 0;
    virtual juce::String getColumnHeaderText(int columnId) const = 0;
    virtual int getColumnWidth(int columnId) const = 0;
    virtual int getColumnMinimumWidth(int columnId) const = 0;
    virtual int getColumnPropertyFlags(int columnId) const = 0;
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected,
                                    const ProgramListDropFeedback&) = 0;
    virtual void paintCell(juce::Graphics&, int programNumber, int columnId, int width, int height, bool selected) = 0;
    virtual juce::Component* refreshComponentForCell(int programNumber, int columnId, bool selected,
                                                     juce::Component* existing) = 0;
};
} // namespace ui
