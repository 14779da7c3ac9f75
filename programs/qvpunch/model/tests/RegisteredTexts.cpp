// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/PunchStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterPunchStrings();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
