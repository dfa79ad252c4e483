#pragma once

#include "support/ChildProcess.h"

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace solmira::test
{
/** Sets an environment variable for the test and the programs it starts, and puts it back. */
class ScopedVariable
{
public:
    ScopedVariable(const char* variableName, const juce::String& value)
        : name(variableName)
    {
        if (const auto* old = std::getenv(name))
            previous = juce::String::fromUTF8(old);
        setenv(name, value.toRawUTF8(), 1);
    }
    ~ScopedVariable()
    {
        if (previous.has_value())
            setenv(name, previous->toRawUTF8(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<juce::String> previous;
};

/** Whether an X window with exactly this title exists, as the desktop sees it. */
inline bool windowTitled(const juce::String& title)
{
    // xdotool takes a regular expression: the title's own "*" or "." must match only themselves.
    juce::String pattern;
    for (const auto character : title)
        pattern << (juce::String("\\^$.|?*+()[]{}").containsChar(character) ? "\\" : "")
                << juce::String::charToString(character);
    ChildProcess search("/usr/bin/xdotool", {"search", "--name", "^" + pattern.toStdString() + "$"});
    return search.waitForExit(5000) == 0;
}

inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    for (const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
         juce::Time::getMillisecondCounter() < end; juce::Thread::sleep(50))
        if (condition())
            return true;
    return condition();
}

/** Runs xdotool with the arguments, as a user's hand on the desktop; true when it succeeded. */
inline bool xdotool(const std::vector<std::string>& arguments)
{
    ChildProcess tool("/usr/bin/xdotool", arguments);
    return tool.waitForExit(10000) == 0;
}

/** Writes the screen to file as PNG, or only the part of it that crop names ("WIDTHxHEIGHT+X+Y"). */
inline void takeScreenshot(const juce::File& file, const std::string& crop = {})
{
    std::vector<std::string> arguments{"-window", "root"};
    if (!crop.empty())
        arguments.insert(arguments.end(), {"-crop", crop});
    arguments.push_back(file.getFullPathName().toStdString());
    ChildProcess shot("/usr/bin/import", arguments);
    shot.waitForExit(10000);
}
} // namespace solmira::test
