#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"
#include "file/scala/ScalaExportState.h"

namespace solmira::file
{
/** Writes a user tuning as a Scala ".scl" file, and remembers the pitch of its note 0 in the export
    state for the ".kbm" export that follows. A user scale (128 notes) repeats every 128 semitones,
    a user octave (12 notes) every octave.
*/
template <class Tuning> class ScalaTuningFileWriter : public FileWriter
{
public:
    /** Both must outlive the writer. */
    ScalaTuningFileWriter(const Tuning& tuning, ScalaExportState& exportState);

    /** A write error code; the export state changes only on success. */
    WriteError write(const juce::File& file) override;

private:
    const Tuning& tuning;
    ScalaExportState& exportState;
};

using ScaleScalaFileWriter = ScalaTuningFileWriter<data::TuneScaleData>;
using OctScalaFileWriter = ScalaTuningFileWriter<data::TuneOctData>;
} // namespace solmira::file
