#pragma once

#include "data/tuning/TuneOctData.h"
#include "file/FileWriter.h"
#include "file/scala/ScalaExportState.h"

namespace x40718_file
{
/** Writes a user octave tuning (12 notes, period one octave) as a Scala ".scl" file, and remembers the pitch of its
   note 0 in the export state for the ".kbm" export that follows.
*/
class OctScalaFileWriter : public file::FileWriter
{
public:
    /** Both must outlive the writer. */
    OctScalaFileWriter(const x40718_data::TuneOctData& tuning, ScalaExportState& exportState);

    /** A write error code; the export state changes only on success. */
    int write(const juce::File& file) override;

private:
    const x40718_data::TuneOctData& tuning;
    ScalaExportState& exportState;
};
} // namespace x40718_file
