/*
 * Draws a bar chart of cent deviations around a centre line. The scale is picked from fixed steps
 * so that the largest deviation fits. setDeviations stores a new list and repaints only when it
 * changed; paint works out all of its layout from the current bounds.
 */
#include "ui/tuning/TuningDeviationPlot.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// The scale grows in these steps so that small tunings keep their detail and large ones fit.
constexpr double scaleSteps[] = {25.0, 50.0, 100.0, 200.0, 600.0, 1200.0, 2400.0, 6400.0};
} // namespace

TuningDeviationPlot::TuningDeviationPlot()
{
    setInterceptsMouseClicks(false, false);
}

void TuningDeviationPlot::setDeviations(std::vector<double> cents)
{
    // Equal lists are skipped, so refreshing with unchanged values does not repaint.
    if (cents == deviations)
        return;
    deviations = std::move(cents);
    repaint();
}

void TuningDeviationPlot::paint(juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    g.setColour(findColour(SolmiraColours::plotBackground));
    g.fillRoundedRectangle(area, 3.0f);
    // With no values only the background is drawn.
    if (deviations.empty())
        return;

    auto largest = 0.0;
    for (const auto cents : deviations)
        largest = juce::jmax(largest, std::abs(cents));
    // The range is the smallest step at least as large as the largest absolute deviation, so a
    // largest value of 130 gives 200. Above 6400 the last step stays, and jlimit cuts the bars at
    // the edge.
    auto range = scaleSteps[std::size(scaleSteps) - 1];
    for (const auto step : scaleSteps)
        if (largest <= step)
        {
            range = step;
            break;
        }

    // The 34 pixels trimmed on the left hold the scale labels.
    const auto plot = area.reduced(4.0f, 3.0f).withTrimmedLeft(34.0f);
    const auto centreY = plot.getCentreY();
    g.setColour(findColour(SolmiraColours::plotCentreLine));
    g.drawHorizontalLine(juce::roundToInt(centreY), plot.getX(), plot.getRight());
    g.setColour(findColour(SolmiraColours::plotScale));
    g.setFont(juce::Font(9.0f));
    const auto label = area.withWidth(36.0f).reduced(2.0f, 1.0f);
    g.drawText("+" + juce::String((int) range), label, juce::Justification::topRight, false);
    g.drawText("0", label, juce::Justification::centredRight, false);
    g.drawText("-" + juce::String((int) range), label, juce::Justification::bottomRight, false);

    // Each value gets an equal column; its bar fills 70% of it, starts 15% in, and is never
    // thinner or shorter than 1 pixel.
    const auto barWidth = plot.getWidth() / (float) deviations.size();
    const auto accent = findColour(SolmiraColours::accent);
    for (size_t i = 0; i < deviations.size(); ++i)
    {
        const auto value = juce::jlimit(-range, range, deviations[i]);
        // The height is the value's share of the range times half the plot height. For example,
        // 100 against a range of 200 in a 48-high plot rises 12 pixels from the centre.
        const auto height = (float) (value / range) * plot.getHeight() / 2.0f;
        const auto x = plot.getX() + barWidth * (float) i;
        // Taking the smaller of the centre and centre minus height makes positive bars grow upward
        // and negative bars downward from the line.
        const auto bar = juce::Rectangle<float>(x + barWidth * 0.15f, juce::jmin(centreY, centreY - height),
                                                juce::jmax(1.0f, barWidth * 0.7f), juce::jmax(1.0f, std::abs(height)));
        // Negative bars use the accent with its hue turned halfway round and a lower saturation.
        g.setColour(value >= 0 ? accent : accent.withRotatedHue(0.5f).withSaturation(0.45f));
        g.fillRect(bar);
    }
}
} // namespace solmira::ui
