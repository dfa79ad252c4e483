#pragma once

#include "data/tuning/TuneOctData.h"
#include "file/FileWriter.h"

namespace x40718_file
{
/** Saves one user octave tuning as a ".smratuno" container with the tuning table of contents. */
class TuneOctFileWriter : public file::FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit TuneOctFileWriter(const x40718_data::TuneOctData& tuning);

    int write(const juce::File& file) override;

private:
    const x40718_data::TuneOctData& tuning;
};
} // namespace x40718_file
