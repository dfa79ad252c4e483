#pragma once

#include "ChildProcess.h"

namespace solmira::test
{
/** solmira-emulator of this build (SOLMIRA_EMULATOR_PATH, defined by the targets that run it),
    started with the given arguments. */
class EmulatorProcess : public ChildProcess
{
public:
    explicit EmulatorProcess(const std::vector<std::string>& arguments)
        : ChildProcess(SOLMIRA_EMULATOR_PATH, arguments)
    {
    }
};
} // namespace solmira::test
