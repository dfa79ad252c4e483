#include "InfoCommand.h"

#include "FileDescription.h"
#include "FileKind.h"
#include "LibraryFile.h"
#include "TextRenderer.h"
#include "file/unit/UserUnitFileReader.h"
#include "file/FileErrorCodes.h"
#include "file/container/PresetFileReader.h"
#include "file/container/ProgramFileReader.h"
#include "file/container/TuneOctFileReader.h"
#include "file/container/TuneScaleFileReader.h"

#include <memory>

namespace solmira_cli
{
namespace
{
// Reads the file by its kind into a description; a read error code, 0 on success.
int describe(const juce::File& file, FileKind kind, juce::var& description)
{
    int code = x40718_file::readErrorInvalidType;
    switch (kind)
    {
    case FileKind::library:
    case FileKind::earlierLibrary:
    {
        auto library = std::make_unique<x40718_data::LibraryData>();
        if ((code = LibraryFile::load(file, *library)) == 0)
            description = FileDescription::library(*library);
        break;
    }
    case FileKind::preset:
    {
        auto preset = std::make_unique<x40718_data::PresetData>();
        if ((code = x40718_file::PresetFileReader(*preset).read(file)) == 0)
            description = FileDescription::preset(*preset);
        break;
    }
    case FileKind::program:
    {
        x40718_data::ProgramData program;
        if ((code = x40718_file::ProgramFileReader(program).read(file)) == 0)
            description = FileDescription::program(program);
        break;
    }
    case FileKind::scaleTuning:
    {
        x40718_data::TuneScaleData tuning;
        if ((code = x40718_file::TuneScaleFileReader(tuning).read(file)) == 0)
            description = FileDescription::scaleTuning(tuning);
        break;
    }
    case FileKind::octaveTuning:
    {
        x40718_data::TuneOctData tuning;
        if ((code = x40718_file::TuneOctFileReader(tuning).read(file)) == 0)
            description = FileDescription::octaveTuning(tuning);
        break;
    }
    case FileKind::unitPackage:
    {
        x40718_data::UserUnitData unit;
        if ((code = x40718_file::UserUnitFileReader(unit).read(file)) == 0)
            description = FileDescription::unit(unit);
        break;
    }
    case FileKind::scalaScale:
    case FileKind::scalaMap:
    case FileKind::unknown:
        break;
    }
    return code;
}
} // namespace

int InfoCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 2)
        return console.usageError("info needs one FILE");

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(commandLine.positional(1));
    juce::var description;
    if (const auto code = describe(file, fileKindOf(file), description); code != 0)
        return console.readError(file, code);

    if (commandLine.hasFlag("json"))
        console.out << juce::JSON::toString(description) << "\n";
    else
        console.out << "file: " << file.getFullPathName() << "\n" << TextRenderer::render(description);
    return exitSuccess;
}
} // namespace solmira_cli
