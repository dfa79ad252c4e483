#pragma once

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** The words of a command line split into positional words and options. Options that take a value
    ("-o FILE", "--output FILE", "--kbm FILE", also written "--kbm=FILE") keep it; the
    others are flags. Options may stand anywhere; "--" ends them.
*/
class CommandLine
{
public:
    /** Parses the words after the program name; check getError() before using the result. */
    explicit CommandLine(const juce::StringArray& words);

    /** Why the words could not be parsed ("unknown option --x"), empty when they could. */
    const juce::String& getError() const noexcept { return error; }

    const juce::StringArray& getPositionals() const noexcept { return positionals; }

    /** The positional word at index, empty beyond the last one. */
    juce::String positional(int index) const { return positionals[index]; }

    bool hasFlag(const juce::String& name) const { return flags.contains(name); }

    /** The value of a value option (by its long name, "output" for -o), empty when not given. */
    juce::String value(const juce::String& name) const { return values[name]; }
    bool hasValue(const juce::String& name) const { return values.containsKey(name); }

private:
    juce::StringArray positionals;
    juce::StringArray flags;
    juce::StringPairArray values;
    juce::String error;
};
} // namespace solmira::cli
