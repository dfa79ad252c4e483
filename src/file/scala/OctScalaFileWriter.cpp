/*
 * Turns each of the octave tuning's notes into whole cents and writes them as a ".scl" file with a
 * 1200-cent period. On success it stores note 0's pitch in the shared export state, for the ".kbm"
 * writer that follows.
 */
#include "file/scala/OctScalaFileWriter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaExportText.h"
#include "file/scala/TextScalaFileWriter.h"

namespace solmira::file
{
namespace
{
constexpr int periodCents = 1200;
}

OctScalaFileWriter::OctScalaFileWriter(const data::TuneOctData& tuningToWrite, ScalaExportState& state)
    : tuning(tuningToWrite)
    , exportState(state)
{
}

WriteError OctScalaFileWriter::write(const juce::File& file)
{
    std::vector<int> pitches;
    for (int note = 0; note < data::TuneOctData::numNotes; ++note)
        pitches.push_back(ScalaExportText::pitchInCents(tuning.semitoneOf(note), tuning.fractionOf(note)));

    const auto result = TextScalaFileWriter(ScalaExportText::scaleLines(pitches, periodCents)).write(file);
    // Recording only after a successful write means a failed export leaves the pitch of the
    // previous export in place.
    if (result == WriteError::noError)
        exportState.octNoteZeroCents = pitches.front();
    return result;
}
} // namespace solmira::file
