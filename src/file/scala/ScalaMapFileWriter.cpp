/*
 * Writes the ".kbm" companion of the last ".scl" export. There is one function per tuning kind;
 * each uses its kind's note count as the map size and the note-0 pitch saved in the export state.
 */
#include "file/scala/ScalaMapFileWriter.h"

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/scala/ScalaExportText.h"
#include "file/scala/TextScalaFileWriter.h"

namespace solmira::file
{
WriteError writeScaleMap(const juce::File& file, const ScalaExportState& exportState)
{
    return TextScalaFileWriter(ScalaExportText::mapLines(data::TuneScaleData::numNotes, exportState.scaleNoteZeroCents))
        .write(file);
}

WriteError writeOctMap(const juce::File& file, const ScalaExportState& exportState)
{
    return TextScalaFileWriter(ScalaExportText::mapLines(data::TuneOctData::numNotes, exportState.octNoteZeroCents))
        .write(file);
}
} // namespace solmira::file
