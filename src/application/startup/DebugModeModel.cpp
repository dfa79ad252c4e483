/*
 * Switches on developer or debug mode for each marker file that exists in the given folder;
 * getInstance is reached only when a marker is found.
 */
#include "application/startup/DebugModeModel.h"

namespace solmira::application
{
void DebugModeModel::applyMarkerFiles(const juce::File& folder)
{
    if (folder.getChildFile(developerMarkerName).existsAsFile())
        getInstance()->setDeveloperMode();
    if (folder.getChildFile(debugMarkerName).existsAsFile())
        getInstance()->setDebugMode();
}
} // namespace solmira::application
