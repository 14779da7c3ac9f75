/*
 * Defines the registrations' runtime classes; destroying a table or group frees its column entries
 * but leaves its layout.
 */
#include "framework/model/CQvTableInfo.h"

IMPLEMENT_DYNAMIC(CQvTableColInfo, CObject)
IMPLEMENT_DYNAMIC(CQvTableInfo, CObject)
IMPLEMENT_DYNAMIC(CQvGroupColInfo, CObject)
IMPLEMENT_DYNAMIC(CQvGroupInfo, CObject)

CQvTableInfo::CQvTableInfo() = default;
CQvTableInfo::~CQvTableInfo() = default;
CQvGroupInfo::CQvGroupInfo() = default;
CQvGroupInfo::~CQvGroupInfo() = default;
