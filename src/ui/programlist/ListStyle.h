#pragma once

#include "ui/programlist/DraggableTableListBox.h"

namespace solmira::ui
{
/** The table header height of the program list and the user unit lists. */
inline constexpr int listHeaderHeight = 28;

/** Gives a list component and its table what the lists share: the look (which the caller owns and
    takes back before destroying it), the header height, the black list background and the two drag
    feedback colours. */
void applyListStyle(juce::Component& list, DraggableTableListBox& table, juce::LookAndFeel& look);

/** The lists' header colours: bright captions on the near-black list background. */
void applyHeaderColours(juce::TableHeaderComponent& header);

/** The lists' row height: the preference "ProgramListHeight", at least 1. */
int preferredListRowHeight();
} // namespace solmira::ui
