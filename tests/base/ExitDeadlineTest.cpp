#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/** Far longer than any deadline below: a probe still running then has hung. */
constexpr int guardMs = 20000;

struct DeadlineCase
{
    const char* name;
    const char* ending;
    int expectedExitCode;
};

/** A process whose end hangs once its result is out ends with the code it armed; one that ends
    by itself keeps its own code. Either way what it printed before arming arrives. */
TEST(ExitDeadlineTest, TheProcessEndsWithItsOwnCodeWhateverHoldsItsEnd)
{
    const DeadlineCase cases[] = {
        {"teardown hangs", "hang", 7},
        {"ends before the deadline", "return", 3},
    };
    for (const auto& deadlineCase : cases)
    {
        SCOPED_TRACE(deadlineCase.name);
        solmira::test::ChildProcess probe(SOLMIRA_EXIT_DEADLINE_PROBE_PATH, {"7", "200", deadlineCase.ending});
        EXPECT_EQ(probe.waitForExit(guardMs), deadlineCase.expectedExitCode);
        EXPECT_EQ(probe.getOutput(), "result written\n");
    }
}
} // namespace
