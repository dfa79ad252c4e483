#include "application/actions/SetLibraryDataAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetLibraryDataAction::SetLibraryDataAction(const x40718_data::LibraryData& library)
    : newLibrary(std::make_unique<const x40718_data::LibraryData>(library))
{
}

bool SetLibraryDataAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->getLibrary();
    oldLibrary = std::make_unique<x40718_data::LibraryData>(target);
    markPerformed();
    target = *newLibrary;
    return true;
}

bool SetLibraryDataAction::undo()
{
    if (oldLibrary != nullptr)
        x40718_data::DataCenter::getInstance()->getLibrary() = *oldLibrary;
    markUndone();
    return true;
}
} // namespace x40718_action
