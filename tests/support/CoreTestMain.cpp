/*
 * Entry point of the core tests, passing argc and argv to runAllTests.
 */
#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return solmira::test::runAllTests(argc, argv);
}
