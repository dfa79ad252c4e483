#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The columns of a list: ids 1 to getNumColumns(), each with its header text, widths and
    juce::TableHeaderComponent property flags. */
class TableColumnsInterface
{
public:
    virtual ~TableColumnsInterface() = default;

    virtual int getNumColumns() const = 0;
    virtual juce::String getColumnHeaderText(int columnId) const = 0;
    virtual int getColumnWidth(int columnId) const = 0;
    virtual int getColumnMinimumWidth(int columnId) const = 0;
    virtual int getColumnPropertyFlags(int columnId) const = 0;
};
} // namespace ui
