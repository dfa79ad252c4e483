#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <random>

namespace solmira::test
{
/** One user action on the main window: what the log says of it, and the hand that does it. */
struct RandomAction
{
    juce::String description;
    std::function<void()> perform;
};

/** Draws user actions on the librarian's main window (at the top left of the screen) from a seeded
    generator: clicks weighted toward the controls that do something, drags between the program list
    and the live sets, keys and shortcuts, text, and menu items. The same seed gives the same actions,
    whatever the window does with them. */
class RandomActionGenerator
{
public:
    explicit RandomActionGenerator(unsigned seed)
        : random(seed)
    {
    }

    RandomAction next();

private:
    /** A kind of action and how often it comes, relative to the others. */
    struct Kind
    {
        const char* name;
        int weight;
        RandomAction (RandomActionGenerator::*make)();
    };
    static const Kind kinds[];

    RandomAction clickListCell();
    RandomAction editName();
    RandomAction clickTab();
    RandomAction clickHeaderButton();
    RandomAction clickLiveSet();
    RandomAction clickMicrotuning();
    RandomAction dragCentValue();
    RandomAction clickAnywhere();
    RandomAction dragBetweenListAndLiveSets();
    RandomAction pressShortcut();
    RandomAction pressNavigationKey();
    RandomAction typeText();
    RandomAction chooseMenuItem();
    RandomAction clickSideWindow();

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    template <typename T, std::size_t n> const T& oneOf(const T (&choices)[n])
    {
        return choices[between(0, static_cast<int>(n) - 1)];
    }
    juce::String randomText();

    std::mt19937 random;
};
} // namespace solmira::test
