/*
 * Opens the first argument with a library, program or preset extension and shows a read error when
 * that fails. Arguments are split at blanks outside double quotes and resolved against the current
 * working directory; option arguments are skipped. Opening a library or program file first tells
 * the start-up process, which turns off its automatic reception.
 */
#include "application/startup/CommandLineProcessor.h"

#include "application/ModalDialogState.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "application/startup/ApplicationStartupProcess.h"
#include "data/SelectedProgramStatus.h"
#include "file/FileErrorCodes.h"
#include "file/container/FileKind.h"

namespace solmira::application
{
CommandLineProcessor::CommandLineProcessor(ApplicationStartupProcess& process)
    : startupProcess(process)
{
}

juce::StringArray CommandLineProcessor::splitArguments(const juce::String& commandLine)
{
    juce::StringArray arguments;
    juce::String current;
    bool quoted = false;
    // Adds the argument built so far only when it is not empty, so runs of blanks or an empty pair
    // of quotes add nothing.
    const auto finishArgument = [&]
    {
        if (current.isNotEmpty())
            arguments.add(current);
        current.clear();
    };
    for (const auto character : commandLine)
    {
        if (character == '"')
        {
            // An opening quote does not end the argument, so x"y z" w gives the two arguments xy z
            // and w.
            if (quoted)
                finishArgument();
            quoted = !quoted;
        }
        else if (character == ' ' && !quoted)
            finishArgument();
        else
            current += juce::String::charToString(character);
    }
    finishArgument();
    return arguments;
}

void CommandLineProcessor::processCommandLine(const juce::String& commandLine)
{
    // While a modal dialog is up, the whole command line is dropped, not deferred.
    if (ModalDialogState::getInstance()->isModal())
        return;

    const auto arguments = splitArguments(commandLine);
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        if (argument.startsWith("-NS"))
        {
            // Skips the argument after -NS; the loop's own increment then moves past both.
            ++i;
            continue;
        }
        if (argument.startsWith("-"))
            continue;

        const juce::File file(juce::File::getCurrentWorkingDirectory().getChildFile(argument));
        using Content = file::FileKind::Content;
        // Unlike drops, the command line takes the extensions only as they are written.
        const auto isOwn = [&](Content content)
        { return file.getFileExtension() == file::FileKind::own(content).extension; };
        auto code = file::ReadError::noError;
        if (isOwn(Content::library))
            code = openLibraryFile(file);
        else if (isOwn(Content::program))
            code = loadProgramFile(file);
        else if (isOwn(Content::preset))
            code = FileAccessProcessor().importPresetFile(file);
        else
            continue;

        if (code != file::ReadError::noError)
            showReadError(code, file);
        // Only the first file argument is handled, whether it opened or failed.
        return;
    }
}

file::ReadError CommandLineProcessor::openLibraryFile(const juce::File& file)
{
    // Marked before the discard question, so reception stays off even when the user keeps the
    // current library.
    startupProcess.markFileOpened();
    // Declining to discard is not a read error: nothing opens and no message shows.
    if (FileDiscardChecker().check() != FileDiscardChecker::goOn)
        return file::ReadError::noError;
    return FileAccessProcessor().openLibrary(file);
}

file::ReadError CommandLineProcessor::loadProgramFile(const juce::File& file)
{
    startupProcess.markFileOpened();
    const auto& selection = data::SelectedProgramStatus::getInstance()->getSelection();
    // With no program selected, the file is not read and no error shows; otherwise it loads into
    // the selection's first entry.
    if (selection.empty())
        return file::ReadError::noError;
    return FileAccessProcessor().loadProgram(file, selection.front());
}
} // namespace solmira::application
