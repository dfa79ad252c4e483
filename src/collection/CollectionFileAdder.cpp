/*
 * Reads files that hold programs and hands each program found, with its slot, to the collection
 * writer as one addition per file. A file is hashed before and after it is read. Its programs are
 * written only when both hashes match, and that hash becomes the file's identity. Folders given to
 * addPaths are walked recursively. Each file tried yields an Outcome, and tally sums these.
 */
#include "collection/CollectionFileAdder.h"

#include "collection/SoundFingerprint.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/container/FileKind.h"
#include "localisation/LocalisationTable.h"

#include <optional>

namespace solmira::collection
{
namespace
{
using file::FileKind;

// Library, program and preset contents are the kinds that count as holding programs here;
// holdsPrograms and filePatterns both rely on this test.
bool kindHoldsPrograms(const FileKind& kind)
{
    return kind.content == FileKind::Content::library || kind.content == FileKind::Content::program ||
           kind.content == FileKind::Content::preset;
}

// Any kind that is neither preset nor program is taken as a library, and its origin alone picks
// between the earlier editor's libraries and the others.
SourceKind sourceKindOf(const FileKind& kind)
{
    if (kind.content == FileKind::Content::preset)
        return SourceKind::preset;
    if (kind.content == FileKind::Content::program)
        return SourceKind::programFile;
    return kind.origin == FileKind::Origin::earlierEditor ? SourceKind::earlierEditorLibrary : SourceKind::library;
}

// When the table has text for the code, the number follows it in brackets; otherwise the number
// stands alone, as "read error 4" for code 4.
juce::String readProblem(file::ReadError code)
{
    const auto number = "read error " + juce::String(static_cast<int>(code));
    const auto text = localisation::getLocalisedString(file::getReadErrorStringId(code));
    return text.isNotEmpty() ? text + " (" + number + ")" : number;
}

/** How often a file that changes while it is read is read again. */
constexpr int readAttempts = 3;

/** Reads file into a new object of type Data; the read error. */
template <class Data> file::ReadError readInto(const FileKind& kind, const juce::File& file, Data& target)
{
    // A kind with no reader for this Data type reports invalidType.
    const auto reader = kind.readerFor(target);
    return reader != nullptr ? reader->read(file) : file::ReadError::invalidType;
}

/** The hash of the file's bytes; none when it cannot be read. */
std::optional<std::int64_t> hashOfFile(const juce::File& file)
{
    // The whole file is loaded into memory to be hashed.
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        return std::nullopt;
    return SoundFingerprint::hashBytes(bytes.getData(), bytes.getSize());
}

/** The programs of a file of programs, each with its slot. */
struct FilePrograms
{
    // The sightings hold raw pointers into the members below, so they stay valid only while this
    // object lives where it is.
    file::ReadError read(const FileKind& kind, const juce::File& file)
    {
        if (kind.content == FileKind::Content::library)
        {
            library = std::make_unique<data::LibraryData>();
            const auto code = readInto(kind, file, *library);
            // For a library, every slot is recorded, initial ones included (the writer skips
            // those). After a read error, none are recorded.
            for (int slot = 0; code == file::ReadError::noError && slot < data::LibraryData::programCount; ++slot)
                sightings.push_back({slot, &library->program(slot)});
            return code;
        }
        if (kind.content == FileKind::Content::preset)
        {
            preset = std::make_unique<data::PresetData>();
            const auto code = readInto(kind, file, *preset);
            // A preset yields only as many slots as its own information says it holds.
            for (int slot = 0; code == file::ReadError::noError && slot < preset->information.programCount(); ++slot)
                sightings.push_back({slot, &preset->program(slot)});
            return code;
        }
        // Any other content is a single program file, seen as slot 0.
        const auto code = readInto(kind, file, program);
        if (code == file::ReadError::noError)
            sightings.push_back({0, &program});
        return code;
    }

