#include "framework/model/CUserIniFile.h"

IMPLEMENT_DYNAMIC(CUserIniFile, CQvIniFile)

CUserIniFile::CUserIniFile()
{
    // No key of its own: the application profile.
    SetStoreMode(STORE_REGISTRY_OR_PROFILE);
}
