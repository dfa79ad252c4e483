/*
 * Maps each known file extension to what it holds, whose format it is and the functions that build
 * its reader or writer. Each row stores plain function pointers made from two small templates.
 * These check the data object's type by dynamic_cast first, so a mismatched object yields nullptr.
 * Every lookup walks the one table in order: of() by extension, own() by content for the
 * instrument's own row, and extensionsOf() for a content's own and sibling rows.
 */
#include "file/container/FileKind.h"

#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileReader.h"
#include "file/container/PresetFileWriter.h"
#include "file/container/SingleItemFileReader.h"
#include "file/container/SingleItemFileWriter.h"
#include "file/container/TonewrightLibraryDataImporter.h"
#include "file/unit/UserUnitFileReader.h"

namespace solmira::file
{
namespace
{
using Content = FileKind::Content;
using Origin = FileKind::Origin;

// Builds a Reader over target only when target really is a Target. For example, a ProgramData
// passed to the library row fails the cast and gives nullptr, which readerFor hands on to its
// caller.
template <class Reader, class Target> std::unique_ptr<FileReader> reader(data::Data& target)
{
    auto* typed = dynamic_cast<Target*>(&target);
    return typed != nullptr ? std::make_unique<Reader>(*typed) : nullptr;
}

// The writing counterpart: the cast keeps the source const, and a source of another type gives
// nullptr.
template <class Writer, class Source> std::unique_ptr<FileWriter> writer(const data::Data& source)
{
    auto* typed = dynamic_cast<const Source*>(&source);
    return typed != nullptr ? std::make_unique<Writer>(*typed) : nullptr;
}

using data::LibraryData;
using data::PresetData;
using data::ProgramData;
using data::TuneOctData;
using data::TuneScaleData;
using data::UserUnitData;

// Named instantiations let the own and sibling rows of one content share one reader function.
constexpr auto libraryReader = reader<LibraryFileReader, LibraryData>;
constexpr auto programReader = reader<ProgramFileReader, ProgramData>;
constexpr auto presetReader = reader<PresetFileReader, PresetData>;
constexpr auto scaleReader = reader<TuneScaleFileReader, TuneScaleData>;
constexpr auto octaveReader = reader<TuneOctFileReader, TuneOctData>;
constexpr auto unitReader = reader<UserUnitFileReader, UserUnitData>;
} // namespace

const std::vector<FileKind>& FileKind::all()
{
    // A function-local static, built on the first call and returned by reference afterwards; the
    // language guarantees a single initialization even when first calls run concurrently. Row
    // order matters: of() returns the first matching row, and extensionsOf() lists in this order.
    static const std::vector<FileKind> kinds{
        {".smralib", Content::library, Origin::own, libraryReader, writer<LibraryFileWriter, LibraryData>},
        {".smraprog", Content::program, Origin::own, programReader, writer<ProgramFileWriter, ProgramData>},
        {".smrapreset", Content::preset, Origin::own, presetReader, writer<PresetFileWriter, PresetData>},
        {".ismrapreset", Content::preset, Origin::presetFolder, presetReader, nullptr},
        {".smratuns", Content::scaleTuning, Origin::own, scaleReader, writer<TuneScaleFileWriter, TuneScaleData>},
        {".flvntuns", Content::scaleTuning, Origin::sibling, scaleReader, nullptr},
        {".blvrtuns", Content::scaleTuning, Origin::sibling, scaleReader, nullptr},
        {".flvnkttuns", Content::scaleTuning, Origin::sibling, scaleReader, nullptr},
        {".smratuno", Content::octaveTuning, Origin::own, octaveReader, writer<TuneOctFileWriter, TuneOctData>},
        {".flvntuno", Content::octaveTuning, Origin::sibling, octaveReader, nullptr},
        {".blvrtuno", Content::octaveTuning, Origin::sibling, octaveReader, nullptr},
        {".flvnkttuno", Content::octaveTuning, Origin::sibling, octaveReader, nullptr},
        {".scl", Content::scalaScale, Origin::own, nullptr, nullptr},
        {".kbm", Content::scalaMap, Origin::own, nullptr, nullptr},
        {".smraunit", Content::unitPackage, Origin::own, unitReader, nullptr},
        {".flvnktunit", Content::unitPackage, Origin::sibling, unitReader, nullptr},
        {".vrsdigunit", Content::unitPackage, Origin::sibling, unitReader, nullptr},
        {".smrae_all", Content::library, Origin::earlierEditor, reader<TonewrightLibraryDataImporter, LibraryData>,
         nullptr},
    };
    return kinds;
}

std::unique_ptr<FileReader> FileKind::readerFor(data::Data& target) const
{
    return makeReader != nullptr ? makeReader(target) : nullptr;
}

std::unique_ptr<FileWriter> FileKind::writerFor(const data::Data& source) const
{
    return makeWriter != nullptr ? makeWriter(source) : nullptr;
}

const FileKind* FileKind::of(const juce::File& file)
{
    // getFileExtension includes the dot, so "Song.SMRALIB" gives ".SMRALIB", which matches the
    // ".smralib" row. A file without an extension gives an empty string and matches no row.
    const auto extension = file.getFileExtension();
    for (const auto& kind : all())
        if (extension.equalsIgnoreCase(kind.extension))
            return &kind;
    return nullptr;
}

const FileKind& FileKind::own(Content content)
{
    for (const auto& kind : all())
        if (kind.content == content && kind.origin == Origin::own)
            return kind;
    // Every content has a row of its own; reaching here means the table lost one.
    jassertfalse;
    // jassertfalse does nothing outside debug builds, so there callers still get a valid
    // reference, to the first row.
    return all().front();
}

juce::StringArray FileKind::extensionsOf(Content content)
{
    juce::StringArray extensions;
    for (const auto& kind : all())
        if (kind.content == content && (kind.origin == Origin::own || kind.origin == Origin::sibling))
            extensions.add(kind.extension);
    return extensions;
}
} // namespace solmira::file
