#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileReader.h"

namespace x40718_file
{
/** Loads the first scale tuning of a container, ours or a sibling instrument's, bytes unchanged: record, programmer and
 * comment. 19 when there is none; the tuning is untouched on failure. */
class TuneScaleFileReader : public file::FileReader
{
public:
    /** The object must outlive the reader. */
    explicit TuneScaleFileReader(x40718_data::TuneScaleData& tuning);

    int read(const juce::File& file) override;

private:
    x40718_data::TuneScaleData& tuning;
};
} // namespace x40718_file
