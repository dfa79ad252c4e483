#pragma once

#include "data/tuning/TuneOctData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads the first octave tuning of a container, ours or a sibling instrument's, bytes unchanged: record, programmer
 * and comment. 20 when there is none; the tuning is untouched on failure. */
class TuneOctFileReader : public FileReader
{
public:
    /** The object must outlive the reader. */
    explicit TuneOctFileReader(data::TuneOctData& tuning);

    int read(const juce::File& file) override;

private:
    data::TuneOctData& tuning;
};
} // namespace solmira::file
