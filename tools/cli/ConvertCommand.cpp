/*
 * Converts an earlier editor's library into a library file: it checks the input's kind, loads it
 * into a LibraryData and saves it. Each failure is printed with its path and returns the matching
 * exit code.
 */
#include "ConvertCommand.h"

#include "LibraryFile.h"
#include "file/FileErrorCodes.h"

#include <memory>

namespace solmira::cli
{
int ConvertCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 2 || !commandLine.hasValue("output"))
        return console.usageError("convert needs FILE.smrae_all and -o FILE.smralib");

    const auto folder = juce::File::getCurrentWorkingDirectory();
    // Relative paths resolve against the working directory.
    const auto input = folder.getChildFile(commandLine.positional(1));
    if (!LibraryFile::isEarlierEditors(input))
        return console.readError(input, file::ReadError::invalidType);

    auto library = std::make_unique<data::LibraryData>();
    if (const auto code = LibraryFile::load(input, *library); code != file::ReadError::noError)
        return console.readError(input, code);

    // The output path goes through LibraryFile::withExtension before saving, so a write error
    // names that adjusted path.
    const auto output = LibraryFile::withExtension(folder.getChildFile(commandLine.value("output")));
    if (const auto code = LibraryFile::save(output, *library); code != file::WriteError::noError)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace solmira::cli
