#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return solmira_test::runAllTests(argc, argv);
}
