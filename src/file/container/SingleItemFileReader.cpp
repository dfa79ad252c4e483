/*
 * Reads the first item of one kind from a container into a target, for programs, scale tunings and
 * octave tunings. SingleItemKind traits pick the parsed list and the empty-list error code, so
 * read is written once for all kinds. The explicit instantiations at the end compile the template
 * for exactly these three types, as its definitions live only here.
 */
#include "file/container/SingleItemFileReader.h"

#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
namespace
{
// Where the kinds differ: the reader's list they come from and the code for an empty list.
template <class ItemData> struct SingleItemKind;

template <> struct SingleItemKind<data::ProgramData>
{
    static constexpr auto missing = ReadError::programDataMissing;
    static const auto& itemsOf(const ZipLibraryFileReader& reader) { return reader.getProgramFileInformation(); }
};

template <> struct SingleItemKind<data::TuneScaleData>
{
    static constexpr auto missing = ReadError::tuneScaleDataMissing;
    static const auto& itemsOf(const ZipLibraryFileReader& reader) { return reader.getTuneScaleFileInformation(); }
};

template <> struct SingleItemKind<data::TuneOctData>
{
    static constexpr auto missing = ReadError::tuneOctDataMissing;
    static const auto& itemsOf(const ZipLibraryFileReader& reader) { return reader.getTuneOctFileInformation(); }
};
} // namespace

template <class ItemData>
SingleItemFileReader<ItemData>::SingleItemFileReader(ItemData& targetToFill)
    : target(targetToFill)
{
}

template <class ItemData> ReadError SingleItemFileReader<ItemData>::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read(); code != ReadError::noError)
        return code;

    // The target is assigned only after the list is known to be non-empty, so on either error it
    // is left untouched.
    const auto& items = SingleItemKind<ItemData>::itemsOf(reader);
    if (items.empty())
        return SingleItemKind<ItemData>::missing;

    // A tuning's assignment keeps the target's texts; a file brings its own.
    target = items.front().data;
    target.information = items.front().data.information;
    return ReadError::noError;
}

// A further ItemData would need its own SingleItemKind specialization and an instantiation line
// here to link.
template class SingleItemFileReader<data::ProgramData>;
template class SingleItemFileReader<data::TuneScaleData>;
template class SingleItemFileReader<data::TuneOctData>;
} // namespace solmira::file
