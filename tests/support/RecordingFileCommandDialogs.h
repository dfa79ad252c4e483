#pragma once

#include "application/filecommands/FileCommandDialogs.h"

#include <memory>
#include <vector>

namespace solmira_test
{
/** Dialogs that record what the file commands show and answer as the test says. */
class RecordingFileCommandDialogs : public x40718_application::FileCommandDialogs
{
public:
    struct Log
    {
        std::vector<juce::String> errors;
        int questions = 0;
        Answer answer = Answer::cancel;
        juce::File fileToChoose;
    };

    explicit RecordingFileCommandDialogs(Log& logToFill)
        : log(logToFill)
    {
    }

    /** Installs a recorder writing to log; the headless dialogs come back on reset. */
    static void install(Log& log)
    {
        x40718_application::FileCommandDialogsHolder::getInstance()->setDialogs(
            std::make_unique<RecordingFileCommandDialogs>(log));
    }
    static void reset() { x40718_application::FileCommandDialogsHolder::getInstance()->setDialogs(nullptr); }

    void showError(const juce::String&, const juce::String& message) override { log.errors.push_back(message); }
    Answer askYesNoCancel(const juce::String&, const juce::String&) override
    {
        ++log.questions;
        return log.answer;
    }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override { return log.fileToChoose; }
    juce::File chooseFileToOpen(const juce::String&, const juce::String&) override { return log.fileToChoose; }

private:
    Log& log;
};
} // namespace solmira_test
