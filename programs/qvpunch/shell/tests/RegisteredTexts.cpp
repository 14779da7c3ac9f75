// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvpunch/model/PunchStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    RegisterConcreteStrings();
    RegisterPlateStrings();
    RegisterPunchStrings();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
