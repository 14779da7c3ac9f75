/*
 * Registers the double-reinforced wall's geometry record for serialization and supplies its format
 * and view names.
 */
#include "programs/qvsect/model/CBDVegTGB1Rec.h"

IMPLEMENT_SERIAL(CBDVegTGB1Rec, CBVeggDobbGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBDVegTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Vegg";
}

const char* CBDVegTGB1Rec::GetViewName() const
{
    return "CBVeggTGB1View";
}
