#pragma once

#include "ui/programlist/ListColumns.h"
#include "ui/programlist/ListRowBackground.h"

namespace solmira::ui
{
/** What a user unit list shows: its columns and how a row's cells look. Rows are slot numbers.
    Every cell is painted; the lists have no cell components. */
class UserListViewInterface
{
public:
    virtual ~UserListViewInterface() = default;

    virtual const ListColumns& getColumns() const = 0;
    virtual int getNumRows() const = 0;
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected,
                                    const ProgramListDropFeedback&) = 0;
    virtual void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) = 0;
};
} // namespace solmira::ui
