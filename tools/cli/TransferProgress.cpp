/*
 * Shows a transfer's progress on the console's error stream. show turns the fraction into a whole
 * percent. On a terminal it redraws the bar in place whenever the percent or the status changes;
 * otherwise it prints a line for each new status or each new tenth. finish ends the bar's line
 * only if a bar was drawn.
 */
#include "TransferProgress.h"

namespace solmira::cli
{
namespace
{
constexpr int barWidth = 30;
// Back to the start of the line, and after the new text erase what a longer old text left.
constexpr const char* lineStart = "\r";
constexpr const char* eraseToLineEnd = "\033[K";
} // namespace

TransferProgress::TransferProgress(const Console& consoleToUse)
    : console(consoleToUse)
{
}

void TransferProgress::show(float progress, const juce::String& status)
{
    // 0.456 gives 46, and values outside 0 to 1 are clamped, so 1.2 shows 100.
    const auto percent = juce::jlimit(0, 100, juce::roundToInt(progress * 100.0f));
    const auto statusChanged = status != lastStatus;
    if (console.errIsTerminal)
    {
        if (statusChanged || percent != lastPercent)
            drawBar(percent, status);
    }
    else if (statusChanged || percent / 10 != lastPercent / 10)
    {
        console.err << percent << "% " << status << "\n";
    }
    lastStatus = status;
    lastPercent = percent;
}

void TransferProgress::drawBar(int percent, const juce::String& status)
{
    // Integer division: 46% fills 46 * 30 / 100 = 13 cells, which leaves 17 dashes.
    const auto filled = percent * barWidth / 100;
    console.err << lineStart << "[" << juce::String::repeatedString("#", filled)
                << juce::String::repeatedString("-", barWidth - filled) << "] "
                << juce::String(percent).paddedLeft(' ', 3) << "% " << status << eraseToLineEnd << std::flush;
    barShown = true;
}

void TransferProgress::finish()
{
    if (barShown)
        console.err << "\n";
    barShown = false;
}
} // namespace solmira::cli
