/*
 * Wraps the headless runner for use behind a modal dialog mark. It holds a modal dialog scope for
 * the run, records the last status and detail the runner reports through its callback, and after a
 * failed run shows a warning box built from the result code, or from the recorded texts when the
 * code is not positive.
 */
#include "ui/dialog/ModalTransferRunner.h"

#include "application/ModalDialogState.h"
#include "midi/communication/MidiCommunicationResult.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x40718_ui
{
ModalTransferRunner::ModalTransferRunner()
    : runner(
          [this](float, const juce::String& status, const juce::String& detail)
          {
              lastStatus = status;
              lastDetail = detail;
          })
{
}

int ModalTransferRunner::run(const juce::String& title, midi::MidiCommunicationProcess& process)
{
    const ui::ModalDialogScope scope;
    // A nested request runs nothing and returns 1, a non-zero value, so callers treat it as a
    // failure; no alert is shown.
    if (scope.isNested())
        return 1;
    // Cleared so that a run that reports nothing cannot show the previous run's texts.
    lastStatus.clear();
    lastDetail.clear();
    const auto result = runner.run(title, process);
    if (result != 0)
    {
        // A failed process reports its code; ports that did not open report their text instead.
        const auto code = runner.getLastResultCode();
        const auto status = code > 0 ? midi::getResultStatusText(code) : lastStatus;
        const auto detail = code > 0 ? midi::getResultDetailText(code) : lastDetail;
        // With detail the box shows status and detail on two lines; with none it shows the status
        // alone.
        juce::AlertWindow::showMessageBox(juce::MessageBoxIconType::WarningIcon, title,
                                          detail.isEmpty() ? status : status + "\n" + detail);
    }
    return result;
}
} // namespace x40718_ui
