// The string tables the code tested here loads: the program's start-up
// list, registered once before the first test.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/ui/SoilStringTables.h"

namespace {

const TestTexts kRegisteredTexts(RegisterSoilStringTables);

} // namespace
