/*
 * Exports the 128-note scale tuning as Scala text. Each note becomes cents, and the lines use a
 * 12800-cent period, that is 128 semitones. TextScalaFileWriter writes them.
 */
#include "file/scala/ScaleScalaFileWriter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaExportText.h"
#include "file/scala/TextScalaFileWriter.h"

namespace solmira::file
{
namespace
{
constexpr int periodCents = 12800;
}

ScaleScalaFileWriter::ScaleScalaFileWriter(const data::TuneScaleData& tuningToWrite, ScalaExportState& state)
    : tuning(tuningToWrite)
    , exportState(state)
{
}

WriteError ScaleScalaFileWriter::write(const juce::File& file)
{
    std::vector<int> pitches;
    for (int note = 0; note < data::TuneScaleData::numNotes; ++note)
        pitches.push_back(ScalaExportText::pitchInCents(tuning.semitoneOf(note), tuning.fractionOf(note)));

    const auto result = TextScalaFileWriter(ScalaExportText::scaleLines(pitches, periodCents)).write(file);
    // Set only on success, so a failed write keeps the earlier value.
    if (result == WriteError::noError)
        exportState.scaleNoteZeroCents = pitches.front();
    return result;
}
} // namespace solmira::file
