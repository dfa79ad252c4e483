#include "file/scala/ScalaDataImporter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaText.h"
#include "file/scala/ScalaTuning.h"

namespace solmira::file
{
namespace
{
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

int ScalaDataImporter::read(const juce::File& file, data::TuneScaleData& result)
{
    return readScale(file, result);
}

int ScalaDataImporter::read(const juce::File& file, data::TuneOctData& result)
{
    return readScale(file, result);
}

template <class Tuning> int ScalaDataImporter::readScale(const juce::File& file, Tuning& result)
{
    juce::MemoryBlock bytes;
    if (const int code = load(file, readErrorFailedToImportScalaData, bytes); code != readErrorNoError)
        return code;

    const auto parsed = ScalaScale::parse(bytes, lastProblem);
    if (!parsed)
        return readErrorFailedToImportScalaData;

    const bool keepMap = map.isLoaded() && map.octaveDegree == parsed->size();
    const ScalaKeyboardMap mapToUse = keepMap ? map : ScalaKeyboardMap();
    Tuning computed(result);
    if (!computeInto(*parsed, mapToUse, computed))
    {
        lastProblem = "a mapped scale degree is not below the formal octave degree";
        return readErrorFailedToImportScalaData;
    }

    scale = *parsed;
    if (!keepMap)
        clearMap();
    result = computed;
    return readErrorNoError;
}

int ScalaDataImporter::readMap(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (const int code = load(file, readErrorFailedToImportMapData, bytes); code != readErrorNoError)
        return code;

    const auto parsed = ScalaKeyboardMap::parse(bytes, lastProblem);
    if (!parsed)
        return readErrorFailedToImportMapData;

    map = *parsed;
    mapFileName = file.getFileName();
    return readErrorNoError;
}

void ScalaDataImporter::clearMap()
{
    map = ScalaKeyboardMap();
    mapFileName.clear();
}

int ScalaDataImporter::load(const juce::File& file, int tooLargeCode, juce::MemoryBlock& bytes)
{
    juce::FileInputStream in(file);
    if (!in.openedOk() || file.isDirectory())
    {
        lastProblem = "cannot open " + file.getFullPathName();
        return readErrorOpenFile;
    }
    if (in.getTotalLength() > ScalaText::maxFileSize)
    {
        lastProblem = "larger than any Scala file";
        return tooLargeCode;
    }
    in.readIntoMemoryBlock(bytes);
    return readErrorNoError;
}
} // namespace solmira::file
