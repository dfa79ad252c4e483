/*
 * Keeps the modal mark: scopes set it only when none is open, and a hand-over lifts it for a while
 * so the open dialog's own child dialog can take a scope.
 */
#include "application/ModalDialogState.h"

namespace solmira::application
{
ModalDialogState::ModalDialogState() = default;
ModalDialogState::~ModalDialogState() = default;

void ModalDialogState::setModal(bool isOpen)
{
    modal = isOpen;
    // Observers are signalled on every call, even when the value is unchanged.
    signalChange();
}

ModalDialogScope::ModalDialogScope()
    : nested(ModalDialogState::getInstance()->isModal())
{
    if (!nested)
        ModalDialogState::getInstance()->setModal(true);
}

ModalDialogScope::~ModalDialogScope()
{
    if (!nested)
        ModalDialogState::getInstance()->setModal(false);
}

ModalDialogHandOver::ModalDialogHandOver()
    : wasModal(ModalDialogState::getInstance()->isModal())
{
    if (wasModal)
        ModalDialogState::getInstance()->setModal(false);
}

ModalDialogHandOver::~ModalDialogHandOver()
{
    if (wasModal)
        ModalDialogState::getInstance()->setModal(true);
}
} // namespace solmira::application
