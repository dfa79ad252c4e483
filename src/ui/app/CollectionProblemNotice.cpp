/*
 * Listens to the collection recorder for its whole lifetime and shows at most one alert per
 * session when an addition fails. The alert joins the localised message to the recorder's last
 * problem text.
 */
#include "ui/app/CollectionProblemNotice.h"

#include "application/ModalDialogState.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/AlertDialog.h"

namespace solmira::ui
{
CollectionProblemNotice::CollectionProblemNotice()
{
    application::CollectionRecorder::getInstance()->addListener(this);
}

CollectionProblemNotice::~CollectionProblemNotice()
{
    // When no recorder instance exists, there is nothing to unregister from.
    if (auto* recorder = application::CollectionRecorder::getInstanceWithoutCreating())
        recorder->removeListener(this);
}

void CollectionProblemNotice::collectionAdditionFailed()
{
    // A failure during a modal dialog returns before shown is set, so a later failure can still
    // raise the alert.
    if (shown || application::ModalDialogState::getInstance()->isModal())
        return;
    shown = true;
    AlertDialog::showMessage(localisation::getLocalisedString("CollectionProblemTitle"),
                             localisation::getLocalisedString("CollectionProblemMessage") + "\n\n" +
                                 application::CollectionRecorder::getInstance()->getLastProblem());
}
} // namespace solmira::ui
