// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "framework/graphics/GraphicsStrings.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterSectStrings();
    RegisterGraphicsStrings();
    RegisterSectViewStrings();
    RegisterSectViewTexts();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
