#include "application/commands/WriteWarning.h"

#include "application/ModalDialogState.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace x40718_application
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
    warning = newWarning != nullptr ? std::move(newWarning) : std::make_unique<RefusingWarning>();
}

bool WriteWarningHolder::mayWrite(bool userData)
{
    if (!x40718_preferences::PreferencesData::getInstance()->getBool(
            x40718_preferences::PreferenceKeys::warnBeforeWriting, true))
        return true;
    const ui::ModalDialogScope scope;
    if (scope.isNested())
        return false;
    return userData ? warning->confirmUserDataWrite() : warning->confirmWrite();
}
} // namespace x40718_application
