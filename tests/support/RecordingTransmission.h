#pragma once

#include "data/CurrentDataTransmission.h"
#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

#include <vector>

namespace solmira::test
{
/** Stands in for the MIDI layer: keeps a copy of everything handed over for live transmission. */
struct RecordingTransmission : data::CurrentDataTransmission
{
    void transmitCurrentProgram(const data::ProgramData& program) override { programs.push_back(program); }
    void transmitCurrentTuneScale(const data::TuneScaleData& scale) override { scales.push_back(scale); }
    void transmitCurrentTuneOct(const data::TuneOctData& octave) override { octaves.push_back(octave); }

    std::vector<data::ProgramData> programs;
    std::vector<data::TuneScaleData> scales;
    std::vector<data::TuneOctData> octaves;
};

/** Deletes a singleton if it exists, so that the next getInstance() starts from its initial state. */
template <class T> void resetSingleton()
{
    delete T::getInstanceWithoutCreating();
}
} // namespace solmira::test
