/*
 * Parses a kind word and a one-based number into a slot kind, a zero-based slot and an error text.
 * It also maps the slot to its file content and to its data in a library.
 */
#include "SlotArgument.h"

#include "ProgramNumberList.h"

namespace solmira::cli
{
SlotArgument::SlotArgument(const juce::String& kindWord, const juce::String& numberText)
{
    int count = 0;
    // Each kind word sets the count the number is checked against; "program" leaves kind at its
    // default.
    if (kindWord == "program")
        count = data::LibraryData::programCount;
    else if (kindWord == "scale")
    {
        count = data::LibraryData::tuneScaleCount;
        kind = Kind::scale;
    }
    else if (kindWord == "octave")
    {
        count = data::LibraryData::tuneOctCount;
        kind = Kind::octave;
    }
    else
    {
        // Returns with kind still program and slot 0, so a caller must check getError before using
        // them.
        error = "expected program, scale or octave, not '" + kindWord + "'";
        return;
    }

    const ProgramNumberList number(numberText, count);
    // The number goes through ProgramNumberList for the same digit and range rules. A single-slot
    // result is not enough, because "3-3" also gives one slot, so any hyphen is refused as well.
    if (!number.isValid() || number.getSlots().size() != 1 || numberText.contains("-"))
        error = "expected one " + kindWord + " number from 1 to " + juce::String(count) + ", not '" + numberText + "'";
    else
        slot = number.getSlots().front();
}

SlotArgument SlotArgument::tuning(const juce::String& kindWord, const juce::String& numberText)
{
    SlotArgument argument(kindWord, numberText);
    // Only a parse that succeeded is checked, so an earlier error text is kept.
    if (argument.error.isEmpty() && argument.kind == Kind::program)
        argument.error = "expected scale or octave, not 'program'";
    return argument;
}

file::FileKind::Content SlotArgument::getContent() const noexcept
{
    switch (kind)
    {
    case Kind::scale:
        return file::FileKind::Content::scaleTuning;
    case Kind::octave:
        return file::FileKind::Content::octaveTuning;
    case Kind::program:
        break;
    }
    // Kind::program breaks out of the switch to here.
    return file::FileKind::Content::program;
}

data::Data& SlotArgument::in(data::LibraryData& library) const
{
    switch (kind)
    {
    case Kind::scale:
        return library.tuneScale(slot);
    case Kind::octave:
        return library.tuneOct(slot);
    case Kind::program:
        break;
    }
    return library.program(slot);
}
} // namespace solmira::cli
