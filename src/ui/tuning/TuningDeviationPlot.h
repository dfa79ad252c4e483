#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace solmira::ui
{
/** The shape of a tuning at a glance: how far each key (octave tunings) or note (scale tunings)
    lies from equal temperament, in cents, as bars around a centre line. */
class TuningDeviationPlot : public juce::Component
{
public:
    TuningDeviationPlot();

    /** Sets the deviations in cents and repaints when they changed. */
    void setDeviations(std::vector<double> cents);
    const std::vector<double>& getDeviations() const noexcept { return deviations; }

    void paint(juce::Graphics& g) override;

private:
    std::vector<double> deviations;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningDeviationPlot)
};
} // namespace solmira::ui
