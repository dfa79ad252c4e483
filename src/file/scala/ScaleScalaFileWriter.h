#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"
#include "file/scala/ScalaExportState.h"

namespace x40718_file
{
/** Writes a user scale tuning (128 notes, period 128 semitones) as a Scala ".scl" file, and remembers the pitch of its
   note 0 in the export state for the ".kbm" export that follows.
*/
class ScaleScalaFileWriter : public file::FileWriter
{
public:
    /** Both must outlive the writer. */
    ScaleScalaFileWriter(const x40718_data::TuneScaleData& tuning, ScalaExportState& exportState);

    /** A write error code; the export state changes only on success. */
    int write(const juce::File& file) override;

private:
    const x40718_data::TuneScaleData& tuning;
    ScalaExportState& exportState;
};
} // namespace x40718_file
