#pragma once

namespace solmira_test
{
/** Runs every test with a message manager and a private settings folder; returns the exit code. */
int runAllTests(int argc, char** argv);
} // namespace solmira_test
