#pragma once

#include "application/liveset/LiveSetEditController.h"
#include "ui/liveset/LiveSetDisplayComponent.h"

#include <array>
#include <memory>

namespace solmira::ui
{
/** The live set editor: the four live sets, A to D, of eight entries each. */
class LiveSetEditComponent : public juce::Component
{
public:
    static constexpr int liveSetCount = 4;
    static constexpr int entriesPerLiveSet = 8;

    LiveSetEditComponent();

    LiveSetDisplayComponent& getEntry(int liveSet, int entry);

private:
    application::LiveSetEditController controller;
    std::array<juce::Label, liveSetCount> labels;
    std::array<std::unique_ptr<LiveSetDisplayComponent>, liveSetCount * entriesPerLiveSet> entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LiveSetEditComponent)
};
} // namespace solmira::ui
