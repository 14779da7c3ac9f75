// The string tables the code tested here loads, registered once before the
// first test: the model's list.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/BeamStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterBeamStrings);

} // namespace
