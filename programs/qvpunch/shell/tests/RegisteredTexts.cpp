// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "framework/graphics/GraphicsStrings.h"
#include "programs/qvpunch/model/PunchStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterPunchStrings();
    RegisterGraphicsStrings();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
