// The main of test programs without windows: no Qt is linked, and no
// display is needed.
#include "platform/testsupport/TestSupport.h"

int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    return RunTestProgram(argc, argv, nullptr);
}
