#pragma once

namespace solmira::data
{
/** The result of the program tuning dialog: a tuning index 0 to 34 (see TuningList). */
class ProgramTuning
{
public:
    virtual ~ProgramTuning() = default;

    int index = 0;
};
} // namespace solmira::data
