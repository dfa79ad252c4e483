/*
 * Exports a user tuning as Scala scale text. Each note's semitone and fraction become cents
 * through ScalaExportText, and the resulting lines, built with the kind's period, go to
 * TextScalaFileWriter. ScalaTuningKind picks the period and the export state field that takes note
 * 0's cents after a successful write.
 */
#include "file/scala/ScalaTuningFileWriter.h"

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaExportText.h"
#include "file/scala/TextScalaFileWriter.h"

namespace solmira::file
{
namespace
{
/** The period of each kind in cents, and where its export leaves the pitch of note 0. */
template <class Tuning> struct ScalaTuningKind;

template <> struct ScalaTuningKind<data::TuneScaleData>
{
    // 128 semitones of 100 cents.
    static constexpr int periodCents = 12800;
    // A pointer to member, so one write body stores into the field of either kind.
    static constexpr double ScalaExportState::*noteZeroCents = &ScalaExportState::scaleNoteZeroCents;
};

template <> struct ScalaTuningKind<data::TuneOctData>
{
    static constexpr int periodCents = 1200;
    static constexpr double ScalaExportState::*noteZeroCents = &ScalaExportState::octNoteZeroCents;
};
} // namespace

template <class Tuning>
ScalaTuningFileWriter<Tuning>::ScalaTuningFileWriter(const Tuning& tuningToWrite, ScalaExportState& state)
    : tuning(tuningToWrite)
    , exportState(state)
{
}

template <class Tuning> WriteError ScalaTuningFileWriter<Tuning>::write(const juce::File& file)
{
    using Kind = ScalaTuningKind<Tuning>;
    std::vector<int> pitches;
    for (int note = 0; note < Tuning::numNotes; ++note)
        pitches.push_back(ScalaExportText::pitchInCents(tuning.semitoneOf(note), tuning.fractionOf(note)));

    const auto result = TextScalaFileWriter(ScalaExportText::scaleLines(pitches, Kind::periodCents)).write(file);
    if (result == WriteError::noError)
        exportState.*Kind::noteZeroCents = pitches.front();
    return result;
}

// Needed because the template body lives in this file.
template class ScalaTuningFileWriter<data::TuneScaleData>;
template class ScalaTuningFileWriter<data::TuneOctData>;
} // namespace solmira::file
