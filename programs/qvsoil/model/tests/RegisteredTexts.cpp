// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/SoilStrings.h"

namespace {

void RegisterTestedTables()
{
    RegisterSoilStrings();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
