// The string tables the code tested here loads, registered once before the
// first test: the program's list.
#include "platform/testsupport/TestSupport.h"
#include "programs/rozezud/ui/RozezudStringTables.h"

namespace {

const TestTexts kRegisteredTexts(RegisterRozezudStringTables);

} // namespace
