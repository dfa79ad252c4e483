#pragma once

#include "data/tuning/TuneOctData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves one user octave tuning as a ".smratuno" container with the tuning table of contents. */
class TuneOctFileWriter : public FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit TuneOctFileWriter(const data::TuneOctData& tuning);

    int write(const juce::File& file) override;

private:
    const data::TuneOctData& tuning;
};
} // namespace solmira::file
