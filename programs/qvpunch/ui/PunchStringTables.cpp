#include "programs/qvpunch/ui/PunchStringTables.h"

#include "framework/ui/FrameworkUiStrings.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/PunchResources.h"

void RegisterPunchStringTables()
{
    RegisterFrameworkUiStrings();
    RegisterPunchStrings(); // the model's tables and those of the libraries it needs
    RegisterPunchShellTexts();
}
