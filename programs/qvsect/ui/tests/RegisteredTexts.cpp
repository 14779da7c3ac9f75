// The string tables the code tested here loads, registered once before the
// first test: the windows' list.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/ui/SectViewStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterSectUiStrings);

} // namespace
