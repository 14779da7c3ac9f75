// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "statics/ui/testprogram/StatikkTestResources.h"

namespace {

const TestTexts kRegisteredTexts(RegisterStatikkTestStringTables);

} // namespace
