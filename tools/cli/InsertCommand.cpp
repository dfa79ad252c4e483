#include "InsertCommand.h"

#include "FileKind.h"
#include "LibraryFile.h"
#include "SlotArgument.h"
#include "file/FileExtensionChecker.h"
#include "file/container/ProgramFileReader.h"
#include "file/container/TuneOctFileReader.h"
#include "file/container/TuneScaleFileReader.h"

#include <memory>

namespace solmira_cli
{
namespace
{
// Reads the slot's content from file straight into the library; a read error code.
int readInto(x40718_data::LibraryData& library, const SlotArgument& slot, const juce::File& file)
{
    switch (slot.getKind())
    {
    case SlotArgument::Kind::scale:
        return x40718_file::TuneScaleFileReader(library.tuneScale(slot.getSlot())).read(file);
    case SlotArgument::Kind::octave:
        return x40718_file::TuneOctFileReader(library.tuneOct(slot.getSlot())).read(file);
    case SlotArgument::Kind::program:
        break;
    }
    return x40718_file::ProgramFileReader(library.program(slot.getSlot())).read(file);
}
} // namespace

int InsertCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 5)
        return console.usageError("insert needs LIBRARY, program|scale|octave N and FILE");
    const SlotArgument slot(commandLine.positional(2), commandLine.positional(3));
    if (slot.getError().isNotEmpty())
        return console.usageError(slot.getError());

    const auto folder = juce::File::getCurrentWorkingDirectory();
    const auto libraryFile = folder.getChildFile(commandLine.positional(1));
    if (fileKindOf(libraryFile) == FileKind::earlierLibrary && !commandLine.hasValue("output"))
        return console.usageError("an earlier editor's library is never overwritten: give -o FILE.smralib");
    const auto source = folder.getChildFile(commandLine.positional(4));
    const auto output =
        commandLine.hasValue("output")
            ? file::FileExtensionChecker(".smralib").withExtension(folder.getChildFile(commandLine.value("output")))
            : libraryFile;

    auto library = std::make_unique<x40718_data::LibraryData>();
    if (const auto code = LibraryFile::load(libraryFile, *library); code != 0)
        return console.readError(libraryFile, code);
    if (const auto code = readInto(*library, slot, source); code != 0)
        return console.readError(source, code);
    if (const auto code = LibraryFile::save(output, *library); code != 0)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace solmira_cli
