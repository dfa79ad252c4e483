#include "file/container/SingleItemFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
namespace
{
// Where the kinds differ: how the item is added, and whether the table of contents is the full one
// (a program file) or the tuning files' one.
template <class ItemData> struct SingleItemKind;

template <> struct SingleItemKind<data::ProgramData>
{
    static constexpr bool tuningFile = false;
    static void add(ZipLibraryFileWriter& writer, const data::ProgramData& item) { writer.addProgramData(item); }
};

template <> struct SingleItemKind<data::TuneScaleData>
{
    static constexpr bool tuningFile = true;
    static void add(ZipLibraryFileWriter& writer, const data::TuneScaleData& item) { writer.addTuneScaleData(item); }
};

template <> struct SingleItemKind<data::TuneOctData>
{
    static constexpr bool tuningFile = true;
    static void add(ZipLibraryFileWriter& writer, const data::TuneOctData& item) { writer.addTuneOctData(item); }
};
} // namespace

template <class ItemData>
SingleItemFileWriter<ItemData>::SingleItemFileWriter(const ItemData& itemToSave)
    : source(itemToSave)
{
}

template <class ItemData> WriteError SingleItemFileWriter<ItemData>::write(const juce::File& file)
{
    using Kind = SingleItemKind<ItemData>;
    ZipLibraryFileWriter writer;
    Kind::add(writer, source);
    return Kind::tuningFile ? writer.writeTuningFile(file) : writer.writeFile(file);
}

template class SingleItemFileWriter<data::ProgramData>;
template class SingleItemFileWriter<data::TuneScaleData>;
template class SingleItemFileWriter<data::TuneOctData>;
} // namespace solmira::file
