/*
 * Gathers the text registrations of the libraries, the punching model and the shell into one call,
 * so that code running later can load a text by its id.
 */
#include "programs/qvpunch/ui/PunchStringTables.h"

#include "concrete/members/ConcreteMaterialFieldStrings.h"
#include "concrete/members/ConcreteMaterialStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/PunchResources.h"

void RegisterPunchStringTables()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    RegisterConcreteStrings();
    RegisterConcreteMaterialFieldStrings();
    RegisterConcreteMaterialStrings();
    RegisterPlateStrings();
    RegisterPunchStrings(); // the model's list: its libraries' tables, registered already, and its own
    // Adds two tables, the general shell texts and the captions of the shear reinforcement
    // windows.
    RegisterPunchShellTexts();
}
