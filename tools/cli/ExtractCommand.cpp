#include "ExtractCommand.h"

#include "FileKind.h"
#include "LibraryFile.h"
#include "SlotArgument.h"
#include "file/FileExtensionChecker.h"
#include "file/container/PresetFileReader.h"
#include "file/container/ProgramFileWriter.h"
#include "file/container/TuneOctFileWriter.h"
#include "file/container/TuneScaleFileWriter.h"

#include <memory>

namespace solmira_cli
{
namespace
{
int extractPresetProgram(const juce::File& input, int slot, const juce::File& output, const Console& console)
{
    auto preset = std::make_unique<x40718_data::PresetData>();
    if (const auto code = x40718_file::PresetFileReader(*preset).read(input); code != 0)
        return console.readError(input, code);
    if (const auto code = x40718_file::ProgramFileWriter(preset->program(slot)).write(output); code != 0)
        return console.writeError(output, code);
    return exitSuccess;
}

std::unique_ptr<file::FileWriter> writerFor(const x40718_data::LibraryData& library, const SlotArgument& slot)
{
    switch (slot.getKind())
    {
    case SlotArgument::Kind::program:
        return std::make_unique<x40718_file::ProgramFileWriter>(library.program(slot.getSlot()));
    case SlotArgument::Kind::scale:
        return std::make_unique<x40718_file::TuneScaleFileWriter>(library.tuneScale(slot.getSlot()));
    case SlotArgument::Kind::octave:
        return std::make_unique<x40718_file::TuneOctFileWriter>(library.tuneOct(slot.getSlot()));
    }
    return {};
}

const char* extensionOf(SlotArgument::Kind kind)
{
    switch (kind)
    {
    case SlotArgument::Kind::scale:
        return ".smratuns";
    case SlotArgument::Kind::octave:
        return ".smratuno";
    case SlotArgument::Kind::program:
        break;
    }
    return ".smraprog";
}
} // namespace

int ExtractCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 4 || !commandLine.hasValue("output"))
        return console.usageError("extract needs FILE, program|scale|octave N and -o OUTPUT");
    const SlotArgument slot(commandLine.positional(2), commandLine.positional(3));
    if (slot.getError().isNotEmpty())
        return console.usageError(slot.getError());

    const auto folder = juce::File::getCurrentWorkingDirectory();
    const auto input = folder.getChildFile(commandLine.positional(1));
    const auto output = file::FileExtensionChecker(extensionOf(slot.getKind()))
                            .withExtension(folder.getChildFile(commandLine.value("output")));

    if (fileKindOf(input) == FileKind::preset)
    {
        if (slot.getKind() != SlotArgument::Kind::program)
            return console.usageError("a preset holds programs only");
        return extractPresetProgram(input, slot.getSlot(), output, console);
    }

    auto library = std::make_unique<x40718_data::LibraryData>();
    if (const auto code = LibraryFile::load(input, *library); code != 0)
        return console.readError(input, code);
    if (const auto code = writerFor(*library, slot)->write(output); code != 0)
        return console.writeError(output, code);
    return exitSuccess;
}
} // namespace solmira_cli
