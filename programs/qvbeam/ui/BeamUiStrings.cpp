#include "programs/qvbeam/ui/BeamUiStrings.h"

#include "concrete/members/ConcreteStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsUiStrings.h"

void RegisterBeamUiStrings()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    RegisterGraphicsColourNames();
    RegisterConcreteStrings();
    RegisterStaticsStrings();
    RegisterStaticsPrintStrings();
    RegisterStaticsUiStrings();
    RegisterBeamStrings();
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
