// The string tables the code tested here loads, registered once before the
// first test, in the order the program registers them.
#include "platform/testsupport/TestSupport.h"
#include "framework/graphics/GraphicsStrings.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"

namespace {

void RegisterTestedTables()
{
    RegisterBeamStrings();
    RegisterBeamTableTexts();
    RegisterBendingScheduleTexts();
    RegisterGraphicsStrings();
    RegisterTableSketchTexts();
    RegisterUtilisationFigureTexts();
    RegisterBeamSectionTables();
}

const TestTexts kRegisteredTexts(RegisterTestedTables);

} // namespace
