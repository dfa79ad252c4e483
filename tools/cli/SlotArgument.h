#pragma once

#include "data/library/LibraryData.h"
#include "file/container/FileKind.h"

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** A slot of a library named on the command line: "program N" (1 to 500), "scale N" or "octave N"
    (1 to 6), one-based as the user sees them.
*/
class SlotArgument
{
public:
    enum class Kind
    {
        program,
        scale,
        octave
    };

    /** Parses the kind word and the number; check getError() before using the result. */
    SlotArgument(const juce::String& kindWord, const juce::String& numberText);

    /** The same for the two tuning kinds only ("scale N", "octave N"). */
    static SlotArgument tuning(const juce::String& kindWord, const juce::String& numberText);

    /** Why the words do not name a slot, empty when they do. */
    const juce::String& getError() const noexcept { return error; }

    Kind getKind() const noexcept { return kind; }

    /** The zero-based slot. */
    int getSlot() const noexcept { return slot; }

    /** What the slot holds, as files name it: a program, a scale or an octave tuning. */
    file::FileKind::Content getContent() const noexcept;

    /** The slot's program or tuning in library. */
    data::Data& in(data::LibraryData& library) const;

private:
    Kind kind = Kind::program;
    int slot = 0;
    juce::String error;
};
} // namespace solmira::cli
