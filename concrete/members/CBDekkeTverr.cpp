#include "concrete/members/CBDekkeTverr.h"

#include "concrete/members/CBTMinArmDekkeRec.h"

IMPLEMENT_SERIAL(CBDekkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)

CBTMinArmQvRec* CBDekkeTverr::CreateMinimumRecord()
{
    return new CBTMinArmDekkeRec;
}
