#include "support/TestMain.h"

#include <cstdlib>

// The MIDI commands run against in-process devices only, never against the machine's ports.
int main(int argc, char** argv)
{
    ::setenv("SOLMIRA_MIDI_API", "loopback", 1);
    return solmira::test::runAllTests(argc, argv);
}
