/*
 * Prints what a file holds. describe picks the file kind by extension, and describeAs reads the
 * file with that kind's reader into a fresh data object and hands it to the matching
 * FileDescription builder. run then prints the tree as JSON or as text. Every failure, including a
 * kind with no description, becomes a read error code that readError reports, returning
 * exitFileError.
 */
#include "InfoCommand.h"

#include "FileDescription.h"
#include "JsonText.h"
#include "TextRenderer.h"
#include "file/FileErrorCodes.h"
#include "file/container/FileKind.h"

#include <memory>

namespace solmira::cli
{
namespace
{
using file::FileKind;

// Reads the file with its kind's reader into a new Data and describes that; a read error code.
template <class Data>
file::ReadError describeAs(const FileKind& kind, const juce::File& file, juce::var (*describeData)(const Data&),
                           juce::var& description)
{
    auto data = std::make_unique<Data>();
    const auto reader = kind.readerFor(*data);
    // A kind without a reader for this data type is reported as invalidType.
    if (reader == nullptr)
        return file::ReadError::invalidType;
    const auto code = reader->read(file);
    // description is written only on success, so after an error the caller's var is unchanged.
    if (code == file::ReadError::noError)
        description = describeData(*data);
    return code;
}

// Reads the file by its kind into a description; a read error code.
file::ReadError describe(const juce::File& file, juce::var& description)
{
    const auto* kind = FileKind::of(file);
    if (kind == nullptr)
        return file::ReadError::invalidType;

    switch (kind->content)
    {
    case FileKind::Content::library:
        return describeAs(*kind, file, FileDescription::library, description);
    case FileKind::Content::preset:
        return describeAs(*kind, file, FileDescription::preset, description);
    case FileKind::Content::program:
        return describeAs(*kind, file, FileDescription::program, description);
    case FileKind::Content::scaleTuning:
        return describeAs(*kind, file, FileDescription::scaleTuning, description);
    case FileKind::Content::octaveTuning:
        return describeAs(*kind, file, FileDescription::octaveTuning, description);
    case FileKind::Content::unitPackage:
        return describeAs(*kind, file, FileDescription::unit, description);
    // Scala scale and map files are known kinds but have no description here, so they end as
    // invalidType.
    case FileKind::Content::scalaScale:
    case FileKind::Content::scalaMap:
        break;
    }
    return file::ReadError::invalidType;
}
} // namespace

int InfoCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 2)
        return console.usageError("info needs one FILE");

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(commandLine.positional(1));
    juce::var description;
    if (const auto code = describe(file, description); code != file::ReadError::noError)
        return console.readError(file, code);

    // With --json the tree is printed as JSON followed by a newline; otherwise the full path comes
    // first, then the rendered text.
    if (commandLine.hasFlag("json"))
        console.out << JsonText::of(description) << "\n";
    else
        console.out << "file: " << file.getFullPathName() << "\n" << TextRenderer::render(description);
    return exitSuccess;
}
} // namespace solmira::cli
