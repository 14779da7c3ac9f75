/*
 * Registers the slab's geometry record for serialization and supplies its format and view names.
 */
#include "programs/qvsect/model/CBDekkTGB1Rec.h"

IMPLEMENT_SERIAL(CBDekkTGB1Rec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBDekkTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Dekke";
}

const char* CBDekkTGB1Rec::GetViewName() const
{
    return "CBDekkTGB1View";
}
