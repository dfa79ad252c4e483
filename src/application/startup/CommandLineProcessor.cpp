#include "application/startup/CommandLineProcessor.h"

#include "application/ModalDialogState.h"
#include "application/SelectedProgramStatus.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "application/startup/ApplicationStartupProcess.h"
#include "file/FileErrorCodes.h"

namespace x40718_application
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
    if (ui::ModalDialogState::getInstance()->isModal())
        return;

    const auto arguments = splitArguments(commandLine);
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        if (argument.startsWith("-NS"))
        {
            ++i;
            continue;
        }
        if (argument.startsWith("-"))
            continue;

        const juce::File file(juce::File::getCurrentWorkingDirectory().getChildFile(argument));
        const auto extension = file.getFileExtension();
        int code = x40718_file::readErrorNoError;
        if (extension == ".smralib")
            code = openLibraryFile(file);
        else if (extension == ".smraprog")
            code = loadProgramFile(file);
        else if (extension == ".smrapreset")
            code = FileAccessProcessor().importPresetFile(file);
        else
            continue;

        if (code != x40718_file::readErrorNoError)
            showReadError(code);
        return;
    }
}

int CommandLineProcessor::openLibraryFile(const juce::File& file)
{
    startupProcess.markFileOpened();
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return x40718_file::readErrorNoError;
    return FileAccessProcessor().openLibrary(file);
}

int CommandLineProcessor::loadProgramFile(const juce::File& file)
{
    startupProcess.markFileOpened();
    const auto& selection = ui::SelectedProgramStatus::getInstance()->getSelection();
    if (selection.empty())
        return x40718_file::readErrorNoError;
    return FileAccessProcessor().loadProgram(file, selection.front());
}
} // namespace x40718_application
