#pragma once

#include "Console.h"

namespace solmira::cli
{
/** A running transfer's progress on the console's error stream. On a terminal, a bar with the
    status text redrawn in place; otherwise, for logs and scripts, a plain line whenever the status
    text changes or another tenth of the way is done.
*/
class TransferProgress
{
public:
    explicit TransferProgress(const Console& console);

    void show(float progress, const juce::String& status);

    /** Ends the bar's line, so that what follows starts on a line of its own. */
    void finish();

    const juce::String& getLastStatus() const noexcept { return lastStatus; }

private:
    void drawBar(int percent, const juce::String& status);

    const Console& console;
    juce::String lastStatus;
    int lastPercent = -1;
    bool barShown = false;
};
} // namespace solmira::cli
