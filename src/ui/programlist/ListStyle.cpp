/*
 * Shared styling for the lists: installs the look and header height, recolours a header from the
 * look's palette, and reads the stored row height.
 */
#include "ui/programlist/ListStyle.h"

#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
constexpr int defaultRowHeight = 25;
} // namespace

void applyListStyle(juce::Component& list, DraggableTableListBox& table, juce::LookAndFeel& look)
{
    // The component keeps only a pointer to look, so the caller must take it back before look is
    // destroyed.
    list.setLookAndFeel(&look);
    table.setHeaderHeight(listHeaderHeight);
    table.setColour(juce::ListBox::backgroundColourId, look.findColour(SolmiraColours::listTableBackground));
}

void applyHeaderColours(juce::TableHeaderComponent& header)
{
    header.setColour(juce::TableHeaderComponent::textColourId, header.findColour(SolmiraColours::brightText));
    // Background and highlight share one colour, so the column under the mouse looks the same as
    // the others.
    for (const auto id :
         {juce::TableHeaderComponent::backgroundColourId, juce::TableHeaderComponent::highlightColourId})
        header.setColour(id, header.findColour(SolmiraColours::listBackground));
}

int preferredListRowHeight()
{
    const auto stored = preferences::PreferencesData::getInstance()->getInt(
        preferences::PreferenceKeys::programListHeight, defaultRowHeight);
    // A stored zero or negative value is raised to 1; a missing key gives the default of 25.
    return juce::jmax(1, stored);
}
} // namespace solmira::ui
