// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"

namespace {

void RegisterTestedTables()
{
    RegisterBeamStrings();
    RegisterBeamTableTexts();
    RegisterBendingScheduleTexts();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
