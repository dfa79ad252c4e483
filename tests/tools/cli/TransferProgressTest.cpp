/*
 * Feeds TransferProgress a fixed series of progress values and statuses through a Console that
 * writes to strings, once as for a log and once as for a terminal, and checks what reaches stderr.
 */
#include "TransferProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
using solmira::cli::Console;
using solmira::cli::TransferProgress;

struct Step
{
    float progress;
    const char* status;
};

// 0.004 and 0.05 probe the thresholds: log lines appear only at whole tenths, and the bar redraws
// at 0.05 but not at 0.004; the last step repeats 10% with a new status.
const Step steps[] = {
    {0.0f, "Receiving"}, {0.004f, "Receiving"}, {0.05f, "Receiving"}, {0.1f, "Receiving"}, {0.1f, "Canceled."}};

std::string shown(bool onTerminal)
{
    std::ostringstream out, err;
    // The fourth argument says whether the console counts as a terminal; no input stream is given.
    const Console console(out, err, nullptr, onTerminal);
    TransferProgress progress(console);
    for (const auto& step : steps)
        progress.show(step.progress, step.status);
    progress.finish();
    return err.str();
}

TEST(TransferProgressTest, PlainLinesForLogsAtEachTenthOrNewStatus)
{
    EXPECT_EQ(shown(false), "0% Receiving\n10% Receiving\n10% Canceled.\n");
}

TEST(TransferProgressTest, OnATerminalABarIsRedrawnInPlaceWhenItsTextChanges)
{
    const auto text = shown(true);
    // Four redraws: one at 0%, one at 5%, one at 10%, and one for the new status; the step at 0.4%
    // is skipped.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4) << "0 %, 5 %, 10 % and the new status; not 0.4 %";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line, ended by finish()";
    EXPECT_NE(text.find("[###---------------------------]  10% Receiving"), std::string::npos) << text;
    // The last redraw clears the rest of the line with the ANSI erase-to-end sequence, and
    // finish() adds the only newline.
    EXPECT_EQ(text.substr(text.rfind('\r')), "\r[###---------------------------]  10% Canceled.\033[K\n");
}
} // namespace
