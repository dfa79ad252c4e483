#pragma once

#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves one item as a container of its own: a program as ".smraprog" ("Prog_000" and the full
    table of contents), a scale or octave tuning as ".smratuns" or ".smratuno" ("TunS_000" or
    "TunO_000" and the tuning files' table of contents). Instantiated for ProgramData,
    TuneScaleData and TuneOctData only.
*/
template <class ItemData> class SingleItemFileWriter : public FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit SingleItemFileWriter(const ItemData& source);

    WriteError write(const juce::File& file) override;

private:
    const ItemData& source;
};

extern template class SingleItemFileWriter<data::ProgramData>;
extern template class SingleItemFileWriter<data::TuneScaleData>;
extern template class SingleItemFileWriter<data::TuneOctData>;

using ProgramFileWriter = SingleItemFileWriter<data::ProgramData>;
using TuneScaleFileWriter = SingleItemFileWriter<data::TuneScaleData>;
using TuneOctFileWriter = SingleItemFileWriter<data::TuneOctData>;
} // namespace solmira::file
