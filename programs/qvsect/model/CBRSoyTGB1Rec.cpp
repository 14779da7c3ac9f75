/*
 * Gives the format name and the view name of the rectangular column's geometry.
 */
#include "programs/qvsect/model/CBRSoyTGB1Rec.h"

IMPLEMENT_SERIAL(CBRSoyTGB1Rec, CBRSoyTGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBRSoyTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Rekt Soyle";
}

const char* CBRSoyTGB1Rec::GetViewName() const
{
    return "CBRSoyTGB1View";
}
