#include "application/startup/DebugModeModel.h"

namespace x40718_application
{
void DebugModeModel::applyMarkerFiles(const juce::File& folder)
{
    if (folder.getChildFile(developerMarkerName).existsAsFile())
        getInstance()->setDeveloperMode();
    if (folder.getChildFile(debugMarkerName).existsAsFile())
        getInstance()->setDebugMode();
}
} // namespace x40718_application
