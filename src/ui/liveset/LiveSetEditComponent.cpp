/*
 * Builds a fixed grid of live set rows, each a name label followed by a row of entry displays that
 * are all handed the component's one controller. The constructor places every child at a fixed
 * pixel position and sizes the whole editor, and getEntry looks an entry up by row and column.
 */
#include "ui/liveset/LiveSetEditComponent.h"

namespace solmira::ui
{
namespace
{
constexpr const char* liveSetNames[] = {"LIVE SET A", "LIVE SET B", "LIVE SET C", "LIVE SET D"};
constexpr int rowPitch = 48;
constexpr int entryPitch = 97;
} // namespace

LiveSetEditComponent::LiveSetEditComponent()
{
    for (int liveSet = 0; liveSet < liveSetCount; ++liveSet)
    {
        auto& label = labels[(std::size_t) liveSet];
        label.setText(liveSetNames[liveSet], juce::dontSendNotification);
        label.setBounds(5, 16 + rowPitch * liveSet, 80, 24);
        addAndMakeVisible(label);
        for (int entry = 0; entry < entriesPerLiveSet; ++entry)
        {
            // Entries are stored row by row: live set 1, entry 2 is index 1 * 8 + 2 = 10.
            auto& display = entries[(std::size_t)(liveSet * entriesPerLiveSet + entry)];
            display = std::make_unique<LiveSetDisplayComponent>(liveSet, entry, controller);
            // Live set 2, entry 3 sits at x = 85 + 3 * 97 = 376, y = 7 + 2 * 48 = 103.
            display->setTopLeftPosition(85 + entry * entryPitch, 7 + rowPitch * liveSet);
            addAndMakeVisible(*display);
        }
    }
    setSize(1110, 240);
}

LiveSetDisplayComponent& LiveSetEditComponent::getEntry(int liveSet, int entry)
{
    // Out-of-range indices are clamped, not rejected, so getEntry(5, -1) returns live set 3, entry
    // 0.
    return *entries[(std::size_t)(juce::jlimit(0, liveSetCount - 1, liveSet) * entriesPerLiveSet +
                                  juce::jlimit(0, entriesPerLiveSet - 1, entry))];
}
} // namespace solmira::ui
