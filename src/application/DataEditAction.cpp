#include "application/DataEditAction.h"

#include "application/DataEditStatus.h"

namespace solmira::application
{
void DataEditAction::markPerformed()
{
    auto* status = DataEditStatus::getInstance();
    wasModified = status->isModified();
    status->setModified();
}

void DataEditAction::markUndone()
{
    auto* status = DataEditStatus::getInstance();
    if (!status->isModified())
        status->setModified(); // saved since perform(): the file holds this change, the library no longer
    else if (!wasModified)
        status->clearModified();
}
} // namespace solmira::application
