// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterConcreteStrings();
    RegisterStaticsStrings();
    RegisterStaticsPrintStrings();
    RegisterBeamStrings();
    RegisterBeamTableTexts();
    RegisterBendingScheduleTexts();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
