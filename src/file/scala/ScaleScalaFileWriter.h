#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"
#include "file/scala/ScalaExportState.h"

namespace solmira::file
{
/** Writes a user scale tuning (128 notes, period 128 semitones) as a Scala ".scl" file, and remembers the pitch of its
   note 0 in the export state for the ".kbm" export that follows.
*/
class ScaleScalaFileWriter : public FileWriter
{
public:
    /** Both must outlive the writer. */
    ScaleScalaFileWriter(const data::TuneScaleData& tuning, ScalaExportState& exportState);

    /** A write error code; the export state changes only on success. */
    WriteError write(const juce::File& file) override;

private:
    const data::TuneScaleData& tuning;
    ScalaExportState& exportState;
};
} // namespace solmira::file
