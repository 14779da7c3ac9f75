#include "programs/qvsoil/ui/SoilStringTables.h"

#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

void RegisterSoilStringTables()
{
    RegisterFrameworkUiStrings();
    RegisterSoilStrings(); // the model's tables and those of the libraries it needs
    RegisterSoilViewTexts();
    RegisterInputViewTexts();
    RegisterGeoMemberViewTexts();
    RegisterSoilShellTexts();
}
