#pragma once

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** The lines of a random-input run, each with the seconds since the run began, written to a file
    as they come (so that a crash of the test itself leaves them) and kept for the test's output. */
class ActionLog
{
public:
    explicit ActionLog(const juce::File& file)
        : stream(withFolder(file))
    {
        stream.setPosition(0);
        stream.truncate();
    }

    void add(const juce::String& line)
    {
        const auto seconds = (juce::Time::getMillisecondCounter() - start) / 1000.0;
        lines.add(juce::String(seconds, 1).paddedLeft(' ', 6) + "s " + line);
        stream << lines[lines.size() - 1] << "\n";
        stream.flush();
    }

    /** The last count lines, one a line. */
    juce::String tail(int count) const
    {
        juce::StringArray last(lines);
        last.removeRange(0, lines.size() - count);
        return last.joinIntoString("\n");
    }

private:
    static const juce::File& withFolder(const juce::File& file)
    {
        file.getParentDirectory().createDirectory();
        return file;
    }

    juce::FileOutputStream stream;
    juce::StringArray lines;
    const juce::uint32 start = juce::Time::getMillisecondCounter();
};
} // namespace solmira::test
