/*
 * Stores a new program selection in sorted order without duplicates, then tells the observers it
 * changed.
 */
#include "data/SelectedProgramStatus.h"

#include <algorithm>

namespace solmira::data
{
SelectedProgramStatus::~SelectedProgramStatus() = default;

void SelectedProgramStatus::setSelection(std::vector<int> programNumbers)
{
    std::sort(programNumbers.begin(), programNumbers.end());
    // std::unique drops only adjacent repeats, so the sort must come first; for example {7, 3, 7}
    // becomes {3, 7}.
    programNumbers.erase(std::unique(programNumbers.begin(), programNumbers.end()), programNumbers.end());
    selection = std::move(programNumbers);
    signalChange();
}
} // namespace solmira::data
