#pragma once

#include "data/CurrentDataTransmission.h"
#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

#include <vector>

namespace solmira_test
{
/** Stands in for the MIDI layer: keeps a copy of everything handed over for live transmission. */
struct RecordingTransmission : x40718_data::CurrentDataTransmission
{
    void transmitCurrentProgram(const x40718_data::ProgramData& program) override { programs.push_back(program); }
    void transmitCurrentTuneScale(const x40718_data::TuneScaleData& scale) override { scales.push_back(scale); }
    void transmitCurrentTuneOct(const x40718_data::TuneOctData& octave) override { octaves.push_back(octave); }

    std::vector<x40718_data::ProgramData> programs;
    std::vector<x40718_data::TuneScaleData> scales;
    std::vector<x40718_data::TuneOctData> octaves;
};

/** Deletes a singleton if it exists, so that the next getInstance() starts from its initial state. */
template <class T> void resetSingleton()
{
    delete T::getInstanceWithoutCreating();
}
} // namespace solmira_test
