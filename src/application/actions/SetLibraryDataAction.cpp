/*
 * Replaces the whole library with a heap copy made at construction, snapshotting the current
 * library at each perform for undo.
 */
#include "application/actions/SetLibraryDataAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetLibraryDataAction::SetLibraryDataAction(const data::LibraryData& library)
    : newLibrary(std::make_unique<const data::LibraryData>(library))
{
}

bool SetLibraryDataAction::perform()
{
    auto& target = data::DataCenter::getInstance()->getLibrary();
    oldLibrary = std::make_unique<data::LibraryData>(target);
    markPerformed();
    target = *newLibrary;
    return true;
}

bool SetLibraryDataAction::undo()
{
    // oldLibrary is set only by perform; without it the library stays as it is.
    if (oldLibrary != nullptr)
        data::DataCenter::getInstance()->getLibrary() = *oldLibrary;
    markUndone();
    return true;
}
} // namespace solmira::application
