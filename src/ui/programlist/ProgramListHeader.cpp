/*
 * Ties the column headers to the shared ProgramListViewState. A plain click asks the state to
 * cycle the sort for that column. Each change of the state then sets the header's sort arrow to
 * match.
 */
#include "ui/programlist/ProgramListHeader.h"

namespace solmira::ui
{
ProgramListHeader::ProgramListHeader()
{
    application::ProgramListViewState::getInstance()->addListener(this);
}

ProgramListHeader::~ProgramListHeader()
{
    // Looks the state up without creating it, so a header deleted at shutdown never makes a new
    // state just to unregister.
    if (auto* viewState = application::ProgramListViewState::getInstanceWithoutCreating())
        viewState->removeListener(this);
}

void ProgramListHeader::columnClicked(int columnId, const juce::ModifierKeys& mods)
{
    if (!mods.isPopupMenu())
        application::ProgramListViewState::getInstance()->cycleSort(columnId);
}

void ProgramListHeader::programListViewChanged()
{
    using Direction = application::ProgramListViewState::Direction;
    const auto* viewState = application::ProgramListViewState::getInstance();
    if (viewState->getSortDirection() == Direction::slotOrder)
        setSortColumnId(0, true);
    else
        setSortColumnId(viewState->getSortColumn(), viewState->getSortDirection() == Direction::ascending);
}
} // namespace solmira::ui
