/*
 * Gathers the registration of text tables behind one function, which runs the statics tables
 * first, then the model's, then those of the program's own views, and which keeps no state and
 * reports no result.
 */
#include "programs/qvbeam/ui/BeamUiStrings.h"

#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/ui/StaticsUiStrings.h"

void RegisterBeamUiStrings()
{
    RegisterStaticsUiStrings(); // the statics' windows and the libraries they need
    RegisterBeamStrings();      // the model's tables and those of the libraries it needs
    // From here on the tables belong to this program's own windows, a call for a view's texts or
    // for a group of them. A new view with its own table needs its call added to this list, since
    // nothing here finds tables by itself.
    RegisterBeamDocumentTexts();
    RegisterBeamViewTexts();
    RegisterBeamFormTexts();
    RegisterReinforcementUiTexts();
    RegisterArmGrafTexts();
    RegisterSectionMarkTexts();
    RegisterBendingScheduleUiTexts();
    RegisterTableSketchTexts();
    RegisterUtilisationFigureTexts();
    RegisterBeamSectionTableTexts();
    RegisterBeamSpanTableTexts();
    RegisterBeamReportTexts();
}
