/*
 * Lowers the spacing of the first record when the present stirrup area falls short, and hands that
 * record's status back as the result.
 */
#include "concrete/members/CBTArmNodvBoyle.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/ConcreteStrings.h"

IMPLEMENT_SERIAL(CBTArmNodvBoyle, CBTArmBoyleRec, 510 | VERSIONABLE_SCHEMA)

int CBTArmNodvBoyle::PlaceStirrups(double required)
{
    CBTArmBQvRec* first = GetFirstStirrup();
    if (!first)
        return IDS_CM_BARS_DO_NOT_FIT;
    if (StirrupAreaPerLength() >= required)
        return 0;
    int status = 0;
    first->SpacingForArea(required, status);
    return status;
}
