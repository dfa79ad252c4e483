/*
 * deselect() clears the held program only when both its preset index and its program index are
 * equal.
 */
#include "application/preset/PresetProgramSelection.h"

namespace solmira::application
{
PresetProgramSelection::~PresetProgramSelection() = default;

void PresetProgramSelection::deselect(Program program) noexcept
{
    if (selected == program)
        selected.reset();
}
} // namespace solmira::application
