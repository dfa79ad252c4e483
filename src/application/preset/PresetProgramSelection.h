#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <optional>

namespace solmira::application
{
/** The program last selected in the preset window's tree and still selected there, so that a
    command can pair it with a program of the list. Message thread only. */
class PresetProgramSelection : public base::Singleton<PresetProgramSelection>, public juce::DeletedAtShutdown
{
public:
    struct Program
    {
        int presetIndex;
        int programIndex;

        bool operator==(const Program& other) const noexcept
        {
            return presetIndex == other.presetIndex && programIndex == other.programIndex;
        }
    };

    ~PresetProgramSelection() override;

    void select(Program program) noexcept { selected = program; }
    /** Forgets program if it is the one held; another one stays. */
    void deselect(Program program) noexcept;
    /** Nothing is selected (the tree was rebuilt or closed). */
    void clear() noexcept { selected.reset(); }

    std::optional<Program> get() const noexcept { return selected; }

private:
    std::optional<Program> selected;
};
} // namespace solmira::application
