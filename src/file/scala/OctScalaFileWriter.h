#pragma once

#include "data/tuning/TuneOctData.h"
#include "file/FileWriter.h"
#include "file/scala/ScalaExportState.h"

namespace solmira::file
{
/** Writes a user octave tuning (12 notes, period one octave) as a Scala ".scl" file, and remembers the pitch of its
   note 0 in the export state for the ".kbm" export that follows.
*/
class OctScalaFileWriter : public FileWriter
{
public:
    /** Both must outlive the writer. */
    OctScalaFileWriter(const data::TuneOctData& tuning, ScalaExportState& exportState);

    /** A write error code; the export state changes only on success. */
    WriteError write(const juce::File& file) override;

private:
    const data::TuneOctData& tuning;
    ScalaExportState& exportState;
};
} // namespace solmira::file