    std::unique_ptr<data::LibraryData> library;
    std::unique_ptr<data::PresetData> preset;
    data::ProgramData program;
    std::vector<CollectionWriter::Sighting> sightings;
};
} // namespace

CollectionFileAdder::CollectionFileAdder(CollectionDatabase& database)
    : writer(database)
{
}

bool CollectionFileAdder::holdsPrograms(const juce::File& file)
{
    const auto* kind = FileKind::of(file);
    return kind != nullptr && kindHoldsPrograms(*kind);
}

juce::String CollectionFileAdder::filePatterns()
{
    juce::StringArray patterns;
    for (const auto& kind : FileKind::all())
        if (kindHoldsPrograms(kind))
            patterns.add("*" + juce::String(kind.extension));
    return patterns.joinIntoString(";");
}

CollectionFileAdder::Outcome CollectionFileAdder::addFile(const juce::File& file)
{
    Outcome outcome{file, {}, {}};
    const auto* kind = FileKind::of(file);
    // The kind has been checked here, so it is not null below.
    if (!holdsPrograms(file))
    {
        outcome.problem = "not a file of programs";
        return outcome;
    }
    // The programs must be those of the bytes hashed: a file saved again while it is read is read
    // again.
    for (int attempt = 0; attempt < readAttempts; ++attempt)
    {
        // The hash is taken before the read, so that it describes the bytes the programs came
        // from.
        const auto before = hashOfFile(file);
        if (!before.has_value())
        {
            outcome.problem = "cannot be read";
            return outcome;
        }
        FilePrograms programs;
        if (const auto code = programs.read(*kind, file); code != file::ReadError::noError)
        {
            outcome.problem = readProblem(code);
            return outcome;
        }
        // A second hash that fails gives none, which also differs from the first, so an unreadable
        // file after the read leads to another attempt too.
        if (hashOfFile(file) != before)
            continue;
        // The hash taken before the read is the one stored, and the writer uses it to spot a file
        // already added with the same path and content.
        outcome.result = writer.add({sourceKindOf(*kind), file.getFullPathName(), *before}, programs.sightings);
        if (outcome.result.error != CollectionError::noError)
            outcome.problem = describe(outcome.result.error, writer.getDatabase().getFile());
        return outcome;
    }
    // Reached only when every one of the readAttempts tries saw the file change.
    outcome.problem = "changed while it was being read";
    return outcome;
}

CollectionFileAdder::Tally CollectionFileAdder::tally(const std::vector<Outcome>& outcomes)
{
    Tally counted;
    for (const auto& outcome : outcomes)
    {
        // A file with a problem counts as skipped, whatever its cause. A failed writer result
        // carries zero counts, so the sums below gain nothing from it.
        if (outcome.problem.isNotEmpty())
            ++counted.skipped;
        else if (outcome.result.alreadyAdded)
            ++counted.again;
        else
            ++counted.added;
        counted.newSounds += outcome.result.newSounds;
        counted.sources += outcome.result.sources;
    }
    return counted;
}

std::vector<CollectionFileAdder::Outcome> CollectionFileAdder::addPaths(const juce::Array<juce::File>& paths,
                                                                        const Progress& progress)
{
    juce::Array<juce::File> files;
    for (const auto& path : paths)
    {
        // Files named directly are kept without filtering, so a wrong kind gets an outcome with a
        // problem instead of vanishing.
        if (!path.isDirectory())
        {
            files.add(path);
            continue;
        }
        // noCycles keeps symlinked folders from being walked in a loop. The sort gives name order
        // within each folder given.
        auto found = path.findChildFiles(juce::File::findFiles, true, "*", juce::File::FollowSymlinks::noCycles);
        found.sort();
        for (const auto& file : found)
            if (holdsPrograms(file))
                files.add(file);
    }
    std::vector<Outcome> outcomes;
    for (int i = 0; i < files.size(); ++i)
    {
        // Progress is told before each file. Returning false stops the run, keeps the earlier
        // outcomes and gives no outcome for files not tried.
        if (progress && !progress(i, files.size(), files[i]))
            break;
        outcomes.push_back(addFile(files[i]));
    }
    return outcomes;
}
} // namespace solmira::collection
