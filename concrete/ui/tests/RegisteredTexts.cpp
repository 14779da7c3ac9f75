// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "concrete/members/ConcreteStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"

namespace {

const TestTexts kRegisteredTexts({
    RegisterCoreStrings,
    RegisterReportStrings,
    RegisterGraphicsStrings,
    RegisterFrameworkUiStrings,
    RegisterConcreteStrings,
    RegisterStaticsStrings,
    RegisterStaticsPrintStrings,
});

} // namespace
