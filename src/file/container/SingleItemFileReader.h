#pragma once

#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads the first item of the data's kind from any of our containers (a library file too) or a
    sibling instrument's: record, programmer and comment, bytes unchanged. The kind's "data
    missing" code (18 program, 19 scale, 20 octave) when the container holds none; the target is
    untouched on failure. Instantiated for ProgramData, TuneScaleData and TuneOctData only.
*/
template <class ItemData> class SingleItemFileReader : public FileReader
{
public:
    /** The object must outlive the reader. */
    explicit SingleItemFileReader(ItemData& target);

    ReadError read(const juce::File& file) override;

private:
    ItemData& target;
};

extern template class SingleItemFileReader<data::ProgramData>;
extern template class SingleItemFileReader<data::TuneScaleData>;
extern template class SingleItemFileReader<data::TuneOctData>;

using ProgramFileReader = SingleItemFileReader<data::ProgramData>;
using TuneScaleFileReader = SingleItemFileReader<data::TuneScaleData>;
using TuneOctFileReader = SingleItemFileReader<data::TuneOctData>;
} // namespace solmira::file
