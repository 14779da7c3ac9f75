// The string tables the code tested here loads, registered once before the
// first test: the model's list.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/SectStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterSectStrings);

} // namespace
