#include "file/scala/ScalaMapFileWriter.h"

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/scala/ScalaExportText.h"
#include "file/scala/TextScalaFileWriter.h"

namespace x40718_file
{
int writeScaleMap(const juce::File& file, const ScalaExportState& exportState)
{
    return TextScalaFileWriter(
               ScalaExportText::mapLines(x40718_data::TuneScaleData::numNotes, exportState.scaleNoteZeroCents))
        .write(file);
}

int writeOctMap(const juce::File& file, const ScalaExportState& exportState)
{
    return TextScalaFileWriter(
               ScalaExportText::mapLines(x40718_data::TuneOctData::numNotes, exportState.octNoteZeroCents))
        .write(file);
}
} // namespace x40718_file
