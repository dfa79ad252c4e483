/*
 * Wraps the file kind registry for the commands' library files. Loading picks a reader by the
 * file's kind and falls back to the library kind; saving, renaming and the origin check use the
 * library kind or the file's own kind directly.
 */
#include "LibraryFile.h"

#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"

namespace solmira::cli
{
namespace
{
using file::FileKind;

const FileKind& libraryKind()
{
    return FileKind::own(FileKind::Content::library);
}
} // namespace

file::ReadError LibraryFile::load(const juce::File& file, data::LibraryData& library)
{
    const auto* kind = FileKind::of(file);
    // A kind that gives no reader for a library falls through to the library reader, just as an
    // unknown kind does.
    auto reader = kind != nullptr ? kind->readerFor(library) : nullptr;
    if (reader == nullptr)
        reader = libraryKind().readerFor(library);
    return reader->read(file);
}

file::WriteError LibraryFile::save(const juce::File& file, const data::LibraryData& library)
{
    return libraryKind().writerFor(library)->write(file);
}

juce::File LibraryFile::withExtension(const juce::File& file)
{
    return file::FileExtensionChecker(libraryKind().extension).withExtension(file);
}

bool LibraryFile::isEarlierEditors(const juce::File& file)
{
    const auto* kind = FileKind::of(file);
    // A file whose kind is unknown does not count as an earlier editor's.
    return kind != nullptr && kind->origin == FileKind::Origin::earlierEditor;
}
} // namespace solmira::cli
