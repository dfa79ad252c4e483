#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::application
{
class ModalDialogStateObserver
{
public:
    /** Called on the message thread after a modal dialog opened or closed. */
    virtual void modalDialogStateChanged() = 0;
    virtual ~ModalDialogStateObserver() = default;
};

/** Whether a modal dialog is open. While it is, commands do nothing and drops are ignored.
    Set and cleared only through ModalDialogScope; message thread only.
*/
class ModalDialogState
    : public base::Singleton<ModalDialogState>,
      public base::AsyncBroadcaster<ModalDialogStateObserver, &ModalDialogStateObserver::modalDialogStateChanged>,
      public juce::DeletedAtShutdown
{
public:
    ModalDialogState();
    ~ModalDialogState() override;

    bool isModal() const noexcept { return modal; }

private:
    friend class ModalDialogScope;
    friend class ModalDialogHandOver;
    void setModal(bool isOpen);

    bool modal = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ModalDialogState)
};

/** Marks a modal dialog open for its lifetime. A scope made while another is open is nested: it
    changes nothing, and its owner must not open its dialog but report the command as not
    performed.
*/
class ModalDialogScope
{
public:
    ModalDialogScope();
    ~ModalDialogScope();

    bool isNested() const noexcept { return nested; }

private:
    const bool nested;

    JUCE_DECLARE_NON_COPYABLE(ModalDialogScope)
};

/** Lets the open dialog open one dialog of its own (a file chooser behind one of its buttons), which
    takes a scope of its own: the mark is lifted for the hand-over's lifetime and set again after. */
class ModalDialogHandOver
{
public:
    ModalDialogHandOver();
    ~ModalDialogHandOver();

private:
    const bool wasModal;

    JUCE_DECLARE_NON_COPYABLE(ModalDialogHandOver)
};
} // namespace solmira::application
