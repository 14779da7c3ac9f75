// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "concrete/members/ConcreteMaterialStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "statics/model/StaticsStrings.h"

namespace {

const TestTexts kRegisteredTexts({
    RegisterCoreStrings,
    RegisterReportStrings,
    RegisterConcreteStrings,
    RegisterConcreteMaterialStrings,
    RegisterStaticsStrings,
});

} // namespace
