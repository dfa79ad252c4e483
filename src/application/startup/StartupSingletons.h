#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace solmira::application
{
/** Makes sure of the long-lived objects in their fixed order, creating each that does not exist
    yet, so that the framework deletes them at shutdown in the reverse one. The debug model comes
    into being only when a marker file lies in settingsFolder. createMenuManager makes the menu
    manager, which lives in the user interface, at its place in the order. Message thread only.
*/
void createStartupSingletons(const juce::File& settingsFolder, const std::function<void()>& createMenuManager);
} // namespace solmira::application
