/*
 * Reads Scala scale and keyboard-map files into user tunings, keeping the last scale and map read
 * as state between calls. Both readers go through load, which refuses files that cannot be opened
 * or are too large, and then parse the bytes. readScale computes into a copy of the caller's
 * tuning and commits the scale, the map state and the result only after every step succeeds. A map
 * loaded by readMap stays in use for later scale reads until a scale of another size resets it.
 */
#include "file/scala/ScalaDataImporter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaText.h"
#include "file/scala/ScalaTuning.h"

namespace solmira::file
{
namespace
{
// These overloads let the readScale template pick the scale or octave computation from the tuning
// type.
bool computeInto(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneScaleData& tuning)
{
    return ScalaTuning::computeScale(scale, map, tuning);
}

bool computeInto(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneOctData& tuning)
{
    return ScalaTuning::computeOct(scale, map, tuning);
}
} // namespace

ScalaDataImporter::ScalaDataImporter() = default;

ReadError ScalaDataImporter::read(const juce::File& file, data::TuneScaleData& result)
{
    return readScale(file, result);
}

ReadError ScalaDataImporter::read(const juce::File& file, data::TuneOctData& result)
{
    return readScale(file, result);
}

template <class Tuning> ReadError ScalaDataImporter::readScale(const juce::File& file, Tuning& result)
{
    juce::MemoryBlock bytes;
    if (const auto code = load(file, ReadError::failedToImportScalaData, bytes); code != ReadError::noError)
        return code;

    const auto parsed = ScalaScale::parse(bytes, lastProblem);
    if (!parsed)
        return ReadError::failedToImportScalaData;

    // The map applies only when its formal octave degree equals the new scale's degree count. For
    // example, a map with octave degree 12 read before a 19-note scale is replaced by the reset
    // map for this computation and then cleared below.
    const bool keepMap = map.isLoaded() && map.octaveDegree == parsed->size();
    const ScalaKeyboardMap mapToUse = keepMap ? map : ScalaKeyboardMap();
    // Computing into a copy that starts from result's current value leaves result untouched if the
    // computation fails.
    Tuning computed(result);
    if (!computeInto(*parsed, mapToUse, computed))
    {
        lastProblem = "a mapped scale degree is not below the formal octave degree";
        return ReadError::failedToImportScalaData;
    }

    // The import state changes only here, after the computation has succeeded.
    scale = *parsed;
    if (!keepMap)
        clearMap();
    result = computed;
    return ReadError::noError;
}

ReadError ScalaDataImporter::readMap(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (const auto code = load(file, ReadError::failedToImportMapData, bytes); code != ReadError::noError)
        return code;

    const auto parsed = ScalaKeyboardMap::parse(bytes, lastProblem);
    if (!parsed)
        return ReadError::failedToImportMapData;

    // The map is kept even if its octave degree does not match the current scale; that check
    // happens at the next scale read.
    map = *parsed;
    mapFileName = file.getFileName();
    return ReadError::noError;
}

void ScalaDataImporter::clearMap()
{
    map = ScalaKeyboardMap();
    mapFileName.clear();
}

ReadError ScalaDataImporter::load(const juce::File& file, ReadError tooLargeCode, juce::MemoryBlock& bytes)
{
    juce::FileInputStream in(file);
    // A directory is refused with openFile, just like a stream that fails to open.
    if (!in.openedOk() || file.isDirectory())
    {
        lastProblem = "cannot open " + file.getFullPathName();
        return ReadError::openFile;
    }
    // The size is checked before anything is read, so an oversized file is never loaded; the
    // caller chooses which error code this case returns.
    if (in.getTotalLength() > ScalaText::maxFileSize)
    {
        lastProblem = "larger than any Scala file";
        return tooLargeCode;
    }
    in.readIntoMemoryBlock(bytes);
    return ReadError::noError;
}
} // namespace solmira::file
