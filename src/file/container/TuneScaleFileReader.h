#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads the first scale tuning of a container, ours or a sibling instrument's, bytes unchanged: record, programmer and
 * comment. 19 when there is none; the tuning is untouched on failure. */
class TuneScaleFileReader : public FileReader
{
public:
    /** The object must outlive the reader. */
    explicit TuneScaleFileReader(data::TuneScaleData& tuning);

    int read(const juce::File& file) override;

private:
    data::TuneScaleData& tuning;
};
} // namespace solmira::file
