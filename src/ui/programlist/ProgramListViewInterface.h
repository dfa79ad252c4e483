#pragma once

#include "ui/programlist/ListColumns.h"
#include "ui/programlist/ListRowBackground.h"

namespace solmira::ui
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

/** What the program list shows: its columns and how a row's cells look. Takes program numbers;
    the list maps its rows to them. */
class ProgramListViewInterface
{
public:
    virtual ~ProgramListViewInterface() = default;

    virtual const ListColumns& getColumns() const = 0;
    virtual int getNumRows() const = 0;
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected,
                                    const ProgramListDropFeedback&) = 0;
    virtual void paintCell(juce::Graphics&, int programNumber, int columnId, int width, int height, bool selected) = 0;
    virtual juce::Component* refreshComponentForCell(int programNumber, int columnId, bool selected,
                                                     juce::Component* existing) = 0;
};
} // namespace solmira::ui
