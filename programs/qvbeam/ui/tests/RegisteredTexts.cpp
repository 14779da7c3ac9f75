// The string tables the code tested here loads, registered once before the
// first test: the windows' list.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/ui/BeamUiStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterBeamUiStrings);

} // namespace
