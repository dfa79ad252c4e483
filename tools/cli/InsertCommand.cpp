/*
 * Inserts the first program or tuning of a file into one slot of a library and saves the library.
 * The command checks its words and the slot, loads the library, and lets the reader for the slot's
 * content fill that slot in place. It then writes the whole library to the output name or back
 * over the input.
 */
#include "InsertCommand.h"

#include "LibraryFile.h"
#include "SlotArgument.h"
#include "file/container/FileKind.h"

#include <memory>

namespace solmira::cli
{
int InsertCommand::run(const CommandLine& commandLine, const Console& console)
{
    // Five words: the command word, LIBRARY, the kind word, N and FILE, as in "insert a.smralib
    // program 3 p.smraprog".
    if (commandLine.getPositionals().size() != 5)
        return console.usageError("insert needs LIBRARY, program|scale|octave N and FILE");
    const SlotArgument slot(commandLine.positional(2), commandLine.positional(3));
    if (slot.getError().isNotEmpty())
        return console.usageError(slot.getError());

    const auto folder = juce::File::getCurrentWorkingDirectory();
    const auto libraryFile = folder.getChildFile(commandLine.positional(1));
    // The check comes before loading, so without -o an earlier editor's library is refused before
    // it is read.
    if (LibraryFile::isEarlierEditors(libraryFile) && !commandLine.hasValue("output"))
        return console.usageError("an earlier editor's library is never overwritten: give -o FILE.smralib");
    const auto source = folder.getChildFile(commandLine.positional(4));
    // An output name gets the library file's extension, so "-o x.txt" writes x.smralib.
    const auto output = commandLine.hasValue("output")
                            ? LibraryFile::withExtension(folder.getChildFile(commandLine.value("output")))
                            : libraryFile;

    auto library = std::make_unique<data::LibraryData>();
    if (const auto code = LibraryFile::load(libraryFile, *library); code != file::ReadError::noError)
        return console.readError(libraryFile, code);
    // The first program or tuning of any container: a program out of a library file is fine.
    const auto reader = file::FileKind::own(slot.getContent()).readerFor(slot.in(*library));
    // The reader writes into the slot that slot.in picks out of the loaded library, so every other
    // slot keeps what was loaded and is saved unchanged.
    if (const auto code = reader->read(source); code != file::ReadError::noError)
        return console.readError(source, code);
    if (const auto code = LibraryFile::save(output, *library); code != file::WriteError::noError)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace solmira::cli
