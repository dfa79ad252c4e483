/*
 * Decides whether a write to the instrument may go ahead. The preference can switch the question
 * off; otherwise the installed warning answers inside a modal dialog scope, and a warning that
 * refuses everything is held whenever none is installed.
 */
#include "application/commands/WriteWarning.h"

#include "application/ModalDialogState.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace solmira::application
{
namespace
{
class RefusingWarning : public WriteWarning
{
public:
    bool confirmWrite() override { return false; }
    bool confirmUserDataWrite() override { return false; }
};
} // namespace

WriteWarningHolder::WriteWarningHolder()
    : warning(std::make_unique<RefusingWarning>())
{
}

WriteWarningHolder::~WriteWarningHolder() = default;

void WriteWarningHolder::setWarning(std::unique_ptr<WriteWarning> newWarning)
{
    // Null puts the refusing warning back, so warning is never null when mayWrite calls it.
    warning = newWarning != nullptr ? std::move(newWarning) : std::make_unique<RefusingWarning>();
}

bool WriteWarningHolder::mayWrite(bool userData)
{
    if (!preferences::PreferencesData::getInstance()->getBool(preferences::PreferenceKeys::warnBeforeWriting, true))
        return true;
    const ModalDialogScope scope;
    // A nested scope means another modal dialog is already open; the write is then refused without
    // asking.
    if (scope.isNested())
        return false;
    return userData ? warning->confirmUserDataWrite() : warning->confirmWrite();
}
} // namespace solmira::application
