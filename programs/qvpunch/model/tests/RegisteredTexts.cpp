// The string tables the code tested here loads: the model's list,
// registered once before the first test.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/PunchStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterPunchStrings);

} // namespace
