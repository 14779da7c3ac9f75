// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/SectStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterSectStrings();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
