#pragma once

#include "application/commands/WriteWarning.h"
#include "application/filecommands/FileCommandDialogs.h"

namespace solmira::ui
{
/** The file commands' dialogs on the desktop: the framework's alert windows and the desktop's file
    choosers, each run modally. */
class DesktopFileCommandDialogs : public application::FileCommandDialogs
{
public:
    void showError(const juce::String& title, const juce::String& message) override;
    Answer askYesNoCancel(const juce::String& title, const juce::String& message) override;
    juce::File chooseFileToSave(const juce::String& title, const juce::String& patterns) override;
    juce::File chooseFileToOpen(const juce::String& title, const juce::String& patterns) override;
    bool editPresetInformation(const juce::String& title, data::PresetInformation& information) override;
};

/** The warning before data are sent to the instrument, as an OK/Cancel alert. */
class DesktopWriteWarning : public application::WriteWarning
{
public:
    bool confirmWrite() override;
    bool confirmUserDataWrite() override;
};
} // namespace solmira::ui
