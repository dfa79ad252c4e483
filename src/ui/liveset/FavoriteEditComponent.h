#pragma once

#include "application/liveset/FavoriteEditController.h"
#include "ui/liveset/FavoriteDisplayComponent.h"

#include <array>
#include <memory>

/** The live set editor: the four live sets, A to D, of eight entries each. */
class FavoriteEditComponent : public juce::Component
{
public:
    static constexpr int liveSetCount = 4;
    static constexpr int entriesPerLiveSet = 8;

    FavoriteEditComponent();

    FavoriteDisplayComponent& getEntry(int liveSet, int entry);

private:
    x40718_ui::FavoriteEditController controller;
    std::array<juce::Label, liveSetCount> labels;
    std::array<std::unique_ptr<FavoriteDisplayComponent>, liveSetCount * entriesPerLiveSet> entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FavoriteEditComponent)
};
