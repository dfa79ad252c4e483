/*
 * Draws two status lamps from an InstrumentLinkStatus the component owns; its change callback runs
 * update. update sets the tooltip, runs a 500 ms blink timer only while the link is searching, and
 * repaints. Each timer tick flips blinkLit. paint chooses the upper lamp's colour from the link
 * state and the lower lamp's from the transfer flag.
 */
#include "ui/mainwindow/InstrumentLampComponent.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
constexpr int blinkIntervalMs = 500;
constexpr float lampSize = 6.0f;
// The lamps' centres in the component, one above the other.
constexpr float lampX = 8.0f;
constexpr float upperLampY = 8.0f;
constexpr float lowerLampY = 22.0f;
} // namespace

InstrumentLampComponent::InstrumentLampComponent()
{
    update();
}

void InstrumentLampComponent::update()
{
    using Link = application::InstrumentLinkStatus::Link;
    setTooltip(status.describe());
    // The timer runs only while there is something to blink.
    if (status.getLink() == Link::searching)
    {
        if (!isTimerRunning())
            startTimer(blinkIntervalMs);
    }
    else
    {
        stopTimer();
        // Reset to lit when blinking stops, so the next search starts in the lit phase and its
        // first tick turns the lamp off.
        blinkLit = true;
    }
    repaint();
}

void InstrumentLampComponent::timerCallback()
{
    blinkLit = !blinkLit;
    repaint();
}

void InstrumentLampComponent::paint(juce::Graphics& g)
{
    using Link = application::InstrumentLinkStatus::Link;
    const auto lit = findColour(SolmiraColours::accent);
    const auto off = findColour(SolmiraColours::lampOff);
    const auto link = status.getLink();
    // Missing wins over everything and found is steadily lit; any other link state shows lit or
    // off by the blink phase.
    const auto upper = link == Link::notFound            ? findColour(SolmiraColours::lampMissing)
                       : link == Link::found || blinkLit ? lit
                                                         : off;
    const auto lower = status.isTransferring() ? lit : off;
    for (const auto& [colour, y] : {std::pair{upper, upperLampY}, std::pair{lower, lowerLampY}})
    {
        const auto lamp = juce::Rectangle<float>(lampSize, lampSize).withCentre({lampX, y});
        // Only a lamp not in the off colour gets a halo: a disk 2 pixels wider on each side at
        // quarter alpha.
        if (colour != off)
        {
            g.setColour(colour.withAlpha(0.25f));
            g.fillEllipse(lamp.expanded(2.0f));
        }
        g.setColour(colour);
        g.fillEllipse(lamp);
        g.setColour(juce::Colours::black.withAlpha(0.6f));
        g.drawEllipse(lamp, 0.6f);
    }
}
} // namespace solmira::ui
