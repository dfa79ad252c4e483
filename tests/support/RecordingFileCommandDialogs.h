#pragma once

#include "application/filecommands/FileCommandDialogs.h"

#include <memory>
#include <optional>
#include <vector>

namespace solmira::test
{
/** Dialogs that record what the file commands show and answer as the test says. */
class RecordingFileCommandDialogs : public application::FileCommandDialogs
{
public:
    struct Log
    {
        std::vector<juce::String> errors;
        int questions = 0;
        Answer answer = Answer::cancel;
        juce::File fileToChoose;
        int presetInformationDialogs = 0;
        /** The preset information dialog confirms with this, or is cancelled when it is empty. */
        std::optional<data::PresetInformation> presetInformation;
    };

    explicit RecordingFileCommandDialogs(Log& logToFill)
        : log(logToFill)
    {
    }

    /** Installs a recorder writing to log; the headless dialogs come back on reset. */
    static void install(Log& log)
    {
        application::FileCommandDialogsHolder::getInstance()->setDialogs(
            std::make_unique<RecordingFileCommandDialogs>(log));
    }
    static void reset() { application::FileCommandDialogsHolder::getInstance()->setDialogs(nullptr); }

    void showError(const juce::String&, const juce::String& message) override { log.errors.push_back(message); }
    Answer askYesNoCancel(const juce::String&, const juce::String&) override
    {
        ++log.questions;
        return log.answer;
    }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override { return log.fileToChoose; }
    juce::File chooseFileToOpen(const juce::String&, const juce::String&) override { return log.fileToChoose; }
    bool editPresetInformation(const juce::String&, data::PresetInformation& information) override
    {
        ++log.presetInformationDialogs;
        if (!log.presetInformation)
            return false;
        information = *log.presetInformation;
        return true;
    }

private:
    Log& log;
};
} // namespace solmira::test
