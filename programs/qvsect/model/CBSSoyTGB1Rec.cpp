/*
 * Gives the format name and the view name of the circular column's geometry.
 */
#include "programs/qvsect/model/CBSSoyTGB1Rec.h"

IMPLEMENT_SERIAL(CBSSoyTGB1Rec, CBSSoyTGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBSSoyTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Sirk Soyle";
}

const char* CBSSoyTGB1Rec::GetViewName() const
{
    return "CBSSoyTGB1View";
}
