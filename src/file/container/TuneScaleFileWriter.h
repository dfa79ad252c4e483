#pragma once

#include "data/tuning/TuneScaleData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves one user scale tuning as a ".smratuns" container with the tuning table of contents. */
class TuneScaleFileWriter : public FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit TuneScaleFileWriter(const data::TuneScaleData& tuning);

    int write(const juce::File& file) override;

private:
    const data::TuneScaleData& tuning;
};
} // namespace solmira::file
