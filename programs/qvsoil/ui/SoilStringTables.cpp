/*
 * Collects the program's texts at start-up by calling one registration function for each library,
 * for the model, for the views and for the shell. It holds no state or texts of its own.
 */
#include "programs/qvsoil/ui/SoilStringTables.h"

#include "concrete/members/ConcreteMaterialFieldStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

// The calls climb from the shared libraries to the model, the views and the shell. A new table
// belongs at the level of the code that owns its texts.
void RegisterSoilStringTables()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    RegisterConcreteStrings();
    RegisterConcreteMaterialFieldStrings();
    RegisterPlateStrings();
    RegisterSoilStrings(); // the model's list: its libraries' tables, registered already, and its own
    RegisterSoilViewTexts();
    RegisterInputViewTexts();
    RegisterGeoMemberViewTexts();
    RegisterSoilShellTexts();
}
