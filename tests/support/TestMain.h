#pragma once

namespace solmira::test
{
/** Runs every test with a message manager and a private settings folder; returns the exit code. */
int runAllTests(int argc, char** argv);
} // namespace solmira::test
