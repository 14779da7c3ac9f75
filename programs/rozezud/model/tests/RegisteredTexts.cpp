// The string tables the code tested here loads, registered once before the
// first test: the calculation's.
#include "platform/testsupport/TestSupport.h"
#include "programs/rozezud/model/RozezudStrings.h"

namespace {

const TestTexts kRegisteredTexts(RegisterRozezudStrings);

} // namespace
