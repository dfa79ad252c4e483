/*
 * Splits the command words into positionals, flags and option values in one left-to-right pass,
 * stopping at the first word it cannot place and leaving the reason in error. Every check works on
 * long names: longNameOf turns "-o", "-h", "--name" and "--name=value" into a bare name that is
 * looked up in the two option tables.
 */
#include "CommandLine.h"

namespace solmira::cli
{
namespace
{
const juce::StringArray valueOptions{"output", "kbm", "in", "out", "category", "tag", "kind", "sort", "limit"};
const juce::StringArray flagOptions{"help",   "version", "json", "yes",       "favourite",
                                    "hidden", "all",     "new",  "descending"};

juce::String longNameOf(const juce::String& word)
{
    if (word == "-o")
        return "output";
    if (word == "-h")
        return "help";
    if (word.startsWith("--"))
        return word.substring(2).upToFirstOccurrenceOf("=", false, false);
    return {};
}
} // namespace

CommandLine::CommandLine(const juce::StringArray& words)
{
    bool optionsEnded = false;
    for (int i = 0; i < words.size(); ++i)
    {
        const auto& word = words[i];
        // A lone "-" counts as a positional, and so does every word after "--".
        if (optionsEnded || !word.startsWith("-") || word == "-")
        {
            positionals.add(word);
            continue;
        }
        if (word == "--")
        {
            optionsEnded = true;
            continue;
        }

        const auto name = longNameOf(word);
        // A flag written with "=", such as "--json=1", falls through to the unknown-option error.
        if (flagOptions.contains(name) && !word.contains("="))
        {
            flags.addIfNotAlreadyThere(name);
        }
        else if (valueOptions.contains(name))
        {
            // The value is the text after the first "="; otherwise the next word is taken whatever
            // it looks like, so "-o --json" sets output to "--json". A repeated option keeps its
            // last value.
            if (word.contains("="))
                values.set(name, word.fromFirstOccurrenceOf("=", false, false));
            else if (i + 1 < words.size())
                values.set(name, words[++i]);
            else
                error = word + " needs a value";
        }
        else
        {
            error = "unknown option " + word;
        }
        if (error.isNotEmpty())
            return;
    }
}
} // namespace solmira::cli
