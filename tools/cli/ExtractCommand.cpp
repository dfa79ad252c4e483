/*
 * Copies one program, scale tuning or octave tuning out of a library, or one program out of a
 * preset, into a file of its own. run parses the slot words and fixes the output extension from
 * the chosen content's file kind. It then takes the preset path when the input's kind says preset,
 * and otherwise loads the input as a library.
 */
#include "ExtractCommand.h"

#include "LibraryFile.h"
#include "SlotArgument.h"
#include "data/library/PresetData.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"

#include <memory>

namespace solmira::cli
{
namespace
{
using file::FileKind;

// Reads the whole preset with the reader of the kind found for input, then writes the chosen
// slot's program with the program file kind's writer.
int extractPresetProgram(const FileKind& presetKind, const juce::File& input, int slot, const juce::File& output,
                         const Console& console)
{
    auto preset = std::make_unique<data::PresetData>();
    if (const auto code = presetKind.readerFor(*preset)->read(input); code != file::ReadError::noError)
        return console.readError(input, code);
    const auto writer = FileKind::own(FileKind::Content::program).writerFor(preset->program(slot));
    if (const auto code = writer->write(output); code != file::WriteError::noError)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace

int ExtractCommand::run(const CommandLine& commandLine, const Console& console)
{
    // Positional 0 is the command word, so the four words are the command, FILE, the kind word and
    // N.
    if (commandLine.getPositionals().size() != 4 || !commandLine.hasValue("output"))
        return console.usageError("extract needs FILE, program|scale|octave N and -o OUTPUT");
    const SlotArgument slot(commandLine.positional(2), commandLine.positional(3));
    if (slot.getError().isNotEmpty())
        return console.usageError(slot.getError());

    const auto folder = juce::File::getCurrentWorkingDirectory();
    const auto input = folder.getChildFile(commandLine.positional(1));
    // The output extension comes from the requested content, so "-o out" for a scale gets that
    // kind's extension.
    const auto& outputKind = FileKind::own(slot.getContent());
    const auto output = file::FileExtensionChecker(outputKind.extension)
                            .withExtension(folder.getChildFile(commandLine.value("output")));

    // Inputs of any other kind, or of no known kind, go to LibraryFile::load, and its read error
    // reports them.
    if (const auto* inputKind = FileKind::of(input);
        inputKind != nullptr && inputKind->content == FileKind::Content::preset)
    {
        if (slot.getKind() != SlotArgument::Kind::program)
            return console.usageError("a preset holds programs only");
        return extractPresetProgram(*inputKind, input, slot.getSlot(), output, console);
    }

    auto library = std::make_unique<data::LibraryData>();
    if (const auto code = LibraryFile::load(input, *library); code != file::ReadError::noError)
        return console.readError(input, code);
    if (const auto code = outputKind.writerFor(slot.in(*library))->write(output); code != file::WriteError::noError)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace solmira::cli
