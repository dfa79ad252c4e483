#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"

namespace x40718_file
{
/** Saves one user scale tuning as a ".smratuns" container with the tuning table of contents. */
class TuneScaleFileWriter : public file::FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit TuneScaleFileWriter(const x40718_data::TuneScaleData& tuning);

    int write(const juce::File& file) override;

private:
    const x40718_data::TuneScaleData& tuning;
};
} // namespace x40718_file
