// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CoreStrings.h"
#include "statics/model/StaticsStrings.h"

namespace {

const TestTexts kRegisteredTexts({
    RegisterCoreStrings,
    RegisterConcreteStrings,
    RegisterPlateStrings,
    RegisterStaticsStrings,
});

} // namespace
